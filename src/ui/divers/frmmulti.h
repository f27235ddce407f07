#pragma once

#include "core/storage/datafolder.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace pelorin {

struct AppState;
struct UiServices;
class SettingsStore;

// "Select Diver": the list of divers of multiple-divers mode. The user picks the diver to work
// with, sets the default diver, adds and deletes divers. There is no Cancel: every way out (Okay,
// a double-click, Enter, Esc, the window manager's close) takes the selected diver and writes
// the divers file.
class FrmMulti : public QDialog {
    Q_OBJECT
public:
    FrmMulti(AppState &state, SettingsStore &settings, const DataFolder &folder, UiServices &services,
             QWidget *parent = nullptr);

    // Sets `found` when the data folder holds a normal file called `name`.
    void FileExists(const QString &name, bool &found) const;

public slots:
    void reject() override; // Esc and the window manager's close: the same as Okay

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LoadDivers();
    void FillDiverList();
    void SaveDivers();
    int selectedNumber() const; // 1-based; 0 when nothing is selected
    void cmdDefaultClick();
    void cmdNewClick();
    void cmdDelClick();
    void cmdOkayClick();

    AppState &m_state;
    SettingsStore &m_settings;
    const DataFolder m_folder;
    UiServices &m_services;
    bool m_readWithProblems = false; // the divers file was not read whole: keep it before replacing it

    QListWidget *lstDivers;
    QPushButton *cmdDefault;
    QPushButton *cmdNew;
    QPushButton *cmdDel;
    QPushButton *cmdOkay;
};

} // namespace pelorin
