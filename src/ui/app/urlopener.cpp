/*
 * Passes links to the desktop through one shared opener.
 */
#include "ui/app/urlopener.h"

#include <QDesktopServices>

namespace pelorin {

namespace {

class QtUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

UrlOpener &DesktopUrlOpener()
{
    // Built on the first call and kept until the program ends, so a UiServices may hold the
    // reference.
    static QtUrlOpener opener;
    return opener;
}

} // namespace pelorin
