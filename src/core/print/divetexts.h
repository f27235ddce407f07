#pragma once

#include "core/logbook/appstate.h"

#include <QList>
#include <QString>

#include <array>

namespace pelorin {

// The labelled texts of one dive that the printed page, the text file and the HTML page share.
struct DiveTexts {
    QString LocationName;
    QString DiveTypeName;
    QString BuddyName;
    QString GearName;
    QString DiveNumberText;
    QString DateText;
    QString TimeInText;
    QString TimeOutText;
    QString PsiInText;
    QString PsiOutText;
    QString TankSizeText;
    QString BottomTimeText;
    QString MaxDepthText;
    QString WeightText;
    QString TemperatureText;
    QString VisibilityText;
    QString TotalTimeText;
    QString AvgTimeText;
    QString AvgDepthText;

    friend bool operator==(const DiveTexts &, const DiveTexts &) = default;
};

// Sums of the bottom times and maximum depths of dives 1..k: the running totals of dive k.
struct RunningTotals {
    qint32 BottomTime = 0;
    qint32 MaxDepth = 0;
};

// Totals of dives 1..k (k clamped to the log).
RunningTotals TotalsUpTo(const DiverLog &log, int k);
// Entry k holds the totals of dives 1..k, entry 0 zeros: one pass for a whole export.
QList<RunningTotals> RunningTotalsTable(const DiverLog &log);

// The texts of dive k (1..TotalDives). The totals are those of dives 1..k, whichever dives are output.
DiveTexts MakeDiveTexts(const AppState &state, int k);
DiveTexts MakeDiveTexts(const AppState &state, int k, RunningTotals totals);

// The condition flags in the order every output lists them (Surge before Surf).
inline constexpr std::array<int, EDataCount> ConditionOrder{Freshwater, Saltwater, Boat,  Shore,
                                                            Waves,      Current,   Surge, Surf};
// "Freshwater", "Saltwater", "Boat", "Shore", "Waves", "Current", "Surf" or "Surge" for an EData slot.
QString ConditionName(int slot);

// " 45" for zero or positive numbers, "-2" for negative ones.
QString SignedNumber(qint64 n);
// Minutes: "05", "45", "-3".
QString TwoDigitNumber(qint64 n);

} // namespace pelorin
