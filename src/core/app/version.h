#pragma once

#include <QString>

namespace pelorin {

// "1.5": major and minor, as the title bar and the splash picture show them.
QString ShortVersion();
// "1.5.1": major, minor and patch in plain decimal.
QString VersionNumber();
// "Version 1.5.1": the About box's line, each number in plain decimal.
QString VersionLine();
// "Copyright (C) 2026 the Pelorin developers", the year being this version's.
QString CopyrightLine();
// The licence as its SPDX name: "GPL-3.0-or-later".
QString LicenceId();
// The product's web page; empty when the build names none.
QString ProductWebPage();

} // namespace pelorin
