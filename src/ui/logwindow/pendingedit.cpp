// When a box of the log window puts its value into the dive. The date, time and list boxes, and
// the question that guards a drawn profile, act when the box is left; everything that shows another
// dive or hands the log on (the dive scroll bar, the results' Go, the commands, the ending) first
// stores the box being typed into, through StorePendingEdit, because none of them moves the focus.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/boxtexts.h"
#include "core/logbook/entries.h"
#include "core/logbook/fieldrules.h"
#include "core/logbook/numbers.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/listcompletion.h"
#include "ui/logwindow/loghistory.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace pelorin {

namespace {

// Focus that moves because a menu, a popup or another window opened is no visit to a control.
bool isControlFocusChange(QEvent *event)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool isBoxOrItsEdit(const QWidget *focused, const QComboBox *box)
{
    return focused && (focused == box || focused == box->lineEdit());
}

} // namespace

// --- The pending edit ---------------------------------------------------------------------

bool FormLog::StorePendingEdit() { return storePending().moveOn; }

FormLog::PendingStore FormLog::storePending()
{
    // A message of the storing rules runs an event loop: a second request meanwhile finds the
    // edit already being stored.
    if (m_storingPending || !m_logInMemory || m_shownDive < 1 || m_shownDive > m_state.TotalDives())
        return {!m_terminating, false};
    const QScopedValueRollback storing(m_storingPending, true);
    // The edit belongs to the dive the boxes show, even if a caller has set CurrentDive already.
    const QScopedValueRollback current(m_state.CurrentDive, qint16(m_shownDive));
    const int askedBefore = m_messagesAsked;

    // The window's own focus widget: while another window is active it still names the box.
    QWidget *focused = focusWidget();
    for (int i = 0; i < ADataCount; ++i) {
        QLineEdit *box = m_ui.txtAData[i];
        // Only a box the user typed into: a box merely visited keeps the dive as it was.
        if (focused == box && box->isModified()) {
            onDateTimeLeft(i);
            box->setModified(false);
        }
    }
    if (focused == m_ui.txtBData[BottomTime] || focused == m_ui.txtBData[MaxDepth])
        onMeasurementLeft(focused == m_ui.txtBData[BottomTime] ? BottomTime : MaxDepth);
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        QComboBox *combo = m_ui.cboCData[slot];
        QLineEdit *edit = combo->lineEdit();
        // A pick from the list (its popup, the arrow keys) changes the box without a keystroke
        // in its text.
        const bool changed = edit->isModified() || combo->currentIndex() != m_state.Current().CData[slot];
        if (isBoxOrItsEdit(focused, combo) && changed) {
            onListLeft(slot);
            edit->setModified(false);
        }
    }
    return {!m_terminating, m_messagesAsked != askedBefore};
}

QString FormLog::pendingStepName() const
{
    if (!m_logInMemory || m_shownDive < 1 || m_shownDive > m_state.TotalDives())
        return {};
    const QWidget *focused = focusWidget();
    const DiveRecord &shown = m_state.Dives[m_shownDive];
    for (int i = 0; i < ADataCount; ++i) {
        const QLineEdit *box = m_ui.txtAData[i];
        if (focused == box && box->isModified()
            && AcceptDateTime(i, box->text(), m_state.Dives[m_shownDive - 1].AData[i]).value.value_or(shown.AData[i])
                   != shown.AData[i])
            return m_document->FieldStepName(m_shownDive, DiveField::dateTime(i));
    }
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        const QComboBox *combo = m_ui.cboCData[slot];
        if (isBoxOrItsEdit(focused, combo)
            && (combo->lineEdit()->isModified() || combo->currentIndex() != shown.CData[slot]))
            return m_document->FieldStepName(m_shownDive, DiveField::list(slot));
    }
    return {};
}

void FormLog::rebaseFocusedBox()
{
    // As if the box had just been entered: the profile question compares with what it shows now.
    QWidget *focused = focusWidget();
    for (int i = 0; i < BDataCount; ++i)
        if (focused == m_ui.txtBData[i])
            onMeasurementEntered(i);
}

