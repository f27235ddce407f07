/*
 * Reads a CSV file of dives into a log. The bytes are decoded to text, CsvRows splits it into
 * cells, CsvColumnOf gives each header cell a meaning, and small parsers read the cells below by
 * that meaning. Numbers are brought to the diver's units, dives the log already has are skipped,
 * and the others are appended to a working copy. The copy replaces the caller's log only at the
 * end, when at least one dive was added, so a refused import changes nothing.
 */
#include "core/interchange/csvimport.h"

#include "core/interchange/csvexport.h"
#include "core/interchange/duplicateindex.h"
#include "core/interchange/listindex.h"
#include "core/logbook/entries.h"
#include "core/print/divetexts.h"
#include "core/storage/textcodec.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>

namespace pelorin {

namespace {

// The common names of each column, as the header names them once lower-cased, without dots and
// without the unit.
struct NamedColumn {
    const char *name;
    CsvColumn column;
    // An index into BData for a measurement and into CData for a list; the other kinds in this
    // table do not use it.
    int slot;
};

// A name must be written just as normalisedName leaves it, or it never matches. The first match
// wins, so a name may appear only once. Dive numbers are listed as Ignored so that they are not
// reported as unread columns.
const NamedColumn ColumnNames[] = {
    {"dive", CsvColumn::Ignored, 0},
    {"dive number", CsvColumn::Ignored, 0},
    {"dive no", CsvColumn::Ignored, 0},
    {"dive #", CsvColumn::Ignored, 0},
    {"#", CsvColumn::Ignored, 0},
    {"number", CsvColumn::Ignored, 0},
    {"date", CsvColumn::Date, 0},
    {"dive date", CsvColumn::Date, 0},
    {"time", CsvColumn::TimeIn, 0},
    {"time in", CsvColumn::TimeIn, 0},
    {"entry time", CsvColumn::TimeIn, 0},
    {"start time", CsvColumn::TimeIn, 0},
    {"time out", CsvColumn::TimeOut, 0},
    {"exit time", CsvColumn::TimeOut, 0},
    {"end time", CsvColumn::TimeOut, 0},
    {"pressure in", CsvColumn::Measurement, PressureIn},
    {"pressure start", CsvColumn::Measurement, PressureIn},
    {"start pressure", CsvColumn::Measurement, PressureIn},
    {"psi in", CsvColumn::Measurement, PressureIn},
    {"bar in", CsvColumn::Measurement, PressureIn},
    {"pressure out", CsvColumn::Measurement, PressureOut},
    {"pressure end", CsvColumn::Measurement, PressureOut},
    {"end pressure", CsvColumn::Measurement, PressureOut},
    {"psi out", CsvColumn::Measurement, PressureOut},
    {"bar out", CsvColumn::Measurement, PressureOut},
    {"tank size", CsvColumn::Measurement, TankSize},
    {"tank", CsvColumn::Measurement, TankSize},
    {"cylinder size", CsvColumn::Measurement, TankSize},
    {"bottom time", CsvColumn::Measurement, BottomTime},
    {"duration", CsvColumn::Measurement, BottomTime},
    {"dive time", CsvColumn::Measurement, BottomTime},
    {"maximum depth", CsvColumn::Measurement, MaxDepth},
    {"max depth", CsvColumn::Measurement, MaxDepth},
    {"depth", CsvColumn::Measurement, MaxDepth},
    {"weight", CsvColumn::Measurement, Weight},
    {"weights", CsvColumn::Measurement, Weight},
    {"lead", CsvColumn::Measurement, Weight},
    {"air temperature", CsvColumn::Measurement, AirTemp},
    {"air temp", CsvColumn::Measurement, AirTemp},
    {"surface temperature", CsvColumn::Measurement, SurfaceTemp},
    {"surface temp", CsvColumn::Measurement, SurfaceTemp},
    {"bottom temperature", CsvColumn::Measurement, BottomTemp},
    {"bottom temp", CsvColumn::Measurement, BottomTemp},
    {"water temperature", CsvColumn::Measurement, BottomTemp},
    {"water temp", CsvColumn::Measurement, BottomTemp},
    // A lone temperature is the one a dive computer logs: at the bottom.
    {"temperature", CsvColumn::Measurement, BottomTemp},
    {"temp", CsvColumn::Measurement, BottomTemp},
    {"visibility", CsvColumn::Measurement, Visibility},
    {"location", CsvColumn::List, LocationSlot},
    {"site", CsvColumn::List, LocationSlot},
    {"dive site", CsvColumn::List, LocationSlot},
    {"dive type", CsvColumn::List, TypeSlot},
    {"type", CsvColumn::List, TypeSlot},
    {"buddy", CsvColumn::List, BuddySlot},
    {"buddies", CsvColumn::List, BuddySlot},
    {"dive buddy", CsvColumn::List, BuddySlot},
    {"gear", CsvColumn::List, GearSlot},
    {"equipment", CsvColumn::List, GearSlot},
    {"rating", CsvColumn::Rating, 0},
    {"comments", CsvColumn::Comments, 0},
    {"comment", CsvColumn::Comments, 0},
    {"notes", CsvColumn::Comments, 0},
    {"note", CsvColumn::Comments, 0},
};

// The units a header may name after a column, by quantity.
struct NamedUnit {
    Quantity quantity;
    const char *name;
    // Empty for a unit that is accepted but needs no conversion, as minutes are the same in both
    // systems.
    std::optional<UnitSystem> units;
};

// Names are in lower case because CsvColumnOf lowers the unit before it compares. The quantity is
// part of the match, so "m" is good for a depth but not for a weight.
const NamedUnit UnitNames[] = {
    {Quantity::Pressure, "psi", UnitSystem::Imperial},
    {Quantity::Pressure, "bar", UnitSystem::Metric},
    {Quantity::TankSize, "cu ft", UnitSystem::Imperial},
    {Quantity::TankSize, "cuft", UnitSystem::Imperial},
    {Quantity::TankSize, "ft3", UnitSystem::Imperial},
    {Quantity::TankSize, "l", UnitSystem::Metric},
    {Quantity::TankSize, "litres", UnitSystem::Metric},
    {Quantity::TankSize, "liters", UnitSystem::Metric},
    {Quantity::Depth, "ft", UnitSystem::Imperial},
    {Quantity::Depth, "feet", UnitSystem::Imperial},
    {Quantity::Depth, "m", UnitSystem::Metric},
    {Quantity::Depth, "metres", UnitSystem::Metric},
    {Quantity::Depth, "meters", UnitSystem::Metric},
    {Quantity::Weight, "lb", UnitSystem::Imperial},
    {Quantity::Weight, "lbs", UnitSystem::Imperial},
    {Quantity::Weight, "kg", UnitSystem::Metric},
    {Quantity::Temperature, "°f", UnitSystem::Imperial},
    {Quantity::Temperature, "f", UnitSystem::Imperial},
    {Quantity::Temperature, "°c", UnitSystem::Metric},
    {Quantity::Temperature, "c", UnitSystem::Metric},
    {Quantity::Minutes, "min", std::nullopt},
    {Quantity::Minutes, "minutes", std::nullopt},
    {Quantity::Minutes, "h:mm", std::nullopt},
};

// Brings a header to the spelling of ColumnNames: " Max._Depth" becomes "max depth". Underscores
// turn into spaces before simplified() runs, so that it can trim and join them with the spaces
// around them.
QString normalisedName(QString name)
{
    name = name.toLower();
    name.remove(u'.');
    name.replace(u'_', u' ');
    return name.simplified();
}

// The one apostrophe that the export puts before a cell that would start like a formula.
QStringView unguarded(QStringView cell)
{
    // The rest is tested, not the whole cell, so '=1 loses its apostrophe while 'tis keeps it.
    // Only one is taken: ''=1 becomes '=1.
    if (cell.startsWith(u'\'') && StartsLikeCsvFormula(cell.sliced(1)))
        return cell.sliced(1);
    return cell;
}

// The cells are read by hand rather than by patterns: a large file has a million of them.

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A run of one to `most` ASCII digits from `at`: its value, and `at` moved past it.
std::optional<int> digits(QStringView text, qsizetype &at, int most)
{
    // `most` must stay at 9 or below, or the value could overflow an int. Digits beyond `most` are
    // left unread: "2024" with a limit of 2 gives 20 and leaves `at` on the second 2, so the
    // caller has to check what follows.
    int value = 0;
    const qsizetype from = at;
    while (at < text.size() && at - from < most && isDigit(text[at]))
        value = value * 10 + (text[at++].unicode() - u'0');
    if (at == from)
        return std::nullopt;
    return value;
}

// The lengths of the outer runs are kept beside their values because 24 and 0024 are the same
// number, yet parseDate tells a short year from a full one by its digits.
struct DateParts {
    int first = 0, second = 0, third = 0;
    qsizetype firstDigits = 0, thirdDigits = 0;
};

// Three runs of digits parted by `separator`, nothing else: "2024-06-30", "30.06.24".
std::optional<DateParts> dateParts(QStringView text, QChar separator)
{
    DateParts p;
    qsizetype at = 0;
    // Reads one run and returns its length, or 0 when it does not fit. The last run must end the
    // text, and the others must be followed by the separator, which is stepped over.
    const auto part = [&](int &value, int most, bool last) {
        const qsizetype from = at;
        const std::optional<int> v = digits(text, at, most);
        if (!v || (last ? at != text.size() : at >= text.size() || text[at] != separator))
            return qsizetype(0);
        value = *v;
        if (!last)
            ++at;
        // `at` already stands past the separator, which is not part of the run: for "30." it has
        // moved by 3 and the length is 2.
        return at - from - (last ? 0 : 1);
    };
    p.firstDigits = part(p.first, 4, false);
    if (p.firstDigits == 0 || part(p.second, 2, false) == 0)
        return std::nullopt;
    p.thirdDigits = part(p.third, 4, true);
    if (p.thirdDigits == 0)
        return std::nullopt;
    return p;
}

struct ParsedDate {
    QDate date;
    bool monthFirst = false;
};

// 49 becomes 2049 and 50 becomes 1950. A year of more than two digits is taken as written.
int fullYear(int year, qsizetype digits)
{
    // Two digits as the year box reads them: below 50 in this century, from 50 in the last.
    if (digits <= 2)
        return year < 50 ? year + 2000 : year + 1900;
    return year;
}

// 2024-06-30; 30.06.2024 or 30.06.24 (day first); 03/04/2024 (month first).
std::optional<ParsedDate> parseDate(QStringView text)
{
    ParsedDate out;
    const auto twoOrFour = [](qsizetype n) { return n == 2 || n == 4; };
    // The separator decides the order of the parts, and the run lengths must fit that order.
    // "30-06-2024" splits well at the dashes but starts with two digits, so it matches no form and
    // is refused.
    if (const auto iso = dateParts(text, u'-'); iso && iso->firstDigits == 4 && iso->thirdDigits <= 2) {
        out.date = QDate(iso->first, iso->second, iso->third);
    } else if (const auto d = dateParts(text, u'.'); d && d->firstDigits <= 2 && twoOrFour(d->thirdDigits)) {
        out.date = QDate(fullYear(d->third, d->thirdDigits), d->second, d->first);
    } else if (const auto sl = dateParts(text, u'/'); sl && sl->firstDigits <= 2 && twoOrFour(sl->thirdDigits)) {
        out.date = QDate(fullYear(sl->third, sl->thirdDigits), sl->first, sl->second);
        out.monthFirst = true;
    }
    // The year box holds 1900 to 2100.
    if (!out.date.isValid() || out.date.year() < 1900 || out.date.year() > 2100)
        return std::nullopt;
    return out;
}

// "9:05", "09:05", "9.05" or "09:05:30", within what the time boxes accept (hour 24, minute 60).
std::optional<std::pair<qint16, qint16>> parseTime(QStringView text)
{
    qsizetype at = 0;
    const std::optional<int> hour = digits(text, at, 2);
    if (!hour || at >= text.size() || (text[at] != u':' && text[at] != u'.'))
        return std::nullopt;
    // Steps over the separator and marks where the minutes begin. They need exactly two digits, so
    // "9:5" is refused, while the hour may have one.
    const qsizetype minuteFrom = ++at;
    const std::optional<int> minute = digits(text, at, 2);
    if (!minute || at - minuteFrom != 2)
        return std::nullopt;
    if (at < text.size()) {
        // Seconds are checked for their form and then dropped, as a dive keeps only hours and
        // minutes. They must follow a colon, even when the hour and minute are parted by a full
        // stop.
        const qsizetype secondsFrom = at + 1;
        if (text[at] != u':' || !digits(text, ++at, 2) || at - secondsFrom != 2 || at != text.size())
            return std::nullopt;
    }
    if (*hour > 24 || *minute > 60)
        return std::nullopt;
    return std::pair{qint16(*hour), qint16(*minute)};
}

// A number with a full stop or a decimal comma (a semicolon file from a spreadsheet); bottom
// times may be h:mm.
std::optional<double> parseNumber(QStringView text, bool clockAllowed)
{
    // Skips a sign. For an empty text all the later tests fail before a character is read, and the
    // result is empty.
    qsizetype at = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    const qsizetype intFrom = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    const qsizetype intEnd = at;
    if (intEnd > intFrom && at == text.size()) {
        // Whole numbers, nearly every cell, without the locale-aware conversion.
        if (intEnd - intFrom > 9)
            return text.toDouble();
        qsizetype from = intFrom;
        const double v = *digits(text, from, 9);
        return text[0] == u'-' ? -v : v;
    }
    // Here `at` is inside the text: a text that ended with its digits has returned above.
    if (intEnd > intFrom && (text[at] == u'.' || text[at] == u',')) {
        const qsizetype point = at++;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        // At least one digit must follow the point and nothing after those digits, so "5." and
        // "1.5e3" are refused.
        if (at == text.size() && at > point + 1) {
            if (text[point] == u'.')
                return text.toDouble();
            QString dotted = text.toString();
            dotted[point] = u'.';
            return dotted.toDouble();
        }
        return std::nullopt;
    }
    // h:mm, without a sign.
    if (clockAllowed && intFrom == 0 && intEnd > 0 && text[intEnd] == u':' && text.size() == intEnd + 3
        && isDigit(text[intEnd + 1]) && isDigit(text[intEnd + 2])) {
        const int minutes = text.sliced(intEnd + 1).toInt();
        if (minutes < 60)
            return text.first(intEnd).toDouble() * 60 + minutes;
    }
    return std::nullopt;
}

bool isOneOf(QStringView text, std::initializer_list<const char16_t *> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char16_t *w) {
        const QStringView word(w);
        // Sizes are compared first, so that a word of another length is passed over without the
        // slower comparison that ignores case.
        return text.size() == word.size() && (text == word || text.compare(word, Qt::CaseInsensitive) == 0);
    });
}

