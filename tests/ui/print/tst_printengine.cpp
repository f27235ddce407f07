/*
 * Tests the preview engine on its own, without the print window: drawing pages, choosing page and
 * zoom, laying out long logs in the background, and printing to PDF. Documents reach the engine in
 * two ways. BuildPrintDocument() fills its document completely, while ShowDives() lays out the
 * first page and leaves the rest for later. The tests of long logs compare the second way with a
 * document laid out in one go. The export pictures are checked at the end.
 */
#include "ui/print/printpreviewengine.h"

#include "core/print/printeddive.h"
#include "core/print/printfixture.h"
#include "ui/app/artwork.h"
#include "ui/print/exportpictures.h"
#include "ui/print/printdialogsstub.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace pelorin;

namespace {

// Counts the pixels that satisfy a test. Rendered text varies with the installed fonts, so the
// tests ask for a minimum count of a colour instead of comparing whole images.
int countPixels(const QImage &image, const std::function<bool(QColor)> &match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    }
    return n;
}

using test::AllDives;

// A PDF printer writing `name` in `dir`.
std::unique_ptr<QPrinter> pdfPrinter(const QTemporaryDir &dir, const char *name)
{
    // Configures the printer without writing anything yet. The file appears in the caller's
    // temporary folder, so that folder has to live until the checks on the file are done.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QLatin1String(name)));
    return printer;
}

// Assigns rating 0 to the sad, 1 to the average and 2 to the happy face. The engine gets them from
// outside through setPictures().
PagePictures faces()
{
    return {{SadFacePicture, RatingFace(0).toImage()},
            {AverageFacePicture, RatingFace(1).toImage()},
            {HappyFacePicture, RatingFace(2).toImage()}};
}

} // namespace

// Holds no shared members: each test makes its own engine, so page, zoom and layout progress can't
// carry over.
class TestPrintEngine : public QObject {
    Q_OBJECT

private slots:
    // Without fonts text renders as nothing and every other check still passes.
    void fontsAreInstalled() { QVERIFY(!QFontDatabase::families().isEmpty()); }

    void pageImageShowsTheDive()
    {
        PrintPreviewEngine engine;
        engine.setPictures(faces());
        BuildPrintDocument(engine.document(), test::SmallLog(), {1, 2}, true);
        engine.ShowDocument();
        // 612 by 792 pixels is a page of 8.5 by 11 inches at 72 dots per inch, one pixel to the
        // point.
        const QImage image = engine.renderPage(1, QSize(612, 792));
        const int ink = countPixels(image, [](QColor c) { return c.lightness() < 128; });
        // The narrow colour limits leave out the blended edge pixels of letters, so the minimum
        // below is far smaller than the one for dark ink.
        const int blue = countPixels(image, [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; });
        const int yellow = countPixels(image,
                                       [](QColor c) { return c.red() > 200 && c.green() > 180 && c.blue() < 100; });
        QVERIFY2(ink > 2000, qPrintable(QString::number(ink)));
        QVERIFY2(blue > 20, qPrintable(QString::number(blue)));     // the location names
        QVERIFY2(yellow > 10, qPrintable(QString::number(yellow))); // the faces
        // The paper is white where the layout leaves it empty: the lower margin.
        QCOMPARE(image.pixelColor(300, 785), QColor(Qt::white));
    }

    void layoutWithRealFontsKeepsTwoDivesAPage()
    {
        PrintPreviewEngine engine;
        AppState log = test::SmallLog();
        // The small log has dives 1 to 3; the copies become 4 to 6 and make three full pages of
        // two.
        log.Dives << log.Dives[1] << log.Dives[2] << log.Dives[3];
        BuildPrintDocument(engine.document(), log, {1, 2, 3, 4, 5, 6}, true);
        QCOMPARE(engine.document().pageCount(), 3);
        for (const Page &page : engine.document().pages()) {
            // The page count alone would miss a table that runs into the lower margin, so the
            // bottom of each item is checked too.
            for (const PageItem &item : page.items)
                QVERIFY(item.rect.bottom() < PagedDocument::PageHeight - PagedDocument::Margin);
        }
    }

    void shownPageAndZoomStayInRange()
    {
        PrintPreviewEngine engine;
        // Three dives take two pages, which makes page 9 below too high and page 2 the last.
        BuildPrintDocument(engine.document(), test::SmallLog(), {1, 2, 3}, true);
        engine.ShowDocument();
        QCOMPARE(engine.ShownPage(), 1);
        // Page numbers start at 1. Numbers out of range are moved to the nearest page and not
        // ignored: 0 gives 1 and 9 gives 2.
        engine.setShownPage(0);
        QCOMPARE(engine.ShownPage(), 1);
        engine.setShownPage(9);
        QCOMPARE(engine.ShownPage(), 2);
        // The zoom is limited in the same way, so the engine takes extreme values from callers
        // without a check on their side.
        engine.setZoomPercent(0);
        QCOMPARE(engine.ZoomPercent(), PrintPreviewEngine::MinZoom);
        engine.setZoomPercent(100000);
        QCOMPARE(engine.ZoomPercent(), PrintPreviewEngine::MaxZoom);
    }

