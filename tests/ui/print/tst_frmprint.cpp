#include "ui/print/frmprint.h"

#include "core/print/exportfile.h"
#include "core/print/htmlexport.h"
#include "core/print/printfixture.h"
#include "core/print/textexport.h"
#include "support/faultydisk.h"
#include "support/scripted.h"
#include "ui/app/twips.h"
#include "ui/print/exportpictures.h"
#include "ui/print/printdialogsstub.h"
#include "ui/print/printpreviewengine.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace pelorin;

namespace {

// Five dives numbered from 101.
AppState fiveDives()
{
    // Dives are addressed from index 1, and the small log supplies 1 to 3. The two appended here
    // become 4 and 5: a copy of dive 2 with its own comment, and a copy of dive 1.
    AppState state = test::SmallLog();
    DiveRecord d4 = state.Dives[2];
    d4.Comments = QStringLiteral("fourth");
    state.Dives << d4 << state.Dives[1];
    // The offset separates shown numbers from indexes: index 1 is shown as 101 and index 5 as 105.
    // A test that mixed up the two would pass with an offset of 0.
    state.NumberOffset = 100;
    // Dive 2, shown as 102, is what "Print Displayed Dive" is expected to choose.
    state.CurrentDive = 2;
    return state;
}

// A file that can't be opened gives an empty array, the same as an empty file, so a test that
// needs to know whether a file exists asks QFile::exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Delivers the focus loss directly to the box, so the check on leaving runs without a shown window
// or real keyboard focus. sendEvent returns after the event is handled, which is why the event may
// live on the stack.
void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

} // namespace

// One object serves the whole run, so what a test leaves in the members would reach the next one
// unless init() resets it. The window is declared after the services, dialogs and state it is
// built with and is therefore destroyed before them.
class TestFrmPrint : public QObject {
    Q_OBJECT

