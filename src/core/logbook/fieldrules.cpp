/*
 * Holds the rules that turn text from the edit boxes into stored values and back, without touching
 * any program state. Numbers are parsed, checked against their limits and only then narrowed.
 * Unusable input comes back as an empty result, a flag or a fallback value, and the caller acts on
 * it.
 */
#include "core/logbook/fieldrules.h"

#include "core/logbook/numbers.h"

namespace pelorin {

namespace {

constexpr double MeasurementLimit = 32000;

bool accepted(int field, int v)
{
    switch (field) {
    case Month:
        return v >= 1 && v <= 12;
    case Day:
        return v >= 1 && v <= 31;
    case Year:
        return v >= 1900 && v <= 2100;
    case EntryHour:
    case ExitHour:
        return v <= 24;
    case EntryMinute:
    case ExitMinute:
        return v <= 60;
    default:
        return false;
    }
}

} // namespace

DateTimeEntry AcceptDateTime(int field, QStringView text, qint16 previous)
{
    // Must outlive `text`, which is only a view and may be pointed at it.
    const QString previousText = QString::number(previous);
    if (text.isEmpty() || text.size() > 4)
        text = previousText;
    const std::optional<qint16> read = TextToInt16(text);
    if (!read)
        return {};
    int v = *read;
    // Two-digit years gain a century: 49 becomes 2049 and 50 becomes 1950. 100 is left alone and
    // then refused.
    if (field == Year) {
        if (v < 50)
            v += 2000;
        if (v >= 50 && v <= 99)
            v += 1900;
    }
    if (!accepted(field, v))
        return {};
    // The text is rebuilt from the value, so year "5" shows as "2005" and minute "7" as "07".
    return {qint16(v), DateTimeText(field, qint16(v))};
}

QString DateTimeText(int field, qint16 value)
{
    const bool padded = field == Year || field == EntryMinute || field == ExitMinute;
    // Only 0..9 gain a "0": a negative minute keeps its plain form.
    if (padded && value >= 0 && value < 10)
        return u'0' + QString::number(value);
    return QString::number(value);
}

QString RatingWord(qint16 rating)
{
    switch (rating) {
    case RatingPoor:
        return QStringLiteral("poor");
    case RatingAverage:
        return QStringLiteral("average");
    case RatingGood:
        return QStringLiteral("good");
    default:
        return {};
    }
}

std::optional<qint16> MeasurementValue(QStringView text)
{
    const double v = LeadingNumber(text);
    // Tested before the cast: converting a double that does not fit qint16 is undefined, and 32000
    // leaves room for rounding.
    if (v > MeasurementLimit || v < -MeasurementLimit)
        return std::nullopt;
    return qint16(RoundHalfEven(v));
}

VisibilitySync VisibilityFor(QStringView text)
{
    // Beyond 16 bits is beyond 200 as well.
    const double v = RoundHalfEven(LeadingNumber(text));
    // Rounding comes first, so 0.3 counts as 0 and is refused. The test v != v holds only for NaN.
    if (v > VisibilityMax || v <= 0 || v != v)
        return {0, true};
    return {int(v), false};
}

QString CommentsAfterEdit(const QString &stored, const QString &boxText)
{
    if (boxText.isEmpty())
        return stored;
    QString text = boxText;
    // Going through "\n" first keeps a break that is already "\r\n" from becoming "\r\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString CommentsForBox(const QString &stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool AsksProfileQuestion(qint16 savedBottomTime, qint16 savedMaxDepth, QStringView bottomTimeText,
                         QStringView maxDepthText, qint16 profileIndex)
{
    // Numbers are compared, not texts, and both must have changed before the question is asked.
    if (savedBottomTime == LeadingNumber(bottomTimeText))
        return false;
    if (savedMaxDepth == LeadingNumber(maxDepthText))
        return false;
    return profileIndex > 0;
}

std::optional<int> MatchListEntry(const QString &text, int selected, const QList<QString> &names)
{
    if (text.isEmpty())
        return std::nullopt;
    // Without a match `selected` is returned. The loop runs on after a match, so the last of equal
    // names wins: in A, B, A the text A gives 2.
    int p = selected;
    for (int i = 0; i < names.size(); ++i)
        if (names[i] == text)
            p = i;
    return p;
}

int DiveIndexForText(QStringView text, int offset, int barValue, int totalDives)
{
    double typed = LeadingNumber(text);
    // The replacement leads back to barValue. With offset 100 and 50 dives, "120" gives index 20,
    // while "100" gives 0 and falls back to barValue.
    if (typed > MeasurementLimit || typed < -MeasurementLimit)
        typed = barValue + offset;
    const double n = RoundHalfEven(typed - offset);
    if (n <= 0 || n > totalDives)
        return barValue;
    return int(n);
}

} // namespace pelorin
