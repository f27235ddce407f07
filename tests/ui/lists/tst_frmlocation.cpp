/*
 * Drives the FrmLocation editor with mouse and key events and checks the location list, the dives
 * that refer to it and the picture box. Pictures are judged by colour: the test files are plain
 * red or blue, an empty box is white, and pixels are read from a grab of the label. initTestCase()
 * writes the files once for the whole run, and init() empties the scripted dialogs between tests.
 * Picture paths and notes are compared in the state after the window has closed, since closing
 * writes them back.
 */
#include "core/document/logdocument.h"
#include "ui/lists/frmlocation.h"

#include "listfixture.h"
#include "support/scripted.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

class TestFrmLocation : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Takes the two scripted objects above and therefore has to be declared after them.
    UiServices m_services{m_messages, m_files};
    QTemporaryDir m_dir;
    QString m_smallBmp; // 10 x 10, red
    QString m_largePng; // 400 x 300, blue: larger than the box
    QString m_notAPicture;

    // State, window and control pointers are initialised in the order declared; the window needs
    // the state, and the lookups need the window.
    struct Editor {
        AppState state;
        FrmLocation w;
        QComboBox *cboData;
        QPushButton *cmdPict;
        QLabel *picMap;
        Editor(UiServices &services, AppState log = ListLog())
            : state(std::move(log)), w(*new LogDocument(state, qApp), services),
              cboData(w.findChild<QComboBox *>("cboData")), cmdPict(w.findChild<QPushButton *>("cmdPict")),
              picMap(w.findChild<QLabel *>("picMap"))
        {
            ShowActive(w);
        }
        // The colour shown a few pixels inside the box's top left corner, and near its far corner.
        QRgb nearCorner() const { return picMap->grab().toImage().pixel(4, 4); }
        // Tells a picture at its own size from a stretched one: a 10 x 10 picture in the top left
        // corner covers pixel (4, 4) but leaves this corner white.
        QRgb farCorner() const
        {
            const QImage shown = picMap->grab().toImage();
            return shown.pixel(shown.width() - 4, shown.height() - 4);
        }
    };

    // QImage picks the file format from the path's suffix. A failed save gives an empty string,
    // which initTestCase() checks for.
    static QString saved(const QString &path, QSize size, Qt::GlobalColor colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path) ? path : QString();
    }

