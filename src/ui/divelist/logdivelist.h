#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

namespace pelorin {

struct AppState;
class FormLog;
class FrmDiveList;
class LogDocument;
class SearchWindows;

// The dive list as the log window keeps it: Entry > Dive List (F6) opens it, one copy at a time,
// beside the log window; it listens to the log's change notices and closes with the log window.
class LogDiveList : public QObject {
    Q_OBJECT
public:
    LogDiveList(FormLog &form, LogDocument &document, SearchWindows &search);

    void Open();
    // The open window, or null.
    FrmDiveList *Window() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Follow();
    void ResetAll();
    void ShowShownDive();
    void PrintDives(const QList<int> &dives);

    FormLog &m_form;
    LogDocument &m_document;
    AppState &m_state;
    SearchWindows &m_search;
    QPointer<FrmDiveList> m_window;
    std::optional<QRect> m_geometry; // where the diver left the window
};

} // namespace pelorin
