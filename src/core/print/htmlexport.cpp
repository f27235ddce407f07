#include "core/print/htmlexport.h"

#include "core/print/divetexts.h"
#include "core/print/exportfile.h"

#include "pelorin_build.h"

namespace pelorin {

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString image(const QString &file)
{
    return QStringLiteral("<img src=") + quoted(file) + QLatin1Char('>');
}

QString cell(const QString &text)
{
    return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

void row(QStringList &out, const QString &first, const QString &second, const QString &third)
{
    out << QStringLiteral("<tr>") << first << second << third << QStringLiteral("</tr>");
}

void writeHtmlDive(QStringList &out, const AppState &state, int k, RunningTotals totals, bool withComments)
{
    const DiveRecord &dive = state.Dives.at(k);
    DiveTexts t = MakeDiveTexts(state, k, totals);
    for (QString *text : {&t.LocationName, &t.DiveTypeName, &t.BuddyName, &t.GearName})
        *text = HtmlEscaped(*text);
    const QString empty = QStringLiteral("<td></td>");
    const char *face = FacePicture(dive.Rating);
    const QString f = face ? image(QLatin1String(face)) : QString();

    out << QStringLiteral("<center>");
    out << QStringLiteral("<h3><font color=") + quoted(QStringLiteral("#0000c0")) + QLatin1Char('>') + t.LocationName
               + QStringLiteral("</font></h3>");
    out << f + t.DiveTypeName + f + QStringLiteral("<br>");
    out << QStringLiteral("<table border=1>") << QStringLiteral("<table width=600 border=0>");
    row(out, QStringLiteral("<td width=150>") + t.DiveNumberText + QStringLiteral("</td>"),
        QStringLiteral("<td width=300></td>"), cell(t.BottomTimeText));
    row(out, cell(t.DateText), QStringLiteral("<td align=center>") + t.BuddyName + QStringLiteral("</td>"),
        cell(t.TotalTimeText));
    row(out, empty,
        QStringLiteral("<td align=center>") + t.GearName + QStringLiteral(" -- ") + t.WeightText
            + QStringLiteral("</td>"),
        empty);
    row(out, cell(t.PsiInText), empty, cell(t.TimeInText));
    row(out, cell(t.PsiOutText), cell(t.TemperatureText), cell(t.TimeOutText));
    row(out, cell(t.MaxDepthText), empty, empty);
    row(out, cell(t.AvgTimeText), empty, cell(t.VisibilityText));
    row(out, cell(t.AvgDepthText), empty, cell(t.TankSizeText));
    out << QStringLiteral("<tr>") << QStringLiteral("</tr>");
    out << QStringLiteral("</table>") << QStringLiteral("<br>") << QStringLiteral("<table width=600 border=1>")
        << QStringLiteral("<tr>");
    if (withComments) {
        QStringList lines = StoredLines(HtmlEscaped(dive.Comments));
        lines.first().prepend(QStringLiteral("<td width=450>"));
        lines.last().append(QStringLiteral("</td>"));
        out << lines;
    } else {
        out << QStringLiteral("<td width=450> </td>");
    }
    out << QStringLiteral("<td>");
    for (int slot : ConditionOrder) {
        const char *picture = dive.EData[slot] != 0 ? CheckedPicture : UncheckedPicture;
        out << image(QLatin1String(picture)) + QLatin1Char(' ') + ConditionName(slot) + QStringLiteral("<br>");
    }
    out << QStringLiteral("</table>") << QStringLiteral("</table>") << QStringLiteral("</center>")
        << QStringLiteral("<br>");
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

QString HtmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QStringList HtmlExportLines(const AppState &state, const QList<int> &dives, bool withComments)
{
    const QList<RunningTotals> totals = RunningTotalsTable(state);
    const QString name = HtmlEscaped(state.DiverName);
    QStringList out;
    out << QStringLiteral("<html>") << QStringLiteral("<head>")
        << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">")
        << QStringLiteral("<title> Dive Log of ") + name + QStringLiteral("</title>") << QStringLiteral("</head>")
        << QStringLiteral("<body bgcolor=\"#ffffff\">") << QStringLiteral("<center>")
        << QStringLiteral("<h2>") + name + QStringLiteral("</h2>");
    for (int k : dives)
        writeHtmlDive(out, state, k, totals.at(k), withComments);
    out << QStringLiteral("</center>");
    out << QStringLiteral("<code>Created by <a href=") + quoted(HtmlEscaped(QLatin1String(build::HomePageUrl)))
               + QStringLiteral(">Pelorin</a><br>");
    out << CreditLine() + QStringLiteral("</code></body>");
    out << QStringLiteral("</html>");
    return out;
}

} // namespace pelorin
