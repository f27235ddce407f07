/*
 * Writes the log as CSV, one row for each dive after a header row. Cells go straight into the
 * writer, and text that could be misread is first given an apostrophe or quotes. The header and
 * the rows are built separately and must keep the same column order. CsvImport reads the result
 * back, so the column names, the guard apostrophe and the rating words are shared with it.
 */
#include "core/interchange/csvexport.h"

#include "core/interchange/uddfwriter.h"
#include "core/print/divetexts.h"
#include "core/print/exportfile.h"
#include "core/units/units.h"

#include <charconv>

namespace pelorin {

namespace {

// An index outside the list falls back to entry 0: with five entries, both 7 and -1 give the name
// of entry 0. An empty list gives an empty cell.
template <typename Record> QString nameAt(const QList<Record> &list, int index)
{
    if (list.isEmpty())
        return {};
    return list.at(index >= 0 && index < list.size() ? index : 0).Name;
}

QLatin1String ratingName(qint16 rating)
{
    switch (rating) {
    case RatingPoor:
        return QLatin1String("poor");
    case RatingAverage:
        return QLatin1String("average");
    case RatingGood:
        return QLatin1String("good");
    default:
        return {};
    }
}

} // namespace

// Leading apostrophes are skipped so that '=1 counts as well: it goes out as ''=1, and taking one
// off gives the diver's text back. A text of apostrophes alone is no formula.
bool StartsLikeCsvFormula(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u'\'')
        ++at;
    return at < text.size() && QStringView(u"=+-@\t\r").contains(text[at]);
}

QString CsvField(const QString &text)
{
    // A spreadsheet runs a cell that starts like a formula; the apostrophe makes it text there,
    // and the import takes it off again.
    QString cell = StartsLikeCsvFormula(text) ? u'\'' + text : text;
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    QString quoted = cell;
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // too. The guard comes earlier still, so =A1,B1 ends as "'=A1,B1" with the apostrophe inside
    // the quotes.
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList CsvHeader(UnitSystem units)
{
    const auto with = [units](const char *name, int slot) -> QString {
        return QLatin1String(name) + QStringLiteral(" (") + UnitLabel(QuantityOf(slot), units) + u')';
    };
    QStringList h{QStringLiteral("Dive"), QStringLiteral("Date"), QStringLiteral("Time in"),
                  QStringLiteral("Time out")};
    // These must stand in the slot order of BData, because the rows write that array from front to
    // back.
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

void WriteCsvExport(ExportWriter &out, const AppState &state)
{
    const auto cell = [&out](const QString &text) {
        // Most cells need neither quotes nor an apostrophe: written as they are.
        if (NeedsCsvQuoting(text))
            out.add(CsvField(text));
        else
            out.add(text);
    };
    // Pads with zeros on the left up to `width`, so 7 at width 2 gives 07. Sixteen characters hold
    // any 32-bit int with its sign.
    const auto number = [&out](int n, int width = 0) {
        char digits[16];
        char *end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        for (qsizetype pad = width - (end - digits); pad > 0; --pad)
            out.add('0');
        out.add(std::string_view(digits, size_t(end - digits)));
    };
    const auto clock = [&](int hour, int minute) {
        number(hour, hour >= 0 ? 2 : 0);
        out.add(':');
        number(minute, minute >= 0 ? 2 : 0);
    };
    const QStringList header = CsvHeader(state.Units);
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (i > 0)
            out.add(',');
        cell(header[i]);
    }
    out.endLine();
    // Dives count from 1; entry 0 of the table is not written.
    for (int k = 1; k <= state.TotalDives(); ++k) {
        const DiveRecord &d = state.Dives.at(k);
        const auto &a = d.AData;
        number(state.DiveNumber(k));
        out.add(',');
        if (HasRealDate(d)) {
            number(a[Year], 4);
            out.add('-');
            number(a[Month], 2);
            out.add('-');
            number(a[Day], 2);
            out.add(',');
            clock(a[EntryHour], a[EntryMinute]);
            out.add(',');
            clock(a[ExitHour], a[ExitMinute]);
        } else {
            // Two commas part three empty cells, date, time in and time out, so the later columns
            // stay in place.
            out.add(",,");
        }
        for (qint16 v : d.BData) {
            out.add(',');
            number(v);
        }
        for (const QString &name :
             {nameAt(state.Locations, d.CData[LocationSlot]), nameAt(state.DiveTypes, d.CData[TypeSlot]),
              nameAt(state.Buddies, d.CData[BuddySlot]), nameAt(state.GearList, d.CData[GearSlot])}) {
            out.add(',');
            cell(name);
        }
        for (int slot : ConditionOrder)
            out.add(d.EData[slot] != 0 ? ",1" : ",0");
        out.add(',');
        out.add(ratingName(d.Rating));
        out.add(',');
        cell(d.Comments);
        out.endLine();
    }
}

QByteArray CsvExportBytes(const AppState &state)
{
    ExportWriter out;
    WriteCsvExport(out, state);
    return out.take();
}

// Must test for the same things as CsvField: WriteCsvExport writes a cell raw when this is false,
// so a case added only there would never reach the file.
bool NeedsCsvQuoting(QStringView text)
{
    if (StartsLikeCsvFormula(text))
        return true;
    for (QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

} // namespace pelorin
