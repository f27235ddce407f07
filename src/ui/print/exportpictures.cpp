/*
 * Draws the small pictures an exported HTML page refers to and stores them beside it as JPEG
 * files. The writer goes through the page's own list of names, skips those already on disk, has
 * each missing one drawn on white, encodes it in memory and hands the finished bytes to the disk
 * layer.
 */
#include "ui/print/exportpictures.h"

#include "core/print/htmlexport.h"
#include "core/storage/diskaccess.h"
#include "core/storage/filesetsave.h"
#include "ui/app/artwork.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace pelorin {

namespace {

constexpr int BoxSize = 13;

QImage checkBox(bool ticked)
{
    QImage image(BoxSize, BoxSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    // A rectangle 12 wide drawn with a one-pixel pen covers columns 0 to 12, so the frame just
    // fills the 13-pixel image. It is drawn before antialiasing is switched on, which keeps it
    // sharp.
    p.drawRect(0, 0, BoxSize - 1, BoxSize - 1);
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 6.5), QPointF(5.5, 9), QPointF(10, 3.5)}));
    }
    return image;
}

QImage faceOnWhite(int rating)
{
    QImage image(RatingFaceSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawPixmap(0, 0, RatingFace(rating));
    return image;
}

} // namespace

QImage HtmlPicture(const QString &name)
{
    if (name == QLatin1String(CheckedPicture))
        return checkBox(true);
    if (name == QLatin1String(UncheckedPicture))
        return checkBox(false);
    for (int rating = RatingPoor; rating <= RatingGood; ++rating) {
        if (name == QLatin1String(FacePicture(rating)))
            return faceOnWhite(rating);
    }
    return {};
}

std::optional<QString> WriteMissingHtmlPictures(const QString &folder, DiskAccess *disk)
{
    const QDir dir(folder);
    // The first failure ends the loop; pictures written before it stay, and a later call skips
    // them.
    for (const QString &name : HtmlPictureNames()) {
        const QString path = dir.filePath(name);
        if (QFileInfo::exists(path))
            continue;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!HtmlPicture(name).save(&buffer, "JPG", 95))
            return path + QCoreApplication::translate("ExportPictures", ": the picture could not be encoded as JPEG.");
        if (auto reason = ReplaceFile(disk ? *disk : RealDisk(), path, bytes))
            return path + QStringLiteral(": ") + *reason;
    }
    return std::nullopt;
}

} // namespace pelorin
