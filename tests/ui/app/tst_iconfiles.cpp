// The icon files the build paints for the desktop's icon theme are the window icon's drawing.
#include "ui/app/artwork.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace pelorin;

// Paints the icon anew with PaintAppIcon at each tested size and holds the results against the
// files found under PELORIN_ICON_DIR. The PNG files and AppIcon()'s pixmap must equal that drawing
// exactly, so both are first converted to the drawing's own pixel format. The SVG goes through a
// different renderer and is compared within a tolerance instead.
class TstIconFiles : public QObject {
    Q_OBJECT
private slots:
    void pngMatchesTheDrawing_data();
    void pngMatchesTheDrawing();
    void svgDrawsTheSameFlag();

private:
    static QImage drawn(int size);
    static QString iconFile(const QString &folder, const QString &suffix);
};

QImage TstIconFiles::drawn(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves the
    // background bare.
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintAppIcon(p, size);
    return image;
}

QString TstIconFiles::iconFile(const QString &folder, const QString &suffix)
{
    // Folder "48x48" and suffix ".png" give 48x48/apps/, then PELORIN_APP_ID and .png, below the
    // icon directory.
    return QDir(QStringLiteral(PELORIN_ICON_DIR))
        .filePath(folder + QStringLiteral("/apps/") + QStringLiteral(PELORIN_APP_ID) + suffix);
}

void TstIconFiles::pngMatchesTheDrawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx", size) << size;
}

void TstIconFiles::pngMatchesTheDrawing()
{
    QFETCH(int, size);
    const QImage file(iconFile(QStringLiteral("%1x%1").arg(size), QStringLiteral(".png")));
    QVERIFY(!file.isNull());
    QCOMPARE(file.size(), QSize(size, size));
    QVERIFY(file.hasAlphaChannel());
    QCOMPARE(file.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn(size));
    // And the window icon holds the same picture at that size.
    QCOMPARE(AppIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn(size));
}

void TstIconFiles::svgDrawsTheSameFlag()
{
    QSvgRenderer svg(iconFile(QStringLiteral("scalable"), QStringLiteral(".svg")));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 256, 256));
    QImage rendered(256, 256, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    {
        // The painter ends with this block, before the pixels are read below.
        QPainter p(&rendered);
        svg.render(&p);
    }
    // Edges may smooth differently; the picture itself must agree nearly everywhere.
    const QImage png = drawn(256);
    int differing = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = rendered.pixel(x, y), b = png.pixel(x, y);
            // The four channel differences are summed: 12 in each makes 48 and still passes, one
            // more counts the pixel as differing.
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b))
                    + qAbs(qAlpha(a) - qAlpha(b))
                > 48)
                ++differing;
        }
    // Integer division makes the limit 655, so at most 654 of the 65536 pixels may differ.
    QVERIFY2(differing < 256 * 256 / 100, qPrintable(QString::number(differing)));
}

QTEST_MAIN(TstIconFiles)
#include "tst_iconfiles.moc"
