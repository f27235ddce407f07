#include "core/print/htmlexport.h"

#include "core/print/divetexts.h"
#include "core/print/exportfile.h"

namespace pelorin {

namespace {

// "<img src="file">"
void image(ExportWriter &out, const char *file)
{
    out.add("<img src=\"");
    out.add(file);
    out.add("\">");
}

// "<td>" + text + "</td>" on a line of its own.
void cell(ExportWriter &out, QStringView text)
{
    out.line("<td>", text, "</td>");
}

void writeHtmlDive(ExportWriter &out, const AppState &state, int k, RunningTotals totals, bool withComments)
{
    const DiveRecord &dive = state.Dives.at(k);
    const DiveTexts t = MakeDiveTexts(state, k, totals);
    const char *empty = "<td></td>";
    const char *face = FacePicture(dive.Rating);

    out.line("<center>");
    out.add("<h3><font color=\"#0000c0\">");
    out.addEscaped(t.LocationName);
    out.line("</font></h3>");
    if (face)
        image(out, face);
    out.addEscaped(t.DiveTypeName);
    if (face)
        image(out, face);
    out.line("<br>");
    out.line("<table border=1>");
    out.line("<table width=600 border=0>");
    out.line("<tr>");
    out.line("<td width=150>", t.DiveNumberText, "</td>");
    out.line("<td width=300></td>");
    cell(out, t.BottomTimeText);
    out.line("</tr>");
    out.line("<tr>");
    cell(out, t.DateText);
    out.add("<td align=center>");
    out.addEscaped(t.BuddyName);
    out.line("</td>");
    cell(out, t.TotalTimeText);
    out.line("</tr>");
    out.line("<tr>");
    out.line(empty);
    out.add("<td align=center>");
    out.addEscaped(t.GearName);
    out.line(" -- ", t.WeightText, "</td>");
    out.line(empty);
    out.line("</tr>");
    const auto row = [&](QStringView first, QStringView second, QStringView third) {
        out.line("<tr>");
        for (QStringView text : {first, second, third})
            text.isNull() ? out.line(empty) : cell(out, text);
        out.line("</tr>");
    };
    row(t.PsiInText, {}, t.TimeInText);
    row(t.PsiOutText, t.TemperatureText, t.TimeOutText);
    row(t.MaxDepthText, {}, {});
    row(t.AvgTimeText, {}, t.VisibilityText);
    row(t.AvgDepthText, {}, t.TankSizeText);
    out.line("<tr>");
    out.line("</tr>");
    out.line("</table>");
    out.line("<br>");
    out.line("<table width=600 border=1>");
    out.line("<tr>");
    if (withComments) {
        out.add("<td width=450>");
        out.addStored(dive.Comments, true);
        out.line("</td>");
    } else {
        out.line("<td width=450> </td>");
    }
    out.line("<td>");
    for (int slot : ConditionOrder) {
        image(out, dive.EData[slot] != 0 ? CheckedPicture : UncheckedPicture);
        out.line(" ", ConditionName(slot), "<br>");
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
    return {QLatin1String(CheckedPicture), QLatin1String(UncheckedPicture), QLatin1String(FacePicture(RatingPoor)),
            QLatin1String(FacePicture(RatingAverage)), QLatin1String(FacePicture(RatingGood))};
}

QByteArray HtmlExportBytes(const AppState &state, const QList<int> &dives, bool withComments, const QString &webPage)
{
    const QList<RunningTotals> totals = RunningTotalsTable(state);
    qsizetype expected = 1024;
    for (int k : dives)
        expected += 1300 + (withComments ? state.Dives.at(k).Comments.size() : 0);
    ExportWriter out(expected);
    out.line("<html>");
    out.line("<head>");
    out.line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    out.add("<title> Dive Log of ");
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
    if (webPage.isEmpty()) {
        out.line("<code>Created by Pelorin<br>");
    } else {
        out.add("<code>Created by <a href=\"");
        out.addEscaped(webPage);
        out.line("\">Pelorin</a><br>");
    }
    out.line(CreditLine(), "</code></body>");
    out.line("</html>");
    return out.take();
}

} // namespace pelorin
