#pragma once

#include "core/storage/records.h"

#include <QObject>

#include <array>
#include <utility>

namespace pelorin {

class FormLog;
struct LogPage;

// The log window's keys that act before its boxes see them: Page Up and Page Down step through
// the log (the comment box keeps them for its text), Ctrl+Page Up and Ctrl+Page Down from every
// control, Ctrl+Home and Ctrl+End the first and last dive, Ctrl+G the dive-number box; and the
// rating faces, which Tab enters at the checked face and the arrow keys change. A list box's open
// list and the drop-down of names that typing brings up take the keyboard while they are up; these
// keys still reach the log from them (an open list keeps its own paging).
class LogKeys : public QObject {
    Q_OBJECT
public:
    LogKeys(FormLog &window, const LogPage &page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Navigate(QObject *watched, int key, Qt::KeyboardModifiers modifiers);
    bool RatingKey(int face, int key);
    int CheckedFace() const;
    // The list box whose open list (true) or names drop-down (false) `watched` is; -1 for none.
    std::pair<int, bool> PopupSlot(QObject *watched) const;

    FormLog &m_window;
    const LogPage &m_page;
    std::array<QWidget *, CDataCount> m_dropDowns{}; // the list boxes' completion drop-downs
};

} // namespace pelorin
