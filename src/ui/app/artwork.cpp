#include "ui/app/artwork.h"

namespace pelorin {

namespace {
QPixmap blank(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::white);
    return p;
}
} // namespace

QPixmap RatingFace(int) { return blank(16, 16); }
QIcon AppIcon() { return QIcon(blank(32, 32)); }
QPixmap SplashPicture() { return blank(320, 200); }
QPixmap AboutLogo() { return blank(200, 89); }

} // namespace pelorin
