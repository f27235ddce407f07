#pragma once

#include "ui/lists/listeditorwindow.h"

class QLabel;

namespace pelorin {

class LogDocument;
class DataFolder;
struct UiServices;

// The editor of the dive locations: names, notes and a map or site picture per location, shown
// whenever the location is chosen. Only the picture's path is kept. Esc does not close it.
class FrmLocation : public ListEditorWindow {
    Q_OBJECT
public:
    FrmLocation(LogDocument &document, UiServices &services, QWidget *parent = nullptr,
                const DataFolder *folder = nullptr);

protected:
    void showEntry(int position) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowMap(int position);
    void choosePicture();

    QPushButton *m_cmdPict;
    QLabel *m_picMap;
};

} // namespace pelorin
