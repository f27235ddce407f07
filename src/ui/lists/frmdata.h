#pragma once

#include "ui/lists/listeditorwindow.h"

namespace pelorin {

class LogDocument;
class DataFolder;
struct UiServices;

// The editor of the dive types, buddies or gear records, as AppState::ListKind says. Deleting an
// entry renumbers the dives at once; every closing writes the list back. Esc presses Close.
class FrmData : public ListEditorWindow {
    Q_OBJECT
public:
    FrmData(LogDocument &document, UiServices &services, QWidget *parent = nullptr, const DataFolder *folder = nullptr);
};

} // namespace pelorin
