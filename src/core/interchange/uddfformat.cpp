/*
 * Holds pairs of functions that write and read small pieces of text: marked paragraphs, person
 * names and clock times. Each reader accepts what its writer makes from ordinary values.
 */
#include "core/interchange/uddfformat.h"

#include <QRegularExpression>

namespace pelorin {

std::optional<MarkedParagraph> ReadMarkedParagraph(const QString &para)
{
    const QLatin1String marker(UddfMarker);
    if (!para.startsWith(marker))
        return std::nullopt;
    // The first ": " after the marker ends the label, so a value may hold ": " itself but a label
    // may not.
    const qsizetype colon = para.indexOf(QLatin1String(": "), marker.size());
    if (colon < 0)
        return std::nullopt;
    return MarkedParagraph{para.mid(marker.size(), colon - marker.size()), para.mid(colon + 2)};
}

QString MarkedParagraphText(const QString &label, const QString &value)
{
    return QLatin1String(UddfMarker) + label + QStringLiteral(": ") + value;
}

std::pair<QString, QString> SplitPersonName(const QString &name)
{
    const qsizetype blank = name.lastIndexOf(u' ');
    // "A B C" splits into "A B" and "C". With no blank, or only one at either end, the whole name
    // stays in the first part, so JoinPersonName gives it back unchanged.
    if (blank <= 0 || blank == name.size() - 1)
        return {name, QString()};
    return {name.left(blank), name.mid(blank + 1)};
}

QString JoinPersonName(const QString &first, const QString &last)
{
    if (last.isEmpty())
        return first;
    if (first.isEmpty())
        return last;
    return first + u' ' + last;
}

QString ClockText(int hour, int minute)
{
    const QString m = QString::number(minute);
    // Only 0 to 9 get a leading zero: 5 gives "9:05", while -1 stays "9:-1", which ReadClockText
    // also reads.
    return QString::number(hour) + u':' + (minute >= 0 && minute < 10 ? u'0' + m : m);
}

std::optional<std::pair<int, int>> ReadClockText(const QString &text)
{
    static const QRegularExpression clock(QStringLiteral("^(-?\\d{1,5}):(-?\\d{1,5})$"));
    const QRegularExpressionMatch m = clock.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return std::pair{m.captured(1).toInt(), m.captured(2).toInt()};
}

} // namespace pelorin
