#pragma once

#include <QObject>
#include <QUndoStack>

class QAction;

namespace pelorin {

class LogDocument;

// The undo history of the loaded log: every record the document makes becomes a QUndoCommand on
// one stack, which names the Entry menu's Undo and Redo. A newly loaded log starts it afresh.
class LogHistory : public QObject {
    Q_OBJECT
public:
    LogHistory(LogDocument &document, QObject *parent);

    QUndoStack &stack() { return m_stack; }
    // "&Undo …" and "&Redo …", enabled while there is a step. They are not connected: the window
    // stores the box being typed first, then calls Undo or Redo.
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }

    // Undo or redo of one step; false when there was none.
    bool Undo();
    bool Redo();
    // The entries as the stack says, after the window named a pending step in the Undo entry.
    void ShowStackState();

signals:
    // After an undo or redo: the dive the step asks to be shown (0: the one shown stays).
    void replayed(int dive);

private:
    LogDocument &m_document;
    QUndoStack m_stack;
    QAction *m_undo;
    QAction *m_redo;
};

} // namespace pelorin