// Takes the words that the export writes, in any case, or a whole number of stars from 1 to 5.
// Anything else is left to the caller to report.
std::optional<qint16> parseRating(QStringView text)
{
    if (isOneOf(text, {u"poor"}))
        return qint16(RatingPoor);
    if (isOneOf(text, {u"average"}))
        return qint16(RatingAverage);
    if (isOneOf(text, {u"good"}))
        return qint16(RatingGood);
    // Five stars into three steps: 1-2 poor, 3 average, 4-5 good.
    bool ok = false;
    const int stars = text.toInt(&ok);
    if (!ok || stars < 1 || stars > 5)
        return std::nullopt;
    return qint16(stars <= 2 ? RatingPoor : stars == 3 ? RatingAverage : RatingGood);
}

// An empty cell means no here, unlike the other parsed columns, where an empty cell is passed over
// and the dive keeps its default.
std::optional<qint16> parseFlag(QStringView text)
{
    // The export's own 0 and 1 first.
    if (text.size() == 1 && (text[0] == u'0' || text[0] == u'1'))
        return qint16(text[0] == u'1');
    if (text.isEmpty() || isOneOf(text, {u"0", u"no", u"n", u"false"}))
        return qint16(0);
    if (isOneOf(text, {u"1", u"yes", u"y", u"true", u"x"}))
        return qint16(1);
    return std::nullopt;
}

