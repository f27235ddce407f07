#include "core/app/version.h"

#include "pelorin_build.h"

namespace pelorin {

QString ShortVersion() { return QString::number(build::VersionMajor) + u'.' + QString::number(build::VersionMinor); }

QString VersionNumber() { return ShortVersion() + u'.' + QString::number(build::VersionPatch); }

QString VersionLine() { return QStringLiteral("Version ") + VersionNumber(); }

QString ProductWebPage() { return QString::fromUtf8(build::HomePageUrl); }

} // namespace pelorin
