/*
 * Lays out paragraphs, tables and pictures as items on pages, without painting them. A cursor
 * marks where the next text or table goes; each drawing method adds its items to the last page,
 * and text and tables move the cursor down and break the page when room runs out. Widths and line
 * heights come from a TextMeasure, so the same input breaks differently under another measure.
 * Finished pages can be taken out while the layout goes on, and ResumeAt() starts again from a
 * stored position.
 */
#include "core/print/pageddocument.h"

#include "core/logbook/numbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace pelorin {

// Lengths are twentieths of a point: 10 characters at 10 points give 10 * 10 * 20 * 0.55 = 1100.
double TextMeasure::textWidth(const QString &text, const TextStyle &style) const
{
    // About the average advance of a sans-serif face: 0.55 em.
    return double(text.size()) * style.PointSize * 20 * 0.55;
}

// At 10 points this gives 230.
int TextMeasure::lineHeight(const TextStyle &style) const
{
    // About the ascent plus descent of a sans-serif face.
    return qRound(style.PointSize * 20 * 1.15);
}

// The first part holds the column formats, each later part a row: "1500|^3000;a|b;c|d;" gives two
// columns, the second centred, and two rows. The separators cannot be escaped, so cell text that
// may hold ";" or "|" has to go through a Table built directly.
Table ParseTableText(const QString &tableText)
{
    Table table;
    QStringList parts = tableText.split(QLatin1Char(';'));
    // A closing ";" ends the last row and does not start another. Just one empty part is dropped,
    // so "...;;" still ends with an empty row.
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    if (parts.isEmpty())
        return table;
    for (const QString &format : parts.takeFirst().split(QLatin1Char('|'))) {
        TableColumn column;
        QStringView rest(format);
        if (rest.startsWith(QLatin1Char('^'))) {
            column.align = CellAlign::Centre;
            rest = rest.mid(1);
        } else if (rest.startsWith(QLatin1Char('<'))) {
            rest = rest.mid(1);
        }
        // A "+" after the alignment mark is accepted and has no effect here.
        if (rest.startsWith(QLatin1Char('+')))
            rest = rest.mid(1);
        column.width = std::max(0, int(LeadingNumber(rest)));
        table.columns.append(column);
    }
    for (const QString &row : parts)
        table.rows.append(row.split(QLatin1Char('|')));
    return table;
}

// A measure passed in is kept by pointer and must outlive the document; null selects the
// document's own default.
PagedDocument::PagedDocument(const TextMeasure *measure) : m_measure(measure ? measure : &m_defaultMeasure)
{
    BeginDocument();
}

void PagedDocument::BeginDocument()
{
    m_title.clear();
    // There is always at least one page, because the drawing methods write to m_pages.last()
    // without a test.
    m_pages = {Page{}};
    m_firstPage = 1;
    m_complete = false;
    m_cursorX = Margin;
    m_cursorY = Margin;
    m_border = 0;
    m_picture = QRect();
    m_style = TextStyle{};
}

// Goes on as page `page` with the cursor, border, picture and style of `position`. Pages held so
// far are dropped, and the title stays, unlike in BeginDocument().
void PagedDocument::ResumeAt(int page, const Position &position)
{
    m_pages = {Page{}};
    m_firstPage = std::max(1, page);
    m_complete = false;
    m_cursorX = position.cursorX;
    m_cursorY = position.cursorY;
    m_border = position.border;
    m_picture = position.picture;
    m_style = position.style;
}

QList<Page> PagedDocument::TakeFinishedPages(int *first)
{
    *first = m_firstPage;
    // Until the document is complete its last page is still being filled and stays here. With
    // pages 1 to 3 and an open document, pages 1 and 2 are handed out, `first` is 1, and
    // m_firstPage becomes 3 for the page that remains.
    const qsizetype finished = m_complete ? m_pages.size() : m_pages.size() - 1;
    QList<Page> taken;
    if (finished <= 0)
        return taken;
    if (m_complete) {
        taken.swap(m_pages);
        m_pages = {Page{}};
    } else {
        taken.reserve(finished);
        for (qsizetype i = 0; i < finished; ++i)
            taken.append(std::move(m_pages[i]));
        m_pages.remove(0, finished);
    }
    m_firstPage += int(finished);
    return taken;
}

