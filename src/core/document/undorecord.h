#pragma once

#include "core/document/divefield.h"
#include "core/storage/diverlog.h"
#include "core/units/unitsystem.h"

#include <QString>

#include <memory>
#include <vector>

namespace pelorin {

class LogDocument;

// One change of the log as the diver made it, able to take itself back and make itself again.
// Records hold only what they changed; they are replayed strictly in history order, so each undo
// finds the log exactly as its redo left it.
class UndoRecord {
public:
    explicit UndoRecord(QString text) : m_text(std::move(text)) {}
    virtual ~UndoRecord() = default;

    virtual void undo(LogDocument &document) = 0;
    virtual void redo(LogDocument &document) = 0;
    // What the menu names: "Delete Entry", "Dive 12: Maximum Depth".
    const QString &text() const { return m_text; }

    // The dive the log window shows after the undo or redo; 0 keeps the dive shown.
    virtual int diveAfterUndo() const { return 0; }
    virtual int diveAfterRedo() const { return 0; }

    // Takes `next` into this record when both are one visit of one box; true when it did.
    virtual bool mergeWith(const UndoRecord &next)
    {
        Q_UNUSED(next);
        return false;
    }
    // A record that changes nothing (a visit that ended with the value it began with).
    virtual bool isEmpty() const { return false; }

private:
    QString m_text;
};

// One field of one dive, from one value to another.
class FieldRecord : public UndoRecord {
public:
    FieldRecord(QString text, int dive, DiveField field, FieldValue before, FieldValue after, quint64 visit);
    void undo(LogDocument &document) override;
    void redo(LogDocument &document) override;
    int diveAfterUndo() const override { return m_dive; }
    int diveAfterRedo() const override { return m_dive; }
    bool mergeWith(const UndoRecord &next) override;
    bool isEmpty() const override { return m_before == m_after; }

    int dive() const { return m_dive; }
    DiveField field() const { return m_field; }

private:
    int m_dive;
    DiveField m_field;
    FieldValue m_before;
    FieldValue m_after;
    quint64 m_visit; // stores of one box visit share it
};

// A dive put in at an index (New Entry) or taken out (Delete).
class DiveRecordChange : public UndoRecord {
public:
    enum Kind { Inserted, Removed };
    // `shownBefore`: the dive shown before the change; `shownAfter`: the one shown after it.
    DiveRecordChange(QString text, Kind kind, int index, DiveRecord dive, int shownBefore, int shownAfter);
    void undo(LogDocument &document) override;
    void redo(LogDocument &document) override;
    int diveAfterUndo() const override { return m_kind == Removed ? m_index : m_shownBefore; }
    int diveAfterRedo() const override { return m_kind == Inserted ? m_index : m_shownAfter; }

private:
    Kind m_kind;
    int m_index;
    DiveRecord m_dive;
    int m_shownBefore;
    int m_shownAfter;
};

// Several records made as one step (Clear); undone last first.
class GroupRecord : public UndoRecord {
public:
    explicit GroupRecord(QString text) : UndoRecord(std::move(text)) {}
    void add(std::unique_ptr<UndoRecord> record) { m_records.push_back(std::move(record)); }
    bool isEmpty() const override;
    void undo(LogDocument &document) override;
    void redo(LogDocument &document) override;
    int diveAfterUndo() const override;
    int diveAfterRedo() const override;

private:
    std::vector<std::unique_ptr<UndoRecord>> m_records;
};

// Tables of the log before and after a change that touches many dives or a whole list (a list
// edit, a profile, an import, a units conversion). The lists are shared copies: a table the change
// left alone costs nothing.
class TablesRecord : public UndoRecord {
public:
    enum Tables : unsigned {
        Dives = 1,
        Locations = 2,
        DiveTypes = 4,
        Buddies = 8,
        GearList = 16,
        Profiles = 32,
        Partners = 64,
        Units = 128,
        All = 255
    };
    struct State {
        DiverLog log;
        UnitSystem units = UnitSystem::Imperial;
    };
    TablesRecord(QString text, unsigned tables, State before, State after, int diveAfterUndo, int diveAfterRedo);
    void undo(LogDocument &document) override;
    void redo(LogDocument &document) override;
    int diveAfterUndo() const override { return m_diveAfterUndo; }
    int diveAfterRedo() const override { return m_diveAfterRedo; }
    bool isEmpty() const override;

    // Partners' dive files read from disk by this change, as they were read: an undo after the
    // change was saved writes them back.
    QMap<QString, QList<DiveRecord>> partnersRead;

private:
    void restorePartners(LogDocument &document) const;
    unsigned m_tables;
    State m_before;
    State m_after;
    int m_diveAfterUndo;
    int m_diveAfterRedo;
};

} // namespace pelorin
