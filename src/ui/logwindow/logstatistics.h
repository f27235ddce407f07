#pragma once

#include <QObject>
#include <QPointer>

namespace pelorin {

struct AppState;
struct UiServices;
class FormLog;
class FrmStatistics;
class SearchWindows;

// The statistics window as the log window keeps it: Entry > Statistics (F5) opens it, one copy at
// a time; it refreshes after every command that may change the log and closes with the log window.
class LogStatistics : public QObject {
    Q_OBJECT
public:
    // Connects to the log window's controls; create it after the log window wired its own, so
    // that a refresh follows the command it is told of.
    LogStatistics(FormLog &form, AppState &state, UiServices &services, SearchWindows &search);

    void Open();
    // The open window, or null.
    FrmStatistics *Window() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Follow();
    void Refresh();
    // "Search results" is offered while the results window is open: its closing refreshes too.
    void WatchResults();

    FormLog &m_form;
    AppState &m_state;
    UiServices &m_services;
    SearchWindows &m_search;
    QPointer<FrmStatistics> m_window;
    QPointer<QObject> m_watchedResults;
    int m_knownDives = -1; // the log's dive count at the last refresh
};

} // namespace pelorin
