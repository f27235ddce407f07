#pragma once

#include <QColor>

QT_BEGIN_NAMESPACE
class QPalette;
QT_END_NAMESPACE

namespace pelorin {

// The colours a chart is drawn in, taken from the palette so that a dark or high-contrast desktop
// gets a readable chart: the background is the palette's Base, texts its Text.
struct ChartColours {
    QColor background;
    QColor text;
    QColor grid;
    QColor data;      // bars and points: at least 3:1 against the background
    QColor highlight; // the bar or point the keys are on, also at least 3:1 against the background
};

ChartColours ChartColoursFor(const QPalette &palette);

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

} // namespace pelorin
