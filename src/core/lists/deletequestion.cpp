/*
 * Counts the dives that refer to a list entry and words the question asked before it is deleted.
 * DivesNaming compares positions stored in CData, so it must run before the dives are renumbered.
 * DeleteQuestion turns its counts into text, and EntryNamedInstead tells which entry takes over.
 */
#include "core/lists/deletequestion.h"

#include <QCoreApplication>
#include <QStringList>

namespace pelorin {

namespace {

int countNaming(const QList<DiveRecord> &dives, int slot, int position)
{
    int n = 0;
    for (int i = 1; i < dives.size(); ++i) // index 0 is the empty record before dive 1
        if (dives[i].CData[slot] == position)
            ++n;
    return n;
}

} // namespace

int NamingDives::total() const
{
    int n = own;
    for (const auto &p : partners)
        n += p.second;
    return n;
}

NamingDives DivesNaming(const QList<DiveRecord> &dives, const QList<PartnerLog> &partners, int slot, int position)
{
    NamingDives naming;
    naming.own = countNaming(dives, slot, position);
    for (const PartnerLog &p : partners)
        if (const int n = countNaming(p.dives, slot, position); n > 0)
            naming.partners.append({p.diverName, n});
    return naming;
}

QString DeleteQuestion(const NamingDives &naming, const QString &name, const QString &instead)
{
    const int total = naming.total();
    if (total == 0)
        return {};
    // Both values go into one arg call, so a "%1" inside a name is not taken for a placeholder.
    // With 5 dives, 3 and 1 of them in the logs of A and B, the result reads "5 dives name X (3 of
    // them in A's log, 1 in B's). They will name Y instead. Delete X?"
    QString text = total == 1 ? QCoreApplication::translate("DeleteQuestion", "1 dive names %1").arg(name)
                              : QCoreApplication::translate("DeleteQuestion", "%1 dives name %2")
                                    .arg(QString::number(total), name);
    if (!naming.partners.isEmpty()) {
        QStringList where;
        for (const auto &[diver, n] : naming.partners)
            where.append(
                where.isEmpty()
                    ? QCoreApplication::translate("DeleteQuestion", "%1 of them in %2's log")
                          .arg(QString::number(n), diver)
                    : QCoreApplication::translate("DeleteQuestion", "%1 in %2's").arg(QString::number(n), diver));
        text += QStringLiteral(" (") + where.join(QStringLiteral(", ")) + u')';
    }
    text += total == 1 ? QCoreApplication::translate("DeleteQuestion", ". It will name %1 instead.").arg(instead)
                       : QCoreApplication::translate("DeleteQuestion", ". They will name %1 instead.").arg(instead);
    return text + QCoreApplication::translate("DeleteQuestion", " Delete %1?").arg(name);
}

// The result is a position from before the delete. RenumberAfterDelete sends the dives to entry 0,
// which is old entry 1 when entry 0 itself goes.
int EntryNamedInstead(int deleted) { return deleted == 0 ? 1 : 0; }

} // namespace pelorin
