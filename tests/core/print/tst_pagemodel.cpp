/*
 * Tests how dives become printed pages, and the paged document underneath, by looking at the items
 * placed on each page. The first tests take the small log of the fixture, some with a field
 * changed, turn it into a PagedDocument through built() and pick cells, faces and frames out of it
 * with the helpers below. The later ones drive PagedDocument directly: table text is parsed, drawn
 * cell by cell and wrapped with a TextMeasure. Cells are recognised by their text, border, row and
 * column, so changing one of these in the printed tables means changing the expectations here as
 * well.
 */
#include "core/print/printeddive.h"

#include "core/print/printfixture.h"

#include <QTest>

using namespace pelorin;

namespace {

// Collects the items of one kind, page after page and in the order each page holds them. `page`
// counts from 0, unlike the result of pageOfText(); a negative value takes the whole document, and
// a page past the end gives an empty list.
QList<PageItem> itemsOf(const PagedDocument &doc, PageItem::Kind kind, int page = -1)
{
    QList<PageItem> out;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (page >= 0 && p != page)
            continue;
        for (const PageItem &item : doc.pages().at(p).items) {
            if (item.kind == kind)
                out.append(item);
        }
    }
    return out;
}

// The cells whose text is exactly `text`, over the whole document.
QList<PageItem> cellsWithText(const PagedDocument &doc, const QString &text)
{
    QList<PageItem> out;
    for (const PageItem &item : itemsOf(doc, PageItem::Cell)) {
        if (item.text == text)
            out.append(item);
    }
    return out;
}

// Counts pages from 1, which leaves 0 free to say that the text is nowhere in the document. The
// first match wins, and items of every kind are searched, not just cells.
int pageOfText(const PagedDocument &doc, const QString &text)
{
    for (int p = 0; p < doc.pageCount(); ++p) {
        for (const PageItem &item : doc.pages().at(p).items) {
            if (item.text == text)
                return p + 1;
        }
    }
    return 0;
}

// Every character 100 twips wide, but some pairs kerned closer or wider, so that a line is not
// the sum of its words.
class KerningMeasure final : public TextMeasure {
public:
    // The pairs are chosen so that measuring word by word gives another answer than measuring the
    // whole line. "AV AV" is 500 - 60 - 40 - 60 = 340 wide, while its words and the blank measured
    // apart add up to 140 + 100 + 140 = 380. "W W" goes the other way: 340 as a line, 300 in
    // parts.
    double textWidth(const QString &text, const TextStyle &) const override
    {
        double width = 100.0 * text.size();
        // A pair needs a right-hand neighbour, so the last character starts none, and an empty
        // text or a single character gets no kerning.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            const QStringView pair = QStringView(text).mid(i, 2);
            if (pair == u"AV")
                width -= 60;
            else if (pair == u"V ")
                width -= 40;
            else if (pair == u"W ")
                width += 40;
        }
        return width;
    }
};

// Lays out the given dive numbers, in the given order, with the default text measure. `comments`
// stands for the choice to print the comments, which most callers leave on.
PagedDocument built(const AppState &log, const QList<int> &dives, bool comments = true)
{
    PagedDocument doc;
    BuildPrintDocument(doc, log, dives, comments);
    return doc;
}

} // namespace

class TestPageModel : public QObject {
    Q_OBJECT

private slots:
    // `pageOfEach` runs parallel to `dives`: its entry i is the page, from 1, on which the heading
    // of dives[i] must stand. With three dives the third opens page 2.
    void twoDivesPerPage_data()
    {
        QTest::addColumn<QList<int>>("dives");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("pageOfEach");

        QTest::newRow("one") << QList<int>{2} << 1 << QList<int>{1};
        QTest::newRow("two") << QList<int>{1, 2} << 1 << QList<int>{1, 1};
        QTest::newRow("three") << QList<int>{1, 2, 3} << 2 << QList<int>{1, 1, 2};
    }
    void twoDivesPerPage()
    {
        QFETCH(QList<int>, dives);
        QFETCH(int, pages);
        QFETCH(QList<int>, pageOfEach);
        const PagedDocument doc = built(test::SmallLog(), dives);
        // Checked first, because the page count means little while the document is still being
        // built.
        QVERIFY(doc.isComplete());
        QCOMPARE(doc.pageCount(), pages);
        for (int i = 0; i < dives.size(); ++i)
            QCOMPARE(pageOfText(doc, QStringLiteral("Dive: %1").arg(dives.at(i))), pageOfEach.at(i));
    }

