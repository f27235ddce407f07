#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace pelorin {

struct AppState;
struct UiServices;

// What the results window asks of the windows around it. Any hook may be empty.
struct ResultsHooks {
    // Shows the dive with this index in the log window (its GoToDive), which stores what is being
    // typed there into the dive it shows before it moves.
    std::function<void(int)> goToDive;
    // Opens the print window modally; called after PrintSelection is filled and PrintSelectionReady set.
    std::function<void()> openPrint;
    // "Change": opens the search window again; called once this window has closed.
    std::function<void()> openSearch;
};

// "Results": the outcome of the last search, shown beside the log window without blocking it.
// The figures and the list are taken from AppState::SearchMatches once, at opening. Close (also Esc
// and the window manager's close) empties SearchMatches; Change leaves it for the search window.
class FrmResults : public QDialog {
    Q_OBJECT
public:
    // `parent` is the log window: the results stand just left of it, top edges aligned.
    FrmResults(AppState &state, UiServices &services, ResultsHooks hooks, QWidget *parent = nullptr);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdGoToClick();
    void cmdChangeClick();
    void cmdPrintClick();
    void PlaceBesideLogWindow();

    AppState &m_state;
    UiServices &m_services;
    ResultsHooks m_hooks;
    bool m_placed = false;

    QLabel *m_lblMatch = nullptr;
    QLabel *m_lblTotal = nullptr;
    QLabel *m_lblpercent = nullptr;
    QListWidget *m_lstFlaggedDives = nullptr;
    QPushButton *m_cmdGoTo = nullptr;
    QPushButton *m_cmdChange = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdClose = nullptr;
};

} // namespace pelorin
