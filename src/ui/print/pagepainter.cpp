/*
 * Draws a laid-out page onto any painter, and measures text with the same fonts for the layout.
 * Everything is in twips: the painter is scaled so that one unit is one twip of the page, and font
 * sizes and line widths are given in that unit. Screen and paper therefore show the same lines at
 * different scales, provided that measuring and painting both take their font from PageFont.
 */
#include "ui/print/pagepainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelorin {

namespace {

constexpr qreal ThinLine = 10;  // twips
constexpr qreal ThickLine = 30; // the frame of border style 9

void paintLines(QPainter &painter, const PageItem &item)
{
    const QFont font = PageFont(item.style);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(QRgb(0xff000000 | item.style.ColorRGB)));
    const bool cell = item.kind == PageItem::Cell;
    const qreal padX = cell ? PagedDocument::CellPaddingX : 0;
    // drawText places the baseline, not the top, hence the added ascent. Centred lines are centred
    // on the full cell width, without the padding.
    qreal y = item.rect.top() + (cell ? PagedDocument::CellPaddingY : 0) + metrics.ascent();
    for (const QString &line : item.lines) {
        qreal x = item.rect.left() + padX;
        if (item.align == CellAlign::Centre)
            x = item.rect.left() + (item.rect.width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(QPointF(x, y), line);
        y += item.lineHeight;
    }
}

// Built from width and height because QRect::right() is one less than left plus width, which would
// draw the box one twip short.
QRectF outline(const QRect &r) { return QRectF(r.left(), r.top(), r.width(), r.height()); }

} // namespace

QFont PageFont(const TextStyle &style)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A point is 20 twips, so 10-point text is 200 units high. The bound of 1 is there because Qt
    // rejects a pixel size of zero or less.
    font.setPixelSize(std::max(1, style.PointSize * 20));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    // Metrics at this size must not depend on the screen's hinting, or preview and paper differ.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

FontTextMeasure::Style &FontTextMeasure::style(const TextStyle &style) const
{
    // The colour does not change the metrics.
    const quint64 key = quint64(quint32(style.PointSize)) << 3 | quint64(style.Bold) << 2 | quint64(style.Italic) << 1
                        | quint64(style.Underline);
    auto it = m_styles.find(key);
    if (it == m_styles.end())
        it = m_styles.insert(key, Style{QFontMetricsF(PageFont(style)), {}});
    return *it;
}

double FontTextMeasure::textWidth(const QString &text, const TextStyle &textStyle) const
{
    constexpr qsizetype ShortText = 48;
    constexpr qsizetype MostWidths = 50000;
    Style &s = style(textStyle);
    // Long texts are measured afresh and not stored. Short ones are cached per style, and a full
    // cache is emptied whole, which costs time but changes no width.
    if (text.size() > ShortText)
        return s.metrics.horizontalAdvance(text);
    if (const auto it = s.widths.constFind(text); it != s.widths.cend())
        return *it;
    if (s.widths.size() >= MostWidths)
        s.widths.clear();
    const double width = s.metrics.horizontalAdvance(text);
    s.widths.insert(text, width);
    return width;
}

int FontTextMeasure::lineHeight(const TextStyle &textStyle) const
{
    return int(std::ceil(style(textStyle).metrics.height()));
}

QRectF FitPage(const QRectF &area)
{
    // The smaller ratio keeps the whole page inside the area in its own proportions; the spare
    // room is split evenly on both sides.
    const qreal scale = std::min(area.width() / PagedDocument::PageWidth, area.height() / PagedDocument::PageHeight);
    const QSizeF size(PagedDocument::PageWidth * scale, PagedDocument::PageHeight * scale);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void PaintPage(QPainter &painter, const Page &page, const QRectF &target, const PagePictures &pictures)
{
    const QRectF paper = FitPage(target);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(paper, Qt::white);
    painter.translate(paper.topLeft());
    painter.scale(paper.width() / PagedDocument::PageWidth, paper.height() / PagedDocument::PageHeight);

    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Cell:
            if (item.border != 0) {
                painter.setPen(QPen(Qt::black, ThinLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(outline(item.rect));
            }
            paintLines(painter, item);
            break;
        case PageItem::Paragraph:
            paintLines(painter, item);
            break;
        case PageItem::Picture: {
            // An unknown picture name yields a null image, and its place stays blank.
            const QImage image = pictures.value(item.picture);
            if (!image.isNull())
                painter.drawImage(outline(item.rect), image);
            break;
        }
        case PageItem::Frame:
            painter.setPen(QPen(Qt::black, ThickLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(outline(item.rect));
            break;
        }
    }
    painter.restore();
}

} // namespace pelorin
