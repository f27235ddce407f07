#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelorin {

struct AppState;
struct UiServices;
class DataFolder;

// "New Diver": a name and, for each of the four lists, a new file or an existing diver's file.
// Okay appends the diver to state.Divers; Cancel, Esc and the window manager's close change nothing.
class FrmNewDiver : public QDialog {
    Q_OBJECT
public:
    // With `folder`, the new files also keep clear of every name already in the data folder.
    FrmNewDiver(AppState &state, UiServices &services, QWidget *parent = nullptr, const DataFolder *folder = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void comOkayClick();

    AppState &m_state;
    UiServices &m_services;
    const DataFolder *m_folder;

    QLineEdit *txtName;
    QComboBox *cboLoc;
    QComboBox *cboType;
    QComboBox *cboBud;
    QComboBox *cboGear;
    QPushButton *comOkay;
    QPushButton *comCxl;
};

} // namespace pelorin
