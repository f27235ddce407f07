#pragma once

#include "ui/lists/listeditorwindow.h"

namespace pelorin {

struct AppState;
class DataFolder;
struct UiServices;

// The editor of the dive types, buddies or gear records, as AppState::ListKind says. Deleting an
// entry renumbers the dives at once; every closing writes the list back. Esc presses Close.
class FrmData : public ListEditorWindow {
    Q_OBJECT
public:
    FrmData(AppState &state, UiServices &services, QWidget *parent = nullptr, const DataFolder *folder = nullptr);
};

} // namespace pelorin
