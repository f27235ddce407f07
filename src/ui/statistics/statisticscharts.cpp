/*
 * Turns dive statistics into Qt charts and into text tables of the same values. Each chart kind
 * resolves to one of two plans: barPlan describes counts per group, and pointPlan describes single
 * dives plotted over an x axis; both outputs start from these plans, so titles and data stay in
 * step. BuildChart tries the bar plan first and falls back to the point plan, thinning the points
 * before drawing. The result carries lists parallel to the drawn bars or points, which lead from a
 * chart position back to its dives. Axis helpers choose ticks and labels from a fixed plot width,
 * not from the chart's current size.
 */
#include "ui/statistics/statisticscharts.h"

#include "core/app/translation.h"

#include "core/logbook/numbers.h"
#include "core/logbook/totals.h"
#include "core/statistics/summary.h"
#include "core/statistics/tables.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>
#include <optional>

namespace pelorin {

namespace {

// The strings are untranslated literals that QT_TRANSLATE_NOOP only marks for extraction. The
// lookup happens on each call, so the text follows the language set at that time.
struct Names {
    const char *tab;
    const char *object;
    const char *title;
};

// Indexed by int(ChartKind), so the rows must keep the order of the enum. A kind added in the
// middle of the enum needs its row at the same place, and a missing last row would leave null
// pointers here.
constexpr Names ChartNames[ChartKindCount] = {
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Per Year"), "chtPerYear",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Dives per year")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Per Month"), "chtPerMonth",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Dives per month of the year")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Depth"), "chtDepthOverTime",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Maximum depth over time")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Bottom Time"), "chtBottomTimeOverTime",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Bottom time over time")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Depths"), "chtDepthBins",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Dives by maximum depth")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Bottom Times"), "chtBottomTimeBins",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Dives by bottom time")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Time to Date"), "chtTimeToDate",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Time to date")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Temperature"), "chtBottomTempByMonth",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Bottom temperature by month of the year")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Sites"), "chtTopSites",
     QT_TRANSLATE_NOOP("StatisticsCharts", "The ten most dived sites")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Buddies"), "chtTopBuddies",
     QT_TRANSLATE_NOOP("StatisticsCharts", "The ten most frequent buddies")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Dive Types"), "chtTopTypes",
     QT_TRANSLATE_NOOP("StatisticsCharts", "The ten most frequent dive types")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Air"), "chtAirByDepth",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Air used against maximum depth")},
    {QT_TRANSLATE_NOOP("StatisticsCharts", "Air Use"), "chtAirOverTime",
     QT_TRANSLATE_NOOP("StatisticsCharts", "Surface air consumption over time")},
};

// Callers index this list with the month number minus 1, so it must run from January to December.
const QStringList &MonthNames()
{
    return PerLanguage([] {
        return QStringList{QCoreApplication::translate("StatisticsCharts", "Jan"),
                           QCoreApplication::translate("StatisticsCharts", "Feb"),
                           QCoreApplication::translate("StatisticsCharts", "Mar"),
                           QCoreApplication::translate("StatisticsCharts", "Apr"),
                           QCoreApplication::translate("StatisticsCharts", "May"),
                           QCoreApplication::translate("StatisticsCharts", "Jun"),
                           QCoreApplication::translate("StatisticsCharts", "Jul"),
                           QCoreApplication::translate("StatisticsCharts", "Aug"),
                           QCoreApplication::translate("StatisticsCharts", "Sep"),
                           QCoreApplication::translate("StatisticsCharts", "Oct"),
                           QCoreApplication::translate("StatisticsCharts", "Nov"),
                           QCoreApplication::translate("StatisticsCharts", "Dec")};
    });
}

// Side of a point's marker in pixels. The scatter shape and the stamped picture both use it, so
// the two ways of drawing agree in size.
constexpr int MarkerSize = 8;
// The chart pads each label by 4 pixels a side and cuts one wider than its share of the axis; 2 more
// for the text's own margins and rounding.
constexpr int LabelGap = 10;

QString titleOf(ChartKind kind) { return QCoreApplication::translate("StatisticsCharts", ChartNames[int(kind)].title); }

QString withUnit(const QString &name, const QString &unit) { return name + QStringLiteral(" (") + unit + u')'; }

// Only a count of exactly 1 takes the singular phrase; zero reads as "0 dives".
QString divesText(qsizetype n)
{
    return n == 1 ? QCoreApplication::translate("StatisticsCharts", "1 dive")
                  : Decimal(n) + QCoreApplication::translate("StatisticsCharts", " dives");
}

