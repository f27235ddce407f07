/*
 * Turns computed statistics into the rows of the summary table, and those rows into text for the
 * clipboard. SummaryRows lists the figures in display order; lambdas inside it format each kind of
 * value and put "none" where no dive supplies one. Captions, dates and the best air figure are
 * read again from the log through the dive indexes kept in Statistics, so the log passed in must
 * be the one the statistics were computed from, unchanged since.
 */
#include "core/statistics/summary.h"

#include "core/logbook/entries.h"
#include "core/logbook/numbers.h"
#include "core/statistics/tables.h"
#include <QCoreApplication>

namespace pelorin {

namespace {

// Fills the value column where no dive supplies the figure; the dive column then stays empty, as
// DiveCaption returns nothing for dive 0.
const QString None = QStringLiteral("none");

// An entry outside the list gives an empty name, which DiveCaption treats as having no site to
// add.
QString nameOf(const DiverLog &log, int slot, int entry)
{
    const QList<QString> names = ListNames(log, slot);
    return entry >= 0 && entry < names.size() ? names[entry] : QString();
}

// Only exactly 1 takes the singular, so a count of 0 uses the plural form.
QString divesText(qsizetype n)
{
    return n == 1 ? QCoreApplication::translate("Summary", "1 dive")
                  : Decimal(n) + QCoreApplication::translate("Summary", " dives");
}

} // namespace

// Expects a valid date: QDate reports 0 for the parts of an invalid one. DiveCaption tests for a
// date first, and SummaryRows passes only dated dives.
QString DateText(const QDate &date)
{
    return Decimal(date.month()) + u'/' + Decimal(date.day()) + u'/' + Decimal(date.year());
}

QString DiveCaption(const DiverLog &log, int numberOffset, int dive)
{
    // Dive 0 means "no dive" in Statistics. Returning an empty caption for it lets SummaryRows
    // pass the holder of a figure without testing it.
    if (dive < 1 || dive > log.TotalDives())
        return {};
    const DiveRecord &d = log.Dives[dive];
    const std::optional<QDate> date = DiveDate(d);
    // The index is widened to 64 bits before the offset is added, so the sum can't overflow an
    // int. Dive 12 with an offset of 100 is captioned as dive 112.
    QString text = QCoreApplication::translate("Summary", "Dive ") + Decimal(qint64(dive) + numberOffset)
                   + QStringLiteral(": ")
                   + (date ? DateText(*date) : QCoreApplication::translate("Summary", "no date"));
    const QString site = nameOf(log, LocationSlot, d.CData[LocationSlot]);
    if (!site.isEmpty())
        text += QStringLiteral(", ") + site;
    return text;
}

QString LeftOutText(int count, const QString &why)
{
    // Callers can pass a plain difference, such as all dives minus dated ones, and get no note
    // when it is 0.
    if (count <= 0)
        return {};
    return divesText(count) + QCoreApplication::translate("Summary", " left out: ") + why;
}

QList<SummaryRow> SummaryRows(const Statistics &s, const DiverLog &log, int numberOffset, const UnitLabels &units)
{
    const auto caption = [&](int dive) -> QString { return DiveCaption(log, numberOffset, dive); };
    // Tests the dive and not the value, since dive 0 is what marks an extreme that no dive holds.
    const auto extreme = [&](const Extreme &e, const QString &unit) -> QString {
        return e.dive == 0 ? None : Decimal(e.value) + u' ' + unit;
    };
    // Dereferences the date unchecked: a dive other than 0 must be dated, as firstDated and
    // lastDated are.
    const auto date = [&](int dive) -> QString { return dive == 0 ? None : DateText(*DiveDate(log.Dives[dive])); };
    // The new log's first entry ("Pool", "None") stands for no real choice: another named entry
    // is the favourite. After a rename the first entry is a real one and counts like any other.
    const auto top = [&](const QList<DiveGroup> &groups, const QString &newLogName) -> QString {
        if (groups.isEmpty())
            return None;
        // With Pool (key 0) at 40 dives and Reef at 12, the result is "Reef (12 dives)". If Pool
        // is the only group it is still shown, as there is no second group to take.
        const DiveGroup &g = groups.size() > 1 && groups[0].key == 0 && groups[0].name == newLogName ? groups[1]
                                                                                                     : groups[0];
        return g.name + QStringLiteral(" (") + divesText(g.dives.size()) + u')';
    };
    // Litres get one decimal and cubic feet two, because a cubic foot is about 28 litres: 0.53 cu
    // ft/min is about 15.0 l/min.
    const auto air = [&](double pressure, std::optional<double> volume) -> QString {
        QString text = QString::number(pressure, 'f', 1) + u' ' + units.airRate;
        if (volume)
            text += QStringLiteral(" (") + QString::number(*volume, 'f', units.system == UnitSystem::Metric ? 1 : 2)
                    + u' ' + units.volumeRate + u')';
        return text;
    };
    // Also guards the division by s.dives in the average bottom time below.
    const bool any = s.dives > 0;
    const QString undated = LeftOutText(s.dives - s.dated, QCoreApplication::translate("Summary", "no date"));

    QList<SummaryRow> rows;
    rows.append({QCoreApplication::translate("Summary", "Dives"), Decimal(s.dives), {}, {}});
    rows.append({QCoreApplication::translate("Summary", "Dated dives"), Decimal(s.dated), {}, undated});
    rows.append(
        {QCoreApplication::translate("Summary", "Total bottom time"), any ? s.totals.timeToDate : None, {}, {}});
    // Divides by the count of all dives, including those without a bottom time, so this row has no
    // left-out note.
    rows.append({QCoreApplication::translate("Summary", "Average bottom time"),
                 any ? TimeToDateText(qint32(FloorDivide(s.bottomTimeSum, s.dives))) : None,
                 {},
                 {}});
    rows.append({QCoreApplication::translate("Summary", "Average depth"),
                 any ? s.totals.averageDepth + u' ' + units.depth : None,
                 {},
                 {}});
    rows.append({QCoreApplication::translate("Summary", "Greatest depth"), extreme(s.greatestDepth, units.depth),
                 caption(s.greatestDepth.dive),
                 LeftOutText(s.withoutDepth, QCoreApplication::translate("Summary", "no depth"))});
    // The value goes through TimeToDateText like the other times, so the test for dive 0 is made
    // here and not by the extreme lambda.
    rows.append({QCoreApplication::translate("Summary", "Longest dive"),
                 s.longestDive.dive == 0 ? None : TimeToDateText(s.longestDive.value), caption(s.longestDive.dive),
                 LeftOutText(s.withoutBottomTime, QCoreApplication::translate("Summary", "no bottom time"))});
    const QString noTemp = LeftOutText(s.withoutBottomTemp,
                                       QCoreApplication::translate("Summary", "no bottom temperature"));
    rows.append({QCoreApplication::translate("Summary", "Coldest bottom temperature"),
                 extreme(s.coldest, units.temperature), caption(s.coldest.dive), noTemp});
    rows.append({QCoreApplication::translate("Summary", "Warmest bottom temperature"),
                 extreme(s.warmest, units.temperature), caption(s.warmest.dive), noTemp});
    // Both averages below cover only dives that have a consumption; this is the divisor for the
    // pressure.
    const int withAir = s.dives - s.withoutAirConsumption;
    const QString noAir = LeftOutText(s.withoutAirConsumption,
                                      QCoreApplication::translate("Summary", "no pressures, bottom time or depth"));
    // The volume has its own divisor, since not every tank size gives one: of 10 dives, 6 may have
    // a consumption and 5 of those a volume, so the sums are divided by 6 and 5. Testing both
    // counts first avoids a division by zero.
    rows.append({QCoreApplication::translate("Summary", "Surface air consumption"),
                 withAir == 0
                     ? None
                     : air(s.airConsumptionSum / withAir,
                           s.withVolume > 0 ? std::optional<double>(s.volumeSum / s.withVolume) : std::nullopt),
                 {},
                 noAir});
    // Worked out again from the log because Statistics keeps the best dive's pressure rate but not
    // its volume. It stays empty, and the row shows "none", when no dive has a consumption.
    std::optional<AirConsumption> best;
    if (s.bestAirDive != 0)
        best = AirConsumptionOf(log.Dives[s.bestAirDive], units.system);
    rows.append({QCoreApplication::translate("Summary", "Best air consumption"),
                 best ? air(best->pressure, best->volume) : None, caption(s.bestAirDive), noAir});
    rows.append(
        {QCoreApplication::translate("Summary", "First dive"), date(s.firstDated), caption(s.firstDated), undated});
    rows.append(
        {QCoreApplication::translate("Summary", "Last dive"), date(s.lastDated), caption(s.lastDated), undated});
    // The name passed to top is compared with a name stored in the log, so it is a plain literal
    // and not a translated text.
    rows.append(
        {QCoreApplication::translate("Summary", "Most dived site"), top(s.topSites, QStringLiteral("Pool")), {}, {}});
    rows.append({QCoreApplication::translate("Summary", "Most frequent buddy"),
                 top(s.topBuddies, QStringLiteral("None")),
                 {},
                 {}});
    // One note serves all three rating rows. A rating that no dive has shows as a count of 0, not
    // as "none".
    const QString noRating = LeftOutText(s.withoutRating, QCoreApplication::translate("Summary", "no rating"));
    rows.append({QCoreApplication::translate("Summary", "Good dives"), Decimal(s.ratings[RatingGood]), {}, noRating});
    rows.append(
        {QCoreApplication::translate("Summary", "Average dives"), Decimal(s.ratings[RatingAverage]), {}, noRating});
    rows.append({QCoreApplication::translate("Summary", "Poor dives"), Decimal(s.ratings[RatingPoor]), {}, noRating});
    return rows;
}

QString SummaryText(const QList<SummaryRow> &rows)
{
    // The fields of each line must stay in the order of the header cells below, as TableText
    // matches them by position alone.
    QList<QStringList> lines;
    for (const SummaryRow &r : rows)
        lines << QStringList{r.figure, r.value, r.dive, r.leftOut};
    return TableText({QCoreApplication::translate("Summary", "Figure"), QCoreApplication::translate("Summary", "Value"),
                      QCoreApplication::translate("Summary", "Dive"),
                      QCoreApplication::translate("Summary", "Left out")},
                     lines);
}

} // namespace pelorin
