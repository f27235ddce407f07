#include "core/statistics/summary.h"

#include "core/logbook/entries.h"
#include "core/logbook/numbers.h"

namespace pelorin {

namespace {

const QString None = QStringLiteral("none");

QString dateText(const QDate &date)
{
    return Decimal(date.month()) + u'/' + Decimal(date.day()) + u'/' + Decimal(date.year());
}

QString nameOf(const DiverLog &log, int slot, int entry)
{
    const QList<QString> names = ListNames(log, slot);
    return entry >= 0 && entry < names.size() ? names[entry] : QString();
}

QString divesText(qsizetype n) { return n == 1 ? QStringLiteral("1 dive") : Decimal(n) + QStringLiteral(" dives"); }

} // namespace

QString DiveCaption(const DiverLog &log, int numberOffset, int dive)
{
    if (dive < 1 || dive > log.TotalDives())
        return {};
    const DiveRecord &d = log.Dives[dive];
    const std::optional<QDate> date = DiveDate(d);
    QString text = QStringLiteral("Dive ") + Decimal(qint64(dive) + numberOffset) + QStringLiteral(": ")
                   + (date ? dateText(*date) : QStringLiteral("no date"));
    const QString site = nameOf(log, LocationSlot, d.CData[LocationSlot]);
    if (!site.isEmpty())
        text += QStringLiteral(", ") + site;
    return text;
}

QString LeftOutText(int count, const QString &why)
{
    if (count <= 0)
        return {};
    return divesText(count) + QStringLiteral(" left out: ") + why;
}

QList<SummaryRow> SummaryRows(const Statistics &s, const DiverLog &log, int numberOffset, const UnitLabels &units)
{
    const auto caption = [&](int dive) { return DiveCaption(log, numberOffset, dive); };
    const auto extreme = [&](const Extreme &e, const QString &unit) -> QString {
        return e.dive == 0 ? None : Decimal(e.value) + u' ' + unit;
    };
    const auto date = [&](int dive) { return dive == 0 ? None : dateText(*DiveDate(log.Dives[dive])); };
    const auto top = [&](const QList<DiveGroup> &groups) -> QString {
        if (groups.isEmpty())
            return None;
        return groups.first().name + QStringLiteral(" (") + divesText(groups.first().dives.size()) + u')';
    };
    const bool any = s.dives > 0;
    const QString undated = LeftOutText(s.dives - s.dated, QStringLiteral("no date"));

    QList<SummaryRow> rows;
    rows.append({QStringLiteral("Dives"), Decimal(s.dives), {}, {}});
    rows.append({QStringLiteral("Dated dives"), Decimal(s.dated), {}, undated});
    rows.append({QStringLiteral("Total bottom time"), any ? s.totals.timeToDate : None, {}, {}});
    rows.append({QStringLiteral("Average bottom time"),
                 any ? TimeToDateText(qint32(FloorDivide(s.bottomTimeSum, s.dives))) : None, {}, {}});
    rows.append({QStringLiteral("Average depth"), any ? s.totals.averageDepth + u' ' + units.depth : None, {}, {}});
    rows.append({QStringLiteral("Greatest depth"), extreme(s.greatestDepth, units.depth), caption(s.greatestDepth.dive),
                 LeftOutText(s.withoutDepth, QStringLiteral("no depth"))});
    rows.append({QStringLiteral("Longest dive"), s.longestDive.dive == 0 ? None : TimeToDateText(s.longestDive.value),
                 caption(s.longestDive.dive), LeftOutText(s.withoutBottomTime, QStringLiteral("no bottom time"))});
    const QString noTemp = LeftOutText(s.withoutBottomTemp, QStringLiteral("no bottom temperature"));
    rows.append({QStringLiteral("Coldest bottom temperature"), extreme(s.coldest, units.temperature),
                 caption(s.coldest.dive), noTemp});
    rows.append({QStringLiteral("Warmest bottom temperature"), extreme(s.warmest, units.temperature),
                 caption(s.warmest.dive), noTemp});
    rows.append({QStringLiteral("First dive"), date(s.firstDated), caption(s.firstDated), undated});
    rows.append({QStringLiteral("Last dive"), date(s.lastDated), caption(s.lastDated), undated});
    rows.append({QStringLiteral("Most dived site"), top(s.topSites), {}, {}});
    rows.append({QStringLiteral("Most frequent buddy"), top(s.topBuddies), {}, {}});
    rows.append({QStringLiteral("Good dives"), Decimal(s.ratings[RatingGood]), {}, {}});
    rows.append({QStringLiteral("Average dives"), Decimal(s.ratings[RatingAverage]), {}, {}});
    rows.append({QStringLiteral("Poor dives"), Decimal(s.ratings[RatingPoor]), {}, {}});
    return rows;
}

QString SummaryText(const QList<SummaryRow> &rows)
{
    // Tabs or line breaks inside a name would shift the columns of a spreadsheet.
    const auto cell = [](QString text) { return text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' '); };
    QString text = QStringLiteral("Figure\tValue\tDive\tLeft out\n");
    for (const SummaryRow &r : rows)
        text += cell(r.figure) + u'\t' + cell(r.value) + u'\t' + cell(r.dive) + u'\t' + cell(r.leftOut) + u'\n';
    return text;
}

} // namespace pelorin
