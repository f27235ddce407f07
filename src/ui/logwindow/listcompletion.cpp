#include "ui/logwindow/listcompletion.h"

#include "core/logbook/listoffer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace pelorin {

ListCompletion::ListCompletion(QComboBox *box) : QObject(box), m_box(box)
{
    // Driven by hand rather than through the line edit, which would filter by the whole text,
    // the offer included; its widget is the box, so that Tab and Enter reach the box.
    m_popup = new QCompleter(box->model(), this);
    m_popup->setCaseSensitivity(Qt::CaseInsensitive);
    m_popup->setFilterMode(Qt::MatchContains);
    m_popup->setCompletionMode(QCompleter::PopupCompletion);
    m_popup->setModelSorting(QCompleter::UnsortedModel);
    m_popup->setWidget(box);
    QLineEdit *edit = box->lineEdit();
    box->installEventFilter(this);
    // While the drop-down is up it gets the keys and hands them to the box past its filters.
    m_popup->popup()->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &ListCompletion::OnTextEdited);
    connect(edit, &QLineEdit::returnPressed, this, &ListCompletion::TakeOffer);
    connect(m_popup, qOverload<const QString &>(&QCompleter::activated), this, &ListCompletion::OnPicked);
    connect(m_popup, qOverload<const QModelIndex &>(&QCompleter::highlighted), this, &ListCompletion::OnHighlighted);
}

void ListCompletion::OnHighlighted(const QModelIndex &row)
{
    // A name the diver moved to in the drop-down stands in the box as the offer: Tab or leaving
    // takes it, as it takes the inline one, and the box never shows one name while storing another.
    // Moving off the names (Up from the first) gives back the text as typed.
    QLineEdit *edit = m_box->lineEdit();
    const QString name = row.isValid() ? row.data().toString() : m_popup->completionPrefix();
    const int position = row.isValid() ? m_box->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) : -1;
    edit->setText(name);
    edit->setModified(true);
    m_offer = position;
    m_offered = position >= 0 ? name : QString();
}

void ListCompletion::OnTextEdited(const QString &text)
{
    QLineEdit *edit = m_box->lineEdit();
    // Only typing at the end gains an offer: Backspace or Delete on the offer leaves the typed
    // text alone.
    const bool grew = !m_erasing && !text.isEmpty() && edit->cursorPosition() == text.size();
    m_offer = -1;
    m_offered.clear();
    if (grew) {
        QList<QString> names;
        for (int i = 0; i < m_box->count(); ++i)
            names.append(m_box->itemText(i));
        m_offer = OfferedListName(text, names);
        if (m_offer >= 0) {
            const QString rest = names[m_offer].mid(text.size());
            m_offered = text + rest;
            edit->setText(m_offered);
            edit->setSelection(int(m_offered.size()), -int(rest.size()));
            edit->setModified(true); // setText cleared it: the box was typed into all the same
        }
    }
    if (text.isEmpty()) {
        m_popup->popup()->hide();
        return;
    }
    m_popup->setCompletionPrefix(text);
    if (m_popup->completionCount() > 0)
        m_popup->complete();
    else
        m_popup->popup()->hide();
}

bool ListCompletion::TakeOffer()
{
    QLineEdit *edit = m_box->lineEdit();
    const bool standing = m_offer >= 0 && m_offer < m_box->count() && edit->text() == m_offered;
    if (standing) {
        edit->setText(m_box->itemText(m_offer));
        edit->setModified(true);
    }
    m_offer = -1;
    m_offered.clear();
    m_popup->popup()->hide();
    return standing;
}

void ListCompletion::OnPicked(const QString &name)
{
    QLineEdit *edit = m_box->lineEdit();
    edit->setText(name);
    edit->setModified(true);
    m_offer = -1;
    m_offered.clear();
}

bool ListCompletion::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_box || watched == m_popup->popup()) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        m_erasing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
                    || key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord)
                    || key->matches(QKeySequence::Cut);
    }
    return false;
}

} // namespace pelorin