    void printsAPageOfPaperPerPage()
    {
        QTemporaryDir dir;
        PrintPreviewEngine engine;
        BuildPrintDocument(engine.document(), test::SmallLog(), {1, 2, 3}, true);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("three.pdf")));
        // Printing works straight from the built document; the preview need not have been shown.
        QCOMPARE(engine.PrintDocument(printer), PrintResult::Printed);
        const QString text = test::PdfText(printer.outputFileName());
        if (text.isNull())
            QSKIP("pdftotext is not installed");
        // pdftotext writes one form feed per page, so two pages give two.
        QCOMPARE(text.count(QLatin1Char('\f')), 2);                  // pages end with a form feed
        QVERIFY(text.contains(QStringLiteral("Dive Log")) == false); // no title printed on the pages
        QVERIFY(text.contains(QStringLiteral("Wreck Bay")));
        QVERIFY(text.contains(QStringLiteral("Signatures:")));
    }

    // A4 is narrower than the page the tables were laid out for: the page is scaled down, not cut.
    void a4PaperShowsTheWholePage()
    {
        QTemporaryDir dir;
        PrintPreviewEngine engine;
        BuildPrintDocument(engine.document(), test::SmallLog(), {1}, true);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The paper size has to be set before printing starts, because the scale is worked out
        // from the paper.
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("a4.pdf")));
        QCOMPARE(engine.PrintDocument(printer), PrintResult::Printed);
        const QString text = test::PdfText(printer.outputFileName());
        if (text.isNull())
            QSKIP("pdftotext is not installed");
        // Labels from different parts of the dive's table; a page that ran off the narrower paper
        // could lose some of them.
        for (const char *edge : {"Dive: 1", "Bottom Time: 30", "Tank Sz.: 80", "Surf"})
            QVERIFY2(text.contains(QLatin1String(edge)), edge);
    }

    // A long log shows its first page before the rest is laid out; the rest follows in the
    // background, and a page far ahead is laid out when it is shown.
    void longDocumentIsLaidOutLazily()
    {
        const AppState log = test::RepeatedLog(3000);
        // Declared before the document that takes its address, so that it is destroyed after it.
        const FontTextMeasure measure;
        PagedDocument whole(&measure);
        BuildPrintDocument(whole, log, AllDives(log), true);

        PrintPreviewEngine engine;
        engine.ShowDives(log, AllDives(log), true);
        QVERIFY(!engine.isLayoutComplete());
        QCOMPARE(engine.ShownPage(), 1);
        // Until layout is complete the page count is an estimate. Two dives a page make 3000 / 2 =
        // 1500 the least, and the estimate must not exceed the real count, or the preview would
        // offer pages that don't exist.
        QVERIFY(engine.pageCount() >= 1500 && engine.pageCount() <= whole.pageCount());
        QVERIFY(*engine.page(1) == whole.pages().first());

        engine.setShownPage(1200);
        QCOMPARE(engine.ShownPage(), 1200);
        // Pages count from 1 and the list from 0, so page 1200 is entry 1199. It must match the
        // full layout exactly, although it was asked for before the layout was complete.
        QVERIFY(*engine.page(1200) == whole.pages().at(1199));

        // The rest is laid out in the background while the preview is in view.
        engine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&engine));
        QTRY_VERIFY_WITH_TIMEOUT(engine.isLayoutComplete(), 60000);
        QCOMPARE(engine.pageCount(), whole.pageCount());
        // With the layout complete the limit is the exact count, so five pages too many ends on
        // the real last page.
        engine.setShownPage(whole.pageCount() + 5);
        QCOMPARE(engine.ShownPage(), whole.pageCount());
        // An early page is compared again to show that the background work didn't disturb it.
        QVERIFY(*engine.page(7) == whole.pages().at(6));
    }

    void layoutWaitsForTheFirstPaintAndStopsWhenHidden()
    {
        const AppState log = test::RepeatedLog(3000);
        PrintPreviewEngine engine;
        // The widget is on screen before it gets the dives, so the first paint after ShowDives()
        // can be watched.
        engine.resize(300, 400);
        engine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&engine));
        // The spy must exist before ShowDives(), or the first painted page could be missed.
        QSignalSpy painted(&engine, &PrintPreviewEngine::pagePainted);
        engine.ShowDives(log, AllDives(log), true);
        // Nothing but page 1 before the diver sees it.
        QVERIFY(!engine.isLayingOut());
        const int before = engine.pageCount();
        // Waiting here runs the event loop, which delivers the paint; the layout in the background
        // starts after it.
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(painted.first().first().toInt(), 1);
        QVERIFY(engine.isLayingOut());
        // The estimated count grows as more pages are really laid out, so it serves as a sign of
        // progress.
        QTRY_VERIFY(engine.pageCount() > before);

        // A closed preview keeps no core busy.
        engine.hide();
        QVERIFY(!engine.isLayingOut());
        const int atClose = engine.pageCount();
        // qWait() keeps processing events, so a layout step still queued after hiding would run
        // now and change the count.
        QTest::qWait(100);
        QCOMPARE(engine.pageCount(), atClose);
        // Rules out that the count stood still merely because the layout had finished. The log of
        // 3000 dives is there to keep that from happening.
        QVERIFY(!engine.isLayoutComplete());
        // Shown again, it goes on.
        engine.show();
        QTRY_VERIFY(engine.pageCount() > atClose);
    }

    void ctrlWheelAsksForAZoomStep()
    {
        PrintPreviewEngine engine;
        engine.resize(300, 400);
        engine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&engine));
        QSignalSpy steps(&engine, &PrintPreviewEngine::zoomStepRequested);
        const QPoint at = engine.viewport()->rect().center();
        // Builds a wheel turn over the middle of the viewport, which is where a scroll area
        // receives its wheel events. A delta of 120 is one notch of a common mouse wheel.
        const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWheelEvent wheel(at, engine.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(engine.viewport(), &wheel);
        };
        turn(120, Qt::ControlModifier);
        turn(-120, Qt::ControlModifier);
        turn(120, Qt::NoModifier); // scrolls, no zoom
        // Three turns but two signals: the engine reports the direction as 1 or -1 and leaves the
        // zooming to the receiver.
        QCOMPARE(steps.count(), 2);
        QCOMPARE(steps.at(0).first().toInt(), 1);
        QCOMPARE(steps.at(1).first().toInt(), -1);
    }

    void printReportsEachPage()
    {
        QTemporaryDir dir;
        PrintPreviewEngine engine;
        const AppState log = test::RepeatedLog(6);
        engine.ShowDives(log, AllDives(log), true);
        const auto printer = pdfPrinter(dir, "six.pdf");
        QList<QList<int>> told;
        // The callback is told the pages done, the total and whether that total is exact;
        // returning true lets the print go on.
        const PrintResult result = engine.PrintDocument(*printer, [&](int done, int total, bool exact) {
            told.append({done, total, exact});
            return true;
        });
        QCOMPARE(result, PrintResult::Printed);
        // Six dives make three pages. The flag is stored as a number, so 1 means that the total
        // was exact from the first page on.
        QCOMPARE(told, (QList<QList<int>>{{1, 3, 1}, {2, 3, 1}, {3, 3, 1}}));
        QVERIFY(QFile::exists(printer->outputFileName()));
    }

    void cancelledPrintLeavesNoFile()
    {
        QTemporaryDir dir;
        PrintPreviewEngine engine;
        const AppState log = test::RepeatedLog(400);
        engine.ShowDives(log, AllDives(log), true);
        const auto printer = pdfPrinter(dir, "cancelled.pdf");
        int last = 0;
        const PrintResult result = engine.PrintDocument(*printer, [&](int done, int, bool) {
            last = done;
            // Returns true for pages 1 and 2 and false at page 3, which cancels the print there.
            return done < 3;
        });
        QCOMPARE(result, PrintResult::Cancelled);
        // No further call came after the refusal; a later one would have raised this number.
        QCOMPARE(last, 3);
        QVERIFY(!QFile::exists(printer->outputFileName()));
    }

    void htmlPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("check") << "check.jpg" << QSize(13, 13);
        QTest::newRow("uncheck") << "uncheck.jpg" << QSize(13, 13);
        QTest::newRow("sad") << "sface.jpg" << QSize(16, 16);
        QTest::newRow("average") << "aface.jpg" << QSize(16, 16);
        QTest::newRow("happy") << "hface.jpg" << QSize(16, 16);
        // A name that isn't one of the pictures. The invalid size marks the row as expecting no
        // image.
        QTest::newRow("other") << "other.jpg" << QSize();
    }
    void htmlPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = HtmlPicture(name);
        // A null image reports its size as 0 by 0, while a default QSize is -1 by -1, so the
        // marker is translated before comparing.
        QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
    }

    void checkedDiffersFromUnchecked()
    {
        // Both boxes are 13 by 13, so the size checks can't tell them apart; this catches the same
        // drawing being used for both.
        QVERIFY(HtmlPicture(QStringLiteral("check.jpg")) != HtmlPicture(QStringLiteral("uncheck.jpg")));
    }
};

QTEST_MAIN(TestPrintEngine)
#include "tst_printengine.moc"
