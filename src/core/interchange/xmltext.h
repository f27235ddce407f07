#pragma once

#include <QStringView>

namespace pelorin {

// The most bytes WriteXmlText writes for one UTF-16 unit ('"' becomes "&quot;").
inline constexpr qsizetype XmlTextBytesPerUnit = 6;

// Writes `text` at `out` as XML character data in UTF-8, made safe and escaped in one pass:
// control characters other than tab and line breaks dropped, a lone surrogate or a non-character
// (U+FFFE, U+FDD0...) written as U+FFFD, & < > " as entities, a CR LF of the box as the LF that
// XML reads and a lone CR as a reference (a reader would turn it into LF too). Returns the end of
// what it wrote, at most XmlTextBytesPerUnit bytes for each unit of `text`.
char *WriteXmlText(QStringView text, char *out);

} // namespace pelorin
