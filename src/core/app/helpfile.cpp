#include "core/app/helpfile.h"

#include <QFileInfo>

namespace pelorin {

namespace {
// Only blanks count here, as the rule says; tabs or line feeds stay part of the name.
QString withoutOuterSpaces(const QString &s)
{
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

} // namespace pelorin
