/*
 * Finds the help page on disk. HelpFileNames gives the page names for a language, best first, and
 * FindHelpFile tries each name in every folder before it moves on to the next name.
 */
#include "core/app/helpfile.h"

#include <QFileInfo>

namespace pelorin {

namespace {
// Only blanks count here, as the rule says; tabs or line feeds stay part of the name.
QString withoutOuterSpaces(const QString &s)
{
    // For a string of blanks the first loop reaches the end, the second does nothing, and the
    // result is empty.
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == u' ')
        ++first;
    while (last > first && s.at(last - 1) == u' ')
        --last;
    return s.mid(first, last - first);
}
} // namespace

QString HelpFilePath(const QString &folder, const QString &fileName)
{
    if (withoutOuterSpaces(folder).endsWith(u'/'))
        return folder + fileName;
    return folder + u'/' + fileName;
}

QString FirstExistingFile(const QStringList &candidates)
{
    for (const QString &c : candidates) {
        if (!c.isEmpty() && QFileInfo(c).isFile())
            return c;
    }
    return {};
}

QStringList HelpFileNames(QLocale::Language language)
{
    const QString english = QString::fromLatin1(HelpFileName);
    const QString code = QLocale::languageToCode(language);
    // These languages, and any without a code, get the English page alone; German gets
    // "Pelorin_de.html" before it.
    if (language == QLocale::English || language == QLocale::C || language == QLocale::AnyLanguage || code.isEmpty())
        return {english};
    return {QStringLiteral("Pelorin_%1.html").arg(code), english};
}

QString FindHelpFile(const QStringList &folders, const QStringList &names)
{
    for (const QString &name : names) {
        QStringList candidates;
        // An empty folder must not reach HelpFilePath, which would turn it into "/Pelorin.html" in
        // the root folder; FirstExistingFile skips the empty candidate.
        for (const QString &folder : folders)
            candidates.append(folder.isEmpty() ? QString() : HelpFilePath(folder, name));
        QString found = FirstExistingFile(candidates);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace pelorin
