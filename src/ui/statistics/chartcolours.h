#pragma once

#include <QColor>

QT_BEGIN_NAMESPACE
class QPalette;
QT_END_NAMESPACE

namespace pelorin {

// The colours a chart is drawn in, from the program's one colour table (ui/app/windowcolours.h),
// so that a dark or high-contrast desktop gets a readable chart.
struct ChartColours {
    QColor background;
    QColor text;
    QColor grid;
    QColor data;      // bars and points: at least 3:1 against the background
    QColor highlight; // the bar or point the keys are on, also at least 3:1 against the background
};

ChartColours ChartColoursFor(const QPalette &palette);

} // namespace pelorin
