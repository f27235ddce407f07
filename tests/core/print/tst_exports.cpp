/*
 * Pins the text and HTML exports byte by byte and checks that saving them replaces a file whole or
 * leaves the old one in place. Log texts go through ExportWriter, which produces UTF-8, unifies
 * line breaks and escapes markup; it is tested directly and through TextExportBytes and
 * HtmlExportBytes. The writer can also pass its output in pieces to a FileReplacement, where flush
 * comes before commit. WriteExportFile returns an optional error text, so a negated call inside a
 * check means success. FaultyDisk makes chosen disk operations fail.
 */
#include "core/print/exportfile.h"
#include "core/print/htmlexport.h"
#include "core/print/textexport.h"

#include "core/print/printfixture.h"
#include "core/storage/diskaccess.h"
#include "core/storage/filesetsave.h"
#include "support/faultydisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using pelorin::test::FaultyDisk;
using test::LinesOf;

namespace {

// A file that cannot be opened reads as empty. The callers compare with content that is not empty,
// so a missing file fails their checks.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestExports : public QObject {
    Q_OBJECT

private slots:
    // The expected bytes cover two dives with different shapes. Dive 1 has a rating, two
    // conditions and a two-line comment; dive 3 has a rating outside the known range, so nothing
    // follows the tab after its site name.
    void textFileBytes()
    {
        const AppState state = test::SmallLog();
        // Dive 2 is left out of the export but still counts in the totals of dive 3: 30 + 40 + 50
        // = 120 minutes, an average of 40, and an average depth of 45 / 3 = 15.
        const QByteArray bytes = TextExportBytes(state, {1, 3}, true);
        const QByteArray expected = "Dive Log of Reef Diver\r\n"
                                    "Wreck Bay\t[Good Dive]\r\n"
                                    "Dive: 1\tNight\tBottom Time: 30\r\n"
                                    "Date:7/4/1998\tBob\tTotal Time: 30\r\n"
                                    "\t\tDry suit--Wt.: 12\r\n"
                                    "PSI In: 3000\t\t\tTime In:9:05\r\n"
                                    "PSI Out: 500\tTemp - Air: 10, Surface:-2, Bottom: 8\tTime Out:9:50\r\n"
                                    " \r\n"
                                    "Max. Depth: 10\r\n"
                                    "Avg. Time: 30\t\t\tVisibility: 60\r\n"
                                    "Avg. Depth: 10\t\t\tTank Sz.: 80\r\n"
                                    " \r\n"
                                    "Boat\r\n"
                                    "Surge\r\n"
                                    "Turtle\r\n"
                                    "Two rays\r\n"
                                    "\r\r\r\n"
                                    "Blue Hole\t\r\n"
                                    "Dive: 3\tReef\tBottom Time: 50\r\n"
                                    "Date:12/31/1999\tAnn\tTotal Time: 120\r\n"
                                    "\t\tWarm--Wt.: 10\r\n"
                                    "PSI In: 3100\t\t\tTime In:10:30\r\n"
                                    "PSI Out: 300\tTemp - Air: 25, Surface: 24, Bottom: 22\tTime Out:11:15\r\n"
                                    " \r\n"
                                    "Max. Depth: 20\r\n"
                                    "Avg. Time: 40\t\t\tVisibility: 100\r\n"
                                    "Avg. Depth: 15\t\t\tTank Sz.: 63\r\n"
                                    " \r\n"
                                    "Freshwater\r\n"
                                    "\r\n"
                                    "\r\r\r\n"
                                    "Created by Pelorin\r\n"
                                    "Written by the Pelorin developers\r\n";
        // The whole file is compared, so tabs, lines holding a single blank and the "\r\r\r\n"
        // that ends each dive's block are part of the format.
        QCOMPARE(bytes, expected);
    }

    // A block without conditions or comments has 12 lines, counting the closing one. Comments add
    // one line for each line of their text.
    void textBlockLineCount_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<bool>("withComments");
        QTest::addColumn<int>("lines");