// Only the cursor is reset; style, border and picture carry over to the new page. A caller that
// works away from the left margin has to restore its own x.
void PagedDocument::BreakPage()
{
    m_pages.append(Page{});
    m_cursorX = Margin;
    m_cursorY = Margin;
}

namespace {

// Greedy wrapping of one line that is too wide, at blanks, mid-word when a word alone is too wide.
// A join is judged by its own measurement when `exact`; otherwise by the sum of the words' widths,
// each measured once, so a long text costs in proportion to its length.
struct LineWrapper {
    const TextMeasure &measure;
    const TextStyle &style;
    int width;

    double widthOf(QStringView s) const { return measure.textWidth(s.toString(), style); }
    bool fits(QStringView s) const { return widthOf(s) <= width; }
    static QString joined(const QString &current, QStringView word)
    {
        return current + QLatin1Char(' ') + word.toString();
    }

    // Appends the lines of `line` to `out`; false when a summed width was found to disagree with
    // the measured one, and `out` is then unchanged.
    bool wrap(QStringView line, bool exact, QStringList &out) const
    {
        // Kept so that a failed attempt can be undone, including lines already added.
        const QStringList start = out;
        const double space = exact ? 0 : widthOf(u" ");
        QString current;
        double currentWidth = 0;
        // With a width of 100, words of 40 and a blank of 10, two words sum to 90 and stay
        // together; a third would make 140 and starts the next line.
        for (QStringView word : line.split(u' ')) {
            const double wordWidth = exact ? 0 : widthOf(word);
            bool joinedFits = false;
            if (current.isEmpty())
                joinedFits = exact ? fits(word) : wordWidth <= width;
            else if (exact)
                joinedFits = fits(joined(current, word));
            else
                joinedFits = currentWidth + space + wordWidth <= width;
            if (joinedFits) {
                // No blank is added to an empty line, so blanks at the start of a wrapped line are
                // dropped, while those between words are kept.
                if (!current.isEmpty()) {
                    current += QLatin1Char(' ');
                    currentWidth += space;
                }
                current += word;
                currentWidth += wordWidth;
                continue;
            }
            if (!current.isEmpty()) {
                // Confirm the finished line: it fits, and with the next word it would not.
                if (!exact && (!fits(current) || fits(joined(current, word)))) {
                    out = start;
                    return false;
                }
                out.append(current);
            }
            current = word.toString();
            currentWidth = wordWidth;
            // A word wider than the cell alone goes on mid-word.
            if (!(exact ? fits(current) : wordWidth <= width)) {
                // Each pass takes off at least one character, so this ends. A single character
                // that is too wide is left as it is.
                while (current.size() > 1 && !fits(current)) {
                    const qsizetype n = longestFittingPrefix(current);
                    out.append(current.left(n));
                    current = current.mid(n);
                }
                // The rest of the word is measured anew, because the next word's sum builds on it.
                currentWidth = exact ? 0 : widthOf(current);
            }
        }
        // The last line has no following word to confirm it, so only its own width is checked.
        // Both rejections need `exact` to be false, which is why the second run in wrapText()
        // always succeeds.
        if (!exact && !current.isEmpty() && !fits(current)) {
            out = start;
            return false;
        }
        out.append(current);
        return true;
    }

    // The longest prefix of `s` (at least one character, shorter than `s`) that fits.
    qsizetype longestFittingPrefix(const QString &s) const
    {
        qsizetype low = 1; // taken even when it does not fit
        qsizetype high = s.size() - 1;
        while (low < high) {
            // Rounding up is what ends the search: with low 3 and high 4, rounding down would try
            // 3 for ever. If 4 of 10 characters fit, it tries 5, 3 and 4 and returns 4. This
            // relies on longer prefixes not being narrower, and on `s` having at least two
            // characters.
            const qsizetype mid = (low + high + 1) / 2;
            if (fits(QStringView(s).left(mid)))
                low = mid;
            else
                high = mid - 1;
        }
        return low;
    }
};

} // namespace

