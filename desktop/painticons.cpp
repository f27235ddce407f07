// Paints the program's icon into the desktop icon theme's layout, at build time:
//   pelorin-painticons OUTDIR APPID  ->  OUTDIR/<N>x<N>/apps/APPID.png and OUTDIR/scalable/apps/APPID.svg
// It draws with the same code as the window icon, so the launcher and the window always match.
#include "ui/app/artwork.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

using namespace pelorin;

namespace {
constexpr int ThemeSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int SvgSize = 256;
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR APPID\n", argv[0]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString appId = QString::fromLocal8Bit(argv[2]);

    for (int size : ThemeSizes) {
        // Both markers take the same number, so 48 gives 48x48/apps.
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels; without this fill, whatever PaintAppIcon leaves
        // unpainted would show garbage.
        image.fill(Qt::transparent);
        {
            // The inner block destroys the painter, which ends painting before the image is saved.
            QPainter p(&image);
            PaintAppIcon(p, size);
        }
        const QString file = out.filePath(folder + u'/' + appId + QStringLiteral(".png"));
        // mkpath also succeeds when the folder already exists, and must run first because save
        // creates no folders.
        if (!QDir().mkpath(out.filePath(folder)) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    const QString folder = QStringLiteral("scalable/apps");
    const QString file = out.filePath(folder + u'/' + appId + QStringLiteral(".svg"));
    if (!QDir().mkpath(out.filePath(folder))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(folder)));
        return 1;
    }
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(SvgSize, SvgSize));
    svg.setViewBox(QRect(0, 0, SvgSize, SvgSize));
    svg.setTitle(QStringLiteral("Pelorin"));
    svg.setDescription(QStringLiteral("The diver-down flag"));
    {
        QPainter p;
        // Beginning on the generator opens the file, so an unwritable path shows up here. The
        // painter dies at the end of this block, before svg does, and only then is the SVG written
        // out in full.
        if (!p.begin(&svg)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        PaintAppIcon(p, SvgSize);
    }
    // The size on disk decides the status: a missing or empty file gives 1.
    return QFileInfo(file).size() > 0 ? 0 : 1;
}
