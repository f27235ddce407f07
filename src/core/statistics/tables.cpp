/*
 * Builds the table of years and the table of sites, and writes tables as tab-separated text.
 * Statistics supplies the groups of dives; figuresOf then reads each group's dives from the log in
 * one pass, and small helpers turn the result into cells holding a text and a sort number. The
 * groups hold log indexes, so the statistics and the log must belong together. Both TableText
 * overloads end in the same line writer, which the summary also uses.
 */
#include "core/statistics/tables.h"

#include "core/logbook/numbers.h"
#include "core/statistics/summary.h"

#include <QCoreApplication>
#include <limits>

namespace pelorin {

namespace {

// lowest() is the most negative double, so empty cells sort before negative temperatures too;
// min() would be the smallest positive number.
constexpr double NoValue = std::numeric_limits<double>::lowest();

// The key is the count itself, so that 9 sorts before 10, which it would not as text.
TableCell number(qint64 n) { return {Decimal(n), double(n)}; }
TableCell empty() { return {{}, NoValue}; }

// The figures of one group of dives, each over the dives that hold it.
struct GroupFigures {
    int dives = 0;
    // A qint32 holds the sum of 65,536 dives even at the greatest qint16 time, 32,767.
    qint32 bottomTime = 0;
    qint32 depthSum = 0;
    // The divisor for the average depth, kept apart from the dive count because dives without a
    // depth add nothing to depthSum.
    int withDepth = 0;
    Extreme deepest;
    Extreme longest;
    Extreme coldest;
    Extreme warmest;
    // Log indexes, 0 while no dated dive has been found; the moments below mean something only
    // when these are set.
    int first = 0;
    int last = 0;
    qint64 firstMoment = 0;
    qint64 lastMoment = 0;
};

// Indexes are used unchecked, so they must be valid in this log. They must also come in log order,
// because ties are settled by which dive is met first.
GroupFigures figuresOf(const DiverLog &log, const QList<int> &dives)
{
    GroupFigures f;
    for (const int k : dives) {
        const DiveRecord &d = log.Dives[k];
        ++f.dives;
        const qint16 time = d.BData[BottomTime];
        const qint16 depth = d.BData[MaxDepth];
        const qint16 temp = d.BData[BottomTemp];
        // Each figure is tested separately, so a dive lacking one still counts in the others.
        // Depths 60, 0 and 90 give 3 dives, a depthSum of 150 and a withDepth of 2, hence an
        // average of 75.0.
        if (time > 0) {
            f.bottomTime += time;
            if (f.longest.dive == 0 || time > f.longest.value)
                f.longest = {k, time};
        }
        if (depth > 0) {
            f.depthSum += depth;
            ++f.withDepth;
            if (f.deepest.dive == 0 || depth > f.deepest.value)
                f.deepest = {k, depth};
        }
        // Only 0 means not entered here: a negative temperature is a real reading. The strict
        // comparisons keep the earlier dive on a tie.
        if (temp != 0) {
            if (f.coldest.dive == 0 || temp < f.coldest.value)
                f.coldest = {k, temp};
            if (f.warmest.dive == 0 || temp > f.warmest.value)
                f.warmest = {k, temp};
        }
        if (const std::optional<qint64> day = DiveJulianDay(d)) {
            const qint64 moment = DiveMoment(*day, d);
            // Strictly less here but greater or equal below: if dives 5 and 6 share a moment, 5
            // stays the first and 6 becomes the last, matching the summary's first and last dive.
            if (f.first == 0 || moment < f.firstMoment) {
                f.first = k;
                f.firstMoment = moment;
            }
            if (f.last == 0 || moment >= f.lastMoment) {
                f.last = k;
                f.lastMoment = moment;
            }
        }
    }
    return f;
}

// The unit goes into the text only, leaving a bare number to sort by.
TableCell extreme(const Extreme &e, const QString &unit)
{
    return e.dive == 0 ? empty() : TableCell{Decimal(e.value) + u' ' + unit, double(e.value)};
}

TableCell averageDepth(const GroupFigures &f, const QString &unit)
{
    if (f.withDepth == 0)
        return empty();
    // The text is rounded to one decimal but the key keeps the full mean: 200 over 3 dives shows
    // 66.7, and still sorts apart from 66.72.
    const double mean = double(f.depthSum) / f.withDepth;
    return {QString::number(mean, 'f', 1) + u' ' + unit, mean};
}

// The text shows the date alone while the key includes the entry time, so two visits on one day
// still sort in order. The date exists because figuresOf sets first and last only from dated
// dives.
TableCell visit(const DiverLog &log, int dive, qint64 moment)
{
    if (dive == 0)
        return empty();
    return {DateText(*DiveDate(log.Dives[dive])), double(moment)};
}

} // namespace

FiguresTable YearTable(const Statistics &s, const DiverLog &log, const UnitLabels &units)
{
    FiguresTable t;
    t.header = {QCoreApplication::translate("StatisticsTables", "Year"),
                QCoreApplication::translate("StatisticsTables", "Dives"),
                QCoreApplication::translate("StatisticsTables", "Total bottom time"),
                QCoreApplication::translate("StatisticsTables", "Average depth"),
                QCoreApplication::translate("StatisticsTables", "Greatest depth"),
                QCoreApplication::translate("StatisticsTables", "Longest dive"),
                QCoreApplication::translate("StatisticsTables", "Coldest bottom temperature"),
                QCoreApplication::translate("StatisticsTables", "Warmest bottom temperature")};
    for (const DiveGroup &year : s.perYear) {
        // perYear also holds the years between the first and the last that have no dives; with
        // dives in 1997 and 1999 only, 1998 gets no row.
        if (year.dives.isEmpty())
            continue;
        const GroupFigures f = figuresOf(log, year.dives);
        // Cells must follow the header's order, since they are matched to columns by position.
        t.rows.append(
            {number(year.key),
             number(f.dives),
             {TimeToDateText(f.bottomTime), double(f.bottomTime)},
             averageDepth(f, units.depth),
             extreme(f.deepest, units.depth),
             f.longest.dive == 0 ? empty() : TableCell{TimeToDateText(f.longest.value), double(f.longest.value)},
             extreme(f.coldest, units.temperature),
             extreme(f.warmest, units.temperature)});
    }
    return t;
}

FiguresTable SiteTable(const Statistics &s, const DiverLog &log, const UnitLabels &units)
{
    FiguresTable t;
    t.header = {QCoreApplication::translate("StatisticsTables", "Site"),
                QCoreApplication::translate("StatisticsTables", "Dives"),
                QCoreApplication::translate("StatisticsTables", "Deepest"),
                QCoreApplication::translate("StatisticsTables", "Average depth"),
                QCoreApplication::translate("StatisticsTables", "First visit"),
                QCoreApplication::translate("StatisticsTables", "Last visit")};
    // No test for an empty group is needed, as sites holds only sites with a dive.
    for (const DiveGroup &site : s.sites) {
        const GroupFigures f = figuresOf(log, site.dives);
        // The key is the site's list position, so sorting by this column gives list order, not
        // alphabetical order.
        t.rows.append({{site.name.isEmpty() ? QCoreApplication::translate("StatisticsTables", "(no name)") : site.name,
                        double(site.key)},
                       number(f.dives),
                       extreme(f.deepest, units.depth),
                       averageDepth(f, units.depth),
                       visit(log, f.first, f.firstMoment),
                       visit(log, f.last, f.lastMoment)});
    }
    return t;
}

QString TableText(const QStringList &header, const QList<QStringList> &rows)
{
    const auto line = [](const QStringList &cells) -> QString {
        QStringList clean;
        // Copies each cell because replace changes the string in place. A carriage return followed
        // by a line feed becomes two blanks.
        for (QString cell : cells)
            clean << cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        return clean.join(u'\t') + u'\n';
    };
    QString text = line(header);
    for (const QStringList &r : rows)
        text += line(r);
    return text;
}

// Drops the sort keys and keeps the rows in the order the table holds them.
QString TableText(const FiguresTable &table)
{
    QList<QStringList> rows;
    for (const QList<TableCell> &r : table.rows) {
        QStringList cells;
        for (const TableCell &c : r)
            cells << c.text;
        rows << cells;
    }
    return TableText(table.header, rows);
}

} // namespace pelorin