// Thrown while rows are read when a limit would be passed. ImportCsv catches it and turns the
// reason into the refusal of the whole file.
struct Refused {
    QString reason;
};

// The position of `name` in its list, which the import would not let pass its limit.
qint16 listPosition(ListIndex &lists, DiverLog &log, int slot, const QString &name)
{
    if (const std::optional<int> at = lists.position(log, slot, name))
        return qint16(*at);
    // The order must be that of the CData slots, since `slot` picks the word. QT_TRANSLATE_NOOP
    // only marks the words for the translators; they are translated when the message is built.
    static const char *const names[CDataCount] = {
        QT_TRANSLATE_NOOP("CsvImport", "locations"), QT_TRANSLATE_NOOP("CsvImport", "dive types"),
        QT_TRANSLATE_NOOP("CsvImport", "buddies"), QT_TRANSLATE_NOOP("CsvImport", "gear entries")};
    throw Refused{QCoreApplication::translate("CsvImport", "the import would pass %1 %2")
                      .arg(MaxTableEntries)
                      .arg(QCoreApplication::translate("CsvImport", names[slot]))};
}

} // namespace

// Returns nothing for a header that is not known, and ImportCsv then skips that column and names
// it in the report. A known name with a unit that does not fit it is treated the same way.
std::optional<CsvColumnMeaning> CsvColumnOf(const QString &header)
{
    // Splits a closing unit in round or square brackets from the name: "Maximum depth [m]" gives
    // "Maximum depth" and "m". Without brackets at the end the whole header is the name.
    static const QRegularExpression withUnit(QStringLiteral("^(.*?)\\s*[(\\[]\\s*([^)\\]]*?)\\s*[)\\]]$"));
    QString name = header;
    QString unit;
    if (const auto m = withUnit.match(header.trimmed()); m.hasMatch()) {
        name = m.captured(1);
        unit = m.captured(2).toLower().simplified();
    }
    name = normalisedName(name);
    CsvColumnMeaning meaning;
    bool found = false;
    for (const NamedColumn &c : ColumnNames) {
        if (name == QLatin1String(c.name)) {
            meaning.column = c.column;
            meaning.slot = c.slot;
            found = true;
            break;
        }
    }
    // The conditions have no entry in ColumnNames; they are matched by the names that the export's
    // header uses.
    if (!found) {
        for (int slot = 0; slot < EDataCount; ++slot) {
            if (name == ConditionName(slot).toLower()) {
                meaning.column = CsvColumn::Condition;
                meaning.slot = slot;
                found = true;
            }
        }
    }
    if (!found)
        return std::nullopt;
    // With no unit named, `units` stays empty and ImportCsv takes the numbers as being in the
    // diver's own units.
    if (unit.isEmpty())
        return meaning;
    if (meaning.column != CsvColumn::Measurement)
        return std::nullopt; // a unit where no number is meant: not a column we know
    const Quantity quantity = QuantityOf(meaning.slot);
    for (const NamedUnit &u : UnitNames) {
        if (u.quantity == quantity && unit == QString::fromUtf8(u.name)) {
            meaning.units = u.units;
            return meaning;
        }
    }
    // A unit of another quantity, as in "Weight (m)", makes the column unread, so that its numbers
    // are not taken in the wrong unit.
    return std::nullopt;
}

