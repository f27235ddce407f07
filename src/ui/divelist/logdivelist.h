#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>
#include <set>

namespace pelorin {

struct AppState;
class FormLog;
class FrmDiveList;
class SearchWindows;

// The dive list as the log window keeps it: Entry > Dive List (F6) opens it, one copy at a time,
// beside the log window; it follows every change to the log and closes with the log window.
class LogDiveList : public QObject {
    Q_OBJECT
public:
    // Create it after the log window wired its own controls: it learns of a change after the
    // command that made it.
    LogDiveList(FormLog &form, AppState &state, SearchWindows &search);

    void Open();
    // The open window, or null.
    FrmDiveList *Window() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Follow();
    void ShownDiveChanged();
    // The shown dive may have changed: looked at once the command that changed it is done.
    void Touch();
    // Lists, offset, units or the whole log may have changed.
    void TouchAll();
    void Sync();
    void PrintDives(const QList<int> &dives);

    FormLog &m_form;
    AppState &m_state;
    SearchWindows &m_search;
    QPointer<FrmDiveList> m_window;
    std::optional<QRect> m_geometry; // where the diver left the window
    int m_lastShown = 0;             // the log window's dive, as far as the list knows
    std::set<int> m_touched;         // dives shown since the list last looked
    bool m_syncQueued = false;
    bool m_allChanged = false;
};

} // namespace pelorin
