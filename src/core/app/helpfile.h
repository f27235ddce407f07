#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace pelorin {

// The help page shipped with the program.
inline constexpr const char *HelpFileName = "Pelorin.html";
// The copy compiled into the program, used when no file is found on disk.
inline constexpr const char *BuiltInHelpFile = ":/help/Pelorin.html";
// The folder of the compiled-in pages, the English one and its translations.
inline constexpr const char *BuiltInHelpFolder = ":/help";

// The help file inside `folder`: folder + name when the folder, with spaces at either end removed,
// already ends in "/" (the root folder "/"), otherwise folder + "/" + name, so no separator doubles.
QString HelpFilePath(const QString &folder, const QString &fileName);

// The first of `candidates` that exists as a file; an empty string when none does.
QString FirstExistingFile(const QStringList &candidates);

// The help page names to look for in `language`, best first: its own page ("Pelorin_de.html"
// for German), then the English page, which every language falls back to.
QStringList HelpFileNames(QLocale::Language language);

// The page to show: the first name of `names` that one of `folders` holds, the folders tried in
// order for each name, so the language's own page anywhere beats the English page beside the
// program. Empty when no folder holds any.
QString FindHelpFile(const QStringList &folders, const QStringList &names);

} // namespace pelorin