    test::ScriptedMessageBoxes m_messages;
    test::ScriptedFileDialogs m_files;
    UiServices m_services{m_messages, m_files};
    // The window works on this very object, so answers set after open() still reach it.
    test::StubPrintDialogs m_dialogs;
    AppState m_state;
    std::unique_ptr<FrmPrint> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Looks a control up by type and object name together. A missing name or another widget class
    // ends the run through qFatal, so callers use the result without a null check.
    template <typename T> T *get(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Builds the new window before the old one is destroyed, so for a moment both exist. Tests
    // that change the state the window starts from call this again afterwards.
    void open() { m_window = std::make_unique<FrmPrint>(m_state, m_services, m_dialogs); }
    QString inDir(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

private slots:
    void init()
    {
        // The state must be filled before open(), since the window takes its first texts from it,
        // such as the range 101 to 105.
        m_state = fiveDives();
        // Drops the remembered window sizes, so that a size left by an earlier test doesn't decide
        // how wide this window opens.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"), QStringLiteral("Pelorin"))
            .remove(QStringLiteral("Windows"));
        m_messages.shown.clear();
        // Assigning a fresh stub clears the counters, queued answers and the hook, which may still
        // refer to a local variable of a finished test.
        m_dialogs = test::StubPrintDialogs{};
        // Replacing the folder object also deletes the previous test's folder with its files.
        m_dir = std::make_unique<QTemporaryDir>();
        open();
    }
    // The window goes before init() replaces the state and dialogs it was built with.
    void cleanup() { m_window.reset(); }

    void startsFromTheDefaults()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Print"));
        QCOMPARE(m_window->objectName(), QStringLiteral("frmPrint"));
        QCOMPARE(get<QGroupBox>("fraSelectDive")->title(), QStringLiteral("Select Dives"));
        QCOMPARE(get<QGroupBox>("frmOutput")->title(), QStringLiteral("Print To"));
        QVERIFY(get<QRadioButton>("optAll")->isChecked());
        // This choice needs a ready selection from the results window, and the five-dive log
        // brings none.
        QVERIFY(!get<QRadioButton>("optSelected")->isEnabled());
        QCOMPARE(get<QRadioButton>("optThis")->text(), QStringLiteral("Print Displayed Dive"));
        QCOMPARE(get<QRadioButton>("optRange")->text(), QStringLiteral("Print Range"));
        QCOMPARE(get<QLabel>("lblGap")->text(), QStringLiteral("To"));
        QVERIFY(!get<QLineEdit>("txtStart")->isEnabled());
        QVERIFY(!get<QLineEdit>("txtEnd")->isEnabled());
        // Offset 100 plus first index 1 gives 101; plus last index 5 gives 105.
        QCOMPARE(get<QLineEdit>("txtStart")->text(), QStringLiteral("101"));
        QCOMPARE(get<QLineEdit>("txtEnd")->text(), QStringLiteral("105"));
        QVERIFY(get<QRadioButton>("optPrinter")->isChecked());
        QCOMPARE(get<QRadioButton>("optHTML")->text(), QStringLiteral("HTML File (*.htm)"));
        QCOMPARE(get<QRadioButton>("optFile")->text(), QStringLiteral("Text File (*.txt)"));
        QCOMPARE(get<QLabel>("lblFileName")->text(), QStringLiteral("File:"));
        // The offered file name comes from the diver's name; exportNames() goes through the cases.
        QCOMPARE(get<QLabel>("lblFName")->text(), QStringLiteral("reef_div"));
        QVERIFY(get<QCheckBox>("chkComments")->isChecked());
        QCOMPARE(get<QPushButton>("cmdGo")->text(), QStringLiteral("Print"));
        QCOMPARE(get<QPushButton>("cmdPreview")->text(), QStringLiteral("Print Preview"));
        QCOMPARE(get<QPushButton>("cmdCxl")->text(), QStringLiteral("Close"));
        QCOMPARE(get<QLabel>("lblPageNumHdr")->text(), QStringLiteral("Page Number:"));
        // Without a preview there is no page to number, so the label stays empty.
        QCOMPARE(get<QLabel>("lblPageNum")->text(), QString());
        QCOMPARE(get<QPushButton>("cmdPrevPage")->text(), QStringLiteral("Previous"));
        QCOMPARE(get<QPushButton>("cmdZoomIn")->text(), QStringLiteral("Zoom In"));
        QCOMPARE(get<QPushButton>("cmdZoomOut")->text(), QStringLiteral("Zoom Out"));
        QCOMPARE(get<QPushButton>("cmdNextPage")->text(), QStringLiteral("Next"));
        QVERIFY(m_window->findChild<PrintPreviewEngine *>(QStringLiteral("vsp")));
        // isHidden() is used because it is true for a widget that was itself hidden. The window
        // isn't shown here, so !isVisible() would hold for its other controls too.
        for (const char *face : {"imgHFace", "imgAFace", "imgSFace"}) {
            QVERIFY(get<QLabel>(face)->isHidden());
            QCOMPARE(get<QLabel>(face)->pixmap().size(), QSize(16, 16));
        }
        QCOMPARE(get<QLineEdit>("txtStart")->accessibleName(), QStringLiteral("Print Range: start"));
        QCOMPARE(get<QLineEdit>("txtEnd")->accessibleName(), QStringLiteral("Print Range: end"));
        // The size constants are in twips, 1440 to the inch, and are converted for the window's
        // own screen before comparing with pixels.
        QCOMPARE(m_window->width(), TwipsToPixelsX(m_window.get(), FrmPrint::NarrowWidth));
        QCOMPARE(m_window->height(), TwipsToPixelsY(m_window.get(), FrmPrint::WindowHeight));
        QVERIFY(!m_window->documentReady());
    }

    void selectionFromTheResultsWindow()
    {
        m_state.PrintSelectionReady = true;
        // Element 0 is a filler as in the dive list: {0, 5, 1} stands for dives 5 and 1. The
        // result must keep that order and not sort it.
        m_state.PrintSelection = {0, 5, 1};
        // The window is built again so that it starts with the selection in place. A ready
        // selection enables the choice but leaves "all" as the default.
        open();
        QVERIFY(get<QRadioButton>("optSelected")->isEnabled());
        QVERIFY(get<QRadioButton>("optAll")->isChecked());
        get<QRadioButton>("optSelected")->click();
        QCOMPARE(m_window->ChosenDives(), (QList<int>{5, 1}));
    }

    void exportNames_data()
    {
        // Names are put in lower case, characters other than letters become underscores, and eight
        // characters are kept. "Reef Diver" becomes "reef_diver" and then "reef_div"; in "Diver 2"
        // both the space and the digit turn into underscores, giving "diver__". An empty name
        // falls back to "default".
        QTest::addColumn<QString>("diver");
        QTest::addColumn<QString>("name");
        QTest::newRow("Reef Diver") << "Reef Diver"
                                    << "reef_div";
        QTest::newRow("Diver 2") << "Diver 2"
                                 << "diver__";
        QTest::newRow("empty") << ""
                               << "default";
    }
    void exportNames()
    {
        QFETCH(QString, diver);
        QFETCH(QString, name);
        m_state.DiverName = diver;
        open();
        QCOMPARE(get<QLabel>("lblFName")->text(), name);
        get<QRadioButton>("optFile")->click();
        // No answer is queued, so the stub cancels the export, but it has already noted the
        // suggested path. value(0) yields an empty string if no path was offered, so the
        // comparison fails instead of crashing.
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(QFileInfo(m_dialogs.suggested.value(0)).fileName(), name + QStringLiteral(".txt"));
    }

    void rangeBoxesOnLeaving_data()
    {
        // leaveStart says which box loses the focus. The expected values show that just this box
        // is corrected: a bad start goes back to the first number, 101, and a bad end to the last,
        // 105.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("leaveStart");
        QTest::addColumn<QString>("startAfter");
        QTest::addColumn<QString>("endAfter");

        QTest::newRow("start below the first") << "99"
                                               << "105" << true << "101"
                                               << "105";
        QTest::newRow("end past the last") << "101"
                                           << "110" << false << "101"
                                           << "105";
        // Start 104 is a valid dive number but lies above end 103. The start falls back to 101,
        // not to the nearest allowed value, and the end is left as typed.
        QTest::newRow("start above the end") << "104"
                                             << "103" << true << "101"
                                             << "103";
        // The mirror case: end 102 is below start 103, so the end becomes 105 and the start stays.
        QTest::newRow("end below the start") << "103"
                                             << "102" << false << "103"
                                             << "105";
        QTest::newRow("text reads as 0") << "abc"
                                         << "105" << true << "101"
                                         << "105";
        QTest::newRow("good range stays") << "102"
                                          << "103" << true << "102"
                                          << "103";
        // 102.5 lies between 101 and 104 and passes the check; the text isn't rounded when the box
        // is left.
        QTest::newRow("fraction stays") << "102.5"
                                        << "104" << true << "102.5"
                                        << "104";
    }
    void rangeBoxesOnLeaving()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, leaveStart);
        QFETCH(QString, startAfter);
        QFETCH(QString, endAfter);
        // The boxes are disabled until Range is chosen.
        get<QRadioButton>("optRange")->click();
        QVERIFY(get<QLineEdit>("txtStart")->isEnabled());
        get<QLineEdit>("txtStart")->setText(start);
        get<QLineEdit>("txtEnd")->setText(end);
        // Both texts are in place before the focus loss, so the check sees the whole pair and not
        // a half-entered range.
        leave(get<QLineEdit>(leaveStart ? "txtStart" : "txtEnd"));
        QCOMPARE(get<QLineEdit>("txtStart")->text(), startAfter);
        QCOMPARE(get<QLineEdit>("txtEnd")->text(), endAfter);
    }

    void rangeChoosesIndexes()
    {
        get<QRadioButton>("optRange")->click();
        get<QLineEdit>("txtStart")->setText(QStringLiteral("102"));
        get<QLineEdit>("txtEnd")->setText(QStringLiteral("103"));
        // The shown numbers are turned back into indexes: 102 - 100 = 2 and 103 - 100 = 3. No
        // focus loss is sent, so the texts are read as they stand.
        QCOMPARE(m_window->ChosenDives(), (QList<int>{2, 3}));
        get<QRadioButton>("optThis")->click();
        QVERIFY(!get<QLineEdit>("txtStart")->isEnabled());
        // Now the range texts are ignored and the current dive, index 2, is chosen.
        QCOMPARE(m_window->ChosenDives(), QList<int>{2});
        get<QPushButton>("cmdPreview")->click();
        QVERIFY(m_window->engine()->isLayoutComplete());
        QCOMPARE(m_window->engine()->pageCount(), 1);
    }

    void zoomStaysBetween5And200()
    {
        PrintPreviewEngine *engine = m_window->engine();
        // The start value must be a multiple of 5, or steps of 5 would not land exactly on the
        // limits below.
        QCOMPARE(engine->ZoomPercent() % 5, 0);
        // 60 clicks of 5 make 300, more than the whole zoom range, so the limit is reached from
        // any starting zoom.
        for (int i = 0; i < 60; ++i)
            get<QPushButton>("cmdZoomIn")->click();
        QCOMPARE(engine->ZoomPercent(), 195); // Zoom In adds 5 only below 195
        // From 195 down to 5 takes 38 clicks; the remaining ones must change nothing.
        for (int i = 0; i < 60; ++i)
            get<QPushButton>("cmdZoomOut")->click();
        QCOMPARE(engine->ZoomPercent(), 5);
    }

    void previewOpensAndPages()
    {
        QPushButton *preview = get<QPushButton>("cmdPreview");
        preview->click();
        QCOMPARE(preview->text(), QStringLiteral("Close Preview"));
        QVERIFY(m_window->width() >= TwipsToPixelsX(m_window.get(), FrmPrint::WideWidth));
        QVERIFY(m_window->height() >= TwipsToPixelsY(m_window.get(), FrmPrint::WindowHeight));
        QVERIFY(m_window->documentReady());
        QVERIFY(m_window->engine()->isLayoutComplete()); // a short log is laid out at once
        // Two dives fit on a page, so five dives need pages of 2, 2 and 1.
        QCOMPARE(m_window->engine()->pageCount(), 3);
        QCOMPARE(get<QLabel>("lblPageNum")->toolTip(), QStringLiteral("Page 1 of 3"));
        QCOMPARE(get<QLabel>("lblPageNum")->text(), QStringLiteral("1"));
        get<QPushButton>("cmdNextPage")->click();
        get<QPushButton>("cmdNextPage")->click();
        QCOMPARE(get<QLabel>("lblPageNum")->text(), QStringLiteral("3"));
        get<QPushButton>("cmdNextPage")->click(); // the engine stays on its last page
        QCOMPARE(get<QLabel>("lblPageNum")->text(), QStringLiteral("3"));
        get<QPushButton>("cmdPrevPage")->click();
        QCOMPARE(get<QLabel>("lblPageNum")->text(), QStringLiteral("2"));
        // The same button opens and closes the preview, and its text tells which it will do next.
        preview->click();
        QCOMPARE(preview->text(), QStringLiteral("Print Preview"));
        QCOMPARE(m_window->width(), TwipsToPixelsX(m_window.get(), FrmPrint::NarrowWidth));
        QVERIFY(m_window->documentReady()); // closing the preview keeps the document
    }

    // Shown as the diver sees it, the preview opened with a real click.
    void showPreview()
    {
        // The native window has to exist and be exposed before a click or a measured size means
        // what it does on a desktop.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(get<QPushButton>("cmdPreview"), Qt::LeftButton);
        // Lets pending resize and paint events run, so that callers read the settled size and
        // zoom.
        QTest::qWait(20);
    }
    // As the window manager does it: through the window system, not QWidget::resize.
    void resizeAsTheDesktop(QSize size)
    {
        // windowHandle() is null until the native window has been created, so showPreview() must
        // come first.
        m_window->windowHandle()->resize(size);
        // The new size comes back as an event, so the comparison is retried while events are
        // processed.
        QTRY_COMPARE(m_window->size(), size);
    }

    void defaultPreviewReads()
    {
        showPreview();
        PrintPreviewEngine *engine = m_window->engine();
        QVERIFY(engine->isVisible());
        // The printed table text is 12-point.
        const double textPixels = 12.0 / 72 * engine->logicalDpiY() * engine->ZoomPercent() / 100;
        // 12 points are 12/72 inch. At 96 dots per inch that is 16 pixels at 100% zoom, so the 8
        // pixels asked for here mean a fitted zoom of at least 50%.
        QVERIFY2(textPixels >= 8,
                 qPrintable(QStringLiteral("%1 px at %2%").arg(textPixels).arg(engine->ZoomPercent())));
        // The preview area must open inside the window, with no part cut off at its edges.
        QVERIFY(QRect(QPoint(), m_window->size()).contains(engine->geometry()));
    }

    void previewFillsTheRoomItGets()
    {
        showPreview();
        PrintPreviewEngine *engine = m_window->engine();
        // Zoom and width as first opened are the yardstick: shrinking the window must reduce both.
        // That requires the preview to open larger than the least size below.
        const int before = engine->ZoomPercent();
        const int room = engine->width();
        const QSize least(TwipsToPixelsX(m_window.get(), FrmPrint::WideWidth),
                          TwipsToPixelsY(m_window.get(), FrmPrint::WindowHeight));
        resizeAsTheDesktop(least);
        QVERIFY(engine->width() < room);
        QVERIFY(engine->ZoomPercent() < before);
        // right() and bottom() of a QRect name the last pixel inside it, one less than position
        // plus size, hence the -1. The remaining 60 twips are the margin, 4 pixels at 96 dots per
        // inch.
        QCOMPARE(engine->geometry().right(), m_window->width() - 1 - TwipsToPixelsX(m_window.get(), 60));
        QCOMPARE(engine->geometry().bottom(), m_window->height() - 1 - TwipsToPixelsY(m_window.get(), 60));
        resizeAsTheDesktop(least + QSize(300, 200));
        // Even a fitted zoom is a multiple of 5, so that the zoom buttons go on from it in even
        // steps.
        QCOMPARE(engine->ZoomPercent() % 5, 0);
        QVERIFY(engine->ZoomPercent() > 20);
        // The fitted page stands whole in the area's width.
        QCOMPARE(engine->horizontalScrollBar()->maximum(), 0);

        // Once the diver zooms, the zoom steps by 5 and a resize keeps it.
        const int fitted = engine->ZoomPercent();
        QTest::mouseClick(get<QPushButton>("cmdZoomIn"), Qt::LeftButton);
        QCOMPARE(engine->ZoomPercent(), fitted + 5);
        // The same shrinking changed the zoom earlier in this test. After a manual step it must
        // not, since the diver's choice now outranks fitting.
        resizeAsTheDesktop(least);
        QCOMPARE(engine->ZoomPercent(), fitted + 5);
    }

    void rememberedWideSizeComesBackCentred()
    {
        showPreview();
        // Larger than the least preview size in both directions, so that a return to the default
        // can't be mistaken for the remembered size.
        const QSize wide = QSize(TwipsToPixelsX(m_window.get(), FrmPrint::WideWidth),
                                 TwipsToPixelsY(m_window.get(), FrmPrint::WindowHeight))
                           + QSize(120, 80);
        resizeAsTheDesktop(wide);
        QTest::mouseClick(get<QPushButton>("cmdPreview"), Qt::LeftButton); // Close Preview
        QCOMPARE(m_window->width(), TwipsToPixelsX(m_window.get(), FrmPrint::NarrowWidth));
        QCOMPARE(m_window->height(), TwipsToPixelsY(m_window.get(), FrmPrint::WindowHeight));
        QTest::mouseClick(get<QPushButton>("cmdPreview"), Qt::LeftButton); // Print Preview again
        // Within one window the size set by hand survives closing and reopening the preview.
        QCOMPARE(m_window->size(), wide);
        // The old window is closed before open(), because open() builds the new window while the
        // old object still exists.
        m_window->close();

        open(); // a new opening: narrow, centred as the remembered wide window would stand
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QRect area = m_window->screen()->availableGeometry();
        // The narrow window is placed by the wide width. On a 1920-pixel area with a remembered
        // width of 900 its left edge belongs at (1920 - 900) / 2 = 510, so that it can widen
        // without moving off centre. 10 pixels of difference are allowed.
        QVERIFY(qAbs(m_window->x() - (area.x() + (area.width() - wide.width()) / 2)) <= 10);
        QTest::mouseClick(get<QPushButton>("cmdPreview"), Qt::LeftButton);
        QCOMPARE(m_window->size(), wide);
    }

    void choiceChangesClosePreview_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("comments") << "chkComments";
        // This button is already checked, so its state doesn't change. The row requires that a
        // click alone is enough to close the preview.
        QTest::newRow("all") << "optAll";
        QTest::newRow("displayed") << "optThis";
        QTest::newRow("range") << "optRange";
        QTest::newRow("start box") << "txtStart";
        QTest::newRow("end box") << "txtEnd";
    }
    void choiceChangesClosePreview()
    {
        QFETCH(QString, control);
        get<QPushButton>("cmdPreview")->click();
        // Looked up as a plain QWidget because the rows mix buttons and text boxes; the cast below
        // picks the action.
        QWidget *w = m_window->findChild<QWidget *>(control);
        // 102 differs from both starting texts, 101 and 105. Setting an equal text would send no
        // change signal, and the preview would stay open.
        if (auto *box = qobject_cast<QLineEdit *>(w))
            box->setText(QStringLiteral("102"));
        else
            qobject_cast<QAbstractButton *>(w)->click();
        QCOMPARE(get<QPushButton>("cmdPreview")->text(), QStringLiteral("Print Preview"));
        QCOMPARE(m_window->width(), TwipsToPixelsX(m_window.get(), FrmPrint::NarrowWidth));
        // Dropping the document makes the next preview or print build it from the new choices.
        QVERIFY(!m_window->documentReady());
    }

    void targetLeavesTheDocument()
    {
        get<QPushButton>("cmdPreview")->click();
        get<QRadioButton>("optHTML")->click();
        QVERIFY(!get<QPushButton>("cmdPreview")->isEnabled());
        QCOMPARE(get<QPushButton>("cmdGo")->text(), QStringLiteral("Create"));
        // Unlike a changed choice of dives, a changed target doesn't affect the content, so the
        // document is kept for a return to the printer.
        QVERIFY(m_window->documentReady());
        get<QRadioButton>("optFile")->click();
        QCOMPARE(get<QPushButton>("cmdGo")->text(), QStringLiteral("Create"));
        get<QRadioButton>("optPrinter")->click();
        QVERIFY(get<QPushButton>("cmdPreview")->isEnabled());
        QCOMPARE(get<QPushButton>("cmdGo")->text(), QStringLiteral("Print"));
    }

    void createTextFile()
    {
        const QString path = inDir(QStringLiteral("reef_div.txt"));
        // The answer must be queued before Create is clicked; with an empty queue the stub reports
        // a cancelled dialog.
        m_dialogs.answers.enqueue(path);
        get<QRadioButton>("optRange")->click();
        get<QLineEdit>("txtStart")->setText(QStringLiteral("102"));
        get<QLineEdit>("txtEnd")->setText(QStringLiteral("103"));
        // Comments are on by default, so this click turns them off and matches the false passed to
        // TextExportBytes below.
        get<QCheckBox>("chkComments")->click();
        get<QRadioButton>("optFile")->click();
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        // Numbers 102 and 103 are indexes 2 and 3. The file must equal the exporter's bytes
        // exactly, which would reveal a changed line ending or encoding.
        QCOMPARE(readAll(path), TextExportBytes(m_state, {2, 3}, false));
        // Checks the shown number against a fixed text, independently of the exporter that
        // produced the expected bytes.
        QVERIFY(readAll(path).contains("Dive: 102\t"));
        // The pictures belong to the HTML export; a text export must not leave them in the folder.
        QVERIFY(!QFile::exists(inDir(QStringLiteral("check.jpg"))));
    }

    void createHtmlFileWithItsPictures()
    {
        const QString path = inDir(QStringLiteral("reef_div.htm"));
        // Puts a file with one of the picture names in place first, to prove that the export
        // doesn't overwrite it.
        QFile mine(inDir(QStringLiteral("check.jpg")));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("my own picture");
        mine.close();
        m_dialogs.answers.enqueue(path);
        get<QRadioButton>("optHTML")->click();
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        QCOMPARE(QFileInfo(m_dialogs.suggested.value(0)).fileName(), QStringLiteral("reef_div.htm"));
        // No dives were picked, so the default applies: indexes 1 to 5 with comments.
        QCOMPARE(readAll(path), HtmlExportBytes(m_state, {1, 2, 3, 4, 5}, true));
        // The pictures land in the folder of the chosen file, where the page can find them by
        // plain name.
        for (const QString &picture : HtmlPictureNames()) {
            const QByteArray bytes = readAll(inDir(picture));
            if (picture == QLatin1String("check.jpg"))
                QCOMPARE(bytes, QByteArray("my own picture")); // a file already there is kept
            else
                QVERIFY2(bytes.startsWith("\xff\xd8\xff"), qPrintable(picture)); // a JPEG
        }
    }

    // A full disk that shows only at the last flush leaves no cut picture and names the reason.
    void failedPictureIsNotLeftCut()
    {
        test::FaultyDisk disk;
        disk.fault = test::FaultyDisk::Fault::FinalFlushLost;
        // Called directly, without the window, so that the faulty disk can be passed in.
        const auto error = WriteMissingHtmlPictures(m_dir->path(), &disk);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QLatin1String("check.jpg")) && error->endsWith(disk.reason), qPrintable(*error));
        // Hidden files are listed too, so a leftover temporary file with a hidden name would also
        // fail the test.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void cancelledExportWritesNothing()
    {
        get<QRadioButton>("optFile")->click();
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(m_dialogs.suggested.size(), 1);
        // Rejected is also the value a dialog has before it finishes, so this says that the export
        // wasn't accepted, not that the window closed.
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
        QVERIFY(QDir(m_dir->path()).isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
    }

    void failedExportSaysSoAndStays()
    {
        // The folder "missing" was never created, so the file can't be opened for writing.
        m_dialogs.answers.enqueue(inDir(QStringLiteral("missing/reef_div.htm")));
        get<QRadioButton>("optHTML")->click();
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(m_messages.shown.size(), 1);
        // The message has to name the file, and the single entry shows that the failure is
        // reported once.
        QVERIFY(m_messages.shown.first().text.contains(QStringLiteral("reef_div.htm")));
        QCOMPARE(m_messages.shown.first().style, MessageStyle::Exclamation);
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
    }

    void printToPdf()
    {
        // A path in the stub means the print dialog is accepted and the printer writes a PDF
        // there.
        m_dialogs.pdfPath = inDir(QStringLiteral("log.pdf"));
        get<QRadioButton>("optRange")->click();
        get<QLineEdit>("txtStart")->setText(QStringLiteral("102"));
        get<QLineEdit>("txtEnd")->setText(QStringLiteral("103"));
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        const QByteArray pdf = readAll(m_dialogs.pdfPath);
        // These two checks need no outside tool, so they still count where the test is skipped
        // further down.
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.size() > 1000);
        const QString text = test::PdfText(m_dialogs.pdfPath);
        if (text.isNull())
            QSKIP("pdftotext is not installed; the PDF was checked as a file only");
        QVERIFY(text.contains(QStringLiteral("Dive: 102")));
        QVERIFY(text.contains(QStringLiteral("Dive: 103")));
        // Dive 101 is in the log but outside the range, so its absence shows that the range was
        // applied.
        QVERIFY(!text.contains(QStringLiteral("Dive: 101")));
        QVERIFY(text.contains(QStringLiteral("Blue Hole")));
        QVERIFY(text.contains(QStringLiteral("Temp - Air: 20, Surface: 19, Bottom: 17")));
        QVERIFY(text.contains(QStringLiteral("->Surge")) || text.contains(QStringLiteral("-> Surge"))
                || text.contains(QStringLiteral("Surge")));
    }

    // Print after Preview prints the previewed document without building it again.
    void printAfterPreviewReusesTheDocument()
    {
        m_dialogs.pdfPath = inDir(QStringLiteral("log.pdf"));
        get<QPushButton>("cmdPreview")->click();
        // The log changes between preview and print. A document built again would carry the new
        // name, so the old name in the PDF proves the reuse.
        m_state.Locations[0].Name = QStringLiteral("Renamed Meanwhile");
        get<QPushButton>("cmdGo")->click();
        const QString text = test::PdfText(m_dialogs.pdfPath);
        if (text.isNull())
            QSKIP("pdftotext is not installed");
        QVERIFY(text.contains(QStringLiteral("Blue Hole")));
        QVERIFY(!text.contains(QStringLiteral("Renamed")));
    }

    // The print dialog comes first; nothing is laid out for a print the user then cancels.
    void cancelledPrintDialogKeepsTheWindow()
    {
        // Starts as true so that the test also fails if the hook is never called.
        bool readyWhenAsked = true;
        // The hook runs inside the stub's setUpPrinter(), the one moment at which the order of
        // dialog and layout can be observed.
        m_dialogs.whenAskedForThePrinter = [&] { readyWhenAsked = m_window->documentReady(); };
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(m_dialogs.printerQuestions, 1);
        QVERIFY(!readyWhenAsked);
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
        QVERIFY(!m_window->documentReady());
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Cancel in the progress stops the print, says nothing is lost and leaves the window open;
    // printing again then works.
    void cancelPrinting()
    {
        // Appends 100 dives by cycling through indexes 1 to 5, which makes 105 in all. The print
        // then lasts long enough to be cancelled midway.
        AppState log = m_state;
        for (int i = 0; i < 100; ++i)
            log.Dives.append(m_state.Dives.at(1 + i % 5));
        m_state = log;
        open();
        // Without a delay of 0 a quick print could finish before the progress window appears.
        m_window->setProgressDelay(0);
        m_dialogs.pdfPath = inDir(QStringLiteral("log.pdf"));
        QString shownProgress;
        // The click on Print doesn't return until printing ends, so Cancel has to be pressed from
        // within. The timer is queued now and fires when the print processes events. If no
        // progress is visible then, shownProgress stays empty and the checks below fail.
        QTimer::singleShot(0, m_window.get(), [&] {
            auto *progress = m_window->findChild<QProgressDialog *>();
            if (!progress || !progress->isVisible())
                return;
            shownProgress = progress->labelText();
            QPushButton *cancel = progress->findChild<QPushButton *>();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        get<QPushButton>("cmdGo")->click();
        QVERIFY2(shownProgress.startsWith(QStringLiteral("Printing: ")), qPrintable(shownProgress));
        QVERIFY2(shownProgress.endsWith(QStringLiteral(" pages")), qPrintable(shownProgress));
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown.first().text, QStringLiteral("Printing was cancelled. Nothing in your log is lost."));
        // The partly written PDF must be gone, or it could be taken for a complete one.
        QVERIFY(!QFile::exists(m_dialogs.pdfPath));

        // The timer was a single shot, so the second print runs through without a cancel.
        get<QPushButton>("cmdGo")->click();
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        QVERIFY(readAll(m_dialogs.pdfPath).startsWith("%PDF"));
        // Still the one message from the cancel: a finished print adds none.
        QCOMPARE(m_messages.shown.size(), 1);
    }

    void closeAndEscape()
    {
        m_window->show();
        get<QPushButton>("cmdCxl")->click();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
        // A closed dialog keeps its result, so Escape is tried on a new window.
        open();
        m_window->show();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    // Enter in a range box neither prints nor creates.
    void enterInARangeBoxDoesNothing()
    {
        m_window->show();
        get<QRadioButton>("optRange")->click();
        // In a dialog, Return can press a default button even while a text box has the focus. The
        // target is still the printer, so a triggered print would show up as a question to the
        // stub.
        QTest::keyClick(get<QLineEdit>("txtStart"), Qt::Key_Return);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_dialogs.printerQuestions, 0);
    }

    void styledParagraphs()
    {
        m_window->SetSubTitle(QStringLiteral("Sub"));
        m_window->SetTitle(QStringLiteral("Title"));
        const QList<PageItem> items = m_window->engine()->document().pages().first().items;
        // Two titles give three entries, so the first was there before them and the titles follow
        // in call order at 1 and 2.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(1).style.PointSize, 15);
        QVERIFY(items.at(1).style.Bold && items.at(1).style.Italic && items.at(1).style.Underline);
        QCOMPARE(items.at(2).style, (TextStyle{20, true, false, true, 0}));
        // A title's style applies to its own paragraph; afterwards the document is back to plain
        // text, or the following text would inherit the large type.
        QCOMPARE(m_window->engine()->document().textStyle(), (TextStyle{10, false, false, false, 0}));
    }
};

// The test class is defined in this .cpp file, so its generated meta-object code has to be
// included after it; without that include the program would not link.
QTEST_MAIN(TestFrmPrint)
#include "tst_frmprint.moc"
