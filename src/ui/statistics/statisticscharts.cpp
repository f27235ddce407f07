#include "ui/statistics/statisticscharts.h"

#include "core/logbook/numbers.h"
#include "core/logbook/totals.h"
#include "core/statistics/summary.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QPainter>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

namespace pelorin {

namespace {

struct Names {
    const char *tab;
    const char *object;
    const char *title;
};

constexpr Names ChartNames[ChartKindCount] = {
    {"Per Year", "chtPerYear", "Dives per year"},
    {"Per Month", "chtPerMonth", "Dives per month of the year"},
    {"Depth", "chtDepthOverTime", "Maximum depth over time"},
    {"Bottom Time", "chtBottomTimeOverTime", "Bottom time over time"},
    {"Depths", "chtDepthBins", "Dives by maximum depth"},
    {"Bottom Times", "chtBottomTimeBins", "Dives by bottom time"},
    {"Time to Date", "chtTimeToDate", "Time to date"},
    {"Temperature", "chtBottomTempByMonth", "Bottom temperature by month of the year"},
    {"Sites", "chtTopSites", "The ten most dived sites"},
    {"Buddies", "chtTopBuddies", "The ten most frequent buddies"},
    {"Dive Types", "chtTopTypes", "The ten most frequent dive types"},
    {"Air", "chtAirByDepth", "Air used against maximum depth"},
};

const QStringList MonthNames{
    QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
    QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

QChart *newChart(ChartKind kind)
{
    auto *chart = new QChart;
    chart->setTitle(QLatin1String(ChartNames[int(kind)].title));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QValueAxis *countAxis(const QString &title, qsizetype highest)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setRange(0, double(std::max<qsizetype>(highest, 1)));
    axis->applyNiceNumbers();
    return axis;
}

QValueAxis *valueAxis(const QString &title)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QString withUnit(const QString &name, const QString &unit) { return name + QStringLiteral(" (") + unit + u')'; }

// Bars of dive counts; `horizontal` for the top-ten charts, the first group on top.
BuiltChart barChart(ChartKind kind, const QList<DiveGroup> &groups, const QStringList &names,
                    const QString &categoryTitle, bool horizontal)
{
    BuiltChart built;
    built.chart = newChart(kind);
    auto *set = new QBarSet(QStringLiteral("Dives"));
    QStringList categories;
    qsizetype highest = 0;
    const qsizetype n = groups.size();
    for (qsizetype j = 0; j < n; ++j) {
        // A horizontal chart draws its first category at the bottom.
        const qsizetype i = horizontal ? n - 1 - j : j;
        set->append(double(groups[i].dives.size()));
        // Categories must differ: two list entries may carry one name.
        QString name = names[i];
        while (categories.contains(name))
            name += u' ';
        categories << name;
        built.barDives << groups[i].dives;
        built.barNames << names[i];
        highest = std::max(highest, groups[i].dives.size());
    }
    QAbstractBarSeries *series = horizontal ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries)
                                            : static_cast<QAbstractBarSeries *>(new QBarSeries);
    series->append(set);
    series->setBarWidth(0.8);
    built.chart->addSeries(series);
    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    categoryAxis->setTitleText(categoryTitle);
    QValueAxis *counts = countAxis(QStringLiteral("Dives"), highest);
    built.chart->addAxis(categoryAxis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    built.chart->addAxis(counts, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(counts);
    built.bars = series;
    return built;
}

BuiltChart binChart(ChartKind kind, const QList<DiveGroup> &bins, int width, const QString &title)
{
    QStringList names;
    for (const DiveGroup &g : bins)
        names << Decimal(g.key) + u'-' + Decimal(qint64(g.key) + width - 1);
    return barChart(kind, bins, names, title, false);
}

BuiltChart topChart(ChartKind kind, const QList<DiveGroup> &top, const QString &title)
{
    QStringList names;
    for (const DiveGroup &g : top)
        names << (g.name.isEmpty() ? QStringLiteral("(no name)") : g.name);
    return barChart(kind, top, names, title, true);
}

enum class XAxis { Date, Value, Month };

constexpr int MarkerSize = 8;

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

// A scatter chart (or, with `line`, a curve) of the points as drawn after thinning.
BuiltChart pointChart(ChartKind kind, QList<ShownPoint> shown, XAxis x, const QString &xTitle, const QString &yTitle,
                      bool line = false)
{
    BuiltChart built;
    built.chart = newChart(kind);
    QXYSeries *series = nullptr;
    if (line) {
        series = new QLineSeries;
        series->setPointsVisible(false);
    } else {
        auto *scatter = new QScatterSeries;
        scatter->setMarkerSize(MarkerSize);
        series = scatter;
    }
    QList<QPointF> points;
    points.reserve(shown.size());
    double lo = 0;
    double hi = 0;
    for (ShownPoint &p : shown) {
        if (x == XAxis::Date)
            p.x = JulianDayToMSecs(p.x);
        points.append({p.x, p.y});
        lo = points.size() == 1 ? p.y : std::min(lo, p.y);
        hi = points.size() == 1 ? p.y : std::max(hi, p.y);
    }
    series->replace(points);
    built.chart->addSeries(series);
    if (!line) {
        // One picture stamped per point, painted faster than a shape per point; hover and click
        // still find the points. In the theme's colour, which the chart gave the series just now.
        series->setLightMarker(markerPicture(series->color()));
    }

    QAbstractAxis *xAxis = nullptr;
    if (x == XAxis::Date) {
        auto *axis = new QDateTimeAxis;
        axis->setFormat(QStringLiteral("MMM yyyy"));
        if (!shown.isEmpty()) {
            const auto [first, last] = std::minmax_element(shown.begin(), shown.end(),
                                                           [](auto &a, auto &b) { return a.x < b.x; });
            // A day's margin either side, so that a single date still makes a range.
            axis->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first->x) - 86400000, Qt::UTC),
                           QDateTime::fromMSecsSinceEpoch(qint64(last->x) + 86400000, Qt::UTC));
        }
        xAxis = axis;
    } else if (x == XAxis::Month) {
        auto *axis = new QCategoryAxis;
        axis->setStartValue(0.5);
        for (int m = 0; m < 12; ++m)
            axis->append(MonthNames[m], m + 1.5);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        axis->setRange(0.5, 12.5);
        xAxis = axis;
    } else {
        auto *axis = valueAxis(xTitle);
        if (!shown.isEmpty()) {
            const auto [first, last] = std::minmax_element(shown.begin(), shown.end(),
                                                           [](auto &a, auto &b) { return a.x < b.x; });
            axis->setRange(std::min(0.0, first->x), std::max(last->x, first->x + 1));
            axis->applyNiceNumbers();
        }
        xAxis = axis;
    }
    xAxis->setTitleText(xTitle);
    QValueAxis *yAxis = valueAxis(yTitle);
    if (!shown.isEmpty()) {
        // Room above and below, so that the extremes are not cut by the frame.
        const double pad = std::max((hi - lo) * 0.05, 1.0);
        yAxis->setRange(lo < 0 ? lo - pad : 0, hi + pad);
        yAxis->applyNiceNumbers();
    }
    built.chart->addAxis(xAxis, Qt::AlignBottom);
    built.chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    built.points = series;
    built.shown = std::move(shown);
    return built;
}

QString leftOut(int dives, qsizetype shownDives, const QString &why)
{
    return LeftOutText(dives - int(shownDives), why);
}

} // namespace

