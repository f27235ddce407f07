#include "ui/logwindow/loghistory.h"

#include "core/document/logdocument.h"

#include <QAction>
#include <QUndoCommand>

namespace pelorin {

namespace {

// One record of the document on the stack. The change is made when the record is pushed, so the
// first redo (QUndoStack::push calls it) has nothing to do.
class RecordCommand final : public QUndoCommand {
public:
    RecordCommand(LogDocument &document, std::unique_ptr<UndoRecord> record)
        : QUndoCommand(record->text()), m_document(document), m_record(std::move(record)),
          m_mergeable(dynamic_cast<const FieldRecord *>(m_record.get()) != nullptr)
    {}

    void undo() override { m_document.Undo(*m_record); }
    void redo() override
    {
        if (!std::exchange(m_made, false))
            m_document.Redo(*m_record);
    }
    int id() const override { return m_mergeable ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        if (!m_record->mergeWith(*static_cast<const RecordCommand *>(other)->m_record))
            return false;
        // A visit that ended with the value it began with is no step.
        setObsolete(m_record->isEmpty());
        return true;
    }
    const UndoRecord &record() const { return *m_record; }

private:
    LogDocument &m_document;
    std::unique_ptr<UndoRecord> m_record;
    bool m_mergeable;
    bool m_made = true;
};

const RecordCommand *recordAt(const QUndoStack &stack, int index)
{
    return static_cast<const RecordCommand *>(stack.command(index));
}

} // namespace

LogHistory::LogHistory(LogDocument &document, QObject *parent) : QObject(parent), m_document(document)
{
    m_undo = m_stack.createUndoAction(this, tr("&Undo"));
    m_redo = m_stack.createRedoAction(this, tr("&Redo"));
    m_undo->setObjectName(QStringLiteral("mnuUndo"));
    m_redo->setObjectName(QStringLiteral("mnuRedo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The window stores the box being typed before it undoes: the actions only ask.
    m_undo->disconnect(&m_stack);
    m_redo->disconnect(&m_stack);

    document.setRecorder(
        [this](std::unique_ptr<UndoRecord> record) { m_stack.push(new RecordCommand(m_document, std::move(record))); });
    connect(&document, &LogDocument::logLoaded, &m_stack, &QUndoStack::clear);
}

void LogHistory::ShowStackState()
{
    m_undo->setEnabled(m_stack.canUndo());
    m_undo->setText(m_stack.canUndo() ? tr("&Undo ") + m_stack.undoText() : tr("&Undo"));
}

bool LogHistory::Undo()
{
    if (!m_stack.canUndo())
        return false;
    const int dive = recordAt(m_stack, m_stack.index() - 1)->record().diveAfterUndo();
    m_stack.undo();
    emit replayed(dive);
    return true;
}

bool LogHistory::Redo()
{
    if (!m_stack.canRedo())
        return false;
    const int dive = recordAt(m_stack, m_stack.index())->record().diveAfterRedo();
    m_stack.redo();
    emit replayed(dive);
    return true;
}

} // namespace pelorin
