#include "ui/statistics/chartexport.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace pelorin {

PictureFormat PictureFormatFor(const QString &path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
}

QByteArray ChartPicture(QChart &chart, QSize size, PictureFormat format)
{
    if (size.isEmpty())
        return {};
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.resize(size);
    // The chart lays itself out on a posted request; a picture must not wait for the event loop.
    if (chart.layout())
        chart.layout()->activate();
    const QRectF area(QPointF(0, 0), QSizeF(size));
    scene.setSceneRect(area);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(area);
        // At 96 dots per inch, what browsers and drawing programs take a CSS pixel to be, the
        // picture opens at the pixel size chosen.
        svg.setResolution(96);
        svg.setTitle(chart.title());
        QPainter painter(&svg);
        scene.render(&painter, area, area);
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, area, area);
        }
        if (!image.save(&buffer, "PNG"))
            bytes.clear();
    }
    scene.removeItem(&chart);
    return bytes;
}

} // namespace pelorin