QString ChartTabText(ChartKind kind) { return QLatin1String(ChartNames[int(kind)].tab); }
QString ChartObjectName(ChartKind kind) { return QLatin1String(ChartNames[int(kind)].object); }

double JulianDayToMSecs(double julianDay)
{
    constexpr double Epoch = 2440588; // 1 January 1970
    return (julianDay - Epoch) * 86400000.0;
}

BuiltChart BuildChart(ChartKind kind, const Statistics &s, const DiverLog &log, const UnitLabels &units)
{
    const auto field = [&log](int slot, const QString &unit) {
        return [&log, slot, unit](int dive) -> QString { return Decimal(log.Dives[dive].BData[slot]) + u' ' + unit; };
    };
    const QString depthTitle = withUnit(QStringLiteral("Maximum depth"), units.depth);
    const QString timeTitle = QStringLiteral("Bottom time (min)");
    const QString dateTitle = QStringLiteral("Date");

    BuiltChart built;
    switch (kind) {
    case ChartKind::PerYear: {
        QStringList names;
        for (const DiveGroup &g : s.perYear)
            names << Decimal(g.key);
        built = barChart(kind, s.perYear, names, QStringLiteral("Year"), false);
        built.leftOut = LeftOutText(s.dives - s.dated, QStringLiteral("no date"));
        break;
    }
    case ChartKind::PerMonth:
        built = barChart(kind, {s.perMonth.begin(), s.perMonth.end()}, MonthNames, QStringLiteral("Month"), false);
        built.leftOut = LeftOutText(s.dives - s.dated, QStringLiteral("no date"));
        break;
    case ChartKind::DepthOverTime:
        built = pointChart(kind, ThinScatter(s.depthOverTime), XAxis::Date, dateTitle, depthTitle);
        built.valueText = field(MaxDepth, units.depth);
        built.leftOut = leftOut(s.dives, s.depthOverTime.size(), QStringLiteral("no date or no depth"));
        break;
    case ChartKind::BottomTimeOverTime:
        built = pointChart(kind, ThinScatter(s.bottomTimeOverTime), XAxis::Date, dateTitle, timeTitle);
        built.valueText = field(BottomTime, QStringLiteral("min"));
        built.leftOut = leftOut(s.dives, s.bottomTimeOverTime.size(), QStringLiteral("no date or no bottom time"));
        break;
    case ChartKind::DepthBins:
        built = binChart(kind, s.depthBins, s.depthBinWidth, depthTitle);
        built.leftOut = LeftOutText(s.withoutDepth, QStringLiteral("no depth"));
        break;
    case ChartKind::BottomTimeBins:
        built = binChart(kind, s.bottomTimeBins, s.bottomTimeBinWidth, timeTitle);
        built.leftOut = LeftOutText(s.withoutBottomTime, QStringLiteral("no bottom time"));
        break;
    case ChartKind::TimeToDate: {
        // The axis counts hours; the hover text tells the minutes as the log window does.
        QList<ShownPoint> shown;
        for (const DivePoint &p : ThinLine(s.timeToDate))
            shown.append({double(p.x), p.y / 60.0, {p.dive}});
        built = pointChart(kind, shown, XAxis::Date, dateTitle, QStringLiteral("Bottom time to date (h)"), true);
        const QList<DivePoint> curve = s.timeToDate;
        built.valueText = [curve](int dive) -> QString {
            for (const DivePoint &p : curve)
                if (p.dive == dive)
                    return TimeToDateText(p.y) + QStringLiteral(" to date");
            return QString();
        };
        built.leftOut = LeftOutText(s.dives - s.dated, QStringLiteral("no date"));
        break;
    }
    case ChartKind::BottomTempByMonth:
        built = pointChart(kind, ThinScatter(s.bottomTempByMonth), XAxis::Month, QStringLiteral("Month"),
                           withUnit(QStringLiteral("Bottom temperature"), units.temperature));
        built.valueText = field(BottomTemp, units.temperature);
        built.leftOut = leftOut(s.dives, s.bottomTempByMonth.size(), QStringLiteral("no date or no bottom temperature"));
        break;
    case ChartKind::TopSites:
        built = topChart(kind, s.topSites, QStringLiteral("Site"));
        break;
    case ChartKind::TopBuddies:
        built = topChart(kind, s.topBuddies, QStringLiteral("Buddy"));
        break;
    case ChartKind::TopTypes:
        built = topChart(kind, s.topTypes, QStringLiteral("Dive type"));
        break;
    case ChartKind::AirByDepth:
        built = pointChart(kind, ThinScatter(s.airByDepth), XAxis::Value, depthTitle,
                           withUnit(QStringLiteral("Air used"), units.pressure));
        built.valueText = [&log, units](int dive) -> QString {
            const DiveRecord &d = log.Dives[dive];
            return Decimal(d.BData[PressureIn] - d.BData[PressureOut]) + u' ' + units.pressure + QStringLiteral(" at ")
                   + Decimal(d.BData[MaxDepth]) + u' ' + units.depth;
        };
        built.leftOut = LeftOutText(s.withoutAir, QStringLiteral("no pressure in or out, or no depth"));
        break;
    }
    return built;
}

} // namespace pelorin
