#include "core/app/version.h"

#include "pelorin_build.h"

namespace pelorin {

QString ShortVersion() { return QString::number(build::VersionMajor) + u'.' + QString::number(build::VersionMinor); }

QString VersionLine()
{
    return QStringLiteral("Version ") + ShortVersion() + u'.' + QString::number(build::VersionPatch);
}

} // namespace pelorin
