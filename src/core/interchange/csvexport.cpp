#include "core/interchange/csvexport.h"

#include "core/interchange/uddfwriter.h"
#include "core/print/divetexts.h"
#include "core/units/units.h"

#include <QDate>

namespace pelorin {

namespace {

template <typename Record> QString nameAt(const QList<Record> &list, int index)
{
    if (list.isEmpty())
        return {};
    return list.at(index >= 0 && index < list.size() ? index : 0).Name;
}

QString clock(int hour, int minute)
{
    const auto two = [](int n) { return n >= 0 && n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n); };
    return two(hour) + u':' + two(minute);
}

QString ratingName(qint16 rating)
{
    switch (rating) {
    case RatingPoor:
        return QStringLiteral("poor");
    case RatingAverage:
        return QStringLiteral("average");
    case RatingGood:
        return QStringLiteral("good");
    default:
        return {};
    }
}

} // namespace

QString CsvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList CsvHeader(UnitSystem units)
{
    const auto with = [units](const char *name, int slot) -> QString {
        return QLatin1String(name) + QStringLiteral(" (") + UnitLabel(QuantityOf(slot), units) + u')';
    };
    QStringList h{QStringLiteral("Dive"), QStringLiteral("Date"), QStringLiteral("Time in"), QStringLiteral("Time out")};
    h << with("Pressure in", PressureIn) << with("Pressure out", PressureOut) << with("Tank size", TankSize)
      << with("Bottom time", BottomTime) << with("Maximum depth", MaxDepth) << with("Weight", Weight)
      << with("Air temperature", AirTemp) << with("Surface temperature", SurfaceTemp)
      << with("Bottom temperature", BottomTemp) << with("Visibility", Visibility);
    h << QStringLiteral("Location") << QStringLiteral("Dive type") << QStringLiteral("Buddy") << QStringLiteral("Gear");
    for (int slot : ConditionOrder)
        h << ConditionName(slot);
    h << QStringLiteral("Rating") << QStringLiteral("Comments");
    return h;
}

QByteArray CsvExportBytes(const AppState &state)
{
    QList<QStringList> rows{CsvHeader(state.Units)};
    for (int k = 1; k <= state.TotalDives(); ++k) {
        const DiveRecord &d = state.Dives.at(k);
        const auto &a = d.AData;
        QStringList row{QString::number(state.DiveNumber(k))};
        if (HasRealDate(d))
            row << QDate(a[Year], a[Month], a[Day]).toString(QStringLiteral("yyyy-MM-dd"))
                << clock(a[EntryHour], a[EntryMinute]) << clock(a[ExitHour], a[ExitMinute]);
        else
            row << QString() << QString() << QString();
        for (qint16 v : d.BData)
            row << QString::number(v);
        row << nameAt(state.Locations, d.CData[LocationSlot]) << nameAt(state.DiveTypes, d.CData[TypeSlot])
            << nameAt(state.Buddies, d.CData[BuddySlot]) << nameAt(state.GearList, d.CData[GearSlot]);
        for (int slot : ConditionOrder)
            row << (d.EData[slot] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        row << ratingName(d.Rating) << d.Comments;
        rows.append(row);
    }
    QByteArray bytes;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells << CsvField(cell);
        bytes += cells.join(u',').toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace pelorin