// What a bar chart counts: its bars, their names and the axis title.
struct BarPlan {
    // The lists run in parallel: names[i], and edges[i] when edges is filled, belong to groups[i].
    // A plan that fills groups must fill names to the same length, because the drawing code
    // indexes names without a check.
    QList<DiveGroup> groups;
    QStringList names;
    QStringList edges; // shorter names for a crowded axis (a bin's lower edge), or empty
    QString title;
    bool horizontal = false;
    QString leftOut;
};

// Returns nullopt for a kind that is not a bar chart, which is how BuildChart and ChartDataText
// tell the two families apart. A new bar kind therefore needs a case here, or it would end up in
// pointPlan's default.
std::optional<BarPlan> barPlan(ChartKind kind, const Statistics &s, const UnitLabels &units)
{
    BarPlan b;
    // A group's key is the lower edge of its bin. With a width of 5, key 10 gives the name "10-14"
    // and the edge "10"; the sum is done in 64 bits so that a large key can't overflow an int.
    const auto bins = [&](const QList<DiveGroup> &groups, int width, const QString &title, const QString &leftOut) {
        b.groups = groups;
        for (const DiveGroup &g : groups) {
            b.names << Decimal(g.key) + u'-' + Decimal(qint64(g.key) + width - 1);
            b.edges << Decimal(g.key);
        }
        b.title = title;
        b.leftOut = leftOut;
    };
    // Ranked lists are named by text instead of a key, and lie on their side so that long names
    // have room.
    const auto top = [&](const QList<DiveGroup> &groups, const QString &title) {
        b.groups = groups;
        for (const DiveGroup &g : groups)
            b.names << (g.name.isEmpty() ? QCoreApplication::translate("StatisticsCharts", "(no name)") : g.name);
        b.title = title;
        b.horizontal = true;
    };
    switch (kind) {
    case ChartKind::PerYear:
        b.groups = s.perYear;
        for (const DiveGroup &g : s.perYear)
            b.names << Decimal(g.key);
        b.title = QCoreApplication::translate("StatisticsCharts", "Year");
        b.leftOut = LeftOutText(s.dives - s.dated, QCoreApplication::translate("StatisticsCharts", "no date"));
        return b;
    case ChartKind::PerMonth:
        // A log without a dated dive has no month to show.
        if (s.dated > 0)
            b.groups = {s.perMonth.begin(), s.perMonth.end()};
        // The names follow the groups: without a dated dive both lists stay empty, so a chart with
        // no bars doesn't get twelve labels.
        b.names = b.groups.isEmpty() ? QStringList() : MonthNames();
        b.title = QCoreApplication::translate("StatisticsCharts", "Month");
        b.leftOut = LeftOutText(s.dives - s.dated, QCoreApplication::translate("StatisticsCharts", "no date"));
        return b;
    case ChartKind::DepthBins:
        bins(s.depthBins, s.depthBinWidth,
             withUnit(QCoreApplication::translate("StatisticsCharts", "Maximum depth"), units.depth),
             LeftOutText(s.withoutDepth, QCoreApplication::translate("StatisticsCharts", "no depth")));
        return b;
    case ChartKind::BottomTimeBins:
        bins(s.bottomTimeBins, s.bottomTimeBinWidth,
             QCoreApplication::translate("StatisticsCharts", "Bottom time (min)"),
             LeftOutText(s.withoutBottomTime, QCoreApplication::translate("StatisticsCharts", "no bottom time")));
        return b;
    case ChartKind::TopSites:
        top(s.topSites, QCoreApplication::translate("StatisticsCharts", "Site"));
        return b;
    case ChartKind::TopBuddies:
        top(s.topBuddies, QCoreApplication::translate("StatisticsCharts", "Buddy"));
        return b;
    case ChartKind::TopTypes:
        top(s.topTypes, QCoreApplication::translate("StatisticsCharts", "Dive type"));
        return b;
    default:
        return std::nullopt;
    }
}

enum class XAxis { Date, Value, Month };

// What a point chart plots.
struct PointPlan {
    // Borrowed from the Statistics passed to pointPlan, which must outlive the plan. Each branch
    // of pointPlan sets it, so readers dereference it without a check.
    const QList<DivePoint> *points = nullptr;
    XAxis x = XAxis::Date;
    QString xTitle;
    QString yTitle;
    double yScale = 1; // the value drawn is the stored one times this
    int yDecimals = 0;
    bool line = false;
    QString leftOut;
};

