#pragma once

#include "core/storage/diverlog.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

// One kind of value and how many dives it concerned ("visibility given as 'WOW'", 1).
struct ImportCount {
    QString kind;
    int dives = 0;
    bool operator==(const ImportCount &) const = default;
};

// What an import did, for the diver: what came in, what was skipped, what was left out or only kept
// in the comments, and what the log files cannot store as read. Every import (UDDF, CSV) fills one;
// lines() is what the window's message and the terminal show.
class ImportReport {
public:
    // Set when the file was refused; nothing was added then and the other members are empty.
    std::optional<QString> refusal;

    int added = 0;
    // One "2024-06-30 09:05" for each dive skipped as already in the log.
    QStringList duplicates;
    // One line for each dive that could not be taken ("Dive 2 of the file was skipped: it has no date.").
    QStringList skipped;
    // Added dives that are older than the log's last dive before the import: they follow it anyway.
    int olderThanLastDive = 0;
    // UnstorableTexts lines of what the import brought: texts saved with "?" or cut. Named by
    // UnstorableWarning before the save; the report counts them.
    QStringList unstorable;
    // Texts that held a character no text may hold (a lone surrogate, a non-character): made U+FFFD.
    int repairedTexts = 0;
    // Anything else worth a line of its own (the CSV's date order, say).
    QStringList notes;

    // A value of `kind` that did not come in: counted once per dive.
    void leaveOut(const QString &kind, int dives = 1) { m_leftOut.add(kind, dives); }
    // A value without a field of its own, written into the dive's comments instead.
    void keepInComments(const QString &kind, int dives = 1) { m_inComments.add(kind, dives); }

    const QList<ImportCount> &leftOut() const { return m_leftOut.counts; }
    const QList<ImportCount> &inComments() const { return m_inComments.counts; }
    int leftOutCount(const QString &kind) const { return m_leftOut.count(kind); }
    int inCommentsCount(const QString &kind) const { return m_inComments.count(kind); }

    // The report, one line each; the refusal alone when the file was refused.
    QStringList lines() const;
    QString text() const { return lines().join(u'\n'); }

private:
    // Counts in the order first met; a file can bring thousands of kinds (each odd text its own).
    struct Counts {
        QList<ImportCount> counts;
        QHash<QString, qsizetype> index;
        void add(const QString &kind, int dives);
        int count(const QString &kind) const;
    };

    Counts m_leftOut;
    Counts m_inComments;
};

// "1 dive" or "3 dives".
QString DiveCountText(int dives);

// The warning that names the texts the log files cannot store as they are (UnstorableTexts lines),
// the first dozen of them: `how` is "typed" in the window's own saves, "read" for an import.
QString UnstorableWarning(const QStringList &texts, const QString &how);

// The UnstorableTexts lines of `after` that `before` did not have: what an import brought that the
// files cannot store as read.
QStringList NewUnstorableTexts(const DiverLog &before, const DiverLog &after, int numberOffset);

} // namespace pelorin
