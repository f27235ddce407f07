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

// Builds one text in a single allocation: a dive's texts are made for every dive of an export.
class TextBuilder {
public:
    explicit TextBuilder(qsizetype size) { m_text.reserve(size); }
    TextBuilder &add(const char *text)
    {
        m_text += QLatin1String(text);
        return *this;
    }
    TextBuilder &add(QStringView text)
    {
        m_text += text;
        return *this;
    }
    // In plain decimal, with a minus sign when negative.
    TextBuilder &number(qint64 n)
    {
        char digits[24];
        char *end = digits + sizeof digits;
        char *p = end;
        quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
        do {
            *--p = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (n < 0)
            *--p = '-';
        m_text += QLatin1String(p, end - p);
        return *this;
    }
    // " 45" for zero or positive numbers, "-2" for negative ones.
    TextBuilder &signedNumber(qint64 n)
    {
        if (n >= 0)
            m_text += QLatin1Char(' ');
        return number(n);
    }
    // At least two digits: "05", "45", "-3".
    TextBuilder &twoDigits(qint64 n)
    {
        if (n >= 0 && n < 10)
            m_text += QLatin1Char('0');
        return number(n);
    }
    QString take() { return std::move(m_text); }

private:
    QString m_text;
};

QString labelled(const char *text, qint64 n)
{
    return TextBuilder(qsizetype(qstrlen(text)) + 21).add(text).signedNumber(n).take();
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
    return TextBuilder(21).signedNumber(n).take();
}

QString TwoDigitNumber(qint64 n)
{
    return TextBuilder(21).twoDigits(n).take();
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

    DiveTexts t;
    t.LocationName = nameAt(state.Locations, dive.CData[LocationSlot]);
    t.DiveTypeName = nameAt(state.DiveTypes, dive.CData[TypeSlot]);
    t.BuddyName = nameAt(state.Buddies, dive.CData[BuddySlot]);
    t.GearName = nameAt(state.GearList, dive.CData[GearSlot]);
    t.DiveNumberText = labelled("Dive:", state.DiveNumber(k));
    t.DateText = TextBuilder(32).add("Date:").number(a[Month]).add("/").number(a[Day]).add("/").number(a[Year]).take();
    t.TimeInText = TextBuilder(32).add("Time In:").number(a[EntryHour]).add(":").twoDigits(a[EntryMinute]).take();
    t.TimeOutText = TextBuilder(32).add("Time Out:").number(a[ExitHour]).add(":").twoDigits(a[ExitMinute]).take();
    const QString pressure = PressureWord(state.Units);
    t.PsiInText = TextBuilder(32).add(pressure).add(" In:").signedNumber(b[PressureIn]).take();
    t.PsiOutText = TextBuilder(32).add(pressure).add(" Out:").signedNumber(b[PressureOut]).take();
    t.TankSizeText = labelled("Tank Sz.:", b[TankSize]);
    t.BottomTimeText = labelled("Bottom Time:", b[BottomTime]);
    t.MaxDepthText = labelled("Max. Depth:", b[MaxDepth]);
    t.WeightText = labelled("Wt.:", b[Weight]);
    t.TemperatureText = TextBuilder(64)
                            .add("Temp - Air:")
                            .signedNumber(b[AirTemp])
                            .add(", Surface:")
                            .signedNumber(b[SurfaceTemp])
                            .add(", Bottom:")
                            .signedNumber(b[BottomTemp])
                            .take();
    t.VisibilityText = labelled("Visibility:", b[Visibility]);
    t.TotalTimeText = labelled("Total Time:", totals.BottomTime);
    t.AvgTimeText = labelled("Avg. Time:", FloorDivide(totals.BottomTime, k));
    t.AvgDepthText = labelled("Avg. Depth:", FloorDivide(totals.MaxDepth, k));
    return t;
}

} // namespace pelorin
