/*
 * Turns what an import tallied into the text the diver reads. Values left out or kept in comments
 * are counted by kind as the import runs, and lines() later puts these counts and the public
 * members into one fixed order without changing them. Duplicates, both count lists and the texts
 * of the warning share one cap on their length, while skipped dives and notes are given in full.
 * NewUnstorableTexts compares two states of a log, so its caller needs the log as it was before
 * the import.
 */
#include "core/interchange/importreport.h"

#include "core/storage/logfiles.h"

#include <QCoreApplication>
#include <QSet>

namespace pelorin {

namespace {

// Long lists name the first few; the count says the rest.
constexpr int Listed = 12;

// The closing line appears only past the cap: 12 items give 12 lines, 15 give 12 and "... and 3
// more". An empty list gives no lines.
QStringList listed(const QStringList &items, const QString &indent)
{
    QStringList out;
    for (qsizetype i = 0; i < items.size() && i < Listed; ++i)
        out.append(indent + items[i]);
    if (items.size() > Listed)
        out.append(indent + QCoreApplication::translate("ImportReport", "... and %1 more").arg(items.size() - Listed));
    return out;
}

// Writes nothing for an empty list, so no heading stands alone. Kinds past the cap are summed by
// their dives: with 14 kinds, the last two holding 3 and 1, the end reads "... and 2 more kinds: 4
// dives". A dive counted under both of those kinds counts twice in that sum.
void appendCounts(QStringList &out, const QString &heading, const QList<ImportCount> &counts)
{
    if (counts.isEmpty())
        return;
    out.append(heading);
    int rest = 0;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        // Both texts go into one arg() call, which fills the places in a single pass; with chained
        // calls a kind that itself holds "%2" would have it replaced by the dive count.
        if (i < Listed)
            out.append(QStringLiteral("  %1: %2").arg(counts[i].kind, DiveCountText(counts[i].dives)));
        else
            rest += counts[i].dives;
    }
    if (counts.size() > Listed)
        out.append(QCoreApplication::translate("ImportReport", "  ... and %1 more kinds: %2")
                       .arg(counts.size() - Listed)
                       .arg(DiveCountText(rest)));
}

} // namespace

QString DiveCountText(int dives)
{
    return dives == 1 ? QCoreApplication::translate("ImportReport", "1 dive")
                      : QCoreApplication::translate("ImportReport", "%1 dives").arg(dives);
}

QString UnstorableWarning(const QStringList &texts, const QString &how)
{
    // arg() is applied before the texts are joined on, so a "%1" inside a listed text stays as it
    // is.
    return QCoreApplication::translate(
               "ImportReport", "The log files cannot store these texts exactly as %1: characters outside Windows-1252 "
                               "are saved as \"?\", and a text is cut at 65535 characters.\n\n")
               .arg(how)
           + listed(texts, QString()).join(u'\n');
}

// Lines are compared as whole strings, so both calls take the same offset. A line that `before`
// had is dropped however often `after` repeats it; the others keep their order.
QStringList NewUnstorableTexts(const DiverLog &before, const DiverLog &after, int numberOffset)
{
    QStringList now = UnstorableTexts(after, numberOffset);
    if (now.isEmpty())
        return now;
    const QStringList old = UnstorableTexts(before, numberOffset);
    const QSet<QString> had(old.begin(), old.end());
    QStringList out;
    for (const QString &line : now) {
        if (!had.contains(line))
            out.append(line);
    }
    return out;
}

void ImportReport::Counts::add(const QString &kind, int dives)
{
    const auto it = index.constFind(kind);
    if (it != index.constEnd()) {
        counts[*it].dives += dives;
        return;
    }
    // The size before the append is the position the new entry is about to get, so the insert
    // comes first. The index holds positions, so removing or reordering entries of `counts` would
    // make it point at the wrong kinds.
    index.insert(kind, counts.size());
    counts.append({kind, dives});
}

int ImportReport::Counts::count(const QString &kind) const
{
    const auto it = index.constFind(kind);
    return it == index.constEnd() ? 0 : counts[*it].dives;
}

QStringList ImportReport::lines() const
{
    // A refusal is stored without its full stop, as the sentence added here begins with one.
    if (refusal)
        return {*refusal + QCoreApplication::translate("ImportReport", ". Nothing was added.")};
    QStringList out;
    out.append(added == 1 ? QCoreApplication::translate("ImportReport", "1 dive was added.")
                          : QCoreApplication::translate("ImportReport", "%1 dives were added.").arg(added));
    if (!duplicates.isEmpty()) {
        out.append(
            duplicates.size() == 1
                ? QCoreApplication::translate("ImportReport", "1 dive was already in the log and was skipped:")
                : QCoreApplication::translate("ImportReport", "%1 dives were already in the log and were skipped:")
                      .arg(duplicates.size()));
        out += listed(duplicates, QStringLiteral("  "));
    }
    out += skipped;
    // The inner text carries number and verb together, so one outer sentence serves both "1 added
    // dive is" and "3 added dives are".
    if (olderThanLastDive > 0)
        out.append(
            QCoreApplication::translate("ImportReport",
                                        "%1 older than the log's last dive: new dives always follow the last one.")
                .arg(olderThanLastDive == 1
                         ? QCoreApplication::translate("ImportReport", "1 added dive is")
                         : QCoreApplication::translate("ImportReport", "%1 added dives are").arg(olderThanLastDive)));
    appendCounts(out, QCoreApplication::translate("ImportReport", "Left out:"), m_leftOut.counts);
    appendCounts(out,
                 QCoreApplication::translate("ImportReport", "Kept in the comments, on lines starting \"[Imported]\":"),
                 m_inComments.counts);
    if (repairedTexts > 0)
        out.append(QCoreApplication::translate("ImportReport",
                                               "%1 held characters that no text may hold; they became \"\uFFFD\".")
                       .arg(repairedTexts == 1
                                ? QCoreApplication::translate("ImportReport", "1 text")
                                : QCoreApplication::translate("ImportReport", "%1 texts").arg(repairedTexts)));
    if (!unstorable.isEmpty())
        out.append(
            QCoreApplication::translate(
                "ImportReport", "%1 saved with \"?\" for characters outside Windows-1252, or cut at 65535 characters.")
                .arg(unstorable.size() == 1
                         ? QCoreApplication::translate("ImportReport", "1 text was")
                         : QCoreApplication::translate("ImportReport", "%1 texts were").arg(unstorable.size())));
    out += notes;
    return out;
}

} // namespace pelorin