QString DecodeCsvText(const QByteArray &bytes)
{
    // The mark at the start settles the encoding, so there is no fallback here. Its three bytes
    // are cut off, or they would become part of the first column's name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder returns a lazy result that is worked out when it is turned into a QString. With
    // `auto` here, hasError() would be asked before anything had been decoded.
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Not UTF-8: what spreadsheets on Windows write.
    return DecodeWindows1252(bytes);
}

CsvRows::CsvRows(QStringView text) : m_text(text)
{
    // The separator: the most frequent of the three on the first line, outside quotes.
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    for (QChar c : text) {
        // A doubled quote flips this twice and so leaves it as it was. Separators inside a quoted
        // header cell are not counted.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            counts[0] += c == u',', counts[1] += c == u';', counts[2] += c == u'\t';
    }
    // A comma wins a tie with either of the others, and a semicolon wins one with a tab.
    // "Date;Site, reef;Depth" has two semicolons and one comma, so it is split at the semicolons.
    if (counts[1] > counts[0] && counts[1] >= counts[2])
        m_separator = u';';
    else if (counts[2] > counts[0] && counts[2] > counts[1])
        m_separator = u'\t';
}

// Fills `row` with the next line's cells and moves m_at past its line end. A blank line gives a
// row with one empty cell, which ImportCsv skips, while a line break at the very end of the text
// gives no further row.
bool CsvRows::next(QStringList &row)
{
    const QStringView text = m_text;
    const qsizetype n = text.size();
    if (m_at >= n)
        return false;
    qsizetype cells = 0;
    // Reuses the strings of the row before, to save an allocation for each cell. A string that is
    // shared, such as comments handed to a dive, is replaced and not truncated. Appending may move
    // the row's strings, so the pointer to the cell before must not be used after this call.
    const auto newCell = [&]() -> QString & {
        if (cells == row.size())
            row.append(QString());
        QString &cell = row[cells++];
        if (cell.isDetached())
            cell.truncate(0);
        else
            cell = QString();
        return cell;
    };
    QString *cell = &newCell();
    bool quoted = false;
    qsizetype i = m_at;
    while (i < n) {
        const QChar c = text[i];
        if (quoted) {
            // Jumps to the next quote in one step. Separators and line breaks on the way belong to
            // the cell, and a quote that is never closed runs to the end of the text.
            qsizetype close = text.indexOf(u'"', i);
            if (close < 0)
                close = n;
            cell->append(text.sliced(i, close - i));
            // Two quotes in a row stand for one and the cell goes on: "a ""b""" gives a "b".
            if (close + 1 < n && text[close + 1] == u'"') {
                cell->append(u'"');
                i = close + 2;
            } else {
                quoted = false;
                // After an unclosed quote this is n + 1, which ends the loop and makes the next
                // call return false, since m_at is tested with >=.
                i = close + 1;
            }
            continue;
        }
        // A quote opens a quoted cell only when nothing has been read into the cell yet.
        if (c == u'"' && cell->isEmpty()) {
            quoted = true;
            ++i;
        } else if (c == m_separator) {
            cell = &newCell();
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line end, or each line of such a file would be followed by a
            // blank row. A CR or LF alone ends a line as well.
            i += c == u'\r' && i + 1 < n && text[i + 1] == u'\n' ? 2 : 1;
            break;
        } else {
            // Up to the next separator or line end; a quote inside an unquoted cell is a quote.
            qsizetype end = i + 1;
            while (end < n && text[end] != m_separator && text[end] != u'\r' && text[end] != u'\n')
                ++end;
            cell->append(text.sliced(i, end - i));
            i = end;
        }
    }
    m_at = i;
    // Cuts off the cells left over from a longer row before this one.
    row.resize(cells);
    return true;
}

