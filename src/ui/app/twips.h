#pragma once

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>

namespace pelorin {

// The windows' twips were chosen for the toolkit's default font of 9 points. A larger application
// font (a large-print desktop) widens every window by the ratio of the heights, so captions and
// boxes keep their room; the default font, or a smaller one, keeps the sizes as they are.
inline constexpr qreal DesignFontPointSize = 9;

inline double FontScale()
{
    const QFont font = QApplication::font();
    QFont design = font;
    design.setPointSizeF(DesignFontPointSize);
    return std::max(1.0, QFontMetricsF(font).height() / QFontMetricsF(design).height());
}

// Sizes are reckoned in twips, 1440 to the inch, so their arithmetic holds at any DPI.
// At 96 DPI and the default font one pixel is 15 twips.
inline double TwipsPerPixelX(const QWidget *w) { return 1440.0 / ((w ? w->logicalDpiX() : 96) * FontScale()); }
inline double TwipsPerPixelY(const QWidget *w) { return 1440.0 / ((w ? w->logicalDpiY() : 96) * FontScale()); }
inline int TwipsToPixelsX(const QWidget *w, double twips) { return qRound(twips / TwipsPerPixelX(w)); }
inline int TwipsToPixelsY(const QWidget *w, double twips) { return qRound(twips / TwipsPerPixelY(w)); }

} // namespace pelorin