QStringList PagedDocument::wrapText(const QString &text, const TextStyle &style, int width) const
{
    // The pair comes first in the pattern, so CR LF counts as one break and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const LineWrapper wrapper{*m_measure, style, width};
    QStringList out;
    for (const QString &line : text.split(lineBreak)) {
        // A line that fits is kept exactly as it is, leading blanks included. An empty text gives
        // one empty line, so an empty cell still has a line's height.
        if (wrapper.fits(line)) {
            out.append(line);
            continue;
        }
        // Summed widths can differ a little from a measured line (kerning, shaping); where they
        // would break elsewhere, the line is wrapped again measuring every join.
        if (!wrapper.wrap(line, false, out))
            wrapper.wrap(line, true, out);
    }
    return out;
}

QList<PagedDocument::LaidOutCell> PagedDocument::layOutRow(const Table &table, int r)
{
    QList<LaidOutCell> cells;
    for (int c = 0; c < table.columns.size(); ++c) {
        // Called with row and column counted from 1, before m_style is read, so a style it sets
        // applies to this cell and stays for later ones. It runs on every layout:
        // KeepTableOnPage() followed by DrawTable() calls it twice for each cell, so it must not
        // depend on being called once.
        if (CellFormatting)
            CellFormatting(r + 1, c + 1);
        LaidOutCell cell;
        cell.style = m_style;
        cell.lineHeight = m_measure->lineHeight(m_style);
        // A row with fewer cells than columns gets empty text for the others.
        cell.lines = wrapText(table.rows.at(r).value(c), m_style, table.columns.at(c).width - 2 * CellPaddingX);
        cells.append(cell);
    }
    return cells;
}

int PagedDocument::rowHeight(const QList<LaidOutCell> &cells)
{
    int height = 0;
    for (const LaidOutCell &cell : cells)
        height = std::max(height, int(cell.lines.size()) * cell.lineHeight);
    return height + 2 * CellPaddingY;
}

void PagedDocument::KeepTableOnPage(const Table &table)
{
    int height = 0;
    for (int r = 0; r < table.rows.size(); ++r)
        height += rowHeight(layOutRow(table, r));
    // Breaks only where it helps: the table does not fit in what is left, the page is not fresh,
    // and a whole page could hold it. A higher table starts here and is split by DrawTable().
    // Nothing is drawn, so this has to be called before the table is.
    if (height > pageBottom() - m_cursorY && !atPageTop() && height <= pageBottom() - Margin) {
        const int x = m_cursorX;
        BreakPage();
        m_cursorX = x;
    }
}

void PagedDocument::DrawTable(const QString &tableText) { DrawTable(ParseTableText(tableText)); }

