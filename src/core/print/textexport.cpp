#include "core/print/textexport.h"

#include "core/print/divetexts.h"
#include "core/print/exportfile.h"

namespace pelorin {

namespace {

const char *ratingText(qint16 rating)
{
    switch (rating) {
    case RatingPoor:
        return "[Poor Dive]";
    case RatingAverage:
        return "[Average Dive]";
    case RatingGood:
        return "[Good Dive]";
    default:
        return "";
    }
}

void writeTextDive(ExportWriter &out, const AppState &state, int k, RunningTotals totals, bool withComments)
{
    const DiveRecord &dive = state.Dives.at(k);
    const DiveTexts t = MakeDiveTexts(state, k, totals);
    const char tab = '\t';
    out.line(t.LocationName, tab, ratingText(dive.Rating));
    out.line(t.DiveNumberText, tab, t.DiveTypeName, tab, t.BottomTimeText);
    out.line(t.DateText, tab, t.BuddyName, tab, t.TotalTimeText);
    out.line("\t\t", t.GearName, "--", t.WeightText);
    out.line(t.PsiInText, "\t\t\t", t.TimeInText);
    out.line(t.PsiOutText, tab, t.TemperatureText, tab, t.TimeOutText);
    out.line(" ");
    out.line(t.MaxDepthText);
    out.line(t.AvgTimeText, "\t\t\t", t.VisibilityText);
    out.line(t.AvgDepthText, "\t\t\t", t.TankSizeText);
    out.line(" ");
    for (int slot : ConditionOrder) {
        if (dive.EData[slot] != 0)
            out.line(ConditionName(slot));
    }
    if (withComments) {
        out.addStored(dive.Comments, false);
        out.endLine();
    }
    out.line("\r\r");
}

} // namespace

QByteArray TextExportBytes(const AppState &state, const QList<int> &dives, bool withComments)
{
    const QList<RunningTotals> totals = RunningTotalsTable(state);
    qsizetype expected = 512;
    for (int k : dives)
        expected += 400 + (withComments ? state.Dives.at(k).Comments.size() : 0);
    ExportWriter out(expected);
    out.line("Dive Log of ", state.DiverName);
    for (int k : dives)
        writeTextDive(out, state, k, totals.at(k), withComments);
    out.line("Created by Pelorin");
    out.line(CreditLine());
    return out.take();
}

} // namespace pelorin
