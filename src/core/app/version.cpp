#include "core/app/version.h"

#include "pelorin_build.h"
#include <QCoreApplication>

namespace pelorin {

QString ShortVersion() { return QString::number(build::VersionMajor) + u'.' + QString::number(build::VersionMinor); }

QString VersionNumber() { return ShortVersion() + u'.' + QString::number(build::VersionPatch); }

QString VersionLine() { return QCoreApplication::translate("Version", "Version ") + VersionNumber(); }

QString CopyrightLine()
{
    // A plain %1 takes the number without digit grouping, so 2026 never turns into "2,026".
    return QCoreApplication::translate("Version", "Copyright (C) %1 the Pelorin developers").arg(build::CopyrightYear);
}

QString LicenceId() { return QStringLiteral("GPL-3.0-or-later"); }

QString ProductWebPage() { return QString::fromUtf8(build::HomePageUrl); }

} // namespace pelorin
