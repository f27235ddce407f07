/*
 * Runs UDDF and CSV import, UDDF export and the conversion of units through the log window, and
 * checks the reports, the dive shown, the saved log and the undo step. A test queues the file
 * path, and the answer to a question where one is expected, before it starts the menu entry,
 * because the dialogs ask inside that call. Results are read from the state, from the window's
 * boxes and from a log loaded back from disk, which tells apart what is merely shown and what was
 * saved.
 */
#include "logwindowfixture.h"

#include "core/storage/logfiles.h"
#include "ui/logwindow/loghistory.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace pelorin;
using namespace pelorin::test;

// Each test builds its own fixture; the redirected settings folder is the one member they share.
class TestLogUddf : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    // Runs once before the tests, so that converting units in one of them writes to the temporary
    // settings.
    void initTestCase() { RedirectSettings(m_settingsDir); }

    // File: Import and Export above Options, apart from it, each with a letter of its own.
    void fileMenu()
    {
        LogWindowFixture f;
        // File is taken as the first menu of the bar, so a menu put before it would break this
        // test and clickFileEntry.
        QMenu *file = f.form->menuBar()->actions().first()->menu();
        QStringList entries;
        // A separator has no text to compare, so it is entered as a dash. The ampersand marks the
        // letter that picks an entry: I, p, C, O, r and x, with no letter used twice.
        for (QAction *a : file->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries, (QStringList{"&Import UDDF...", "Ex&port UDDF...", "Import &CSV...", "-", "&Options",
                                       "Change Dive&r", "E&xit"}));
    }

    // A value typed into a box is stored before the import shows the first new dive; the new dives
    // are saved at once.
    void importKeepsTheTypedValueAndShowsTheFirstNewDive()
    {
        LogWindowFixture f;
        DiveRecord d;
        d.AData = {5, 1, 2020, 10, 0, 10, 40};
        d.BData[MaxDepth] = 40;
        f.useDives({d});
        f.show();
        retype(f.ui().txtAData[Day], "17"); // still in the box, not yet stored
        // Queued before the trigger, as the file dialog takes its answer during the import.
        f.files.answers.enqueue(QFINDTESTDATA("../../core/interchange/fixtures/two-groups.uddf"));
        f.ui().mnuImportUddf->trigger();

        QCOMPARE(f.state.Dives[1].AData[Day], qint16(17));
        // One dive was there and the file brings three, so the total is 4 and the first new dive
        // is number 2.
        QCOMPARE(f.state.TotalDives(), 4);
        QCOMPARE(int(f.state.CurrentDive), 2);
        QCOMPARE(f.ui().txtAData[Day]->text(), QStringLiteral("1"));
        QCOMPARE(f.ui().txtAData[Month]->text(), QStringLiteral("8"));
        QCOMPARE(f.files.asked.last().filters, QStringList{"UDDF Files (*.uddf)"});
        QVERIFY2(f.messages.shown.last().text.startsWith(QStringLiteral("3 dives were added.\n")),
                 qPrintable(f.messages.shown.last().text));

        // Loaded into a fresh log without closing the window first, so these values can come only
        // from a save made by the import itself.
        DiverLog saved;
        LoadLog(f.folder, f.state.Files, saved);
        QCOMPARE(saved.TotalDives(), 4);
        QCOMPARE(saved.Locations.last().Name, QStringLiteral("Arch Reef"));
    }

    // File > Import CSV: the report names what was not read, the new dives are saved and shown.
    void csvImportShowsTheFirstNewDiveAndItsReport()
    {
        LogWindowFixture f;
        f.useDives({Dive(30, 10)});
        f.show();
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sheet is separated by semicolons and has the day first in its dates. Depths in feet
        // match the log's units, so 66 stays 66. The apostrophe before =Pier is dropped on
        // reading, and the unknown column Mood is named in the report.
        file.write("Date;Site;Max depth [ft];Mood\n30.06.2024;'=Pier;66;fine\n01.07.2024;Pier;70;\n");
        file.close();
        f.files.answers.enqueue(path);
        f.ui().mnuImportCsv->trigger();

        QCOMPARE(f.files.asked.last().filters, (QStringList{"CSV Files (*.csv)", "Text Files (*.txt)"}));
        QCOMPARE(f.messages.shown.last().text,
                 QStringLiteral("2 dives were added.\nColumns not read: Mood.\nEntry > Undo takes the import back."));
        QCOMPARE(f.state.TotalDives(), 3);
        // The log had one dive, so the first of the two new ones is dive 2.
        QCOMPARE(int(f.state.CurrentDive), 2);
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("66"));
        QCOMPARE(f.ui().cboCData[LocationSlot]->currentText(), QStringLiteral("=Pier"));
        DiverLog saved;
        LoadLog(f.folder, f.state.Files, saved);
        QCOMPARE(saved.TotalDives(), 3);

        // One step of the history, as the report says.
        QAction *undo = f.form->history().undoAction();
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import of 2 Dives"));
        // A single undo removes both dives, 3 back to 1, so the import is not recorded dive by
        // dive.
        undo->trigger();
        QCOMPARE(f.state.TotalDives(), 1);
    }

    void importOfABrokenFileAddsNothing()
    {
        LogWindowFixture f;
        f.useDives({Dive(30, 10)});
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.uddf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\">\n<profiledata>\n<dive>\n</uddf>");
        file.close();
        f.files.answers.enqueue(path);
        f.ui().mnuImportUddf->trigger();
        QCOMPARE(f.state.TotalDives(), 1);
        QVERIFY2(f.messages.shown.last().text.contains("(line 4, column"), qPrintable(f.messages.shown.last().text));
        QVERIFY(f.messages.shown.last().text.endsWith("Nothing was added."));
    }

    void importWarnsOfTextsTheFilesCannotHold_data()
    {
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QByteArray>("bytes");
        // Both rows describe the same dive at the same time with one character, three bytes in
        // UTF-8, as its comment. One test body can therefore expect the same messages from both
        // formats.
        QTest::newRow("uddf") << false
                              << QByteArray(
                                     "<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\"><profiledata><repetitiongroup>"
                                     "<dive><informationbeforedive><datetime>2024-06-30T09:05:00</datetime>"
                                     "</informationbeforedive><informationafterdive><notes><para>\xE3\x81\x82"
                                     "</para></notes></informationafterdive></dive></repetitiongroup>"
                                     "</profiledata></uddf>");
        QTest::newRow("csv") << true << QByteArray("Date,Time,Comments\n2024-06-30,09:05,\xE3\x81\x82\n");
    }
    // Texts the log files cannot hold are named before any dive is added; Cancel adds nothing,
    // Continue adds the dives and the report counts the texts.
    void importWarnsOfTextsTheFilesCannotHold()
    {
        QFETCH(bool, csv);
        QFETCH(QByteArray, bytes);
        LogWindowFixture f;
        f.useDives({Dive(30, 10)});
        f.show();
        QTemporaryDir dir;
        const QString path = dir.filePath(csv ? "kana.csv" : "kana.uddf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QAction *import = csv ? f.ui().mnuImportCsv : f.ui().mnuImportUddf;

        f.files.answers.enqueue(path);
        // The first round cancels. The question has to come before the log changes, so there must
        // be no new dive and no undo step afterwards.
        f.messages.answers.enqueue(MessageAnswer::Cancel);
        clickFileEntry(f, import);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].style, MessageStyle::ContinueOrCancel);
        // The dive is named by the number it would get: one dive is in the log, so the new one is
        // dive 2.
        QVERIFY2(f.messages.shown[0].text.contains("\n\ndive 2: comments\n"), qPrintable(f.messages.shown[0].text));
        QVERIFY2(f.messages.shown[0].text.endsWith("\n\nContinue the import?"), qPrintable(f.messages.shown[0].text));
        QCOMPARE(f.state.TotalDives(), 1);
        QVERIFY(!f.form->history().undoAction()->isEnabled());

        // The fake dialogs use up an answer each time, so the second round queues the same path
        // again.
        f.files.answers.enqueue(path);
        f.messages.answers.enqueue(MessageAnswer::Continue);
        clickFileEntry(f, import);
        QCOMPARE(f.state.TotalDives(), 2);
        // One box is left from the cancelled round, and this round adds the question and the
        // report, which makes the report entry 2.
        QCOMPARE(f.messages.shown.size(), 3);
        QVERIFY2(f.messages.shown[2].text.contains("1 text was saved with \"?\""),
                 qPrintable(f.messages.shown[2].text));
        DiverLog saved;
        LoadLog(f.folder, f.state.Files, saved);
        QCOMPARE(saved.TotalDives(), 2);
        // The character that cannot be stored is replaced by a question mark in the file, and the
        // rest of the dive is saved.
        QCOMPARE(saved.Dives[2].Comments, QStringLiteral("?"));
    }

    // The report says how to take the import back, and Entry > Undo, clicked, does.
    void importIsOneUndoStep()
    {
        LogWindowFixture f;
        DiveRecord d;
        d.AData = {5, 1, 2020, 10, 0, 10, 40};
        f.useDives({d});
        f.show();
        // Copies just the DiverLog part of the state, which is what the undo has to restore.
        const DiverLog before = f.state;
        f.files.answers.enqueue(QFINDTESTDATA("../../core/interchange/fixtures/two-groups.uddf"));
        f.ui().mnuImportUddf->trigger();
        QCOMPARE(f.state.TotalDives(), 4);
        QVERIFY2(f.messages.shown.last().text.endsWith("\nEntry > Undo takes the import back."),
                 qPrintable(f.messages.shown.last().text));

        QAction *undo = f.form->history().undoAction();
        QVERIFY(undo->isEnabled());
        QMenuBar *bar = f.form->menuBar();
        QMenu *menu = f.ui().mnuEntry;
        // Real clicks are used instead of trigger(), because the report promises the user exactly
        // this way through the menu. Popups open and close through the event loop, hence the
        // waiting checks.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undo).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(f.state.TotalDives(), 1);
        // An import can add locations as well as dives, so the undo must take both lists back.
        QCOMPARE(f.state.Locations, before.Locations);
        QCOMPARE(f.state.Dives, before.Dives);
    }

    void exportTellsTheDivesLeftOut()
    {
        LogWindowFixture f;
        DiveRecord dated;
        dated.AData = {5, 1, 2020, 10, 0, 10, 40};
        // The dive in the middle has no date and is left out, while the dated ones on both sides
        // are exported: 2 of 3.
        f.useDives({dated, Dive(30, 10), dated});
        QTemporaryDir dir;
        const QString path = dir.filePath("out.uddf");
        f.files.answers.enqueue(path);
        f.ui().mnuExportUddf->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(f.messages.shown.last().text,
                 QStringLiteral("2 dives were exported. 1 dive without a date was left out."));
    }

    // Converting to metric in Options: the log window shows the new caption and the converted dive.
    void optionsConvertShowsTheDiveAfresh()
    {
        LogWindowFixture f;
        f.useDives({Dive(40, 100)});
        f.show();
        // The options window asks whether to convert while it is being closed, so the answer has
        // to be queued before it opens.
        f.messages.answers.enqueue(MessageAnswer::Convert);
        ModalAnswerer answerer([](QWidget *w) {
            QTest::mouseClick(w->findChild<QRadioButton *>("optMetric"), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        });
        f.ui().mnuOptions->trigger();
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmOptions"});
        QCOMPARE(f.state.Units, UnitSystem::Metric);
        QCOMPARE(f.form->findChild<QLabel *>("lblData(4)")->text(), QStringLiteral("Bar In"));
        // 100 feet are 30.48 metres, stored as the whole number 30. The bottom time is in minutes
        // and stays 40.
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("30"));
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QStringLiteral("40"));
        // The unit setting is kept under the name of the log file, so each log can have its own.
        QCOMPARE(f.settings.Units(f.state.Files.LogFile), quint8(1));
    }

private:
    // These helpers stand under private and not under private slots, since QTest would otherwise
    // treat them as tests.
    static void retype(QWidget *box, const QString &text) { LogWindowFixture::retype(box, text); }

    // Opens the File menu with a click on the menu bar and clicks `entry` in it.
    static void clickFileEntry(LogWindowFixture &f, QAction *entry)
    {
        QMenuBar *bar = f.form->menuBar();
        QMenu *file = bar->actions().first()->menu();
        // actionGeometry is relative to the bar or menu it is asked of, so each click goes to the
        // same widget that gave the rectangle. Answers for dialogs must be queued before this
        // helper is called.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(entry).center());
        QTRY_VERIFY(!file->isVisible());
    }
};

// Supplies main with a QApplication; the moc output of the class above has to follow in the same
// source file.
QTEST_MAIN(TestLogUddf)
#include "tst_loguddf.moc"
