/*
 * Paints the program's pictures with QPainter and hands them out as pixmaps. The public functions
 * at the end make a cache key and give cached() a draw function, which runs only when QPixmapCache
 * has no picture for that key and scale. A draw function takes a blank image from canvas() and
 * paints back to front, so the order of its calls decides what covers what. The flag, fish and
 * bubble helpers paint with their caller's painter, and the cache is the one thing kept between
 * calls.
 */
#include "ui/app/artwork.h"

#include "core/app/version.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmapCache>
#include <QRadialGradient>

#include <algorithm>
#include <functional>

namespace pelorin {

namespace {

// Pictures are drawn in logical pixels onto a canvas of `dpr` device pixels per logical one, so a
// screen at twice the scale gets a sharp picture rather than a stretched bitmap.
QImage canvas(QSize logical, qreal dpr, QImage::Format format)
{
    // QSize rounds the product to whole pixels: 200 x 89 at a scale of 1.5 becomes 300 x 134.
    QImage image(logical * dpr, format);
    // This must come before a painter opens on the image; from then on the painter's coordinates
    // are logical pixels.
    image.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised memory, so without this fill the unpainted parts would show
    // garbage.
    image.fill(image.hasAlphaChannel() ? QColor(Qt::transparent) : QColor(Qt::white));
    return image;
}

QPixmap cached(const QString &key, qreal dpr, const std::function<QImage(qreal)> &draw)
{
    // Raised before the key is made, so that scales of 0.5 and 1.0 share one entry ending in "@1".
    dpr = std::max<qreal>(1.0, dpr);
    const QString fullKey = key + QStringLiteral("@") + QString::number(dpr);
    QPixmap pixmap;
    // The cache may drop an entry at any time, so a miss is normal and only costs drawing the
    // picture again. The pixmap is returned even if the cache does not take it.
    if (!QPixmapCache::find(fullKey, &pixmap)) {
        pixmap = QPixmap::fromImage(draw(dpr));
        QPixmapCache::insert(fullKey, pixmap);
    }
    return pixmap;
}

QFont titleFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Where the named family is not installed, the hint leads Qt to another sans serif font. The
    // size is in pixels, not points, because the text has to fit boxes laid out in pixels.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The diver-down flag: red with a white stripe from the top left to the bottom right.
void drawDiveFlag(QPainter &p, const QRectF &r, bool outlined)
{
    p.fillRect(r, QColor(214, 32, 32));
    // The stripe is cut to the flag as a shape rather than by clipping, so the SVG icon needs no clip.
    const qreal stripe = std::max<qreal>(1.5, r.height() * 0.22);
    // The line runs past both corners by the stripe's width, so its flat ends fall outside the
    // flag and leave no red notch in the corners. A flag 21 high gets a stripe of 4.62, and the
    // floor of 1.5 matters only below a height of about 7.
    QPainterPath line;
    line.moveTo(r.topLeft() - QPointF(stripe, stripe));
    line.lineTo(r.bottomRight() + QPointF(stripe, stripe));
    QPainterPathStroker stroker;
    stroker.setWidth(stripe);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath flag;
    flag.addRect(r);
    p.fillPath(stroker.createStroke(line).intersected(flag), Qt::white);
    if (outlined) {
        p.setPen(QPen(QColor(110, 10, 10), 1));
        p.setBrush(Qt::NoBrush);
        // The inset of half a pixel puts the one-pixel pen inside the rectangle instead of astride
        // its edge.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// The small highlight sits up and to the left, well inside the rim. Pen and brush stay changed
// afterwards, so a caller sets its own before it paints anything else.
void drawBubble(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(QPen(QColor(255, 255, 255, 190), 1));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.25, radius * 0.25);
}

// The fish is laid out with its nose at the origin and its tail at x = length, which faces left;
// facing right is the same shape mirrored. The body therefore lies behind `nose`: at (38, 150)
// with length 30 and facing right, it covers x from 8 to 38.
void drawFish(QPainter &p, QPointF nose, qreal length, const QColor &colour, bool facingLeft)
{
    p.save();
    p.translate(nose);
    if (!facingLeft)
        p.scale(-1, 1);
    QPainterPath body;
    body.moveTo(0, 0);
    body.quadTo(length * 0.45, -length * 0.32, length * 0.8, 0);
    body.quadTo(length * 0.45, length * 0.32, 0, 0);
    body.moveTo(length * 0.75, 0);
    body.lineTo(length, -length * 0.2);
    body.lineTo(length, length * 0.2);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(body);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(length * 0.16, -length * 0.04), length * 0.04, length * 0.04);
    p.restore();
}

// `rating` indexes the table of mouths unchecked, so it must be 0 to 2; RatingFace clamps it
// first.
QImage drawFace(int rating, qreal dpr)
{
    QImage image = canvas(RatingFaceSize, dpr, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(6, 5), 10);
    shade.setColorAt(0, QColor(255, 240, 120));
    shade.setColorAt(1, QColor(245, 190, 0));
    p.setBrush(shade);
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));

