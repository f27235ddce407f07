#pragma once

#include "core/search/searchcriteria.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace pelorin {

struct AppState;
struct UiServices;
class FrmResults;

// The search window and its results window as the log window uses them. The log window keeps one
// of these, calls OpenSearch for "Charting" (F3) and CloseResults before it ends the program or
// opens the options window.
class SearchWindows : public QObject {
    Q_OBJECT
public:
    // goToDive: the log window's GoToDive, called with a matched dive's index.
    // openPrint: opens the print window modally, after PrintSelection and PrintSelectionReady were set.
    // storePendingEdit: the log window's StorePendingEdit, so that a search sees what was typed;
    // false keeps the search window closed.
    SearchWindows(AppState &state, UiServices &services, QWidget *logWindow, std::function<void(int)> goToDive,
                  std::function<void()> openPrint, std::function<bool()> storePendingEdit = {});

    // Stores what is being typed in the log window, closes the results, runs the search window
    // modally, and after Go! shows the new results beside the log window, not modal. From the log
    // window and from the results window's Change alike.
    // `from`: the criteria to start from (the results' Change); otherwise the window opens empty.
    void OpenSearch(const SearchCriteria *from = nullptr);

    // Shows the results window for AppState::SearchMatches as they stand, as after a search (an
    // open results window closes first).
    void ShowResults();

    // Closes the results window if it is open (as its Close does).
    void CloseResults();

    // The open results window, or null.
    FrmResults *Results() const;

signals:
    // A results window opened or closed: what "Search results" can mean has changed.
    void resultsChanged();

private:
    AppState &m_state;
    UiServices &m_services;
    QWidget *m_logWindow;
    std::function<void(int)> m_goToDive;
    std::function<void()> m_openPrint;
    std::function<bool()> m_storePendingEdit;
    QPointer<FrmResults> m_results;
    SearchCriteria m_lastCriteria; // of the search the results show, for their Change
};

} // namespace pelorin
