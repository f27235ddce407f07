#pragma once

#include <QObject>
#include <QPointer>

namespace pelorin {

struct UiServices;
class FormLog;
class FrmStatistics;
class LogDocument;
class SearchWindows;

// The statistics window as the log window keeps it: Entry > Statistics (F5) opens it, one copy at
// a time; it follows the log's changes and the results window, and closes with the log window.
class LogStatistics : public QObject {
    Q_OBJECT
public:
    LogStatistics(FormLog &form, LogDocument &document, UiServices &services, SearchWindows &search);

    void Open();
    // The open window, or null.
    FrmStatistics *Window() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Follow();
    void Refresh();

    FormLog &m_form;
    LogDocument &m_document;
    UiServices &m_services;
    SearchWindows &m_search;
    QPointer<FrmStatistics> m_window;
};

} // namespace pelorin
