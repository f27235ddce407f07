#include "core/print/textexport.h"

#include "core/print/divetexts.h"
#include "core/print/exportfile.h"

namespace pelorin {

namespace {

QString ratingText(qint16 rating)
{
    switch (rating) {
    case RatingPoor:
        return QStringLiteral("[Poor Dive]");
    case RatingAverage:
        return QStringLiteral("[Average Dive]");
    case RatingGood:
        return QStringLiteral("[Good Dive]");
    default:
        return {};
    }
}

void writeTextDive(QStringList &out, const AppState &state, int k, RunningTotals totals, bool withComments)
{
    const DiveRecord &dive = state.Dives.at(k);
    const DiveTexts t = MakeDiveTexts(state, k, totals);
    const QChar tab = QLatin1Char('\t');
    out << t.LocationName + tab + ratingText(dive.Rating);
    out << t.DiveNumberText + tab + t.DiveTypeName + tab + t.BottomTimeText;
    out << t.DateText + tab + t.BuddyName + tab + t.TotalTimeText;
    out << QString(2, tab) + t.GearName + QStringLiteral("--") + t.WeightText;
    out << t.PsiInText + QString(3, tab) + t.TimeInText;
    out << t.PsiOutText + tab + t.TemperatureText + tab + t.TimeOutText;
    out << QStringLiteral(" ");
    out << t.MaxDepthText;
    out << t.AvgTimeText + QString(3, tab) + t.VisibilityText;
    out << t.AvgDepthText + QString(3, tab) + t.TankSizeText;
    out << QStringLiteral(" ");
    for (int slot : ConditionOrder) {
        if (dive.EData[slot] != 0)
            out << ConditionName(slot);
    }
    if (withComments)
        out << StoredLines(dive.Comments);
    out << QStringLiteral("\r\r");
}

} // namespace

QStringList TextExportLines(const AppState &state, const QList<int> &dives, bool withComments)
{
    const QList<RunningTotals> totals = RunningTotalsTable(state);
    QStringList out;
    out << QStringLiteral("Dive Log of ") + state.DiverName;
    for (int k : dives)
        writeTextDive(out, state, k, totals.at(k), withComments);
    out << QStringLiteral("Created by Pelorin") << CreditLine();
    return out;
}

} // namespace pelorin
