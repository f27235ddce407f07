#include "ui/app/artwork.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace pelorin;

class TstArtwork : public QObject {
    Q_OBJECT
private slots:
    void fontsAreInstalled();
    void sizes_data();
    void sizes();
    void facesDiffer();
    void outOfRangeRatingsClamp();
    void iconHasSmallAndLargeSizes();
    void picturesAtTwiceTheScale_data();
    void picturesAtTwiceTheScale();
    void splashShowsItsTitle();

private:
    static QImage rendered(const QString &text);
    static int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb));
};

int TstArtwork::countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

QImage TstArtwork::rendered(const QString &text)
{
    QImage image(160, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font;
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

void TstArtwork::fontsAreInstalled()
{
    // Without a font Qt draws text as nothing (or as empty boxes) and every other test still
    // passes. Fontconfig lists its generic aliases even then, so look for a real family.
    QStringList families = QFontDatabase::families();
    families.removeAll(QStringLiteral("Sans Serif"));
    families.removeAll(QStringLiteral("Serif"));
    families.removeAll(QStringLiteral("Monospace"));
    QVERIFY2(!families.isEmpty(), "no fonts installed: install fonts-dejavu-core");
    QVERIFY(!QFontInfo(QFont()).family().isEmpty());

    // Real glyphs: ink, and different letters look different (missing-glyph boxes all look alike).
    const QImage word = rendered(QStringLiteral("Pelorin"));
    QVERIFY(countPixels(word, word.rect(), [](QRgb c) { return qGray(c) < 128; }) > 50);
    QVERIFY(word != rendered(QStringLiteral("ooooooo")));
}

void TstArtwork::sizes_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("frowning face") << RatingFace(0) << QSize(16, 16);
    QTest::newRow("straight face") << RatingFace(1) << QSize(16, 16);
    QTest::newRow("smiling face") << RatingFace(2) << QSize(16, 16);
    QTest::newRow("splash") << SplashPicture() << QSize(320, 200);
    QTest::newRow("about logo") << AboutLogo() << QSize(200, 89);
}

void TstArtwork::sizes()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), 1.0);
}

void TstArtwork::facesDiffer()
{
    const QImage frown = RatingFace(0).toImage();
    const QImage straight = RatingFace(1).toImage();
    const QImage smile = RatingFace(2).toImage();
    QVERIFY(frown != straight);
    QVERIFY(straight != smile);
    QVERIFY(frown != smile);
    // A face, not a square: the corners stay clear and the middle is yellow.
    for (const QImage &face : {frown, straight, smile}) {
        QCOMPARE(qAlpha(face.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(face.pixel(15, 15)), 0);
        const QRgb middle = face.pixel(8, 3);
        QVERIFY(qRed(middle) > 200 && qGreen(middle) > 150 && qBlue(middle) < 120);
    }
}

void TstArtwork::outOfRangeRatingsClamp()
{
    // A damaged log can hold any rating; the picture falls back to the nearest face.
    QCOMPARE(RatingFace(-3).toImage(), RatingFace(0).toImage());
    QCOMPARE(RatingFace(7).toImage(), RatingFace(2).toImage());
}

void TstArtwork::iconHasSmallAndLargeSizes()
{
    const QIcon icon = AppIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(256, 256)));
    // Drawn for 16 pixels, not scaled down: the flag's red and white are both there.
    const QImage small = icon.pixmap(16, 16).toImage();
    QVERIFY(countPixels(small, small.rect(), [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qAlpha(c) == 255; })
            > 40);
    QVERIFY(countPixels(small, small.rect(), [](QRgb c) { return qGray(c) > 230 && qAlpha(c) == 255; }) > 8);
}

void TstArtwork::splashShowsItsTitle()
{
    const QImage splash = SplashPicture().toImage();
    QVERIFY(!splash.hasAlphaChannel());
    // The white title stands over a blue sea: the band where it sits holds plenty of white.
    const int white = countPixels(splash, QRect(40, 50, 240, 55), [](QRgb c) { return qGray(c) > 240; });
    QVERIFY2(white > 1000, qPrintable(QStringLiteral("%1 white pixels in the title band").arg(white)));
}

void TstArtwork::picturesAtTwiceTheScale_data()
{
    QTest::addColumn<QPixmap>("sharp");
    QTest::addColumn<QPixmap>("plain");
    QTest::newRow("smiling face") << RatingFace(2, 2.0) << RatingFace(2);
    QTest::newRow("splash") << SplashPicture(2.0) << SplashPicture();
    QTest::newRow("about logo") << AboutLogo(2.0) << AboutLogo();
}

void TstArtwork::picturesAtTwiceTheScale()
{
    QFETCH(QPixmap, sharp);
    QFETCH(QPixmap, plain);
    // Same place in a window, twice the pixels...
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), plain.deviceIndependentSize());
    QCOMPARE(sharp.size(), plain.size() * 2);
    // ...drawn afresh, not the small picture blown up.
    const QImage blownUp = plain.toImage().scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage drawn = sharp.toImage().convertToFormat(blownUp.format());
    drawn.setDevicePixelRatio(1.0);
    QVERIFY(drawn != blownUp);
}

QTEST_MAIN(TstArtwork)
#include "tst_artwork.moc"