        QTest::newRow("no conditions, no comments") << "Long text" << false << 12;
        // With comments switched on, an empty comment still gives a line of its own: 12 + 1 = 13.
        QTest::newRow("empty comments still make a line") << "" << true << 13;
        // Bare line feeds separate lines just as CR LF does, so three typed lines give 12 + 3 =
        // 15.
        QTest::newRow("three lines typed on Linux") << "a\nb\nc" << true << 15;
        QTest::newRow("two lines from an old log") << "a\r\nb" << true << 14;
    }
    void textBlockLineCount()
    {
        QFETCH(QString, comments);
        QFETCH(bool, withComments);
        QFETCH(int, lines);
        AppState state = test::SmallLog();
        state.Dives[2].Comments = comments;
        const QStringList all = LinesOf(TextExportBytes(state, {2}, withComments));
        // One title line stands before the block and two credit lines after it.
        QCOMPARE(all.size(), 1 + lines + 2);
        // The title has index 0, so the block fills indexes 1 to lines and its last line sits at
        // index lines. Splitting "\r\r\r\n" at its CR LF leaves two carriage returns.
        QCOMPARE(all.at(lines), QStringLiteral("\r\r"));
    }

    void textFileIsUtf8()
    {
        AppState state = test::SmallLog();
        state.DiverName = QStringLiteral("Søren €");
        // An empty list of dives still yields the title line, which is enough to show the encoding
        // of two-byte and three-byte characters.
        const QByteArray bytes = TextExportBytes(state, {}, false);
        QVERIFY(bytes.startsWith("Dive Log of S\xc3\xb8ren \xe2\x82\xac\r\n"));
    }

    // Compares a complete page for one dive. It shows the average rating's face, one ticked
    // condition among eight, and totals that include the dive before: 30 + 40 = 70 minutes.
    void htmlPage()
    {
        AppState state = test::SmallLog();
        // The small log gives dive 2 no conditions, so exactly one check.jpg is expected and the
        // other seven boxes stay unticked.
        state.Dives[2].EData[Current] = 1;
        state.Dives[2].Comments = QStringLiteral("Calm");
        const QStringList lines = LinesOf(
            HtmlExportBytes(state, {2}, true, QStringLiteral("https://example.net/a?b&c")));
        // The ampersand in the web address must appear as &amp; inside the href, since an
        // attribute value is markup too.
        const QStringList expected{"<html>",
                                   "<head>",
                                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
                                   "<title> Dive Log of Reef Diver</title>",
                                   "</head>",
                                   "<body bgcolor=\"#ffffff\">",
                                   "<center>",
                                   "<h2>Reef Diver</h2>",
                                   "<center>",
                                   "<h3><font color=\"#0000c0\">Blue Hole</font></h3>",
                                   "<img src=\"aface.jpg\">Reef<img src=\"aface.jpg\"><br>",
                                   "<table border=1>",
                                   "<table width=600 border=0>",
                                   "<tr>",
                                   "<td width=150>Dive: 2</td>",
                                   "<td width=300></td>",
                                   "<td>Bottom Time: 40</td>",
                                   "</tr>",
                                   "<tr>",
                                   "<td>Date:7/5/1998</td>",
                                   "<td align=center>Ann</td>",
                                   "<td>Total Time: 70</td>",
                                   "</tr>",
                                   "<tr>",
                                   "<td></td>",
                                   "<td align=center>Warm -- Wt.: 12</td>",
                                   "<td></td>",
                                   "</tr>",
                                   "<tr>",
                                   "<td>PSI In: 2900</td>",
                                   "<td></td>",
                                   "<td>Time In:14:00</td>",
                                   "</tr>",
                                   "<tr>",
                                   "<td>PSI Out: 700</td>",
                                   "<td>Temp - Air: 20, Surface: 19, Bottom: 17</td>",
                                   "<td>Time Out:14:40</td>",
                                   "</tr>",
                                   "<tr>",
                                   "<td>Max. Depth: 15</td>",
                                   "<td></td>",
                                   "<td></td>",
                                   "</tr>",
                                   "<tr>",
                                   "<td>Avg. Time: 35</td>",
                                   "<td></td>",
                                   "<td>Visibility: 80</td>",
                                   "</tr>",
                                   "<tr>",
                                   "<td>Avg. Depth: 12</td>",
                                   "<td></td>",
                                   "<td>Tank Sz.: 80</td>",
                                   "</tr>",
                                   "<tr>",
                                   "</tr>",
                                   "</table>",
                                   "<br>",
                                   "<table width=600 border=1>",
                                   "<tr>",
                                   "<td width=450>Calm</td>",
                                   "<td>",
                                   "<img src=\"uncheck.jpg\"> Freshwater<br>",
                                   "<img src=\"uncheck.jpg\"> Saltwater<br>",
                                   "<img src=\"uncheck.jpg\"> Boat<br>",
                                   "<img src=\"uncheck.jpg\"> Shore<br>",
                                   "<img src=\"uncheck.jpg\"> Waves<br>",
                                   "<img src=\"check.jpg\"> Current<br>",
                                   "<img src=\"uncheck.jpg\"> Surge<br>",
                                   "<img src=\"uncheck.jpg\"> Surf<br>",
                                   "</table>",
                                   "</table>",
                                   "</center>",
                                   "<br>",
                                   "</center>",
                                   "<code>Created by <a href=\"https://example.net/a?b&amp;c\">Pelorin</a><br>",
                                   "Written by the Pelorin developers</code></body>",
                                   "</html>"};
        QCOMPARE(lines, expected);
    }

    // A build that names no web page credits the product as plain text where the link stood.
    void htmlCreditWithoutAWebPage()
    {
        const QStringList lines = LinesOf(HtmlExportBytes(test::SmallLog(), {1}, false, QString()));
        // The last three lines hold the credit and the closing tags, so the test does not depend
        // on how long the dive's table is.
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{"<code>Created by Pelorin<br>", "Written by the Pelorin developers</code></body>",
                              "</html>"}));
    }

    // The middle rating's aface.jpg is covered by htmlPage; these rows take the two outer ratings
    // and the values just outside the range on both sides, where the type name stands without
    // pictures.
    void htmlFaces_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("typeLine");

        QTest::newRow("poor") << 0 << "<img src=\"sface.jpg\">Reef<img src=\"sface.jpg\"><br>";
        QTest::newRow("good") << 2 << "<img src=\"hface.jpg\">Reef<img src=\"hface.jpg\"><br>";
        QTest::newRow("outside 0..2") << 3 << "Reef<br>";
        QTest::newRow("negative") << -1 << "Reef<br>";
    }
    void htmlFaces()
    {
        QFETCH(int, rating);
        QFETCH(QString, typeLine);
        AppState state = test::SmallLog();
        state.Dives[2].Rating = qint16(rating);
        // Ten lines come before it, from <html> to the site's heading, so index 10 is the line
        // with the dive type.
        QCOMPARE(LinesOf(HtmlExportBytes(state, {2}, false)).at(10), typeLine);
    }

    // Dive 1 does have a comment, so this shows that the switch, not an empty text, leaves the
    // cell blank. The cell then holds a single space.
    void htmlWithoutCommentsHasABlankCell()
    {
        const QStringList lines = LinesOf(HtmlExportBytes(test::SmallLog(), {1}, false));
        QVERIFY(lines.contains(QStringLiteral("<td width=450> </td>")));
        QVERIFY(!lines.join(QString()).contains(QStringLiteral("Turtle")));
    }

    void htmlCommentLineBreaks_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QByteArray>("cell");
        // The explicit QByteArray is needed because a bare literal would be stored as a QString
        // and not match the column's type.
        QTest::newRow("CR LF") << "one\r\ntwo" << QByteArray("<td width=450>one<br>\r\ntwo</td>\r\n");
        QTest::newRow("lone LF") << "one\ntwo" << QByteArray("<td width=450>one<br>\r\ntwo</td>\r\n");
        // A carriage return without a line feed is no line break: it gets no <br> and passes
        // through unchanged.
        QTest::newRow("lone CR stays in its line") << "one\rtwo" << QByteArray("<td width=450>one\rtwo</td>\r\n");
        // Two breaks in a row give two <br> tags, so the empty line between "a" and "b" stays
        // visible.
        QTest::newRow("empty lines") << "a\r\n\r\nb" << QByteArray("<td width=450>a<br>\r\n<br>\r\nb</td>\r\n");
        QTest::newRow("one line") << "calm" << QByteArray("<td width=450>calm</td>\r\n");
    }

    // A browser shows the comment's line breaks; the page is otherwise byte for byte as before.
    void htmlCommentLineBreaks()
    {
        QFETCH(QString, comments);
        QFETCH(QByteArray, cell);
        AppState state = test::SmallLog();
        state.Dives[2].Comments = comments;
        const QByteArray page = HtmlExportBytes(state, {2}, true);
        // The cell must start on its own line and be followed directly by the cell of conditions,
        // which rules out stray bytes at either end.
        QVERIFY2(page.contains("\r\n" + cell + "<td>\r\n"), page.constData());
        // The second page has a one-line comment. Putting the expected cell in place of its "calm"
        // cell must give the first page again, so any other difference between the two pages shows
        // up.
        state.Dives[2].Comments = QStringLiteral("calm");
        QByteArray plain = HtmlExportBytes(state, {2}, true);
        plain.replace("<td width=450>calm</td>\r\n", cell);
        QCOMPARE(page, plain);
    }

    // Dive 2 uses position 0 in the four lists, so the first entries are the ones to change.
    // Together with the diver's name and the comment, the texts bring markup characters to each
    // place where the page shows them.
    void htmlEscapesEveryTextFromTheLog()
    {
        AppState state = test::SmallLog();
        state.DiverName = QStringLiteral("A&B <x>");
        state.Locations[0].Name = QStringLiteral("Rock & \"Roll\"");
        state.DiveTypes[0].Name = QStringLiteral("<script>");
        state.Buddies[0].Name = QStringLiteral("Tom & Jerry");
        state.GearList[0].Name = QStringLiteral("5>3");
        state.Dives[2].Comments = QStringLiteral("<b>&\"</b>\r\nsecond line");
        const QStringList lines = LinesOf(HtmlExportBytes(state, {2}, true));
        // The joined page allows checks on part of a line. The searched pieces include the
        // neighbouring tags, which shows that the page's own markup stays unescaped next to the
        // escaped text.
        const QString page = lines.join(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("<title> Dive Log of A&amp;B &lt;x&gt;</title>")));
        QVERIFY(lines.contains(QStringLiteral("<h2>A&amp;B &lt;x&gt;</h2>")));
        QVERIFY(page.contains(QStringLiteral(">Rock &amp; &quot;Roll&quot;</font>")));
        QVERIFY(page.contains(QStringLiteral(">&lt;script&gt;<img")));
        QVERIFY(page.contains(QStringLiteral(">Tom &amp; Jerry</td>")));
        QVERIFY(page.contains(QStringLiteral(">5&gt;3 -- Wt.: 12</td>")));
        // The comment's own tags are escaped while the <br> made from its line break is not, so
        // escaping must not run over the finished markup.
        QVERIFY(lines.contains(QStringLiteral("<td width=450>&lt;b&gt;&amp;&quot;&lt;/b&gt;<br>")));
        QVERIFY(lines.contains(QStringLiteral("second line</td>")));
        // Escaped text alone would not exclude a second, raw copy elsewhere; these last two checks
        // do.
        QVERIFY(!page.contains(QStringLiteral("<script>")));
        QVERIFY(!page.contains(QStringLiteral("<b>")));
    }

    void htmlPictureNames()
    {
        // The comparison includes the order, so a reordered list fails as well as a missing name.
        QCOMPARE(HtmlPictureNames(), (QStringList{"check.jpg", "uncheck.jpg", "sface.jpg", "aface.jpg", "hface.jpg"}));
    }

    // addStored writes both CR LF and a bare LF as CR LF, leaves other carriage returns alone, and
    // escapes markup when asked to.
    void writerStoredText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("escaped");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("both line breaks") << "a\r\nb\nc" << false << QByteArray("a\r\nb\r\nc");
        QTest::newRow("a lone carriage return stays") << "a\r\rb" << false << QByteArray("a\r\rb");
        // Only the carriage return next to the line feed belongs to the break. The first one is
        // kept, and the break is not doubled.
        QTest::newRow("carriage return before a break") << "a\r\r\nb" << false << QByteArray("a\r\r\nb");
        QTest::newRow("break at the end") << "x\n" << false << QByteArray("x\r\n");
        QTest::newRow("empty lines") << "\n\r\n" << false << QByteArray("\r\n\r\n");
        // Escaping, UTF-8 conversion and the line break meet in one text, with entities at its
        // start, middle and end.
        QTest::newRow("escaped, not ASCII") << "<\u00e9&>\n\"" << true << QByteArray("&lt;\xc3\xa9&amp;&gt;\r\n&quot;");
        // The first half of a surrogate pair without its second half is no character. The expected
        // bytes come from Qt's own toUtf8, so the writer must treat it the same way.
        QTest::newRow("a lone half of a pair")
            << QString(QChar(0xD800)) + u'x' << false << (QString(QChar(0xD800)) + u'x').toUtf8();
        QTest::newRow("three-byte characters")
            << QStringLiteral("\u20ac\u2603") << false << QByteArray("\xe2\x82\xac\xe2\x98\x83");
        // The literal is split because a hexadecimal escape takes as many hex digits as follow it:
        // "\x80b" would be read as one escape instead of a byte and the letter b.
        QTest::newRow("outside the basic plane") << QString::fromUtf8("a\xf0\x9f\x98\x80"
                                                                      "b")
                                                 << false
                                                 << QByteArray("a\xf0\x9f\x98\x80"
                                                               "b");
    }
    void writerStoredText()
    {
        QFETCH(QString, text);
        QFETCH(bool, escaped);
        QFETCH(QByteArray, bytes);
        ExportWriter out;
        out.add("[");
        // The brackets added around the text show that nothing is lost or added at its edges and
        // that the writer goes on correctly after it.
        out.addStored(text, escaped);
        out.add(']');
        QCOMPARE(out.take(), "[" + bytes + "]");
    }

    // ASCII is copied in steps of eight and sixteen units: a character of every UTF-8 length at
    // every place of texts around those sizes is written as Qt writes it.
    void writerUtf8AtEveryPlace()
    {
        // In turn: two, three and four UTF-8 bytes, a lone second half of a pair, and the highest
        // one-byte character. The four-byte one takes two UTF-16 units, which makes its texts one
        // unit longer.
        const QString others[] = {QStringLiteral("\u00e9"), QStringLiteral("\u20ac"), QStringLiteral("\U0001F600"),
                                  QString(QChar(0xDC00)), QString(QChar(0x7F))};
        // The lengths lie just below, at and just above multiples of eight, where a block step
        // hands over to the remaining characters.
        for (int length : {1, 7, 8, 9, 15, 16, 17, 23, 24, 31, 32, 33, 40}) {
            for (int at = 0; at < length; ++at) {
                for (const QString &other : others) {
                    const QString text = QString(at, u'a') + other + QString(length - at - 1, u'b');
                    ExportWriter out;
                    out.add(text);
                    // The second call starts right at the special character, so it is also met as
                    // the first unit of a text and from a shifted starting address. The cut falls
                    // before a pair, not inside it.
                    out.add(QStringView(text).mid(at));
                    QVERIFY2(out.take() == text.toUtf8() + QStringView(text).mid(at).toUtf8(),
                             qPrintable(QStringLiteral("length %1, at %2").arg(length).arg(at)));
                }
            }
        }
    }

    // Long texts are scanned in blocks: an entity at every place of texts around the block size.
    void writerEscapesAtEveryPlace()
    {
        // Entities replace one character with four to six bytes, so the output runs ahead of the
        // input from the first one on.
        const std::pair<QChar, QByteArray> entities[] = {
            {u'&', "&amp;"}, {u'<', "&lt;"}, {u'>', "&gt;"}, {u'"', "&quot;"}};
        for (int length : {1, 7, 8, 9, 15, 16, 17, 25}) {
            for (int at = 0; at < length; ++at) {
                for (const auto &[c, entity] : entities) {
                    // The quote at the end shows that scanning resumes after the first entity and
                    // reaches the last character. With length 8 and place 3, "aaa&bbbb" and the
                    // quote become "aaa&amp;bbbb&quot;".
                    const QString text = QString(at, u'a') + c + QString(length - at - 1, u'b') + u'"';
                    ExportWriter out;
                    out.addEscaped(text);
                    QCOMPARE(out.take(), QByteArray(at, 'a') + entity + QByteArray(length - at - 1, 'b') + "&quot;");
                }
            }
        }
    }

    void writeReplacesTheFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reef_div.txt"));
        QVERIFY(!WriteExportFile(path, QByteArray(1000, 'x')));
        // The second content is shorter than the first 1000 bytes, so writing over the old file
        // without cutting it would leave a tail of x.
        QVERIFY(!WriteExportFile(path, "short\r\n"));
        QCOMPARE(readAll(path), QByteArray("short\r\n"));
        // The listing shows that no helper file stays beside the export.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"reef_div.txt"});
    }

    // A large export goes to its file in pieces: the same bytes as built whole, whatever the
    // pieces' size and however a text falls across their boundaries.
    void streamedExportHasTheSameBytes()
    {
        const AppState state = test::SmallLog();
        // The dives are out of order and the log has just these three, so the pieces must follow
        // the given sequence.
        const QList<int> dives{3, 1, 2};
        const QByteArray whole = HtmlExportBytes(state, dives, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reef_div.htm"));
        // A size of 1 puts a boundary at nearly any place, also inside entities and tags, while 1
        // << 20 exceeds the whole page, so the bytes wait for flush.
        for (qsizetype piece : {1, 7, 64, 1000, 1 << 20}) {
            FileReplacement file(RealDisk(), path);
            ExportWriter out(file, piece);
            WriteHtmlExport(out, state, dives, true);
            // flush hands over what the writer still holds and reports whether the writing worked.
            // It must come before commit, or the end of the page would be missing from the file.
            QVERIFY(out.flush());
            QVERIFY(!file.commit());
            QCOMPARE(readAll(path), whole);
        }
        const auto text = [&](ExportWriter &out) { WriteTextExport(out, state, dives, false); };
        // This form of WriteExportFile takes a function that fills the writer, and handles the
        // replacement itself. It puts the text export over the page left by the last round.
        QVERIFY(!WriteExportFile(path, text));
        QCOMPARE(readAll(path), TextExportBytes(state, dives, false));
        // Hidden files are listed too, since a temporary file with a leading dot would otherwise
        // go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reef_div.htm"});
    }

    // Both ways of saving, from finished bytes and in pieces, run through the same eight faults:
    // six failing steps, a lost final flush and a full disk.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("at");
        // Values streamed into a row must match the column's type exactly, which is why the rows
        // write qint64(0) and not a plain 0.
        QTest::addColumn<qint64>("budget");
        // The fault travels through the table as an int, a type Qt Test already knows, and is
        // turned back into the enum in the test.
        const int fail = int(FaultyDisk::Fault::FailStep);
        // The position in this array is also the number of the step that fails, so the order must
        // match the way the faulty disk counts.
        const char *steps[] = {"create", "write", "flush", "sync", "close", "rename"};
        for (bool streamed : {false, true}) {
            const QByteArray form = streamed ? "streamed, " : "whole, ";
            for (int step = 0; step < 6; ++step)
                QTest::newRow(form + steps[step]) << streamed << fail << step << qint64(0);
            QTest::newRow(form + "the last flush fails after buffered writes")
                << streamed << int(FaultyDisk::Fault::FinalFlushLost) << -1 << qint64(0);
            // The budget of 307,200 bytes is well below both test contents, which are 819,200
            // bytes whole and at least 792,000 streamed, so the space runs out partway in both
            // forms.
            QTest::newRow(form + "the disk fills up in the second piece")
                << streamed << int(FaultyDisk::Fault::ByteBudget) << -1 << qint64(300 * 1024);
        }
    }

    // A full disk must never leave an empty or cut export behind a reported success.
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(bool, streamed);
        QFETCH(int, fault);
        QFETCH(int, at);
        QFETCH(qint64, budget);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reef_div.txt"));
        // The old file is written through the ordinary disk before the faulty one exists, so the
        // injected fault can hit only the second save.
        QVERIFY(!WriteExportFile(path, "old\r\n"));
        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault(fault);
        disk.at = at;
        disk.budget = budget;
        // Several pieces when streamed: a fault after the first must stop the rest too.
        const QString line = QString(99, u'n');
        const auto manyLines = [&](ExportWriter &out) {
            for (int i = 0; i < 8000; ++i)
                out.line(line);
        };
        // The two calls pick different forms of WriteExportFile, but both return the same kind of
        // optional error, so the checks below serve both.
        const auto error = streamed ? WriteExportFile(path, manyLines, &disk)
                                    : WriteExportFile(path, QByteArray(800 * 1024, 'n'), &disk);
        QVERIFY(error.has_value());
        // The caller must get the disk's own reason, not a general message or the result of a
        // later cleanup step.
        QCOMPARE(*error, disk.reason);
        QCOMPARE(readAll(path), QByteArray("old\r\n"));
        // Besides keeping the old content, a failed save must remove its unfinished temporary
        // file, hidden or not.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reef_div.txt"});
    }

    void writeFailureSaysWhy()
    {
        QTemporaryDir dir;
        // The folder "missing" is not created in the fresh directory, so the save has no place to
        // write to and must not make the folder itself.
        const auto error = WriteExportFile(dir.filePath(QStringLiteral("missing/reef_div.txt")), "x");
        QVERIFY(error.has_value());
        // The wording depends on the operating system, so the test asks only for some text.
        QVERIFY(!error->isEmpty());
    }
};

// No test here needs an application object or an event loop.
QTEST_APPLESS_MAIN(TestExports)
#include "tst_exports.moc"