    // Eyes on whole pixels stay sharp at this size.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 0));
    p.drawRect(4, 5, 2, 2);
    p.drawRect(10, 5, 2, 2);

    // The mouths are drawn pixel by pixel: a smoothed line of one pixel smears at this size.
    static constexpr int mouths[3][8] = {
        {12, 11, 10, 10, 10, 10, 11, 12}, // frowning
        {11, 11, 11, 11, 11, 11, 11, 11}, // straight
        {9, 10, 11, 11, 11, 11, 10, 9},   // smiling
    };
    // Each entry is the y of one pixel in column 4 + i. As y grows downwards, ends at 12 and a
    // middle at 10 make a frown; for rating 2 the first pixel is (4, 9).
    for (int i = 0; i < 8; ++i)
        p.drawRect(4 + i, mouths[rating][i], 1, 1);
    return image;
}

QImage drawIcon(int size)
{
    // The scale is fixed at 1 because an icon's size already counts real pixels.
    QImage image = canvas(QSize(size, size), 1.0, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    PaintAppIcon(p, size);
    return image;
}

QImage drawSplash(qreal dpr)
{
    // 24 bits per pixel, no alpha: the picture fills the whole window.
    QImage image = canvas(SplashPictureSize, dpr, QImage::Format_RGB888);
    const int w = SplashPictureSize.width();
    const int h = SplashPictureSize.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sea(0, 0, 0, h);
    sea.setColorAt(0.0, QColor(110, 200, 235));
    sea.setColorAt(0.45, QColor(20, 100, 165));
    sea.setColorAt(1.0, QColor(6, 32, 74));
    p.fillRect(QRect(QPoint(0, 0), SplashPictureSize), sea);

    // Sunlight falling through the surface.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // Each shaft widens from 22 pixels at the top to 40 at the bottom. The last starts at x = 265
    // and would reach 325, so the picture's edge cuts it.
    for (int i = 0; i < 4; ++i) {
        const qreal x = 40 + i * 75;
        p.drawPolygon(QPolygonF({QPointF(x, 0), QPointF(x + 22, 0), QPointF(x + 60, h), QPointF(x + 20, h)}));
    }

    // The sea bed with a little weed.
    QPainterPath bed;
    bed.moveTo(0, h - 22);
    bed.cubicTo(w * 0.3, h - 38, w * 0.6, h - 8, w, h - 28);
    bed.lineTo(w, h);
    bed.lineTo(0, h);
    bed.closeSubpath();
    p.setBrush(QColor(180, 155, 100));
    p.drawPath(bed);
    p.setPen(QPen(QColor(40, 120, 60), 3, Qt::SolidLine, Qt::RoundCap));
    for (int x : {24, 34, 270, 282, 294}) {
        QPainterPath weed;
        weed.moveTo(x, h - 20);
        // The remainder varies the height of the tips: x = 34 leaves 1, so that tip ends at y =
        // 138, while the others leave 0 and end at 132. The roots at 180 lie just inside the sand.
        weed.cubicTo(x - 8, h - 40, x + 8, h - 52, x - 2, h - 68 + (x % 3) * 6);
        p.drawPath(weed);
    }

    drawFish(p, QPointF(38, 150), 30, QColor(255, 160, 40), false);
    drawFish(p, QPointF(250, 136), 22, QColor(250, 210, 60), true);
    drawFish(p, QPointF(275, 150), 16, QColor(250, 210, 60), true);
    for (const auto &[x, y, r] : {std::tuple{286.0, 110.0, 4.0},
                                  {292.0, 88.0, 5.5},
                                  {284.0, 64.0, 3.5},
                                  {296.0, 40.0, 6.5},
                                  {30.0, 58.0, 3.0},
                                  {40.0, 36.0, 4.5}})
        drawBubble(p, QPointF(x, y), r);

    const QString title = QStringLiteral("Pelorin");
    const QRect titleBox(0, 44, w, 64);
    p.setFont(titleFont(52, true));
    p.setPen(QColor(0, 30, 60, 150));
    // The translucent dark copy is the title's shadow and has to go under the white one.
    p.drawText(titleBox.translated(2, 3), Qt::AlignCenter, title);
    p.setPen(Qt::white);
    p.drawText(titleBox, Qt::AlignCenter, title);

    p.setFont(titleFont(13, false));
    p.setPen(QColor(225, 240, 250));
    // The translated words become part of the cached picture, so a translator has to be installed
    // before the first call to have an effect.
    p.drawText(QRect(0, 106, w, 20), Qt::AlignCenter, QCoreApplication::translate("Artwork", "A log book for divers"));
    p.setFont(titleFont(14, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 132, w, 20), Qt::AlignCenter,
               QCoreApplication::translate("Artwork", "Version ") + ShortVersion());

    drawDiveFlag(p, QRectF(12, 10, 30, 21), true);
    return image;
}

QImage drawLogo(qreal dpr)
{
    QImage image = canvas(AboutLogoSize, dpr, QImage::Format_RGB888);
    const int w = AboutLogoSize.width();
    const int h = AboutLogoSize.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 40);
    sky.setColorAt(0, QColor(185, 225, 250));
    sky.setColorAt(1, QColor(235, 248, 255));
    p.fillRect(QRect(QPoint(0, 0), AboutLogoSize), sky);
    QLinearGradient sea(0, 30, 0, h);
    sea.setColorAt(0, QColor(40, 140, 200));
    sea.setColorAt(1, QColor(8, 50, 110));

    QPainterPath water;
    water.moveTo(0, 34);
    // Each step of 20 pixels draws one crest and one trough about y = 34. The curve goes half way
    // to its control points, so it stays between 31.5 and 36.5. The width of 200 takes exactly ten
    // waves.
    for (int x = 0; x < w; x += 20) {
        water.quadTo(x + 5, 29, x + 10, 34);
        water.quadTo(x + 15, 39, x + 20, 34);
    }
    water.lineTo(w, h);
    water.lineTo(0, h);
    water.closeSubpath();

    // The float and its flag stand behind the water line, so they go first.
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QPointF(46, 6), QPointF(46, 34));
    // The pole is 2 pixels wide about x = 46, so the flag's left edge at 47 touches it.
    drawDiveFlag(p, QRectF(47, 6, 30, 20), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 120, 20));
    // The float reaches from y = 28 to 40; the water painted next covers its lower part.
    p.drawEllipse(QRectF(36, 28, 20, 12));

    p.setBrush(sea);
    p.drawPath(water);
    drawFish(p, QPointF(112, 62), 26, QColor(255, 170, 40), true);
    drawFish(p, QPointF(150, 74), 18, QColor(250, 215, 70), true);
    for (const auto &[x, y, r] :
         {std::tuple{70.0, 76.0, 3.0}, {76.0, 62.0, 4.0}, {68.0, 48.0, 2.5}, {176.0, 52.0, 3.5}})
        drawBubble(p, QPointF(x, y), r);
    return image;
}

} // namespace

