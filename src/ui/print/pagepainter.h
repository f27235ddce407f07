#pragma once

#include "core/print/pageddocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRectF>

class QPainter;

namespace pelorin {

// The font a page text is set in, sized in twips (a pixel size of points × 20), so a painter
// scaled to twips draws it at its true size on any device.
QFont PageFont(const TextStyle &style);

// Measures with the fonts PaintPage draws with, so the layout and the painting agree.
class FontTextMeasure final : public TextMeasure {
public:
    double textWidth(const QString &text, const TextStyle &style) const override;
    int lineHeight(const TextStyle &style) const override;

private:
    struct Style {
        QFontMetricsF metrics;
        // Widths of the short texts measured so far: a document repeats its labels, blanks and
        // words over and over, and shaping a text costs far more than looking it up.
        QHash<QString, double> widths;
    };
    // A document uses few styles; making the font and its metrics anew for each text is slow.
    Style &style(const TextStyle &style) const;
    mutable QHash<quint64, Style> m_styles;
};

// The pictures of a document by their DrawPicture key.
using PagePictures = QHash<int, QImage>;

// Paints one page into `target` (device coordinates), scaled to fit and keeping the page's shape:
// white paper, then the tables, paragraphs and pictures. The one paint path of the preview, the
// printer, PDF files and test images.
void PaintPage(QPainter &painter, const Page &page, const QRectF &target, const PagePictures &pictures);

// The part of `area` that a page fills when scaled to fit it, centred.
QRectF FitPage(const QRectF &area);

} // namespace pelorin
