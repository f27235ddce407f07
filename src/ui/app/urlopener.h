#pragma once

#include <QUrl>

namespace pelorin {

// Hands a web or mail link to the desktop, behind a seam so that tests never start a browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop has nothing to open the link with.
    virtual bool open(const QUrl &url) = 0;
};

// The desktop's own: the default browser or mail program.
UrlOpener &DesktopUrlOpener();

} // namespace pelorin
