/*
 * Copies five window colours by position, so their order must match ChartColours' fields.
 */
#include "ui/statistics/chartcolours.h"

#include "ui/app/windowcolours.h"

namespace pelorin {

ChartColours ChartColoursFor(const QPalette &palette)
{
    const WindowColours c = ColoursFor(palette);
    return {c.chartBackground, c.chartText, c.chartGrid, c.chartSeries, c.chartSecond};
}

} // namespace pelorin