// Meant for kinds barPlan has refused; any kind without its own case is planned as AirOverTime.
// The braces fill PointPlan by position, so a field added or moved in the struct changes the
// meaning of each return here.
PointPlan pointPlan(ChartKind kind, const Statistics &s, const UnitLabels &units)
{
    const QString depthTitle = withUnit(QCoreApplication::translate("StatisticsCharts", "Maximum depth"), units.depth);
    const QString date = QCoreApplication::translate("StatisticsCharts", "Date");
    // Holds only for lists with one point per dive: 50 dives and 42 points leave 8 out.
    const auto left = [&](const QList<DivePoint> &points, const QString &why) {
        return LeftOutText(s.dives - int(points.size()), why);
    };
    switch (kind) {
    case ChartKind::DepthOverTime:
        return {&s.depthOverTime,
                XAxis::Date,
                date,
                depthTitle,
                1,
                0,
                false,
                left(s.depthOverTime, QCoreApplication::translate("StatisticsCharts", "no date or no depth"))};
    case ChartKind::BottomTimeOverTime:
        return {
            &s.bottomTimeOverTime,
            XAxis::Date,
            date,
            QCoreApplication::translate("StatisticsCharts", "Bottom time (min)"),
            1,
            0,
            false,
            left(s.bottomTimeOverTime, QCoreApplication::translate("StatisticsCharts", "no date or no bottom time"))};
    case ChartKind::TimeToDate:
        // The axis counts hours; the hover text tells the minutes as the log window does.
        return {&s.timeToDate,
                XAxis::Date,
                date,
                QCoreApplication::translate("StatisticsCharts", "Bottom time to date (h)"),
                1 / 60.0,
                0,
                true,
                left(s.timeToDate, QCoreApplication::translate("StatisticsCharts", "no date or no bottom time"))};
    case ChartKind::BottomTempByMonth:
        return {&s.bottomTempByMonth,
                XAxis::Month,
                QCoreApplication::translate("StatisticsCharts", "Month"),
                withUnit(QCoreApplication::translate("StatisticsCharts", "Bottom temperature"), units.temperature),
                1,
                0,
                false,
                left(s.bottomTempByMonth,
                     QCoreApplication::translate("StatisticsCharts", "no date or no bottom temperature"))};
    // Takes its own count from the statistics instead of a difference, since this chart needs no
    // date.
    case ChartKind::AirByDepth:
        return {&s.airByDepth,
                XAxis::Value,
                depthTitle,
                withUnit(QCoreApplication::translate("StatisticsCharts", "Air used"), units.pressure),
                1,
                0,
                false,
                LeftOutText(s.withoutAir,
                            QCoreApplication::translate("StatisticsCharts", "no pressure in or out, or no depth"))};
    // The stored number is a hundred times the one shown: 1534 is drawn at 15.34 and written with
    // one decimal as 15.3.
    case ChartKind::AirOverTime:
    default:
        return {&s.airOverTime,
                XAxis::Date,
                date,
                withUnit(QCoreApplication::translate("StatisticsCharts", "Surface air consumption"), units.airRate),
                0.01,
                1,
                false,
                left(s.airOverTime,
                     QCoreApplication::translate("StatisticsCharts", "no date, pressures, bottom time or depth"))};
    }
}

// The chart has no parent, so whoever receives it must delete it. It also takes over the series
// and axes added to it later. The legend is hidden because each chart holds a single series that
// the axis titles already explain.
QChart *newChart(ChartKind kind, const ChartLook &look)
{
    auto *chart = new QChart;
    chart->setTitle(titleOf(kind));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(look.colours.background);
    chart->setTitleBrush(look.colours.text);
    return chart;
}

// Sets no fonts, so an axis keeps its default label font. The label measurements elsewhere rely on
// that.
void styleAxis(QAbstractAxis *axis, const QString &title, const ChartLook &look)
{
    axis->setTitleText(title);
    axis->setTitleBrush(look.colours.text);
    axis->setLabelsColor(look.colours.text);
    axis->setGridLineColor(look.colours.grid);
    axis->setLinePenColor(look.colours.grid);
}

// Ticks at whole numbers that differ (0, 1, 2, never 0, 0.5, 1 labelled 0, 1, 1), about `most`.
void wholeTicks(QValueAxis *axis, double lo, double hi, int most = 8)
{
    // A span of at least 1 keeps the smallest step at 1, even when all values are equal.
    const double span = std::max(hi - lo, 1.0);
    double step = 1;
    // Tries 1, 2, 5, 10, 20, 50 and so on, and takes the first step that cuts the span into at
    // most `most` parts. For 0 to 37, 2 gives 18.5 parts and 5 gives 7.4, so the step is 5 and the
    // axis runs from 0 to 40.
    for (double magnitude = 1;; magnitude *= 10) {
        const double candidates[] = {magnitude, 2 * magnitude, 5 * magnitude};
        bool found = false;
        for (const double c : candidates)
            if (span / c <= most) {
                step = c;
                found = true;
                break;
            }
        if (found)
            break;
    }
    // Both ends move outwards to multiples of the step, so that the ticks, counted from the anchor
    // at 0, fall on the ends of the axis. This can add a tick or two beyond `most`.
    double first = std::floor(lo / step) * step;
    double last = std::ceil(hi / step) * step;
    if (last <= first)
        last = first + step;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setRange(first, last);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
}

