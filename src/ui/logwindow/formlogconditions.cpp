// The conditions, the rating and the comments: each change is stored at once.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/fieldrules.h"

#include <QPlainTextEdit>

namespace pelorin {

void FormLog::onCommentsChanged()
{
    if (m_showing)
        return;
    // The stored comments go in beside the box's text, because the box was filled with what
    // CommentsForBox made of them, not with the stored text itself.
    m_document->StoreField(m_state.CurrentDive, DiveField::comments(),
                           CommentsAfterEdit(m_state.Current().Comments, m_ui.txtDData->toPlainText()));
}

void FormLog::onConditionToggled(int i, bool checked)
{
    if (!m_showing)
        m_document->StoreField(m_state.CurrentDive, DiveField::condition(i), qint16(checked ? 1 : 0));
}

void FormLog::onRatingToggled(int i, bool checked)
{
    // Going from button 0 to button 2 toggles both; only the one switched on stores, so the rating
    // changes once, to 2.
    if (checked && !m_showing)
        m_document->StoreField(m_state.CurrentDive, DiveField::rating(), qint16(i));
}

} // namespace pelorin