void FormLog::GoToDive(int index)
{
    if (!StorePendingEdit())
        return;
    if (index < 1 || index > m_state.TotalDives())
        return;
    m_state.CurrentDive = qint16(index);
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(index)));
    m_ui.vsbDNum->setValue(index);
    showAt(index);
    // The focus moves only once the boxes show the new dive: the box it leaves stores what it
    // shows, into the dive it shows. From the results window, which is active, the keyboard
    // comes back with the dive.
    if (!QApplication::activeModalWidget() && !isActiveWindow())
        activateWindow();
    m_ui.txtDNum->setFocus(Qt::OtherFocusReason);
    m_ui.txtDNum->selectAll();
}

void FormLog::Reset() { GoToDive(m_state.CurrentDive); }

// --- Leaving a box ------------------------------------------------------------------------

bool FormLog::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_ui.vsbDNum)
        return filterDiveBar(event);
    // Every click into the dive number selects it, so that a typed number replaces the shown one.
    if (type == QEvent::MouseButtonRelease && watched == m_ui.txtDNum) {
        QTimer::singleShot(0, m_ui.txtDNum, &QLineEdit::selectAll);
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        for (int i = 0; i < 3; ++i)
            if (watched == m_ui.imgRate[i])
                m_ui.optRate[i]->setChecked(true);
        return false;
    }
    if (type == QEvent::ShortcutOverride)
        return filterHistoryKeys(watched, event);
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    auto *box = static_cast<QWidget *>(watched);
    if (type == QEvent::FocusOut) {
        if (isControlFocusChange(event)) {
            m_enteredBox = nullptr;
            onBoxLeft(box);
        }
        return false;
    }
    // A click into this window while another one is active moves the focus without telling the
    // boxes; the box learns it only from the activation's focus-in. That is a move all the same.
    if (!isControlFocusChange(event) && box == m_enteredBox)
        return false;
    if (QWidget *left = std::exchange(m_enteredBox, box); left && left != box)
        onBoxLeft(left);
    onBoxEntered(box);
    return false;
}

bool FormLog::filterHistoryKeys(QObject *watched, QEvent *event)
{
    const QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
    const bool undo = m_history->undoAction()->shortcuts().contains(key);
    const bool redo = m_history->redoAction()->shortcuts().contains(key);
    if (!undo && !redo)
        return false;
    QLineEdit *line = qobject_cast<QLineEdit *>(watched);
    if (auto *combo = qobject_cast<QComboBox *>(watched))
        line = combo->lineEdit();
    bool boxCan = false;
    if (line)
        boxCan = undo ? line->isUndoAvailable() : line->isRedoAvailable();
    else if (watched == m_ui.txtDData)
        boxCan = undo ? m_ui.txtDData->document()->isUndoAvailable() : m_ui.txtDData->document()->isRedoAvailable();
    if (boxCan)
        return false;
    // Not taken by the box: the key goes on to the window's Undo or Redo.
    event->ignore();
    return true;
}

void FormLog::onBoxEntered(QWidget *box)
{
    m_document->EndVisit();
    // Deferred, so that the mouse press which brought the focus does not place a bare cursor.
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    else if (auto *combo = qobject_cast<QComboBox *>(box))
        QTimer::singleShot(0, combo->lineEdit(), &QLineEdit::selectAll);
    else if (box == m_ui.txtDData)
        QTimer::singleShot(0, m_ui.txtDData, &QPlainTextEdit::selectAll);
    for (int i = 0; i < BDataCount; ++i)
        if (box == m_ui.txtBData[i])
            onMeasurementEntered(i);
}

void FormLog::onBoxLeft(QWidget *box)
{
    if (box == m_ui.txtDNum)
        CommitDiveNumber();
    for (int i = 0; i < ADataCount; ++i)
        if (box == m_ui.txtAData[i])
            onDateTimeLeft(i);
    for (int i : {int(BottomTime), int(MaxDepth)})
        if (box == m_ui.txtBData[i])
            onMeasurementLeft(i);
    for (int i = 0; i < BDataCount; ++i)
        if (box == m_ui.txtBData[i])
            showStoredMeasurement(i);
    for (int slot = LocationSlot; slot <= GearSlot; ++slot)
        if (box == m_ui.cboCData[slot])
            onListLeft(slot);
    m_document->EndVisit();
}

bool FormLog::filterDiveBar(QEvent *event)
{
    // The bar takes no focus, so the box being typed into is stored at the press, before the bar
    // moves; after a message the press is dropped, or the arrow would repeat with the button up.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress: {
        const PendingStore stored = storePending();
        return !stored.moveOn || stored.asked;
    }
    default:
        return false;
    }
}