// Dated points over whole months (or whole years for a long log), labelled at month or year
// starts that all differ, as many as fit the plot at the window's minimum size.
QCategoryAxis *dateAxis(qint64 firstDay, qint64 lastDay, const ChartLook &look, const QFont &font)
{
    // The bounds must be the smallest and largest day among the points, as valid Julian days. Both
    // ends of the range are derived from them, and every point has to fall inside.
    const QDate first = QDate::fromJulianDay(firstDay);
    const QDate last = QDate::fromJulianDay(lastDay);
    const QFontMetrics metrics(font);
    const int width = look.plotWidth;
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);

    const QDate startMonth(first.year(), first.month(), 1);
    // The first of the month after the last dive, so that a dive late in its month still lies
    // inside the axis.
    const QDate endMonth = QDate(last.year(), last.month(), 1).addMonths(1);
    // From March 2023 to a last dive in January 2024 the end month is February 2024, which makes
    // 12 + 2 - 3 = 11 months.
    const int months = (endMonth.year() - startMonth.year()) * 12 + endMonth.month() - startMonth.month();
    const int monthLabel = metrics.horizontalAdvance(QStringLiteral("May 2000")) + LabelGap;
    // Takes the finest step that fits. With 11 months, 60-pixel labels and 640 pixels, step 1
    // needs 13 * 60 = 780 and is skipped; step 2 needs (5 + 2) * 60 = 420 and is used. If even
    // half-years don't fit, the loop ends and the axis is labelled by year.
    for (const int step : {1, 2, 3, 6}) {
        // The labels at both ends and the tick before the first each take a share.
        if ((months / step + 2) * monthLabel > width)
            continue;
        // Labels at months that are a multiple of the step into the year, so they read evenly.
        QDate start = startMonth.addMonths(-((startMonth.month() - 1) % step));
        // Walks from the aligned start in whole steps, so the last label falls exactly on the end
        // of the range, at or after endMonth.
        QDate end = start;
        while (end < endMonth)
            end = end.addMonths(step);
        // A category axis labels the end value of each category here, and the first category must
        // end above the start value. One day less gives the first label a valid category; setRange
        // then leaves that day out of view.
        axis->setStartValue(double(start.toJulianDay()) - 1);
        for (QDate d = start; d <= end; d = d.addMonths(step))
            axis->append(MonthNames()[d.month() - 1] + u' ' + Decimal(d.year()), double(d.toJulianDay()));
        axis->setRange(double(start.toJulianDay()), double(end.toJulianDay()));
        return axis;
    }
    const int yearLabel = metrics.horizontalAdvance(QStringLiteral("2000")) + LabelGap;
    const int years = last.year() - first.year() + 1;
    // The last label is the year after the last dive's.
    const int step = LabelStep(years + 1, yearLabel, width);
    // Rounds down to a multiple of the step, so labels read 1985, 1990 and not 1987, 1992. For
    // dives from 1987 to 2024 with step 5 the axis runs from 1985 to 2025.
    const int startYear = first.year() - (first.year() % step);
    // Steps past the year of the last dive, because a label marks 1 January: ending at that year
    // itself would cut off its dives.
    int endYear = startYear;
    while (endYear <= last.year())
        endYear += step;
    axis->setStartValue(double(QDate(startYear, 1, 1).toJulianDay()) - 1);
    for (int y = startYear; y <= endYear; y += step)
        axis->append(Decimal(y), double(QDate(y, 1, 1).toJulianDay()));
    axis->setRange(double(QDate(startYear, 1, 1).toJulianDay()), double(QDate(endYear, 1, 1).toJulianDay()));
    return axis;
}

// Zero for an empty list. The result is the bare text width; callers add LabelGap.
int widestLabel(const QStringList &labels, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &l : labels)
        widest = std::max(widest, metrics.horizontalAdvance(l));
    return widest;
}