// `units` are the diver's, in which the log's numbers are stored. The result carries either an
// error with its refusal, or the counts, the skipped dives and the notes for the report.
CsvImport ImportCsv(DiverLog &log, UnitSystem units, const QByteArray &bytes, int numberOffset)
{
    CsvImport result;
    const auto refuse = [&result](const QString &reason) {
        // Starts from a fresh result, so that duplicates or left-out values gathered before the
        // failure do not stand beside the refusal.
        result = CsvImport{};
        result.error = reason;
        result.report.refusal = QCoreApplication::translate("CsvImport", "The file cannot be imported: %1").arg(reason);
        return result;
    };
    const QString text = DecodeCsvText(bytes);
    CsvRows rows(text);
    QStringList header;
    if (!rows.next(header))
        return refuse(QCoreApplication::translate("CsvImport", "the file is empty"));
    // Runs parallel to `header`: entry i tells how to read cell i of each row, and an empty entry
    // means the cell is skipped.
    QList<std::optional<CsvColumnMeaning>> columns;
    bool known = false;
    QStringList unknownColumns;
    for (const QString &h : header) {
        // The export guards its header cells like any others, so the apostrophe is taken off here
        // too.
        const QString name = unguarded(QStringView(h).trimmed()).toString();
        columns.append(CsvColumnOf(name));
        // A file whose only known columns are ignored ones, such as the dive number, is still
        // refused, as it would give empty dives.
        if (columns.last() && columns.last()->column != CsvColumn::Ignored)
            known = true;
        else if (!columns.last() && !name.isEmpty())
            unknownColumns.append(name);
    }
    if (!known)
        return refuse(QCoreApplication::translate("CsvImport", "its first line names no column that Pelorin reads "
                                                               "(such as Date, Site, Max depth or Comments)"));

    DiverLog work = log;
    // A log that holds just one dive, equal to a default DiveRecord, has nothing entered yet. That
    // dive makes way for the first row that is not blank, so a file with only a header leaves it
    // in place.
    bool replaceDefault = work.TotalDives() == 1 && work.Dives.at(1) == DiveRecord{};
    // The position of the first dive added. Dives count from 1, so 0 means none was added.
    int first = 0;
    int undated = 0, monthFirst = 0;
    ListIndex lists(work);
    DuplicateIndex inLog(work);
    // At most a dive a line: the table grows once.
    // (Counted in the bytes, half the memory of the text: a LF byte is a LF in UTF-8 and Windows-1252.)
    const qsizetype lines = bytes.count('\n') + 1;
    work.Dives.reserve(work.Dives.size() + std::min<qsizetype>(lines, MaxTableEntries));
    inLog.reserve(work.Dives.size() + std::min<qsizetype>(lines, MaxTableEntries));
    try {
        QStringList row;
        // A row's list names and left-out values wait until it is known not to be a dive the log
        // has already: a skipped dive adds no list entry and no line to the report.
        QList<std::pair<int, QString>> listNames;
        QStringList leftOut;
        for (qsizetype r = 1; rows.next(row); ++r) {
            if (std::all_of(row.cbegin(), row.cend(),
                            [](const QString &c) { return QStringView(c).trimmed().isEmpty(); }))
                continue; // a blank line
            if (replaceDefault) {
                // Keeps entry 0, which is not a dive, so the next one appended becomes dive 1.
                work.Dives.resize(1);
                replaceDefault = false;
            }
            if (work.TotalDives() >= MaxTableEntries)
                throw Refused{QCoreApplication::translate("CsvImport", "the import would pass %1 dives at line %2")
                                  .arg(MaxTableEntries)
                                  .arg(r + 1)};
            DiveRecord dive;
            // Numbers wait here as read until the whole row is known, because the tank size needs
            // the start pressure, whose column may come later. The other two arrays tell which
            // unit the header named and which column to quote if the value cannot be stored.
            std::array<double, BDataCount> values{};
            std::array<std::optional<UnitSystem>, BDataCount> valueUnits{};
            std::array<qsizetype, BDataCount> valueColumn{};
            // Entry hour and minute, exit hour and minute, as the AData slots 3 to 6 hold them.
            std::array<qint16, 4> times{};
            std::optional<QDate> date;
            bool timeOfDay = false;
            listNames.clear();
            leftOut.clear();
            const auto leaveOut = [&](const QString &column, QStringView cell) {
                leftOut.append(
                    QCoreApplication::translate("CsvImport", "%1 given as '%2'").arg(column, cell.toString()));
            };
            // Rows may be shorter or longer than the header. Missing cells leave the dive's
            // defaults, and extra ones are not read.
            for (qsizetype i = 0; i < columns.size() && i < row.size(); ++i) {
                if (!columns[i])
                    continue;
                const CsvColumnMeaning &m = *columns[i];
                // Comments keep the spaces at their ends. Other cells are trimmed first, so that a
                // guard apostrophe behind a space is still found.
                const QStringView cell = unguarded(m.column == CsvColumn::Comments ? QStringView(row[i])
                                                                                   : QStringView(row[i]).trimmed());
                // The cell's own text when it is all of it, shared rather than copied.
                const auto text = [&] { return cell.size() == row[i].size() ? row[i] : cell.toString(); };
                const QString &column = header[i];
                switch (m.column) {
                case CsvColumn::Ignored:
                    break;
                case CsvColumn::Date:
                    if (cell.isEmpty())
                        break;
                    if (const std::optional<ParsedDate> d = parseDate(cell)) {
                        date = d->date;
                        monthFirst += d->monthFirst ? 1 : 0;
                    } else {
                        leaveOut(column, cell);
                    }
                    break;
                case CsvColumn::TimeIn:
                case CsvColumn::TimeOut: {
                    if (cell.isEmpty())
                        break;
                    const auto t = parseTime(cell);
                    if (!t) {
                        leaveOut(column, cell);
                        break;
                    }
                    // Places 0 and 1 hold the entry time, 2 and 3 the exit time, in the order in
                    // which they are copied to AData below.
                    const int at = m.column == CsvColumn::TimeIn ? 0 : 2;
                    // Only the entry time counts: the duplicate check below needs it, and an exit
                    // time does not replace it.
                    timeOfDay = timeOfDay || at == 0;
                    times[at] = t->first;
                    times[at + 1] = t->second;
                    break;
                }
                case CsvColumn::Measurement:
                    if (cell.isEmpty())
                        break;
                    // The h:mm form is accepted for the bottom time alone. When two columns name
                    // the same slot, the later one that can be read wins, and its unit and column
                    // are set with it so that the three stay matched.
                    if (const std::optional<double> v = parseNumber(cell, m.slot == BottomTime)) {
                        values[m.slot] = *v;
                        valueUnits[m.slot] = m.units;
                        valueColumn[m.slot] = i;
                    } else {
                        leaveOut(column, cell);
                    }
                    break;
                case CsvColumn::List:
                    listNames.append({m.slot, text()});
                    break;
                case CsvColumn::Condition:
                    if (const std::optional<qint16> f = parseFlag(cell))
                        dive.EData[m.slot] = *f;
                    else
                        leaveOut(column, cell);
                    break;
                case CsvColumn::Rating:
                    if (cell.isEmpty())
                        break;
                    if (const std::optional<qint16> rating = parseRating(cell))
                        dive.Rating = *rating;
                    else
                        leaveOut(column, cell);
                    break;
                case CsvColumn::Comments:
                    dive.Comments = text();
                    break;
                }
            }
            if (date) {
                dive.AData[Month] = qint16(date->month());
                dive.AData[Day] = qint16(date->day());
                dive.AData[Year] = qint16(date->year());
                dive.AData[EntryHour] = times[0];
                dive.AData[EntryMinute] = times[1];
                dive.AData[ExitHour] = times[2];
                dive.AData[ExitMinute] = times[3];
            } else {
                ++undated; // a dive without a date keeps no times either, as the export writes it
            }
            // Numbers in another unit than the diver's are converted: the pressures and the like
            // through SI, the tank size by the tank rule with the start pressure.
            for (int slot = 0; slot < BDataCount; ++slot) {
                // The tank size waits for the step further down. A value without a named unit, or
                // already in the diver's units, is kept as it is.
                if (slot == TankSize || !valueUnits[slot] || *valueUnits[slot] == units)
                    continue;
                const Quantity q = QuantityOf(slot);
                // The conversion works on the double as read, before StoredMeasurement makes a
                // qint16 of it: 30 in a column in metres becomes about 98.4 for a diver who uses
                // feet.
                values[slot] = FromSi(q, units, ToSi(q, *valueUnits[slot], values[slot]));
            }
            // A number the field cannot hold (beyond 32000) is left out, as the box would not keep it.
            const auto stored = [&](int slot) {
                const std::optional<qint16> v = StoredMeasurement(slot, values[slot]);
                // Quotes the cell as the file has it, not the converted number, so that the diver
                // can find it there.
                if (!v)
                    leaveOut(header[valueColumn[slot]], QStringView(row[valueColumn[slot]]).trimmed());
                return v;
            };
            for (int slot = 0; slot < BDataCount; ++slot) {
                // The other slots are stored first, because the tank conversion reads PressureIn
                // from the dive.
                if (slot == TankSize)
                    continue;
                if (const std::optional<qint16> v = stored(slot))
                    dive.BData[slot] = *v;
            }
            if (const std::optional<qint16> size = stored(TankSize)) {
                dive.BData[TankSize] = *size;
                if (valueUnits[TankSize] && *valueUnits[TankSize] != units) {
                    // The start pressure is already in the diver's units while the tank size is
                    // still in the file's. The copy gets that pressure turned back to the file's
                    // units, so that ConvertMeasurement sees both in one system when it converts
                    // the size.
                    DiveRecord asRead = dive;
                    asRead.BData[PressureIn] = ConvertMeasurement(dive, PressureIn, units, *valueUnits[TankSize])
                                                   .value_or(0);
                    dive.BData[TankSize] = ConvertMeasurement(asRead, TankSize, *valueUnits[TankSize], units)
                                               .value_or(*size);
                }
            }
            // Must come after the conversions, since the log's dives are in the diver's units.
            // Rows without a date or an entry time are not looked up, so two such rows that are
            // alike both come in. Dives added from this file are in the index too, so a row
            // repeated in the file is skipped the second time.
            if (date && timeOfDay && inLog.contains(dive)) {
                result.report.duplicates.append(DuplicateIndex::reportLine(dive));
                continue;
            }
            for (const auto &[slot, name] : listNames)
                dive.CData[slot] = listPosition(lists, work, slot, name);
            for (const QString &kind : leftOut)
                result.report.leaveOut(kind);
            // Must come before the append, which moves the dive's contents away.
            inLog.add(dive);
            work.Dives.append(std::move(dive));
            // The dive has just been appended, so the total is its own position.
            if (first == 0)
                first = work.TotalDives();
        }
    } catch (const Refused &refused) {
        // Only `work` holds the rows read so far, so the caller's log is as it was before the
        // call.
        return refuse(refused.reason);
    }
    result.firstAdded = first;
    // Added dives stand together at the end of the table: with the first at 11 and a total of 13,
    // three were added.
    result.added = first == 0 ? 0 : work.TotalDives() - first + 1;
    ImportReport &report = result.report;
    report.added = result.added;
    // An undated row is never skipped as a duplicate, so each one counted here was added.
    if (undated > 0)
        report.notes.append(QCoreApplication::translate("CsvImport", "Without a date, and so without times: %1.")
                                .arg(DiveCountText(undated)));
    if (monthFirst > 0)
        report.notes.append(QCoreApplication::translate(
                                "CsvImport", "Dates with slashes were read month first (03/04/2024 is March 4): %1.")
                                .arg(DiveCountText(monthFirst)));
    if (!unknownColumns.isEmpty())
        report.notes.append(QCoreApplication::translate("CsvImport", "Columns not read: %1.")
                                .arg(unknownColumns.join(QStringLiteral(", "))));
    if (result.added > 0) {
        // Needs the log both before and after the import, so it must run before `work` is moved
        // into `log`.
        report.unstorable = NewUnstorableTexts(log, work, numberOffset);
        log = std::move(work);
    }
    return result;
}

} // namespace pelorin
