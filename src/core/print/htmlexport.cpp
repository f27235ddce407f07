/*
 * Writes chosen dives of the log as one HTML page. WriteHtmlExport() puts out the head, one block
 * of nested tables for each index it is given, and the closing credit; writeHtmlDive() fills a
 * block, sending plain markup to the writer and labelled values through a DiveLineWriter on the
 * same writer. The order of the calls is therefore the order on the page, and tags opened by one
 * call are closed by a later one. HtmlExportBytes() runs the same code on a writer without a file.
 */
#include "core/print/htmlexport.h"

#include "core/print/divelinewriter.h"
#include "core/print/divetexts.h"
#include "core/print/exportfile.h"

#include <QCoreApplication>

#include <optional>

namespace pelorin {

namespace {

// "<img src="file">"
void image(ExportWriter &out, const char *file)
{
    // The name is written unescaped and must not be null; the callers pass only the fixed picture
    // names and test the face first.
    out.add("<img src=\"");
    out.add(file);
    out.add("\">");
}

void writeHtmlDive(ExportWriter &out, const AppState &state, int k, DiveTotals totals, bool withComments)
{
    const DiveRecord &dive = state.Dives.at(k);
    DiveLineWriter w(out, state, k, totals);
    const char *empty = "<td></td>";
    // Null for a rating without a picture; the dive's type then stands without a face on either
    // side.
    const char *face = FacePicture(dive.Rating);

    out.line("<center>");
    out.add("<h3><font color=\"#0000c0\">");
    out.addEscaped(DiveListName(state, k, LocationSlot));
    out.line("</font></h3>");
    if (face)
        image(out, face);
    out.addEscaped(DiveListName(state, k, TypeSlot));
    if (face)
        image(out, face);
    out.line("<br>");
    // This outer table stays open around both inner ones, and the second of the two closing table
    // tags near the end belongs to it.
    out.line("<table border=1>");
    out.line("<table width=600 border=0>");
    out.line("<tr>");
    w.line("<td width=150>", DiveLabel::DiveNumber, "</td>");
    // The first row sets the column widths: 150 and 300 of the 600 leave about 150 for the third
    // cell.
    out.line("<td width=300></td>");
    w.line("<td>", DiveLabel::BottomTime, "</td>");
    out.line("</tr>");
    out.line("<tr>");
    w.line("<td>", DiveLabel::Date, "</td>");
    out.add("<td align=center>");
    out.addEscaped(DiveListName(state, k, BuddySlot));
    out.line("</td>");
    w.line("<td>", DiveLabel::TotalTime, "</td>");
    out.line("</tr>");
    out.line("<tr>");
    out.line(empty);
    // The cell is opened here and closed by the w.line() call after the gear, so gear and weight
    // share one cell.
    out.add("<td align=center>");
    out.addEscaped(DiveListName(state, k, GearSlot));
    w.line(" -- ", DiveLabel::Weight, "</td>");
    out.line(empty);
    out.line("</tr>");
    // Rows of three cells; an empty cell where no label is given.
    const auto row = [&](std::initializer_list<std::optional<DiveLabel>> cells) {
        out.line("<tr>");
        for (const std::optional<DiveLabel> &label : cells)
            label ? w.line("<td>", *label, "</td>") : out.line(empty);
        out.line("</tr>");
    };
    row({DiveLabel::PsiIn, std::nullopt, DiveLabel::TimeIn});
    row({DiveLabel::PsiOut, DiveLabel::Temperature, DiveLabel::TimeOut});
    row({DiveLabel::MaxDepth, std::nullopt, std::nullopt});
    row({DiveLabel::AvgTime, std::nullopt, DiveLabel::Visibility});
    row({DiveLabel::AvgDepth, std::nullopt, DiveLabel::TankSize});
    out.line("<tr>");
    out.line("</tr>");
    out.line("</table>");
    out.line("<br>");
    out.line("<table width=600 border=1>");
    out.line("<tr>");
    if (withComments) {
        // Only the comment itself is escaped, not the line end given to addStored(), so "a\nb"
        // shows as two lines and the break tag stays a tag.
        out.add("<td width=450>");
        // A browser joins the file's lines: each of the comment's own line breaks gets a <br>.
        out.addStored(dive.Comments, true, QLatin1String("<br>"));
        out.line("</td>");
    } else {
        // The cell is kept without comments too, so the conditions stay in the second column.
        out.line("<td width=450> </td>");
    }
    out.line("<td>");
    // Each slot serves both as the index into EData and as the key of the caption, so box and text
    // belong together.
    for (int slot : ConditionOrder) {
        image(out, dive.EData[slot] != 0 ? CheckedPicture : UncheckedPicture);
        out.line(" ", ConditionCaption(slot), "<br>");
    }
    out.line("</table>");
    out.line("</table>");
    out.line("</center>");
    out.line("<br>");
}

} // namespace

const char *FacePicture(int rating)
{
    switch (rating) {
    case RatingPoor:
        return "sface.jpg";
    case RatingAverage:
        return "aface.jpg";
    case RatingGood:
        return "hface.jpg";
    default:
        return nullptr;
    }
}

QStringList HtmlPictureNames()
{
    // A rating given a picture in FacePicture() must be added here too, or the page would refer to
    // a picture that is not listed. Only ratings with a picture may be asked for, as the result is
    // used without a null test.
    return {QLatin1String(CheckedPicture), QLatin1String(UncheckedPicture), QLatin1String(FacePicture(RatingPoor)),
            QLatin1String(FacePicture(RatingAverage)), QLatin1String(FacePicture(RatingGood))};
}

void WriteHtmlExport(ExportWriter &out, const AppState &state, const QList<int> &dives, bool withComments,
                     const QString &webPage)
{
    // The table is worked out once for the whole log and read by log index, not by position in
    // `dives`. Each index must therefore be valid in it; an index given twice is written twice.
    const QList<DiveTotals> totals = DiveTotalsTable(state);
    out.line("<html>");
    out.line("<head>");
    // Must agree with the UTF-8 that ExportWriter produces.
    out.line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    out.add("<title> ");
    out.addEscaped(QCoreApplication::translate("HtmlExport", "Dive Log of "));
    out.addEscaped(state.DiverName);
    out.line("</title>");
    out.line("</head>");
    out.line("<body bgcolor=\"#ffffff\">");
    out.line("<center>");
    out.add("<h2>");
    out.addEscaped(state.DiverName);
    out.line("</h2>");
    for (int k : dives)
        writeHtmlDive(out, state, k, totals.at(k), withComments);
    out.line("</center>");
    // Both branches leave the code element open; the credit line below closes it.
    if (webPage.isEmpty()) {
        out.add("<code>");
        out.addEscaped(QCoreApplication::translate("HtmlExport", "Created by Pelorin"));
        out.line("<br>");
    } else {
        out.add("<code>");
        // Followed by the product's name as a link.
        out.addEscaped(QCoreApplication::translate("HtmlExport", "Created by "));
        out.add("<a href=\"");
        out.addEscaped(webPage);
        out.line("\">Pelorin</a><br>");
    }
    out.line(CreditLine(), "</code></body>");
    out.line("</html>");
}

QByteArray HtmlExportBytes(const AppState &state, const QList<int> &dives, bool withComments, const QString &webPage)
{
    // Room enough that the buffer never grows: untouched room costs no memory.
    qsizetype expected = 1024;
    // An estimate only: one dive with a comment of 200 units gives 1024 + 1600 + 400 = 3024 bytes.
    // If it is too low, makeRoom() grows the buffer.
    for (int k : dives)
        expected += 1600 + (withComments ? 2 * state.Dives.at(k).Comments.size() : 0);
    ExportWriter out(expected);
    WriteHtmlExport(out, state, dives, withComments, webPage);
    return out.take();
}

} // namespace pelorin
