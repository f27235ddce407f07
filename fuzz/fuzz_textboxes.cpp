// The text parsers of the log and search windows: the date, time and measurement boxes, the
// visibility box, the dive-number box and the search boxes' numbers and dates. Whatever is typed,
// a stored value lies in its field's range and shows as a text that reads back as itself, the
// dive shown is a dive of the log, and a search examines and finds only dives of the log.

#include "fuzzsupport.h"

#include "core/logbook/fieldrules.h"
#include "core/logbook/numbers.h"
#include "core/search/searchmatching.h"
#include "core/search/searchresults.h"

using namespace pelorin;
using namespace pelorin::fuzz;

namespace {

// What each date and time box may hold, by ADataSlot; written out here, not taken from the rules.
constexpr int FieldLow[ADataCount] = {1, 1, 1900, -32768, -32768, -32768, -32768};
constexpr int FieldHigh[ADataCount] = {12, 31, 2100, 24, 60, 24, 60};

bool inFieldRange(int field, int v) { return v >= FieldLow[field] && v <= FieldHigh[field]; }

void checkDateTime(InputReader &in)
{
    const int field = in.byte() % ADataCount;
    const qint16 previous = in.int16();
    const QString text = in.text(8);
    const DateTimeEntry entry = AcceptDateTime(field, text, previous);
    Require(entry.value.has_value() != entry.text.isEmpty(), "a date or time is stored without its text", text);
    if (!entry.value)
        return;
    Require(inFieldRange(field, *entry.value), "a date or time outside its range", text);
    Require(entry.text == DateTimeText(field, *entry.value), "the box shows another text than the value's", text);
    // What the box shows after leaving it is taken again unchanged when it is left once more. A
    // text of five characters or more ("-8000" for a typed "-8e3") stands for the previous dive's
    // value instead, by the boxes' own rule.
    if (entry.text.size() > 4)
        return;
    const DateTimeEntry again = AcceptDateTime(field, entry.text, previous);
    Require(again.value == entry.value && again.text == entry.text, "leaving the box twice changes it", text);
}

void checkMeasurements(InputReader &in)
{
    const QString text = in.text();
    if (const std::optional<qint16> v = MeasurementValue(text))
        Require(*v >= -32000 && *v <= 32000, "a measurement beyond 32000", text);
    const VisibilitySync sync = VisibilityFor(text);
    Require(sync.barValue >= 0 && sync.barValue <= VisibilityMax, "the visibility bar out of range", text);
    Require(sync.emptyBox == (sync.barValue == 0), "an emptied visibility box with a bar value", text);
    const QString comments = CommentsAfterEdit(QStringLiteral("old"), text);
    if (text.isEmpty())
        Require(comments == u"old", "an emptied comment box dropped the comments");
    else
        Require(CommentsForBox(comments) == QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                "the comment box does not show what was typed", text);
}

void checkDiveNumber(InputReader &in)
{
    const int totalDives = 1 + (uint16_t(in.int16()) % 32767);
    const int offset = uint16_t(in.int16()) % 30001;
    const int barValue = 1 + (uint16_t(in.int16()) % totalDives);
    const QString text = in.text();
    const int n = DiveIndexForText(text, offset, barValue, totalDives);
    Require(n >= 1 && n <= totalDives, "the dive-number box chose a dive outside the log", text);
    // Typing the number of a dive shows that dive.
    Require(DiveIndexForText(Decimal(n + offset), offset, barValue, totalDives) == n, "a dive's own number", text);
}

void checkSearch(InputReader &in)
{
    DiverLog log;
    const int dives = in.byte() % 8;
    for (int i = 0; i < dives; ++i) {
        DiveRecord dive;
        dive.AData[Month] = in.int16();
        dive.AData[Day] = in.int16();
        dive.AData[Year] = in.int16();
        dive.BData[TankSize + (i % SearchRangeCount)] = in.int16();
        dive.Rating = in.byte() % 3;
        dive.CData[LocationSlot] = in.byte() % 4;
        log.Dives.append(dive);
    }
    SearchCriteria c;
    c.SelectMode = in.byte() % 3;
    for (int b = 0; b < DateBoxCount; ++b) {
        c.DateFrom[b] = in.text(12);
        c.DateTo[b] = in.text(12);
    }
    c.NumFrom = in.text(12);
    c.NumTo = in.text(12);
    const uint8_t flags = in.byte();
    c.AllInRange = flags & 1;
    c.Good = flags & 2;
    c.Poor = flags & 4;
    for (SearchRange &range : c.Ranges) {
        range.Checked = flags & 8;
        range.From = in.text(12);
        range.To = in.text(12);
    }
    c.Selections[LocationSlot].Checked = flags & 16;
    c.Selections[LocationSlot].Selected = {false, true};
    c.SearchComments = flags & 32;
    c.CommentText = in.text(12);

    const QString typedYear = c.DateFrom[Year];
    ExpandYears(c);
    // A two-digit year, once expanded, stays as it is (a negative one moves on by 2000 each time).
    if (LeadingNumber(typedYear) >= 0)
        Require(ExpandYear(c.DateFrom[Year]) == c.DateFrom[Year], "a year expanded twice", typedYear);

    const SearchSpan span = ExaminedSpan(c, log.TotalDives());
    Require(span.FirstDive >= 1, "the search starts before dive 1");
    Require(span.LastDive <= log.TotalDives(), "the search ends past the last dive");
    if (c.SelectMode == SelectByDates) {
        Require(span.FromDay >= FirstSearchDay && span.ToDay <= LastSearchDay, "a search day outside the calendar");
    }
    const QList<qint16> matches = SearchDives(log, c);
    Require(!matches.isEmpty() && matches[0] == 0, "the matches lack their entry 0");
    for (int k = 1; k < matches.size(); ++k) {
        Require(matches[k] >= span.FirstDive && matches[k] <= span.LastDive, "a match outside the examined dives");
        Require(k == 1 || matches[k] > matches[k - 1], "the matches are not in increasing order");
    }
    const ResultsFigures figures = MakeResultsFigures(matches, log.TotalDives());
    const int percent = figures.Percent.toInt();
    Require(percent >= 0 && percent <= 100, "a percentage outside 0..100");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const AllocationBound bound(size);
    InputReader in(data, size);
    switch (in.byte() % 4) {
    case 0:
        checkDateTime(in);
        break;
    case 1:
        checkMeasurements(in);
        break;
    case 2:
        checkDiveNumber(in);
        break;
    default:
        checkSearch(in);
        break;
    }
    return 0;
}