private slots:
    // Runs once, before any test or data function. The paths have to be set here because a _data
    // function below already puts them into its rows.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_smallBmp = saved(m_dir.filePath("reef.bmp"), {10, 10}, Qt::red);
        m_largePng = saved(m_dir.filePath("wreck.png"), {400, 300}, Qt::blue);
        QVERIFY(!m_smallBmp.isEmpty() && !m_largePng.isEmpty());
        // The suffix promises a bitmap but the content is text, so the file opens and yet cannot
        // be decoded.
        m_notAPicture = m_dir.filePath("notes.bmp");
        QFile text(m_notAPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no picture in here\n");
    }
    // Answers are cleared along with the records: aTypedNameIsNoChoice() queues a file that must
    // stay unused, and it would otherwise answer the next test's dialog.
    void init()
    {
        m_files.asked.clear();
        m_messages.shown.clear();
        m_messages.answers.clear();
        m_files.answers.clear();
    }

    void theWindowAndItsControls()
    {
        Editor e(m_services);
        QCOMPARE(e.w.windowTitle(), QStringLiteral("Dive Locations"));
        QVERIFY(e.cmdPict && e.picMap);
        QCOMPARE(e.cmdPict->text(), QStringLiteral("Picture"));
        // A twip is 1/1440 inch, so at 96 dots per inch the box is 269 by 225 pixels (4035 / 15
        // and 3375 / 15).
        QCOMPARE(e.picMap->size(), QSize(TwipsToPixelsX(e.picMap, 4035), TwipsToPixelsY(e.picMap, 3375)));
        QVERIFY(!e.picMap->accessibleName().isEmpty());
        QCOMPARE(e.cboData->currentText(), QStringLiteral("Reef")); // dive 2's location
        QCOMPARE(e.w.findChild<QPlainTextEdit *>("txtInfo")->toPlainText(), QStringLiteral("coral"));
        // Reef has no picture in the small log, so the box is white.
        QCOMPARE(e.nearCorner(), qRgb(255, 255, 255));
    }

    void thePictureFollowsTheChosenLocation()
    {
        Editor e(m_services);
        // Queued before the click, because the file dialog is asked while the click is being
        // handled.
        m_files.answers.enqueue(m_smallBmp);
        QTest::mouseClick(e.cmdPict, Qt::LeftButton);

        QCOMPARE(m_files.asked.size(), 1);
        QCOMPARE(m_files.asked[0].title, QStringLiteral("Open Location Picture or Map"));
        QCOMPARE(m_files.asked[0].filters.value(0), QStringLiteral("BMP Files (*.bmp)"));
        QVERIFY(m_files.asked[0].filters.value(1).contains("*.png"));
        QCOMPARE(m_files.asked[0].defaultSuffix, QStringLiteral("bmp"));
        QCOMPARE(e.nearCorner(), qRgb(255, 0, 0));
        QCOMPARE(e.farCorner(), qRgb(255, 255, 255)); // at its own size, not stretched

        // Pool has no picture, so the red one must disappear; going back to Reef shows that its
        // new path was kept while the window stayed open.
        Choose(e.cboData, 0);
        QCOMPARE(e.nearCorner(), qRgb(255, 255, 255));
        Choose(e.cboData, 1);
        QCOMPARE(e.nearCorner(), qRgb(255, 0, 0));

        e.w.close(); // the window manager's close writes back too
        QCOMPARE(e.state.Locations[1], (LocationRecord{"Reef", "coral", m_smallBmp}));
        // The path went to Reef alone, although Pool was shown in between.
        QCOMPARE(e.state.Locations[0].PictureFile, QString());
    }

    void aLargePictureIsCutAtTheEdges()
    {
        AppState log = ListLog();
        log.Locations[1].PictureFile = m_largePng;
        Editor e(m_services, log);
        const QSize box = e.picMap->size();
        // At 400 x 300 the picture is larger than the box both ways, so unscaled it fills the box
        // to the far corner.
        QCOMPARE(e.nearCorner(), qRgb(0, 0, 255));
        QCOMPARE(e.farCorner(), qRgb(0, 0, 255));
        QCOMPARE(e.picMap->size(), box);
    }

    void cancellingTheDialogChangesNothing()
    {
        AppState log = ListLog();
        log.Locations[1].PictureFile = m_smallBmp;
        Editor e(m_services, log);
        QTest::mouseClick(e.cmdPict, Qt::LeftButton); // no answer queued: cancelled
        QCOMPARE(m_files.asked.size(), 1);
        QCOMPARE(e.nearCorner(), qRgb(255, 0, 0));
        QTest::mouseClick(e.w.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        // Closing writes the list back here too, and it must equal the log the test started from.
        QCOMPARE(e.state.Locations, log.Locations);
    }

    void anUnreadablePictureShowsWhiteAndKeepsItsPath_data()
    {
        QTest::addColumn<bool>("stored"); // else chosen through the dialog
        QTest::addColumn<QString>("path");
        // filePath() just builds the name; no such file is created.
        QTest::newRow("stored, file gone") << true << m_dir.filePath("gone.bmp");
        QTest::newRow("stored, no picture") << true << m_notAPicture;
        QTest::newRow("chosen, no picture") << false << m_notAPicture;
    }
    void anUnreadablePictureShowsWhiteAndKeepsItsPath()
    {
        QFETCH(bool, stored);
        QFETCH(QString, path);
        AppState log = ListLog();
        // The "chosen" row starts with the readable red picture, so white afterwards shows that
        // the old picture was taken off and not merely left unchanged.
        log.Locations[1].PictureFile = stored ? path : m_smallBmp;
        Editor e(m_services, log);
        if (!stored) {
            m_files.answers.enqueue(path);
            QTest::mouseClick(e.cmdPict, Qt::LeftButton);
        }
        QCOMPARE(e.nearCorner(), qRgb(255, 255, 255));
        QVERIFY(e.w.isVisible());

        // Still usable: another location's note can be edited.
        Choose(e.cboData, 2);
        // The keys go to the box without a click into it first, and the cursor is at the start of
        // the newly shown note, so "deep" becomes "xdeep".
        QTest::keyClicks(e.w.findChild<QPlainTextEdit *>("txtInfo"), "x");
        e.w.close();
        // The path is stored even though nothing could be shown for it.
        QCOMPARE(e.state.Locations[1].PictureFile, path);
        QCOMPARE(e.state.Locations[2].Notes, QStringLiteral("xdeep"));
    }

    // Differs from FrmData, where Esc closes the window and writes the list back.
    void escDoesNotClose()
    {
        Editor e(m_services);
        QTest::keyClick(e.cboData, Qt::Key_Escape);
        QVERIFY(e.w.isVisible());
    }

    // Wreck chosen, then "Reef" typed over it: the click that moves the focus to a button must not
    // choose Reef. Delete and Picture then have nothing chosen; Add appends the typed name.
    void aTypedNameIsNoChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Delete") << "cmdDelete" << QStringList{"Pool", "Reef", "Wreck"};
        QTest::newRow("Add") << "cmdAdd" << QStringList{"Pool", "Reef", "Wreck", "Reef"};
        QTest::newRow("Picture") << "cmdPict" << QStringList{"Pool", "Reef", "Wreck"};
    }
    void aTypedNameIsNoChoice()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, names);

        Editor e(m_services);
        // No dialog may open in these rows. If one did, this answer would put a path into a
        // location and the last check would find it.
        m_files.answers.enqueue(m_smallBmp);
        Choose(e.cboData, 2);
        TypeName(e.cboData, "Reef");
        auto *pressed = e.w.findChild<QPushButton *>(button);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), pressed);

        QCOMPARE(ItemTexts(e.cboData), names);
        QList<qint16> positions;
        for (int dive = 1; dive <= 4; ++dive)
            positions << e.state.Dives[dive].CData[LocationSlot];
        // These are the locations ListLog() gives dives 1 to 4, so neither the typed name nor the
        // button has moved a dive.
        QCOMPARE(positions, (QList<qint16>{0, 1, 2, 1}));
        QVERIFY(m_files.asked.isEmpty());
        // Writes the list back first, so that a path wrongly taken by the window would be seen in
        // the state.
        e.w.accept();
        for (const LocationRecord &location : e.state.Locations)
            QVERIFY(location.PictureFile.isEmpty());
    }

    void deleteTakesThePictureAlong()
    {
        AppState log = ListLog();
        log.Locations[1].PictureFile = m_smallBmp;
        log.Locations[2].PictureFile = m_largePng;
        Editor e(m_services, log);
        m_messages.answers.enqueue(MessageAnswer::Yes);
        QTest::mouseClick(e.w.findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        // Dives 2 and 4 hold position 1, Reef; they go to 0, Pool, and dive 3 drops from 2 to 1.
        QCOMPARE(m_messages.shown[0].text,
                 QStringLiteral("2 dives name Reef. They will name Pool instead. Delete Reef?"));
        // Nothing is selected after the Delete, so the box is white.
        QCOMPARE(e.nearCorner(), qRgb(255, 255, 255));
        QCOMPARE(e.state.Dives[2].CData[LocationSlot], 0);
        QCOMPARE(e.state.Dives[3].CData[LocationSlot], 1);
        // Position 1 is Wreck now and must bring its own blue picture, not the red one that stood
        // at this position before.
        Choose(e.cboData, 1);
        QCOMPARE(e.nearCorner(), qRgb(0, 0, 255));
        e.w.close();
        QCOMPARE(e.state.Locations, (QList<LocationRecord>{log.Locations[0], log.Locations[2]}));
    }
};

QTEST_MAIN(TestFrmLocation)
#include "tst_frmlocation.moc"