void FormLog::onDateTimeLeft(int i)
{
    QLineEdit *box = m_ui.txtAData[i];
    const bool typed = box->isModified();
    const DateTimeLeave left = LeaveDateTimeBox(i, box->text(), m_state.Dives[m_state.CurrentDive - 1].AData[i],
                                                m_state.Current().AData[i]);
    if (left.value)
        m_document->StoreField(m_state.CurrentDive, DiveField::dateTime(i), *left.value);
    box->setText(left.text);
    // A box merely passed through says nothing; the focus goes where the diver moved it.
    if (!left.value && typed)
        statusBar()->showMessage(left.refusal, RefusalShownMs);
}

void FormLog::showStoredMeasurement(int i)
{
    // The box shows what the dive holds ("3OOO" stored as 3 shows 3), after the profile question.
    QLineEdit *box = m_ui.txtBData[i];
    const QString shown = MeasurementText(i, m_state.Current().BData[i]);
    if (box->text() != shown)
        box->setText(shown);
}

void FormLog::ScrollTo(int index)
{
    // As the dive scroll bar moves: the box being typed into is stored first, and a message on
    // the way stops the move.
    const PendingStore stored = storePending();
    if (!stored.moveOn || stored.asked)
        return;
    m_ui.vsbDNum->setValue(qBound(1, index, int(m_state.TotalDives())));
}

void FormLog::onMeasurementEntered(int i)
{
    m_savedBottomTime = 0;
    m_savedMaxDepth = 0;
    if (i == BottomTime)
        m_savedBottomTime = TextToInt16(m_ui.txtBData[BottomTime]->text()).value_or(0);
    if (i == MaxDepth)
        m_savedMaxDepth = TextToInt16(m_ui.txtBData[MaxDepth]->text()).value_or(0);
}

void FormLog::onMeasurementLeft(int i)
{
    if (!AsksProfileQuestion(m_savedBottomTime, m_savedMaxDepth, m_ui.txtBData[BottomTime]->text(),
                             m_ui.txtBData[MaxDepth]->text(), m_state.Current().ProfileIndex))
        return;
    // Unattended, nothing is dropped: the typed value and the profile both stay.
    if (m_terminating)
        return;
    // The question runs an event loop in which the focus moves on and the next box resets the
    // saved values: take what No restores, and the dive it belongs to, before asking.
    const qint16 saved = i == BottomTime ? m_savedBottomTime : m_savedMaxDepth;
    const int dive = m_state.CurrentDive;
    ++m_messagesAsked;
    const MessageAnswer answer = m_services.messages.show(
        this, QStringLiteral("This will permanently delete the entered profile.  Are you sure you want to continue?"),
        QStringLiteral("WARNING!"), MessageStyle::YesNoStop);
    // An end that came while the question was up closed it: that is no answer, and the log is saved.
    if (m_terminating || dive < 1 || dive > m_state.TotalDives())
        return;
    if (answer != MessageAnswer::Yes) {
        m_document->StoreField(dive, DiveField::measurement(i), saved);
        if (dive == m_shownDive) {
            const QScopedValueRollback showing(m_showing, true);
            m_ui.txtBData[i]->setText(QString::number(saved));
        }
        refreshFigures();
        return;
    }
    m_document->StoreField(dive, DiveField::profile(), qint16(0));
    if (dive == m_shownDive)
        DrawThumbnail();
}

void FormLog::onListLeft(int slot)
{
    QComboBox *box = m_ui.cboCData[slot];
    m_completions[slot]->TakeOffer();
    const QString text = box->currentText();
    // Qt keeps the last pick while the user types; only a text that still reads as it was picked.
    const int picked = box->currentIndex();
    const int selected = picked >= 0 && box->itemText(picked) == text ? picked : -1;
    std::optional<int> p = MatchListEntry(text, selected, ListNames(m_state, slot));
    if (!p)
        return;
    // A new name added to its list and picked for the dive is one step.
    m_document->BeginStep(m_document->FieldStepName(m_state.CurrentDive, DiveField::list(slot)));
    if (*p == -1)
        p = AddListItem(slot);
    if (*p >= 0)
        m_document->StoreField(m_state.CurrentDive, DiveField::list(slot), qint16(*p));
    m_document->EndStep();
    selectListPositions();
}

} // namespace pelorin
