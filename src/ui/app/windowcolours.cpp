/*
 * Works out the colours the windows paint with from the desktop's palette, and offers two ready
 * palettes, high contrast and dark. IsLightPalette makes the main choice: a light palette gets
 * mostly fixed colours, while another one supplies its own, with accents and some texts replaced
 * where they read badly. Luminance and contrast ratio, as WCAG defines them, are the measure
 * behind these choices and behind ReadableEdge. PaintAsBox then puts the box colours on a single
 * widget.
 */
#include "ui/app/windowcolours.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

namespace pelorin {

namespace {

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. The dark end is a straight line:
// 10 gives 0.0392 and is divided, 11 gives 0.0431 and takes the power.
double channel(double c)
{
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Of two candidates, the one that reads better on the background.
QColor readable(const QColor &wanted, const QColor &fallback, const QColor &background)
{
    // Exactly 4.5 passes. The fallback is returned without being measured, so pass a text colour
    // there.
    return ContrastRatio(wanted, background) >= 4.5 ? wanted : fallback;
}

// a moved towards b by t (0 to 1).
QColor mixed(const QColor &a, const QColor &b, float t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Changes the Disabled group only. Call it after the roles are set: setColor() without a group
// writes all groups and would wipe out the grey.
void greyWhenDisabled(QPalette &p, const QColor &grey)
{
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
}

} // namespace

// The order of the two colours does not matter. Equal colours give 1, black and white give 1.05 /
// 0.05 = 21.
double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Moves the style's edge towards the window's text colour in steps of 5% and returns the first
// shade that reaches 4.5 against the window. An edge that is readable already comes back unchanged
// at step 0, which callers can test for. A black edge on a black window with white text reaches
// about 4.4 at step 9 and passes at step 10, as a middle grey.
QColor ReadableEdge(const QColor &styleEdge, const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    constexpr int steps = 20;
    for (int step = 0; step <= steps; ++step) {
        const QColor edge = step == 0 ? styleEdge : mixed(styleEdge, text, float(step) / steps);
        if (ContrastRatio(edge, window) >= 4.5)
            return edge;
    }
    // Even the text colour falls short of 4.5 here; it is the furthest the edge can go.
    return text;
}

bool IsLightPalette(const QPalette &palette)
{
    // The Active group is read whatever group is current, so a window does not change between
    // light and dark as it loses the focus. All three tests must hold: black text on a base of
    // grey 180 fails the last one, and its boxes then keep that grey instead of turning white.
    const QPalette::ColorGroup g = QPalette::Active;
    return luminance(palette.color(g, QPalette::Base)) > luminance(palette.color(g, QPalette::Text))
           && luminance(palette.color(g, QPalette::Window)) > luminance(palette.color(g, QPalette::WindowText))
           && palette.color(g, QPalette::Base).lightness() >= 200;
}

WindowColours ColoursFor(const QPalette &palette)
{
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor window = palette.color(QPalette::Window);
    const QColor windowText = palette.color(QPalette::WindowText);
    const bool light = IsLightPalette(palette);

    WindowColours c;
    c.box = light ? white : base;
    c.boxText = light ? black : text;
    c.title = light ? QColor(0, 0, 255) : readable(palette.color(QPalette::Link), windowText, window);
    // Marked and sheet colours are fixed pairs under any palette: black on yellow or white, never
    // mixed with a palette's text colour.
    c.marked = QColor(255, 255, 0);
    c.markedText = black;
    c.sheet = white;
    c.sheetInk = black;
    // A white sheet on a light window needs a dark frame; on a dark one the window itself shows the edge,
    // but a light frame keeps it crisp.
    c.sheetFrame = light ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
    c.rule = light ? QColor(224, 224, 224) : palette.color(QPalette::Mid);
    // Measured against the base, whereas the title is measured against the window.
    c.heading = light ? QColor(10, 77, 140) : readable(palette.color(QPalette::Link), text, base);
    c.tableHead = light ? QColor(219, 233, 245) : palette.color(QPalette::AlternateBase);
    // Reads c.tableHead, so that has to be set first; noteText depends on c.note in the same way.
    c.tableHeadText = light ? black : readable(text, windowText, c.tableHead);
    c.note = light ? QColor(255, 247, 214) : palette.color(QPalette::AlternateBase);
    c.noteText = light ? black : readable(text, windowText, c.note);
    c.chartBackground = light ? white : base;
    c.chartText = light ? black : text;
    c.chartGrid = light ? QColor(200, 200, 200) : palette.color(QPalette::Mid);
    // With DarkPalette the highlight reaches only about 4.0 on the base, so the series takes the
    // text colour.
    c.chartSeries = light ? QColor(32, 74, 135) : readable(palette.color(QPalette::Highlight), text, base);
    c.chartSecond = light ? QColor(204, 102, 0) : readable(QColor(255, 170, 60), text, base);
    return c;
}

WindowColours ColoursFor(const QWidget *widget)
{
    // Without a widget the application's palette decides.
    return ColoursFor(widget ? widget->palette() : QApplication::palette());
}

void PaintAsBox(QWidget *widget, const WindowColours &colours)
{
    // Works on a copy of the palette and leaves its Disabled group alone, so a disabled widget
    // keeps its greyed look. Window and Base both get the box colour, as widgets differ in which
    // of the two they fill with.
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, QPalette::Window, colours.box);
    p.setColor(QPalette::Inactive, QPalette::Window, colours.box);
    p.setColor(QPalette::Active, QPalette::WindowText, colours.boxText);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colours.boxText);
    p.setColor(QPalette::Active, QPalette::Base, colours.box);
    p.setColor(QPalette::Inactive, QPalette::Base, colours.box);
    p.setColor(QPalette::Active, QPalette::Text, colours.boxText);
    p.setColor(QPalette::Inactive, QPalette::Text, colours.boxText);
    widget->setPalette(p);
    // Without this a plain child widget leaves its background unpainted and the parent shows
    // through.
    widget->setAutoFillBackground(true);
}

void PaintAsBox(QWidget *widget) { PaintAsBox(widget, ColoursFor(widget)); }

QPalette HighContrastPalette()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor yellow(255, 255, 0);
    // The order is window text, button, light, dark, mid, text, bright text, base, window. The
    // base is white here, like the text, so the next line, which makes it black, must stay.
    QPalette p(white, black, white, QColor(128, 128, 128), QColor(96, 96, 96), white, white, white, black);
    p.setColor(QPalette::Base, black);
    p.setColor(QPalette::AlternateBase, QColor(24, 24, 24));
    p.setColor(QPalette::Button, black);
    p.setColor(QPalette::ButtonText, white);
    p.setColor(QPalette::Highlight, yellow);
    p.setColor(QPalette::HighlightedText, black);
    p.setColor(QPalette::Link, yellow);
    p.setColor(QPalette::LinkVisited, QColor(255, 200, 0));
    p.setColor(QPalette::ToolTipBase, black);
    p.setColor(QPalette::ToolTipText, white);
    p.setColor(QPalette::PlaceholderText, QColor(200, 200, 200));
    // Comes after ButtonText was set for all groups, or the grey would be lost.
    greyWhenDisabled(p, QColor(150, 150, 150));
    return p;
}

QPalette DarkPalette()
{
    // The roles of a typical dark desktop scheme: grey windows, darker boxes, light text.
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    // Same order of arguments as in HighContrastPalette, but base and window are already final
    // here.
    QPalette p(text, window, QColor(80, 80, 80), QColor(20, 20, 20), QColor(45, 45, 45), text, QColor(255, 255, 255),
               base, window);
    p.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    p.setColor(QPalette::Link, QColor(90, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(200, 140, 255));
    p.setColor(QPalette::ToolTipBase, QColor(70, 70, 70));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    greyWhenDisabled(p, QColor(127, 127, 127));
    return p;
}

} // namespace pelorin