// Lists the groups in the plan's order, also for a horizontal chart whose bars are stored in
// reverse. Groups without dives are passed over, so a long histogram isn't read out as a row of
// zeros.
QString barsDescription(ChartKind kind, const BarPlan &b)
{
    QStringList parts;
    for (qsizetype i = 0; i < b.groups.size(); ++i)
        if (!b.groups[i].dives.isEmpty())
            parts << b.names[i] + QStringLiteral(": ") + divesText(b.groups[i].dives.size());
    return titleOf(kind) + QStringLiteral(". ") + parts.join(QStringLiteral(", ")) + u'.';
}

// Bars of dive counts; the top-ten charts lie on their side, the first group on top.
BuiltChart barChart(ChartKind kind, const BarPlan &b, const ChartLook &look)
{
    BuiltChart built;
    built.chart = newChart(kind, look);
    built.horizontal = b.horizontal;
    built.leftOut = b.leftOut;
    auto *set = new QBarSet(QCoreApplication::translate("StatisticsCharts", "Dives"));
    set->setColor(look.colours.data);
    set->setBorderColor(look.colours.data);
    set->setSelectedColor(look.colours.highlight);
    qsizetype highest = 0;
    const qsizetype n = b.groups.size();
    // Bars, barDives and barNames are filled in one pass in drawing order, so a bar's index finds
    // its dives and name. With three horizontal groups the order is 2, 1, 0, and barDives[0] holds
    // the last group.
    for (qsizetype j = 0; j < n; ++j) {
        // A horizontal chart draws its first bar at the bottom.
        const qsizetype i = b.horizontal ? n - 1 - j : j;
        set->append(double(b.groups[i].dives.size()));
        built.barDives << b.groups[i].dives;
        built.barNames << b.names[i];
        highest = std::max(highest, b.groups[i].dives.size());
        // Starts as true and stays so only while each group seen has no dives. A chart can thus
        // have bars and still count as empty, when all of them are zero.
        built.empty = built.empty && b.groups[i].dives.isEmpty();
    }
    QAbstractBarSeries *series = b.horizontal ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries)
                                              : static_cast<QAbstractBarSeries *>(new QBarSeries);
    series->append(set);
    series->setBarWidth(0.8);
    built.chart->addSeries(series);
    auto *counts = new QValueAxis;
    styleAxis(counts, QCoreApplication::translate("StatisticsCharts", "Dives"), look);
    // A highest count of at least 1 gives an empty chart an axis from 0 to 1.
    wholeTicks(counts, 0, double(std::max<qsizetype>(highest, 1)));

    QAbstractAxis *categories = nullptr;
    if (b.horizontal) {
        auto *axis = new QBarCategoryAxis;
        QStringList names;
        for (const QString &name : std::as_const(built.barNames)) {
            // Categories must differ: two list entries may carry one name.
            QString unique = name;
            // Each clash adds one more space: three entries called "Reef" become "Reef", "Reef "
            // and "Reef  ". Only the axis gets the padded text; barNames keeps the plain name.
            while (names.contains(unique))
                unique += u' ';
            names << unique;
        }
        axis->append(names);
        categories = axis;
    } else {
        // Labels at the bars, every one when they fit side by side at the window's minimum size,
        // else every second, fifth, ... (a crowded histogram is labelled by its bins' lower edges).
        const QFont font = counts->labelsFont();
        const int width = look.plotWidth;
        QStringList labels = b.names;
        int step = LabelStep(int(n), widestLabel(labels, font) + LabelGap, width);
        // Full names are kept whenever all of them fit. Only when some would be skipped do the
        // shorter edges replace them, and the step is worked out again because narrower labels may
        // allow a finer one.
        if (step > 1 && !b.edges.isEmpty()) {
            labels = b.edges;
            step = LabelStep(int(n), widestLabel(labels, font) + LabelGap, width);
        }
        auto *axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Must lie below the first label, which stands at 0.
        axis->setStartValue(-1);
        for (qsizetype i = 0; i < n; i += step)
            axis->append(labels[i], double(i));
        // Bar i is centred on x = i, so half a unit on each side shows the outer bars whole.
        // Without bars the range is still -0.5 to 0.5 and not reversed.
        axis->setRange(-0.5, double(std::max<qsizetype>(n, 1)) - 0.5);
        axis->setGridLineVisible(false);
        categories = axis;
    }
    styleAxis(categories, b.title, look);
    // An axis can only be attached once both it and the series belong to the chart, so addSeries
    // and addAxis come before attachAxis.
    built.chart->addAxis(categories, b.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    built.chart->addAxis(counts, b.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(counts);
    built.bars = series;
    built.description = built.empty ? QString(titleOf(kind)
                                              + QCoreApplication::translate("StatisticsCharts", ". No dives to show."))
                                    : barsDescription(kind, b);
    return built;
}

// A new QImage holds undefined pixels, so it is cleared to transparent first. The circle is inset
// by half a pixel, 7 wide in a picture of 8, which leaves its smoothed edge uncut.
QImage markerPicture(const QColor &colour)
{
    QImage image(MarkerSize, MarkerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, MarkerSize - 1, MarkerSize - 1));
    return image;
}

