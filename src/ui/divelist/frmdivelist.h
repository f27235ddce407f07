#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pelorin {

struct AppState;
class DiveListModel;

// What the dive list asks of the windows around it. Either hook may be empty.
struct DiveListHooks {
    // Shows the dive with this index in the log window, as the results window's Go does.
    std::function<void(int)> goToDive;
    // Opens the print window for these dives (indexes in log order) as "Print Selected Dives".
    std::function<void(const QList<int> &)> printDives;
};

// "Dive List": every dive of the log in a table beside the log window, not modal. A filter box
// above it keeps the dives that hold every typed word; Go (Enter, a double click) shows the
// current row's dive in the log window, Print hands the selected dives to the print window.
class FrmDiveList : public QDialog {
    Q_OBJECT
public:
    // `parent` is the log window. The model is built here, over `state`, and lives with the window.
    FrmDiveList(const AppState &state, DiveListHooks hooks, QWidget *parent = nullptr);

    // Where the window first stands: `remembered` when the diver placed it before, else beside the
    // log window, moved down by half its height when `lowered` (the results window stands there).
    void SetPlacement(std::optional<QRect> remembered, bool lowered);

    DiveListModel &model() const { return *m_model; }
    QTableView *table() const { return m_table; }
    QLineEdit *filterBox() const { return m_filter; }
    // The selected rows' dives, in log order.
    QList<int> SelectedDives() const;
    // Sorts by `column` as Ctrl+1..9 do: ascending, or reversed when it is sorted by it already.
    void SortByKey(int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Go();
    void Print();
    void ShowCounts();
    void Place();
    void SetCurrentRow(int row);
    void BuildTextsStep();

    DiveListHooks m_hooks;
    DiveListModel *m_model = nullptr;
    QLineEdit *m_filter = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_lblCount = nullptr;
    QPushButton *m_cmdGo = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdClose = nullptr;
    std::optional<QRect> m_remembered;
    bool m_lowered = false;
    bool m_placed = false;
};

} // namespace pelorin