    void titleNamesTheDiver()
    {
        QCOMPARE(built(test::SmallLog(), {1}).documentTitle(), QStringLiteral("Dive Log of Reef Diver"));
    }

    void everythingStaysInsideTheMargins()
    {
        const PagedDocument doc = built(test::SmallLog(), {1, 2, 3});
        // The margin is taken off twice in each direction, once for either side. QRect::contains()
        // accepts a rectangle that touches the edge, so an item may fill the area exactly.
        const QRect inside(PagedDocument::Margin, PagedDocument::Margin,
                           PagedDocument::PageWidth - 2 * PagedDocument::Margin,
                           PagedDocument::PageHeight - 2 * PagedDocument::Margin);
        for (const Page &page : doc.pages()) {
            for (const PageItem &item : page.items)
                QVERIFY2(inside.contains(item.rect), qPrintable(item.text));
        }
    }

    // The three tables one under the other, each 10,750 twips wide, at the left margin.
    void tablesStack()
    {
        const PagedDocument doc = built(test::SmallLog(), {1});
        // value(0) gives a default item when the text is not found, where first() would assert on
        // the empty list; the width of 7870 expected below then fails as an ordinary comparison.
        const PageItem location = cellsWithText(doc, QStringLiteral("Wreck Bay")).value(0);
        const PageItem diveNumber = cellsWithText(doc, QStringLiteral("Dive: 1")).value(0);
        const PageItem tank = cellsWithText(doc, QStringLiteral("Tank Sz.: 80")).value(0);
        QCOMPARE(location.border, 0);
        QCOMPARE(location.align, CellAlign::Centre);
        // The location is the middle one of three columns, 1440 + 7870 + 1440 = 10,750 twips, so
        // it begins 1440 in from the margin.
        QCOMPARE(location.rect.left(), PagedDocument::Margin + 1440);
        QCOMPARE(location.rect.width(), 7870);
        QCOMPARE(diveNumber.border, 4);
        QCOMPARE(diveNumber.rect.left(), PagedDocument::Margin);
        // QRect::right() is left + width - 1, so the 1 is added back to get the true right edge.
        // Tank size is in the last column, which makes its right edge that of the whole table.
        QCOMPARE(tank.rect.right() + 1 - PagedDocument::Margin, PrintedTableWidth);
        // Only vertical order is compared from here on: heading, values table, then the frame,
        // with no overlap but no fixed gap either.
        QVERIFY(diveNumber.rect.top() > location.rect.bottom());
        const QList<PageItem> frames = itemsOf(doc, PageItem::Frame);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().rect.width(), PrintedTableWidth);
        QVERIFY(frames.first().rect.top() > tank.rect.bottom());
    }

    void valuesTableRows()
    {
        const PagedDocument doc = built(test::SmallLog(), {1});
        // Finds a value by its text and returns where it stands. Rows and columns count from 1, as
        // in CellFormatting. A text that is not found gives the position of a default item.
        const auto at = [&](const QString &text) {
            const PageItem cell = cellsWithText(doc, text).value(0);
            return std::pair(cell.row, cell.column);
        };
        QCOMPARE(at(QStringLiteral("Bottom Time: 30")), std::pair(1, 3));
        QCOMPARE(at(QStringLiteral("Bob")), std::pair(2, 2));
        QCOMPARE(at(QStringLiteral("Dry suit -- Wt.: 12")), std::pair(3, 2));
        QCOMPARE(at(QStringLiteral("Temp - Air: 10, Surface:-2, Bottom: 8")), std::pair(5, 2));
        QCOMPARE(at(QStringLiteral("Max. Depth: 10")), std::pair(7, 1));
        // The underscores are the line to sign on, and their number is part of the text that is
        // matched, so another length makes the cell not found.
        QCOMPARE(at(QStringLiteral("Buddy:") + QString(34, QLatin1Char('_'))), std::pair(8, 2));
        QCOMPARE(at(QStringLiteral("Signatures:") + QString(30, QLatin1Char('_'))), std::pair(9, 2));
        QCOMPARE(at(QStringLiteral("Tank Sz.: 80")), std::pair(9, 3));
    }

    void onlyTheLocationIsLargeBoldBlue()
    {
        const PagedDocument doc = built(test::SmallLog(), {1, 2});
        // Counting the large cells keeps the test from passing when none is large, since the
        // branch with the style checks would then not run at all. Two dives must give exactly two.
        int large = 0;
        for (const PageItem &cell : itemsOf(doc, PageItem::Cell)) {
            if (cell.style.PointSize == 15) {
                ++large;
                QVERIFY(cell.style.Bold);
                QCOMPARE(cell.style.ColorRGB, quint32(0x0000ff));
                QVERIFY(cell.text == QLatin1String("Wreck Bay") || cell.text == QLatin1String("Blue Hole"));
            } else {
                // Compares the whole style at once, so formatting left switched on after the
                // location would show in the next cell: 12 points, three flags off, colour 0.
                QCOMPARE(cell.style, (TextStyle{12, false, false, false, 0}));
            }
        }
        QCOMPARE(large, 2);
    }

    // Ratings 0 to 2 each have a picture whose number is the rating itself. A value outside that
    // range, on either side, prints no face, and the dive must still print in full.
    void faces_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("pictures");

        QTest::newRow("poor") << 0 << 1;
        QTest::newRow("average") << 1 << 1;
        QTest::newRow("good") << 2 << 1;
        QTest::newRow("outside 0..2") << 3 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void faces()
    {
        QFETCH(int, rating);
        QFETCH(int, pictures);
        AppState log = test::SmallLog();
        // Dives is indexed by the dive number, so this changes the same dive 2 that is printed
        // below.
        log.Dives[2].Rating = qint16(rating);
        const PagedDocument doc = built(log, {2});
        const QList<PageItem> faces = itemsOf(doc, PageItem::Picture);
        QCOMPARE(faces.size(), pictures);
        if (pictures == 0) {
            // The ordinary page of dive 2 holds its cells plus one face and one frame, hence the 2
            // taken off. Equal counts show that leaving out the face drops no cell.
            QCOMPARE(itemsOf(doc, PageItem::Cell).size(),
                     built(test::SmallLog(), {2}).pages().first().items.size() - 2);
            return;
        }
        const PageItem face = faces.first();
        QCOMPARE(face.picture, rating);
        // A 335-twip square at the left of the location row.
        QCOMPARE(face.rect, QRect(PagedDocument::Margin, PagedDocument::Margin + 300, 335, 335));
    }

    // The second dive's face stands beside its own heading, not the first one's.
    void secondFaceFollowsItsDive()
    {
        const PagedDocument doc = built(test::SmallLog(), {1, 2});
        const QList<PageItem> faces = itemsOf(doc, PageItem::Picture);
        QCOMPARE(faces.size(), 2);
        const PageItem heading = cellsWithText(doc, QStringLiteral("Blue Hole")).value(0);
        // The picture number is the rating of dive 2, so a face list in the wrong order, or the
        // first rating used twice, is caught here.
        QCOMPARE(faces.at(1).picture, int(RatingAverage));
        // The location cell starts 1440 twips to the right of the margin where the face stands.
        // Moving its left edge back by that much covers the face column, while top and bottom stay
        // those of the second heading, so the face of the first dive cannot match.
        QVERIFY(faces.at(1).rect.intersects(heading.rect.adjusted(-1440, 0, 0, 0)));
    }

    void conditionsCell()
    {
        const PagedDocument doc = built(test::SmallLog(), {1});
        const QString expected = QStringLiteral(
            "\r   Freshwater\r   Saltwater\r->Boat\r   Shore\r   Waves\r   Current\r->Surge\r   Surf\r");
        const QList<PageItem> cells = cellsWithText(doc, expected);
        QCOMPARE(cells.size(), 1);
        // Eight conditions between nine returns make ten lines, since the text begins and ends
        // with a return and so has an empty line at both ends. That puts Boat, the third
        // condition, at index 3.
        QCOMPARE(cells.first().lines.size(), 10);
        QCOMPARE(cells.first().lines.at(3), QStringLiteral("->Boat"));
        QCOMPARE(cells.first().border, 9);
    }

    // Each dive shows its own conditions, whichever dive is displayed.
    void eachDiveItsOwnConditions()
    {
        AppState log = test::SmallLog();
        // Makes dive 1 the displayed one. If its conditions were printed for every dive, its two
        // marks would appear three times and the count would be 6 instead of 3.
        log.CurrentDive = 1;
        const PagedDocument doc = built(log, {1, 2, 3});
        int marked = 0;
        for (const PageItem &cell : itemsOf(doc, PageItem::Cell))
            marked += int(cell.text.count(QStringLiteral("->")));
        QCOMPARE(marked, 3); // Boat and Surge of dive 1, Freshwater of dive 3
    }

    // With comments on, the text stands between two returns, so even an empty comment gives
    // "\r\r". With them off the cell stays but holds one blank. The marks | and ; separate cells
    // and rows in table text, so the last row shows that a comment containing them must not be
    // split.
    void commentsCell_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<bool>("withComments");
        QTest::addColumn<QString>("cell");

        QTest::newRow("ticked") << "Turtle" << true << "\rTurtle\r";
        QTest::newRow("cleared") << "Turtle" << false << " ";
        QTest::newRow("empty, ticked") << "" << true << "\r\r";
        QTest::newRow("table marks print as typed") << "a|b;c" << true << "\ra|b;c\r";
    }
    void commentsCell()
    {
        QFETCH(QString, comments);
        QFETCH(bool, withComments);
        QFETCH(QString, cell);
        AppState log = test::SmallLog();
        log.Dives[2].Comments = comments;
        const PagedDocument doc = built(log, {2}, withComments);
        QList<PageItem> cells = cellsWithText(doc, cell);
        // The text alone is not enough: a single blank can be the content of other cells too.
        // Border 9 and column 1 single out the comments cell. Its 8540 twips and the 2210 of its
        // neighbour make up the table width of 10,750.
        cells.removeIf([](const PageItem &c) { return c.border != 9 || c.column != 1; });
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.first().rect.width(), 8540);
    }

    // Comments longer than a page go on over the next pages, and nothing runs off a page.
    void longCommentsContinue()
    {
        AppState log = test::SmallLog();
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QStringLiteral("line %1").arg(i);
        // Each \r\n counts as one line break, so 200 lines are expected, not 400 with every second
        // one empty.
        log.Dives[1].Comments = lines.join(QStringLiteral("\r\n"));
        const PagedDocument doc = built(log, {1, 2});
        QVERIFY(doc.pageCount() >= 3);
        QStringList printed;
        for (const PageItem &cell : itemsOf(doc, PageItem::Cell)) {
            QVERIFY(cell.rect.bottom() < PagedDocument::PageHeight - PagedDocument::Margin);
            // A continued comment keeps its border and column on the following pages, so its
            // pieces can be gathered in page order.
            if (cell.column == 1 && cell.border == 9)
                printed << cell.lines;
        }
        // Drops the empty lines that the surrounding returns add, for both dives. The comparison
        // then demands that every line is printed once and in order, and that dive 2 adds no
        // comment text of its own.
        printed.removeAll(QString());
        QCOMPARE(printed, lines);
        QVERIFY(pageOfText(doc, QStringLiteral("Dive: 2")) >= 2);
    }

    // Whatever the comment before it, a dive's heading stands whole on one page with its face
    // beside the location.
    void headingIsNeverSplit()
    {
        // Each further comment line pushes the second heading a little lower, so the loop tries it
        // at many heights, including those where only part of it would fit on the page.
        for (int lines = 0; lines <= 60; ++lines) {
            AppState log = test::SmallLog();
            log.Dives[2].Rating = RatingGood;
            // The constructor with a count repeats the text; 0 gives an empty list and so an empty
            // comment.
            log.Dives[1].Comments = QStringList(lines, QStringLiteral("short")).join(QStringLiteral("\r\n"));
            const PagedDocument doc = built(log, {1, 2});
            for (int p = 0; p < doc.pageCount(); ++p) {
                const QList<PageItem> faces = itemsOf(doc, PageItem::Picture, p);
                QList<PageItem> headings;
                for (const PageItem &cell : itemsOf(doc, PageItem::Cell, p)) {
                    // Border 0 marks the heading table; the values table has 4 and the conditions
                    // and comments have 9. A heading broken across pages would leave, say, three
                    // cells on one page and six on the next, and neither number fits the nine
                    // required for each face.
                    if (cell.border == 0)
                        headings.append(cell);
                }
                const QString where = QStringLiteral("%1 lines, page %2").arg(lines).arg(p + 1);
                // Three rows of three cells for each face.
                QVERIFY2(headings.size() == 9 * faces.size(), qPrintable(where));
                for (const PageItem &face : faces) {
                    // Looks for the location cell, row 2 and column 2, whose height includes the
                    // middle of the face. Comparing the middle allows for a face that is not
                    // exactly as tall as the row.
                    const auto location = std::find_if(headings.cbegin(), headings.cend(), [&](const PageItem &c) {
                        return c.row == 2 && c.column == 2 && c.rect.top() <= face.rect.center().y()
                               && face.rect.center().y() <= c.rect.bottom();
                    });
                    QVERIFY2(location != headings.cend(), qPrintable(where));
                }
            }
        }
    }

    // The part before the first semicolon describes the columns, and each later part ended by a
    // semicolon is a row. The final semicolon therefore adds no extra row: "; |A| ; ;" gives two.
    // The plus sign before a width may be left out.
    void tableText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("secondWidth");

        QTest::newRow("heading format") << "<+1440|^+7870|<+1440; |A| ; ;" << 3 << 2 << 7870;
        QTest::newRow("no plus") << "<8540|<+2210;x|y;" << 2 << 1 << 2210;
        QTest::newRow("formats only") << "<100|^200;" << 2 << 0 << 200;
        QTest::newRow("empty") << "" << 0 << 0 << 0;
    }
    void tableText()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, secondWidth);
        const Table table = ParseTableText(text);
        QCOMPARE(table.columns.size(), columns);
        QCOMPARE(table.rows.size(), rows);
        // A text with fewer than two columns has no second width to compare, and at(1) would
        // assert.
        if (columns > 1)
            QCOMPARE(table.columns.at(1).width, secondWidth);
    }

    // A short row leaves its last cells empty; CellFormatting counts from 1 and styles each cell.
    void drawTableText()
    {
        PagedDocument doc;
        QList<std::pair<int, int>> raised;
        // The callback has to be in place before DrawTable(). It sets bold on or off for each
        // cell, so the bold of cell (2, 1) does not carry over to (2, 2).
        doc.CellFormatting = [&](int row, int column) {
            raised.append({row, column});
            doc.TextBold(row == 2 && column == 1);
        };
        doc.TableBorderStyle(4);
        doc.DrawTable(QStringLiteral("<1000|^2000;a|b;c;"));
        // (2, 2) is in the list although the text gives that row one cell: missing cells are
        // formatted and drawn like the others, with empty text.
        QCOMPARE(raised, (QList<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
        const QList<PageItem> cells = doc.pages().first().items;
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells.at(2).text, QStringLiteral("c"));
        QVERIFY(cells.at(2).style.Bold);
        QCOMPARE(cells.at(3).text, QString());
        QCOMPARE(cells.at(1).align, CellAlign::Centre);
        // Drawing leaves the cursor at the left margin on the first free line of twips below the
        // last row, so whatever is drawn next neither overlaps nor leaves a gap.
        QCOMPARE(doc.CursorY(), cells.at(3).rect.bottom() + 1);
        QCOMPARE(doc.CursorX(), PagedDocument::Margin);
    }

    void carriageReturnGrowsTheRow()
    {
        PagedDocument doc;
        doc.DrawTable(QStringLiteral("<2000|<2000;one|one\rtwo\rthree;"));
        const QList<PageItem> cells = doc.pages().first().items;
        QCOMPARE(cells.at(1).lines, (QStringList{"one", "two", "three"}));
        // The tallest cell decides the height of the whole row, so the one-line cell is as high as
        // its neighbour: three text lines plus the padding above and below.
        QCOMPARE(cells.at(0).rect.height(), cells.at(1).rect.height());
        const TextMeasure measure;
        QCOMPARE(cells.at(0).rect.height(), 3 * measure.lineHeight(TextStyle{}) + 2 * PagedDocument::CellPaddingY);
    }

    void longLineWraps()
    {
        const PagedDocument doc;
        const QStringList lines = doc.wrapText(QStringLiteral("aaaa bbbb cccc"), TextStyle{}, 800);
        QCOMPARE(lines, (QStringList{"aaaa", "bbbb", "cccc"}));
        // A word with no blank to break at is cut inside. Joining the pieces must give back the 30
        // characters, so nothing is lost and no hyphen is added.
        const QStringList broken = doc.wrapText(QString(30, QLatin1Char('x')), TextStyle{}, 800);
        QVERIFY(broken.size() > 1);
        QCOMPARE(broken.join(QString()), QString(30, QLatin1Char('x')));
    }

    // Widths follow KerningMeasure. "aaaa bbbb" is exactly 900 and still fits 900; "AV AV" at 340
    // fits 350; "W W" at 340 does not fit 320. Blanks at a wrap are dropped, those inside a line
    // are kept, and a line that needs no wrapping stays untouched, outer blanks included.
    void wrapMeasuresTheLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("at blanks") << "aaaa bbbb cccc" << 900 << QStringList{"aaaa bbbb", "cccc"};
        QTest::newRow("kerning lets the join fit") << "AV AV AV" << 350 << QStringList{"AV AV", "AV"};
        QTest::newRow("kerning makes the join too wide") << "W W W" << 320 << QStringList{"W", "W", "W"};
        QTest::newRow("a word too wide goes on mid-word")
            << "ab xxxxxxxxxx" << 350 << QStringList{"ab", "xxx", "xxx", "xxx", "x"};
        QTest::newRow("leading blanks of a wrapped line") << "  ab cd" << 300 << QStringList{"ab", "cd"};
        QTest::newRow("double blank inside a line") << "ab  cd ef" << 600 << QStringList{"ab  cd", "ef"};
        QTest::newRow("line breaks") << "ab\r\ncd\ref\ngh" << 300 << QStringList{"ab", "cd", "ef", "gh"};
        QTest::newRow("a line that fits keeps its blanks") << "  ab  " << 600 << QStringList{"  ab  "};
    }
    void wrapMeasuresTheLine()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        // Declared before the document, which gets a pointer to it, so that it is destroyed after
        // the document.
        const KerningMeasure measure;
        const PagedDocument doc(&measure);
        QCOMPARE(doc.wrapText(text, TextStyle{}, width), lines);
    }

    void paragraphsAndPageBreaks()
    {
        PagedDocument doc;
        doc.TextPointSize(20);
        doc.WriteParagraph(QStringLiteral("Title"));
        // The break starts at the top left of a new page but keeps the text style: the second
        // paragraph is still at 20 points.
        doc.BreakPage();
        doc.WriteParagraph(QStringLiteral("Second"));
        QCOMPARE(doc.pageCount(), 2);
        const PageItem second = doc.pages().at(1).items.first();
        QCOMPARE(second.kind, PageItem::Paragraph);
        QCOMPARE(second.style.PointSize, 20);
        QCOMPARE(second.rect.topLeft(), QPoint(PagedDocument::Margin, PagedDocument::Margin));
        // Starting again discards both pages and leaves one empty page in a document that is not
        // yet complete.
        doc.BeginDocument();
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.pages().first().items.isEmpty());
        QVERIFY(!doc.isComplete());
    }
};

// Runs without an application object, so the default text measure has to work without one too.
QTEST_APPLESS_MAIN(TestPageModel)
#include "tst_pagemodel.moc"