// Takes x as stored: a Julian day, a month number or a plain number, cut to a whole one. The clamp
// keeps the month index inside the list, so 0 reads as January and 13 as December.
QString xText(XAxis x, double value)
{
    switch (x) {
    case XAxis::Date:
        return DateText(QDate::fromJulianDay(qint64(value)));
    case XAxis::Month:
        return MonthNames()[std::clamp(int(value), 1, 12) - 1];
    case XAxis::Value:
    default:
        return Decimal(qint64(value));
    }
}

// Expects the stored value and applies the scale itself. A value from pointChart's `shown` is
// already scaled and would be scaled twice.
QString yText(const PointPlan &plan, double value) { return QString::number(value * plan.yScale, 'f', plan.yDecimals); }

// A scatter chart (or a curve) of the points as drawn after thinning.
BuiltChart pointChart(ChartKind kind, const PointPlan &plan, QList<ShownPoint> shown, const ChartLook &look)
{
    BuiltChart built;
    built.chart = newChart(kind, look);
    built.leftOut = plan.leftOut;
    built.empty = shown.isEmpty();
    QXYSeries *series = nullptr;
    if (plan.line) {
        series = new QLineSeries;
        // A curve of one dive has no line to draw: its point shows instead.
        series->setPointsVisible(shown.size() < 2);
        series->setMarkerSize(MarkerSize);
    } else {
        auto *scatter = new QScatterSeries;
        scatter->setMarkerSize(MarkerSize);
        scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        scatter->setBorderColor(look.colours.data);
        series = scatter;
    }
    series->setColor(look.colours.data);
    QList<QPointF> points;
    points.reserve(shown.size());
    double lo = 0;
    double hi = 0;
    for (ShownPoint &p : shown) {
        // From here on y is in the unit of the axis, and so are lo, hi and the y stored in the
        // result.
        p.y *= plan.yScale;
        points.append({p.x, p.y});
        // The first point sets both bounds. Starting from 0 would report a false minimum for
        // values that are all positive.
        lo = points.size() == 1 ? p.y : std::min(lo, p.y);
        hi = points.size() == 1 ? p.y : std::max(hi, p.y);
    }
    series->replace(points);
    built.chart->addSeries(series);
    // One picture stamped per point paints faster than a shape per point; hover and click still
    // find the points. A saved picture draws shapes, so that an SVG holds vector markers.
    if (!plan.line && look.use == ChartUse::Window)
        series->setLightMarker(markerPicture(look.colours.data));

    QAbstractAxis *xAxis = nullptr;
    double xLo = 0;
    double xHi = 0;
    if (!shown.isEmpty()) {
        // Searches for both ends instead of taking the first and last point, so the x range
        // doesn't depend on the order of the list.
        const auto [first, last] = std::minmax_element(shown.begin(), shown.end(),
                                                       [](auto &a, auto &b) { return a.x < b.x; });
        xLo = first->x;
        xHi = last->x;
    }
    // A temporary axis supplies the default label font, since dateAxis must measure its labels
    // before its own axis is styled.
    const QFont font = QValueAxis().labelsFont();
    // Without points there is no first or last day to build dates from, so an empty date chart
    // falls through to the plain number axis from 0 to 1.
    if (plan.x == XAxis::Date && !shown.isEmpty()) {
        xAxis = dateAxis(qint64(xLo), qint64(xHi), look, font);
    } else if (plan.x == XAxis::Month) {
        auto *axis = new QCategoryAxis;
        // Each month is one unit wide and centred on its number: January spans 0.5 to 1.5, so x =
        // 1 lies under the middle of its label. All twelve months show, whichever have dives.
        axis->setStartValue(0.5);
        for (int m = 0; m < 12; ++m)
            axis->append(MonthNames()[m], m + 1.5);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        axis->setRange(0.5, 12.5);
        xAxis = axis;
    } else {
        auto *axis = new QValueAxis;
        // The axis includes zero and reaches at least one unit past the smallest x. Points all at
        // 18 ask for 0 to 19, which wholeTicks rounds to 0 to 20.
        wholeTicks(axis, std::min(0.0, xLo), std::max(xHi, xLo + 1));
        xAxis = axis;
    }
    styleAxis(xAxis, plan.xTitle, look);
    auto *yAxis = new QValueAxis;
    styleAxis(yAxis, plan.yTitle, look);
    if (shown.isEmpty()) {
        wholeTicks(yAxis, 0, 1);
    } else if (plan.yDecimals > 0) {
        yAxis->setLabelFormat(QStringLiteral("%.1f"));
        // Values with decimals need finer ticks than wholeTicks gives. The headroom is 5 percent
        // of the spread but at least 0.1, so equal values still get a range; applyNiceNumbers then
        // rounds the range and ticks.
        yAxis->setRange(std::min(0.0, lo), hi + std::max((hi - lo) * 0.05, 0.1));
        yAxis->applyNiceNumbers();
    } else {
        // Room above and below, so that the extremes are not cut by the frame.
        const double pad = std::max((hi - lo) * 0.05, 1.0);
        // The axis starts at 0 unless a value is negative. For -1 to 29 the pad is 1.5, so -2.5 to
        // 30.5 is asked for and the axis runs from -5 to 35 in steps of 5.
        wholeTicks(yAxis, lo < 0 ? lo - pad : 0, hi + pad);
    }
    built.chart->addAxis(xAxis, Qt::AlignBottom);
    built.chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    built.points = series;

    // One drawn point can stand for several dives, so the text adds up their lists and doesn't
    // count the points.
    qsizetype dives = 0;
    for (const ShownPoint &p : shown)
        dives += p.dives.size();
    // The y bounds are formatted directly and not through yText, because they are already scaled.
    if (built.empty)
        built.description = titleOf(kind) + QCoreApplication::translate("StatisticsCharts", ". No dives to show.");
    else
        built.description = titleOf(kind) + QStringLiteral(". ") + divesText(dives) + QStringLiteral(", ") + plan.xTitle
                            + QCoreApplication::translate("StatisticsCharts", " from ") + xText(plan.x, xLo)
                            + QCoreApplication::translate("StatisticsCharts", " to ") + xText(plan.x, xHi)
                            + QStringLiteral(", ") + plan.yTitle
                            + QCoreApplication::translate("StatisticsCharts", " from ")
                            + QString::number(lo, 'f', plan.yDecimals)
                            + QCoreApplication::translate("StatisticsCharts", " to ")
                            + QString::number(hi, 'f', plan.yDecimals) + u'.';
    // Comes last, since the description above still reads the list.
    built.shown = std::move(shown);
    return built;
}

} // namespace

