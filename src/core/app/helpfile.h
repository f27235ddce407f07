#pragma once

#include <QString>
#include <QStringList>

namespace pelorin {

// The help page shipped with the program.
inline constexpr const char *HelpFileName = "Pelorin.html";
// The copy compiled into the program, used when no file is found on disk.
inline constexpr const char *BuiltInHelpFile = ":/help/Pelorin.html";

// The help file inside `folder`: folder + name when the folder, with spaces at either end removed,
// already ends in "/" (the root folder "/"), otherwise folder + "/" + name, so no separator doubles.
QString HelpFilePath(const QString &folder, const QString &fileName);

// The first of `candidates` that exists as a file; an empty string when none does.
QString FirstExistingFile(const QStringList &candidates);

} // namespace pelorin
