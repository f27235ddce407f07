#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace pelorin {

// Every colour the windows and charts use, in one table. Under a light palette (dark text on light
// boxes) the program keeps its classic colours: white boxes, a blue About title. Under any other
// palette (dark, high contrast) the desktop's roles take their place, so nothing is white on white.
struct WindowColours {
    QColor box;        // value boxes, running figures, comments: white, else Base
    QColor boxText;    // black, else Text
    QColor title;      // the About box's title and version: blue, else Link
    QColor marked;     // a value box while the pointer is on a profile point: always yellow
    QColor markedText; // always black, readable on yellow
    QColor sheet;      // drawings and paper that stay white under every palette
    QColor sheetInk;   // what is drawn on a sheet
    QColor sheetFrame; // the frame that keeps a white sheet visible on a light or dark window
    QColor rule;       // the thin line under the menus
    QColor heading;    // help headings, else Link
    QColor tableHead;  // help table headers' background
    QColor tableHeadText;
    QColor note; // the help's tip boxes
    QColor noteText;
    // Charts
    QColor chartBackground;
    QColor chartText;
    QColor chartGrid;
    QColor chartSeries; // bars, points and curves
    QColor chartSecond; // a second series beside the first
};

// True when the palette's boxes are light and their text dark, as in the default desktop palette.
bool IsLightPalette(const QPalette &palette);

WindowColours ColoursFor(const QPalette &palette);

// The colours for a widget, from the palette it inherits.
WindowColours ColoursFor(const QWidget *widget);

// Gives a label or box the box colours (background and text) and makes it fill its background.
void PaintAsBox(QWidget *widget, const WindowColours &colours);
void PaintAsBox(QWidget *widget);

// The high-contrast palette the program is checked under: black Window and Base, white text,
// yellow Highlight with black HighlightedText.
QPalette HighContrastPalette();

// A dark palette built the way desktop colour schemes build theirs.
QPalette DarkPalette();

// WCAG's contrast ratio between two colours, 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// The edge of a box, check box or option button, readable on the palette's Window: `styleEdge`
// (the style's own) where it reaches 4.5:1, else moved towards WindowText just far enough. Thin
// edges are smoothed on screen, so they aim as high as text to keep WCAG's 3:1 for controls.
QColor ReadableEdge(const QColor &styleEdge, const QPalette &palette);

} // namespace pelorin
