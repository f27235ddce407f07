#pragma once

#include <QWidget>

namespace pelorin {

// Sizes are reckoned in twips, 1440 to the inch, so their arithmetic holds at any DPI.
// At 96 DPI one pixel is 15 twips.
inline double TwipsPerPixelX(const QWidget *w) { return 1440.0 / (w ? w->logicalDpiX() : 96); }
inline double TwipsPerPixelY(const QWidget *w) { return 1440.0 / (w ? w->logicalDpiY() : 96); }
inline int TwipsToPixelsX(const QWidget *w, double twips) { return qRound(twips / TwipsPerPixelX(w)); }
inline int TwipsToPixelsY(const QWidget *w, double twips) { return qRound(twips / TwipsPerPixelY(w)); }

} // namespace pelorin