void PagedDocument::DrawTable(const Table &table)
{
    const int x0 = m_cursorX;
    int tableWidth = 0;
    for (const TableColumn &c : table.columns)
        tableWidth += c.width;
    int segmentTop = m_cursorY;
    bool segmentHasRows = false;

    // A segment is the part of the table on one page. Its frame goes on the last page and takes
    // its height from the cursor, so this must run before BreakPage() changes both.
    const auto closeSegment = [&] {
        if (segmentHasRows && m_border == 9) {
            PageItem frame;
            frame.kind = PageItem::Frame;
            frame.rect = QRect(x0, segmentTop, tableWidth, m_cursorY - segmentTop);
            frame.border = m_border;
            m_pages.last().items.append(frame);
        }
        segmentHasRows = false;
    };
    const auto nextPage = [&] {
        closeSegment();
        BreakPage();
        m_cursorX = x0;
        segmentTop = m_cursorY;
    };

    for (int r = 0; r < table.rows.size(); ++r) {
        QList<LaidOutCell> cells = layOutRow(table, r);
        bool continued = false;
        while (true) {
            const int needed = rowHeight(cells);
            const int available = pageBottom() - m_cursorY;
            // A row that does not fit moves whole to a new page and is judged again there. Only a
            // row at the top of a page is split.
            if (needed > available && !atPageTop()) {
                nextPage();
                continue;
            }
            // What fits of each cell on this page; a row higher than a page goes on line by line.
            const bool whole = needed <= available;
            const int height = whole ? needed : available;
            int x = x0;
            for (int c = 0; c < cells.size(); ++c) {
                LaidOutCell &cell = cells[c];
                // At least one line is taken, so a split row always moves on. With 1000 available,
                // a vertical padding of 20 and lines of 230, (1000 - 40) / 230 gives 4 lines.
                const int fitting = whole ? int(cell.lines.size())
                                          : std::max(1, (available - 2 * CellPaddingY) / std::max(1, cell.lineHeight));
                PageItem item;
                item.kind = PageItem::Cell;
                item.rect = QRect(x, m_cursorY, table.columns.at(c).width, height);
                item.lines = cell.lines.mid(0, fitting);
                item.lineHeight = cell.lineHeight;
                // The cell's own text is used only when the row is in one piece; a part of a split
                // row carries just the lines it shows.
                item.text = whole && !continued ? table.rows.at(r).value(c) : item.lines.join(QLatin1Char('\r'));
                item.style = cell.style;
                item.align = table.columns.at(c).align;
                item.border = m_border;
                item.row = r + 1;
                item.column = c + 1;
                m_pages.last().items.append(item);
                cell.lines = cell.lines.mid(fitting);
                x += table.columns.at(c).width;
            }
            m_cursorY += height;
            segmentHasRows = true;
            const bool rest = std::any_of(cells.cbegin(), cells.cend(),
                                          [](const LaidOutCell &c) { return !c.lines.isEmpty(); });
            if (!rest)
                break;
            // A cell that has run out goes on with one blank line, so every part of the row has a
            // line in each column.
            for (LaidOutCell &cell : cells) {
                if (cell.lines.isEmpty())
                    cell.lines = {QString()};
            }
            continued = true;
            nextPage();
        }
    }
    closeSegment();
}

// Uses the stored picture rectangle and leaves the cursor alone, so text drawn next does not make
// way for it.
void PagedDocument::DrawPicture(int key)
{
    PageItem item;
    item.kind = PageItem::Picture;
    item.rect = m_picture;
    item.picture = key;
    m_pages.last().items.append(item);
}

void PagedDocument::WriteParagraph(const QString &text)
{
    // Runs from the cursor to the right margin; the lower limit keeps the width positive when the
    // cursor is beyond it.
    const int width = std::max(1, PageWidth - Margin - m_cursorX);
    const int lineHeight = m_measure->lineHeight(m_style);
    QStringList lines = wrapText(text, m_style, width);
    while (!lines.isEmpty()) {
        // With 500 left and lines of 230, two lines go here and the rest on the next page. At the
        // top of a page one line is placed even if it is too high, or the loop would never end.
        int fitting = (pageBottom() - m_cursorY) / std::max(1, lineHeight);
        if (fitting < 1) {
            if (!atPageTop()) {
                BreakPage();
                continue;
            }
            fitting = 1;
        }
        PageItem item;
        item.kind = PageItem::Paragraph;
        item.lines = lines.mid(0, fitting);
        item.text = item.lines.join(QLatin1Char('\r'));
        item.style = m_style;
        item.lineHeight = lineHeight;
        item.rect = QRect(m_cursorX, m_cursorY, width, int(item.lines.size()) * lineHeight);
        m_pages.last().items.append(item);
        m_cursorY += item.rect.height();
        lines = lines.mid(fitting);
        // Breaks only when lines remain, so a paragraph that just fills the page leaves no blank
        // page after it.
        if (!lines.isEmpty())
            BreakPage();
    }
}

} // namespace pelorin
