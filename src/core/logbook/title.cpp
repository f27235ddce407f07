#include "core/logbook/title.h"

#include "pelorin_build.h"

namespace pelorin {

QString LogWindowTitle(const QString &diverName)
{
    return QStringLiteral("Pelorin  V%1.%2     [%3]").arg(build::VersionMajor).arg(build::VersionMinor).arg(diverName);
}

} // namespace pelorin