void PaintAppIcon(QPainter &p, int size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, size >= 32);
    const qreal margin = size >= 32 ? size / 16.0 : 0;
    const QRectF flag(margin, margin + size * 0.1, size - 2 * margin, size * 0.8 - 2 * margin);
    drawDiveFlag(p, flag, true);
    p.restore();
}

QPixmap RatingFace(int rating, qreal dpr)
{
    // Clamping before the key is made lets a rating of 7 share the entry of 2.
    const int r = std::clamp(rating, 0, 2);
    return cached(QStringLiteral("pelorin/face/%1").arg(r), dpr, [r](qreal d) { return drawFace(r, d); });
}

QIcon AppIcon()
{
    QIcon icon;
    // The size has to be in the key, since all sizes are cached at scale 1.0 and would otherwise
    // share one entry.
    for (int size : AppIconSizes)
        icon.addPixmap(
            cached(QStringLiteral("pelorin/icon/%1").arg(size), 1.0, [size](qreal) { return drawIcon(size); }));
    return icon;
}

QPixmap SplashPicture(qreal dpr) { return cached(QStringLiteral("pelorin/splash"), dpr, drawSplash); }

QPixmap AboutLogo(qreal dpr) { return cached(QStringLiteral("pelorin/logo"), dpr, drawLogo); }

} // namespace pelorin