QString ChartTabText(ChartKind kind)
{
    return QCoreApplication::translate("StatisticsCharts", ChartNames[int(kind)].tab);
}
QString ChartObjectName(ChartKind kind) { return QLatin1String(ChartNames[int(kind)].object); }

// The shares needed are count / step, rounded up, plus one. For 30 labels of 60 pixels on 640,
// step 1 needs 31 * 60 = 1860, step 2 needs 16 * 60 = 960, and step 5 needs 7 * 60 = 420, so 5 is
// returned. The search also ends once the step reaches the count, which leaves a single label even
// if that one is too wide.
int LabelStep(int count, int widest, int width)
{
    for (int magnitude = 1;; magnitude *= 10)
        for (const int step : {magnitude, 2 * magnitude, 5 * magnitude})
            if (count <= 1 || ((count + step - 1) / step + 1) * widest <= width || step >= count)
                return step;
}

// The valueText functions for fields and air keep a reference to `log` and index its Dives. The
// log must outlive the chart, and the chart has to be rebuilt when dives are added, removed or
// reordered.
BuiltChart BuildChart(ChartKind kind, const Statistics &s, const DiverLog &log, const UnitLabels &units,
                      const ChartLook &look)
{
    // Bar charts return here with valueText unset, so a caller must not call it for them.
    if (const std::optional<BarPlan> bars = barPlan(kind, s, units))
        return barChart(kind, *bars, look);

    const PointPlan plan = pointPlan(kind, s, units);
    // Makes a hover function for one number of the dive record. The slot and unit are copied into
    // the inner function because it lives on after this call; only the log is held by reference.
    const auto field = [&log](int slot, const QString &unit) {
        return [&log, slot, unit](int dive) -> QString { return Decimal(log.Dives[dive].BData[slot]) + u' ' + unit; };
    };
    BuiltChart built;
    // Thinning works on the stored values; pointChart applies the scale afterwards. Each point of
    // a curve carries exactly one dive, while ThinScatter supplies the dive lists for a scatter.
    if (plan.line) {
        QList<ShownPoint> shown;
        const QList<DivePoint> curve = ThinLine(*plan.points);
        shown.reserve(curve.size());
        for (const DivePoint &p : curve)
            shown.append({double(p.x), double(p.y), {p.dive}, p.dive});
        built = pointChart(kind, plan, shown, look);
    } else {
        built = pointChart(kind, plan, ThinScatter(*plan.points), look);
    }
    switch (kind) {
    case ChartKind::DepthOverTime:
        built.valueText = field(MaxDepth, units.depth);
        break;
    case ChartKind::BottomTimeOverTime:
        built.valueText = field(BottomTime, QStringLiteral("min"));
        break;
    case ChartKind::TimeToDate: {
        // A copy of the full curve, so the hover text doesn't depend on `s` staying alive. The
        // list shares its data, which makes the copy cheap. Its y is still in minutes, unlike the
        // hours of the drawn points.
        const QList<DivePoint> curve = s.timeToDate;
        built.valueText = [curve](int dive) -> QString {
            for (const DivePoint &p : curve)
                if (p.dive == dive)
                    return TimeToDateText(p.y) + QCoreApplication::translate("StatisticsCharts", " to date");
            return QString();
        };
        break;
    }
    case ChartKind::BottomTempByMonth:
        built.valueText = field(BottomTemp, units.temperature);
        break;
    case ChartKind::AirByDepth:
        // Reads the record again because the drawn point may stand for several dives. Pressures of
        // 200 in and 50 out on a dive to 18 read as 150 at 18, each with its unit.
        built.valueText = [&log, units](int dive) -> QString {
            const DiveRecord &d = log.Dives[dive];
            return Decimal(d.BData[PressureIn] - d.BData[PressureOut]) + u' ' + units.pressure
                   + QCoreApplication::translate("StatisticsCharts", " at ") + Decimal(d.BData[MaxDepth]) + u' '
                   + units.depth;
        };
        break;
    default:
        // Serves AirOverTime. The rate is worked out again for the one dive and shown with its own
        // decimals; the volume rate follows in brackets only when there is one, and a dive without
        // a result gives an empty text.
        built.valueText = [&log, units](int dive) -> QString {
            const std::optional<AirConsumption> air = AirConsumptionOf(log.Dives[dive], units.system);
            if (!air)
                return QString();
            QString text = QString::number(air->pressure, 'f', 1) + u' ' + units.airRate;
            if (air->volume)
                text += QStringLiteral(" (") + QString::number(*air->volume, 'f', 2) + u' ' + units.volumeRate + u')';
            return text;
        };
        break;
    }
    return built;
}

