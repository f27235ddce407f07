/*
 * Filters the events of the log window's focusable widgets, its list views and its completion
 * drop-downs, so that the log's keys are handled before the widget gets them. A key press from a
 * popup is judged first, then one from a rating face, and what is left goes to Navigate, which
 * scrolls the log or moves the focus. A true result ends the key there, while false hands it on to
 * the widget. The page must be built and its completers attached before construction, because the
 * filters are installed once.
 */
#include "ui/logwindow/logkeys.h"

#include "core/logbook/appstate.h"
#include "ui/logwindow/formlog.h"
#include "ui/logwindow/logpage.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace pelorin {

namespace {

// The keys Navigate acts on outside the comment box.
bool IsLogKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The modifiers must match exactly, so Ctrl+Shift+Page Up is no log key. The caller strips the
    // keypad flag first.
    if (modifiers == Qt::ControlModifier)
        return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End
               || key == Qt::Key_G;
    return modifiers == Qt::NoModifier && (key == Qt::Key_PageUp || key == Qt::Key_PageDown);
}

} // namespace

LogKeys::LogKeys(FormLog &window, const LogPage &page) : QObject(&window), m_window(window), m_page(page)
{
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    // Installed after the completer's own filter, so this one sees the keys first.
    for (int slot = 0; slot < CDataCount; ++slot) {
        page.cboCData[slot]->view()->installEventFilter(this);
        // A box without a completer leaves its m_dropDowns entry null, which PopupSlot allows for.
        if (auto *completer = page.cboCData[slot]->findChild<QCompleter *>()) {
            m_dropDowns[slot] = completer->popup();
            m_dropDowns[slot]->installEventFilter(this);
        }
    }
}

bool LogKeys::eventFilter(QObject *watched, QEvent *event)
{
    int face = -1;
    for (int i = 0; i < 3; ++i)
        if (watched == m_page.optRate[i])
            face = i;
    if (event->type() == QEvent::FocusIn && face >= 0) {
        // Tab and Shift+Tab stop once in the faces, at the checked one.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const int checked = CheckedFace();
        // This setFocus brings a second FocusIn, now for the checked face, where checked equals
        // face and the redirect ends. With no face checked, the focus stays where Tab put it.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && checked >= 0 && checked != face)
            m_page.optRate[checked]->setFocus(reason);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (const auto [slot, opened] = PopupSlot(watched); slot >= 0) {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // A list opened with its arrow keeps its own paging, as the comment box keeps its text's;
        // the drop-down that typing brings up unasked keeps none.
        const bool paging = modifiers == Qt::NoModifier || key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
        // In an open list Page Down and Ctrl+Home stay with the list, while Ctrl+Page Down goes on
        // to the log. In the drop-down plain Page Down reaches the log too.
        if (!IsLogKey(key->key(), modifiers) || (opened && paging))
            return false;
        // The list goes, and the key acts as in the box: an offer is taken, then the log moves.
        if (opened)
            m_page.cboCData[slot]->hidePopup();
        else
            m_dropDowns[slot]->hide();
        return Navigate(m_page.cboCData[slot], key->key(), modifiers);
    }
    // Shift+Tab arrives as Key_Backtab with the Shift modifier still set, so that key is let
    // through despite it.
    if (face >= 0 && (key->modifiers() == Qt::NoModifier || key->key() == Qt::Key_Backtab)
        && RatingKey(face, key->key()))
        return true;
    return Navigate(watched, key->key(), key->modifiers() & ~Qt::KeypadModifier);
}

bool LogKeys::Navigate(QObject *watched, int key, Qt::KeyboardModifiers modifiers)
{
    const bool inComments = watched == m_page.txtDData;
    const int shown = m_page.vsbDNum->value();
    if (modifiers == Qt::ControlModifier) {
        switch (key) {
        // The target is not clamped here: at dive 1 this asks ScrollTo for 0.
        case Qt::Key_PageUp:
            m_window.ScrollTo(shown - 1);
            return true;
        case Qt::Key_PageDown:
            m_window.ScrollTo(shown + 1);
            return true;
        case Qt::Key_Home:
            // In the comments Ctrl+Home and Ctrl+End are left to the text cursor.
            if (inComments)
                return false;
            m_window.ScrollTo(1);
            return true;
        case Qt::Key_End:
            if (inComments)
                return false;
            m_window.ScrollTo(m_page.vsbDNum->maximum());
            return true;
        case Qt::Key_G:
            m_page.txtDNum->setFocus(Qt::ShortcutFocusReason);
            m_page.txtDNum->selectAll();
            return true;
        default:
            return false;
        }
    }
    // Page Up and Page Down no longer change a list box's entry: they turn the log's pages.
    if (modifiers == Qt::NoModifier && !inComments && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        m_window.ScrollTo(key == Qt::Key_PageUp ? shown - 1 : shown + 1);
        return true;
    }
    return false;
}

bool LogKeys::RatingKey(int face, int key)
{
    int to = face;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // The faces stand with the highest index at the top, so Up raises it: from face 1, Up
        // gives 2 and Down gives 0. The ends stop the move instead of wrapping round.
        to = qMin(face + 1, int(RatingGood));
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        to = qMax(face - 1, int(RatingPoor));
        break;
    case Qt::Key_Tab:
        m_page.txtDData->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Backtab:
        m_page.chkEData[EDataCount - 1]->setFocus(Qt::BacktabFocusReason);
        return true;
    default:
        return false;
    }
    // The old face is still checked when the focus moves. A Tab reason here would make eventFilter
    // send the focus straight back to it, hence OtherFocusReason.
    m_page.optRate[to]->setFocus(Qt::OtherFocusReason);
    m_page.optRate[to]->setChecked(true);
    return true;
}

std::pair<int, bool> LogKeys::PopupSlot(QObject *watched) const
{
    for (int slot = 0; slot < CDataCount; ++slot) {
        if (watched == m_page.cboCData[slot]->view())
            return {slot, true};
        // The null test keeps a null `watched` from matching a box that has no drop-down.
        if (watched && watched == m_dropDowns[slot])
            return {slot, false};
    }
    return {-1, false};
}

int LogKeys::CheckedFace() const
{
    for (int i = 0; i < 3; ++i)
        if (m_page.optRate[i]->isChecked())
            return i;
    return -1;
}

} // namespace pelorin
