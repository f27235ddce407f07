#pragma once

#include "core/search/searchcriteria.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace pelorin {

struct AppState;
struct UiServices;

// "Chart Dives": the criteria of a search, on six pages. Opening empties AppState::SearchMatches;
// "Go!" fills it with the matching dives and accepts, "Close" (or Esc) rejects. Each opening starts
// from empty criteria unless SetCriteria fills them. SearchWindows opens it and shows the results
// after Go!.
class FrmChart : public QDialog {
    Q_OBJECT
public:
    FrmChart(AppState &state, UiServices &services, QWidget *parent = nullptr);

    // What the boxes hold now, as the matching reads it.
    SearchCriteria Criteria() const;
    // Fills the boxes from `criteria`, as the results' Change does with those of the last search.
    void SetCriteria(const SearchCriteria &criteria);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *MakeGeneralPage();
    QWidget *MakeListPage(int slot, const char *checkName, const QString &checkCaption, const char *listName,
                          const QString &spokenName);
    QWidget *MakeOtherPage();
    void SetSelectMode(qint16 mode);
    void cmdGoClick();

    AppState &m_state;
    UiServices &m_services;
    qint16 m_selectMode = SelectAllDives;

    QTabWidget *m_tabChart = nullptr;
    QRadioButton *m_optAll = nullptr;
    QRadioButton *m_optDate = nullptr;
    QRadioButton *m_optNum = nullptr;
    std::array<QLineEdit *, DateBoxCount> m_txtDateFrom{};
    std::array<QLineEdit *, DateBoxCount> m_txtDateTo{};
    QLineEdit *m_txtNumFrom = nullptr;
    QLineEdit *m_txtNumTo = nullptr;
    QCheckBox *m_chkAllInRange = nullptr;
    QCheckBox *m_chkMatchAll = nullptr;
    std::array<QCheckBox *, 6> m_chkData{}; // 0..2 the ranges, 3 good, 4 average, 5 poor
    std::array<QCheckBox *, EDataCount> m_chkEData{};
    std::array<QLineEdit *, SearchRangeCount> m_txtMin{};
    std::array<QLineEdit *, SearchRangeCount> m_txtMax{};
    std::array<QCheckBox *, CDataCount> m_chkList{};   // by CData slot
    std::array<QListWidget *, CDataCount> m_lstList{}; // by CData slot
    QCheckBox *m_chkComm = nullptr;
    QLineEdit *m_txtComm = nullptr;
    QPushButton *m_cmdGo = nullptr;
    QPushButton *m_cmdClose = nullptr;
};

} // namespace pelorin