// Uses the plans directly and builds no chart, so neither thinning nor drawing order affects the
// rows.
QString ChartDataText(ChartKind kind, const Statistics &s, const UnitLabels &units, int numberOffset)
{
    QList<QStringList> rows;
    if (const std::optional<BarPlan> bars = barPlan(kind, s, units)) {
        // Groups without dives are kept as rows with 0, and ranked lists run from the top entry
        // down, the reverse of barDives.
        for (qsizetype i = 0; i < bars->groups.size(); ++i)
            rows << QStringList{bars->names[i], Decimal(bars->groups[i].dives.size())};
        return TableText({bars->title, QCoreApplication::translate("StatisticsCharts", "Dives")}, rows);
    }
    const PointPlan plan = pointPlan(kind, s, units);
    const QString xTitle = plan.x == XAxis::Value   ? plan.xTitle
                           : plan.x == XAxis::Month ? QCoreApplication::translate("StatisticsCharts", "Month")
                                                    : QCoreApplication::translate("StatisticsCharts", "Date");
    for (const DivePoint &p : *plan.points) {
        // Time to date skips yText, whose whole hours would lose the minutes: 100 minutes would
        // come out as 2.
        const QString value = kind == ChartKind::TimeToDate ? TimeToDateText(p.y) : yText(plan, p.y);
        // p.dive is an index into the log; the offset turns it into the number shown, so index 0
        // with an offset of 1 is dive 1. The sum is done in 64 bits to avoid overflow.
        rows << QStringList{Decimal(qint64(p.dive) + numberOffset), xText(plan.x, p.x), value};
    }
    // The plan's title names hours as the unit of the axis, which doesn't fit the text written in
    // this column.
    const QString yTitle = kind == ChartKind::TimeToDate
                               ? QCoreApplication::translate("StatisticsCharts", "Bottom time to date")
                               : plan.yTitle;
    return TableText({QCoreApplication::translate("StatisticsCharts", "Dive"), xTitle, yTitle}, rows);
}

} // namespace pelorin
