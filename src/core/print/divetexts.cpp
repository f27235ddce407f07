#include "core/print/divetexts.h"

#include "core/logbook/numbers.h"
#include "core/units/units.h"

namespace pelorin {

namespace {

// A list position outside its list names the first entry; an empty list names nothing.
template <typename Record> QString nameAt(const QList<Record> &list, int index)
{
    if (list.isEmpty())
        return {};
    if (index < 0 || index >= list.size())
        index = 0;
    return list.at(index).Name;
}

void addDive(RunningTotals &totals, const DiveRecord &dive)
{
    totals.BottomTime += dive.BData[BottomTime];
    totals.MaxDepth += dive.BData[MaxDepth];
}

} // namespace

RunningTotals TotalsUpTo(const DiverLog &log, int k)
{
    RunningTotals totals;
    const int last = qMin(k, log.TotalDives());
    for (int i = 1; i <= last; ++i)
        addDive(totals, log.Dives.at(i));
    return totals;
}

QList<RunningTotals> RunningTotalsTable(const DiverLog &log)
{
    QList<RunningTotals> table;
    table.reserve(log.Dives.size());
    RunningTotals totals;
    table.append(totals);
    for (int i = 1; i <= log.TotalDives(); ++i) {
        addDive(totals, log.Dives.at(i));
        table.append(totals);
    }
    return table;
}

QString ConditionName(int slot)
{
    switch (slot) {
    case Freshwater:
        return QStringLiteral("Freshwater");
    case Saltwater:
        return QStringLiteral("Saltwater");
    case Boat:
        return QStringLiteral("Boat");
    case Shore:
        return QStringLiteral("Shore");
    case Waves:
        return QStringLiteral("Waves");
    case Current:
        return QStringLiteral("Current");
    case Surf:
        return QStringLiteral("Surf");
    case Surge:
        return QStringLiteral("Surge");
    default:
        return {};
    }
}

QString SignedNumber(qint64 n)
{
    return n < 0 ? Decimal(n) : QLatin1Char(' ') + Decimal(n);
}

QString TwoDigitNumber(qint64 n)
{
    const QString digits = Decimal(n);
    return digits.size() == 1 ? QLatin1Char('0') + digits : digits;
}

DiveTexts MakeDiveTexts(const AppState &state, int k)
{
    return MakeDiveTexts(state, k, TotalsUpTo(state, k));
}

DiveTexts MakeDiveTexts(const AppState &state, int k, RunningTotals totals)
{
    const DiveRecord &dive = state.Dives.at(k);
    const auto &a = dive.AData;
    const auto &b = dive.BData;
    const auto label = [](const char *text, qint64 n) { return QLatin1String(text) + SignedNumber(n); };

    DiveTexts t;
    t.LocationName = nameAt(state.Locations, dive.CData[LocationSlot]);
    t.DiveTypeName = nameAt(state.DiveTypes, dive.CData[TypeSlot]);
    t.BuddyName = nameAt(state.Buddies, dive.CData[BuddySlot]);
    t.GearName = nameAt(state.GearList, dive.CData[GearSlot]);
    t.DiveNumberText = label("Dive:", state.DiveNumber(k));
    t.DateText = QStringLiteral("Date:") + Decimal(a[Month]) + QLatin1Char('/') + Decimal(a[Day]) + QLatin1Char('/')
                 + Decimal(a[Year]);
    t.TimeInText = QStringLiteral("Time In:") + Decimal(a[EntryHour]) + QLatin1Char(':') + TwoDigitNumber(a[EntryMinute]);
    t.TimeOutText = QStringLiteral("Time Out:") + Decimal(a[ExitHour]) + QLatin1Char(':') + TwoDigitNumber(a[ExitMinute]);
    const QString pressure = PressureWord(state.Units);
    t.PsiInText = pressure + QStringLiteral(" In:") + SignedNumber(b[PressureIn]);
    t.PsiOutText = pressure + QStringLiteral(" Out:") + SignedNumber(b[PressureOut]);
    t.TankSizeText = label("Tank Sz.:", b[TankSize]);
    t.BottomTimeText = label("Bottom Time:", b[BottomTime]);
    t.MaxDepthText = label("Max. Depth:", b[MaxDepth]);
    t.WeightText = label("Wt.:", b[Weight]);
    t.TemperatureText = label("Temp - Air:", b[AirTemp]) + label(", Surface:", b[SurfaceTemp])
                        + label(", Bottom:", b[BottomTemp]);
    t.VisibilityText = label("Visibility:", b[Visibility]);
    t.TotalTimeText = label("Total Time:", totals.BottomTime);
    t.AvgTimeText = label("Avg. Time:", FloorDivide(totals.BottomTime, k));
    t.AvgDepthText = label("Avg. Depth:", FloorDivide(totals.MaxDepth, k));
    return t;
}

} // namespace pelorin
