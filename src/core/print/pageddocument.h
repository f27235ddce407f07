#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelorin {

// Lengths on the page are twips (1440 to the inch), measured from the page's top left corner.

struct TextStyle {
    int PointSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    quint32 ColorRGB = 0x000000; // 0xRRGGBB

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

enum class CellAlign { Left, Centre };

// One thing on a page. Cells and paragraphs keep their text as given and as laid out in lines.
struct PageItem {
    enum Kind { Cell, Paragraph, Picture, Frame };
    Kind kind = Cell;
    QRect rect;
    QString text;       // Cell, Paragraph: the text as given (on a continued cell, the part on this page)
    QStringList lines;  // Cell, Paragraph: the lines as laid out, one per line height
    int lineHeight = 0; // Cell, Paragraph
    TextStyle style;
    CellAlign align = CellAlign::Left;
    int border = 0;   // Cell, Frame: the table's border style
    int row = 0;      // Cell: counted from 1, the first row after the formats being row 1
    int column = 0;   // Cell: counted from 1
    int picture = -1; // Picture: the key given to DrawPicture

    friend bool operator==(const PageItem &, const PageItem &) = default;
};

struct Page {
    QList<PageItem> items;

    friend bool operator==(const Page &, const Page &) = default;
};

// How wide a text is and how high its lines are, in twips. The windows measure with the fonts
// they paint with; the default estimates, so the core lays out without a font at hand.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double textWidth(const QString &text, const TextStyle &style) const;
    virtual int lineHeight(const TextStyle &style) const;
};

// A column of a table: its alignment and width.
struct TableColumn {
    CellAlign align = CellAlign::Left;
    int width = 0;
};

struct Table {
    QList<TableColumn> columns;
    QList<QStringList> rows; // a row with fewer cells than columns leaves the others empty
};

// Reads a table text: the column formats ("<" left or "^" centred, an optional "+", the width),
// separated by "|" and ended by ";", then the rows, each ended by ";" with cells separated by "|".
Table ParseTableText(const QString &tableText);

// The document a print-preview engine builds: tables, paragraphs and pictures laid out into
// pages at a cursor, once, so the preview, the printer and tests all see the same pages.
class PagedDocument {
public:
    static constexpr int PageWidth = 12240;  // US Letter, 8.5 inches: the tables are 10,750 twips wide
    static constexpr int PageHeight = 15840; // 11 inches
    static constexpr int Margin = 720;
    static constexpr int CellPaddingX = 60;
    static constexpr int CellPaddingY = 20;

    explicit PagedDocument(const TextMeasure *measure = nullptr);

    void BeginDocument();
    void DocumentTitle(const QString &title) { m_title = title; }
    QString documentTitle() const { return m_title; }
    void BreakPage();
    void EndDocument() { m_complete = true; }
    bool isComplete() const { return m_complete; }

    // Lays the table out at the cursor, a row that does not fit going on to the next page (a row
    // higher than a page goes on line by line); the cursor ends below it at the same x.
    void DrawTable(const QString &tableText);
    // The same for a table given as cells, so "|" and ";" in a text are printed as they stand.
    void DrawTable(const Table &table);
    void TableBorderStyle(int style) { m_border = style; }
    // Breaks the page first when the table would not fit on the rest of this page but would on a
    // page of its own, so that DrawTable then lays it out whole (CellFormatting is raised for it).
    void KeepTableOnPage(const Table &table);

    int CursorX() const { return m_cursorX; }
    int CursorY() const { return m_cursorY; }
    void setCursorX(int x) { m_cursorX = x; }
    void setCursorY(int y) { m_cursorY = y; }

    void setPictureLeft(int v) { m_picture.setLeft(v); }
    void setPictureTop(int v) { m_picture.setTop(v); }
    void setPictureRight(int v) { m_picture.setRight(v - 1); }
    void setPictureBottom(int v) { m_picture.setBottom(v - 1); }
    // Puts the picture with this key into the picture rectangle on the current page.
    void DrawPicture(int key);

    void TextPointSize(int size) { m_style.PointSize = size; }
    void TextBold(bool on) { m_style.Bold = on; }
    void TextItalic(bool on) { m_style.Italic = on; }
    void TextUnderline(bool on) { m_style.Underline = on; }
    void TextColorRGB(quint32 rgb) { m_style.ColorRGB = rgb; }
    TextStyle textStyle() const { return m_style; }

    void WriteParagraph(const QString &text);

    // Raised before each table cell is laid out; text settings made in it apply to that cell.
    std::function<void(int row, int column)> CellFormatting;

    // The pages held: all of them, unless finished pages were taken (below).
    const QList<Page> &pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }

    // What the layout of whatever follows depends on, so that a document can be laid out again
    // from any point it was at.
    struct Position {
        int cursorX = Margin;
        int cursorY = Margin;
        int border = 0;
        QRect picture;
        TextStyle style;
    };
    Position position() const { return {m_cursorX, m_cursorY, m_border, m_picture, m_style}; }
    // Goes on from `position` on page `page` (from 1), which starts empty; nothing else is held.
    void ResumeAt(int page, const Position &position);
    // The number (from 1) of the page being laid out: the last one held.
    int currentPage() const { return m_firstPage + pageCount() - 1; }
    // Hands over the pages before the current one, or all pages of an ended document, so that a
    // long document need not be held whole; the first page handed over is `*first`.
    QList<Page> TakeFinishedPages(int *first);

    // The lines of a text in a given width: carriage returns and line feeds break lines, and a
    // line too wide goes on at a blank, or mid-word when a word alone is too wide.
    QStringList wrapText(const QString &text, const TextStyle &style, int width) const;

private:
    struct LaidOutCell {
        QStringList lines;
        TextStyle style;
        int lineHeight = 0;
    };
    // The cells of row r (from 0) in their lines, raising CellFormatting for each.
    QList<LaidOutCell> layOutRow(const Table &table, int r);
    static int rowHeight(const QList<LaidOutCell> &cells);

    int pageBottom() const { return PageHeight - Margin; }
    bool atPageTop() const { return m_cursorY <= Margin; }

    const TextMeasure *m_measure;
    TextMeasure m_defaultMeasure;
    QString m_title;
    QList<Page> m_pages;
    int m_firstPage = 1; // the number of m_pages.first()
    bool m_complete = false;
    int m_cursorX = Margin;
    int m_cursorY = Margin;
    int m_border = 0;
    QRect m_picture;
    TextStyle m_style;
};

} // namespace pelorin
