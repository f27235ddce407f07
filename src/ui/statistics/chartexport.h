#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace pelorin {

enum class PictureFormat { Png, Svg };

// SVG for a name ending in ".svg" (any case), PNG otherwise.
PictureFormat PictureFormatFor(const QString &path);

// The chart drawn at `size` pixels, as the bytes of a PNG or SVG file; empty when it cannot be
// drawn. The chart is laid out anew for the size and must not be shown in a view meanwhile.
QByteArray ChartPicture(QChart &chart, QSize size, PictureFormat format);

} // namespace pelorin
