/*
 * Writes dives as tabbed plain text: a title line with the diver's name, a block of lines for each
 * dive, and two closing lines. TextExportBytes makes a writer of the expected size and has
 * WriteTextExport fill it. Each block mixes field labels, names and literal text in the line calls
 * of a DiveLineWriter, which is made anew for each dive on the same output.
 */
#include "core/print/textexport.h"

#include "core/app/translation.h"
#include "core/print/divelinewriter.h"
#include "core/print/divetexts.h"
#include "core/print/exportfile.h"

#include <QCoreApplication>

#include <array>

namespace pelorin {

namespace {

// Looked up once per language rather than once per dive.
const QString &ratingText(qint16 rating)
{
    const std::array<QString, 4> &texts = PerLanguage([] {
        return std::array<QString, 4>{QString(), QCoreApplication::translate("TextExport", "[Poor Dive]"),
                                      QCoreApplication::translate("TextExport", "[Average Dive]"),
                                      QCoreApplication::translate("TextExport", "[Good Dive]")};
    });
    switch (rating) {
    case RatingPoor:
        return texts[1];
    case RatingAverage:
        return texts[2];
    case RatingGood:
        return texts[3];
    // Any other rating gives an empty text, so the dive's first line then ends in a tab.
    default:
        return texts[0];
    }
}

void writeTextDive(ExportWriter &out, const AppState &state, int k, DiveTotals totals, bool withComments)
{
    const DiveRecord &dive = state.Dives.at(k);
    DiveLineWriter w(out, state, k, totals);
    const char tab = '\t';
    w.line(DiveListName(state, k, LocationSlot), tab, ratingText(dive.Rating));
    w.line(DiveLabel::DiveNumber, tab, DiveListName(state, k, TypeSlot), tab, DiveLabel::BottomTime);
    w.line(DiveLabel::Date, tab, DiveListName(state, k, BuddySlot), tab, DiveLabel::TotalTime);
    w.line("\t\t", DiveListName(state, k, GearSlot), "--", DiveLabel::Weight);
    // With no middle value here, three tabs lead straight from the left value to the right one.
    w.line(DiveLabel::PsiIn, "\t\t\t", DiveLabel::TimeIn);
    w.line(DiveLabel::PsiOut, tab, DiveLabel::Temperature, tab, DiveLabel::TimeOut);
    w.line(" ");
    w.line(DiveLabel::MaxDepth);
    w.line(DiveLabel::AvgTime, "\t\t\t", DiveLabel::Visibility);
    w.line(DiveLabel::AvgDepth, "\t\t\t", DiveLabel::TankSize);
    w.line(" ");
    // Unlike the printed page, which lists every condition and marks those set, the text names
    // only the set ones.
    for (int slot : ConditionOrder) {
        if (dive.EData[slot] != 0)
            w.line(ConditionCaption(slot));
    }
    if (withComments) {
        // The comments go straight to the output; endLine runs even when they are empty, so their
        // line is there either way.
        out.addStored(dive.Comments, false);
        out.endLine();
    }
    w.line("\r\r");
}

} // namespace

void WriteTextExport(ExportWriter &out, const AppState &state, const QList<int> &dives, bool withComments)
{
    const QList<DiveTotals> totals = DiveTotalsTable(state);
    out.line(QCoreApplication::translate("TextExport", "Dive Log of "), state.DiverName);
    for (int k : dives)
        writeTextDive(out, state, k, totals.at(k), withComments);
    out.line(QCoreApplication::translate("TextExport", "Created by Pelorin"));
    out.line(CreditLine());
}

QByteArray TextExportBytes(const AppState &state, const QList<int> &dives, bool withComments)
{
    // Room enough that the buffer never grows: untouched room costs no memory.
    qsizetype expected = 512;
    // Two dives with comments of 100 and 0 characters give 512 + 640 + 200 + 640 = 1992.
    for (int k : dives)
        expected += 640 + (withComments ? 2 * state.Dives.at(k).Comments.size() : 0);
    ExportWriter out(expected);
    WriteTextExport(out, state, dives, withComments);
    return out.take();
}

} // namespace pelorin
