#include "ui/statistics/chartcolours.h"

#include <QPalette>

#include <cmath>
#include <initializer_list>

namespace pelorin {

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// The first colour with at least 3:1 against every one of `against`, else the text colour.
QColor firstReadable(std::initializer_list<QColor> candidates, std::initializer_list<QColor> against,
                     const QColor &text)
{
    for (const QColor &c : candidates) {
        bool readable = true;
        for (const QColor &a : against)
            readable = readable && ContrastRatio(c, a) >= 3.0;
        if (readable)
            return c;
    }
    return text;
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ChartColours ChartColoursFor(const QPalette &palette)
{
    ChartColours c;
    c.background = palette.color(QPalette::Active, QPalette::Base);
    c.text = palette.color(QPalette::Active, QPalette::Text);
    const bool dark = luminance(c.background) < 0.2;
    c.grid = palette.color(QPalette::Active, QPalette::Mid);
    // Blues first (the usual chart colour), a darker or lighter one as the background asks.
    c.data = dark ? firstReadable({QColor(0x6c, 0xb4, 0xff), QColor(0x9c, 0xcc, 0xff), QColor(0xff, 0xff, 0x00)},
                                  {c.background}, c.text)
                  : firstReadable({QColor(0x1f, 0x5f, 0xa8), QColor(0x00, 0x3a, 0x80), QColor(0x00, 0x00, 0x00)},
                                  {c.background}, c.text);
    c.highlight = dark ? firstReadable({QColor(0xff, 0xa0, 0x40), QColor(0xff, 0xff, 0x00), QColor(0xff, 0xff, 0xff)},
                                       {c.background}, c.text)
                       : firstReadable({QColor(0xc0, 0x40, 0x00), QColor(0x9a, 0x00, 0x00), QColor(0x00, 0x00, 0x00)},
                                       {c.background}, c.text);
    return c;
}

} // namespace pelorin
