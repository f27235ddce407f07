#pragma once

#include <QList>
#include <QString>

namespace pelorin {

// Letters "A" to "Z" become lower case, every other character that is not "a" to "z" becomes "_";
// the length stays. An empty result becomes "default". The result is always a plain file name.
QString MakeExportName(const QString &text);

// The base name of the text and HTML exports: the first 8 characters of the diver's name through
// MakeExportName ("Reef Diver" gives "reef_div").
QString ExportNameForDiver(const QString &diverName);

inline constexpr int ExportNameLength = 8;

} // namespace pelorin
