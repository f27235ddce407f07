/*
 * Drives the log window through its start, a change of diver and its exit, and checks the windows
 * that come up, the resulting state and the bytes left on disk. A test first prepares settings,
 * files and answers, then calls Load, ChangeDiver, Options or Exit, because modal windows and
 * message boxes run inside those calls and must find their answers waiting. Modal windows are
 * answered by a ModalAnswerer callback, message boxes by the fixture's queue or by a function. The
 * settings are redirected to a temporary folder once, before the first test.
 */
#include "logwindowfixture.h"

#include "core/logbook/entries.h"
#include "core/storage/diversfile.h"
#include "core/storage/filebytes.h"
#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"
#include "pelorin_build.h"
#include "ui/divers/frmnewname.h"
#include "ui/help/frmsplash.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Types a name into the default-name window and leaves it with Okay.
void EnterName(QWidget *window, const QString &name)
{
    // Both controls are found by object name, so renaming them in the form makes the check below
    // fail before either is used.
    auto *box = window->findChild<QLineEdit *>("txtName");
    auto *okay = window->findChild<QPushButton *>("cmdOkay");
    QVERIFY(box && okay);
    box->setText(name);
    okay->click();
}

// Message boxes whose answers come from a function of what was shown.
class CallbackMessageBoxes final : public MessageBoxes {
public:
    // The reply runs inside show, while the caller still waits for its answer, so a test can
    // change files on disk between a failed save and its retry.
    explicit CallbackMessageBoxes(std::function<MessageAnswer(const ShownMessage &)> reply) : m_reply(std::move(reply))
    {}
    QList<ShownMessage> shown;
    MessageAnswer show(QWidget *, const QString &text, const QString &title, MessageStyle style) override
    {
        // Recorded before the reply runs, because the reply gets a reference to the stored entry.
        // That reference holds until the next append, so a reply must not use it after causing
        // another message box.
        shown.append({text, title, style});
        return m_reply(shown.last());
    }

private:
    std::function<MessageAnswer(const ShownMessage &)> m_reply;
};

// Counts the splash windows that are shown.
class SplashCounter : public QObject {
public:
    int shown = 0;
    // Installed on the application, this sees the events of the objects in the GUI thread.
    // Returning false passes each event on, so the splash window still appears as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show events are counted, not windows: one splash hidden and shown again would count as
        // two.
        if (event->type() == QEvent::Show && qobject_cast<FrmSplash *>(watched))
            ++shown;
        return false;
    }
};

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the slot
// of the same name. The settings folder is a member so that it outlives the fixtures of the single
// tests.
class TestLogStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    // QTest calls initTestCase before the first test, so the redirection is in place before a
    // fixture exists.
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void firstLoadShowsTheSplashAndPlacesTheWindowFlushRight()
    {
        LogWindowFixture f;
        SplashCounter splashes;
        // The splash window is created inside Load, so there is no object to watch beforehand; the
        // filter sits on the application for the length of that call.
        qApp->installEventFilter(&splashes);
        f.form->Load();
        qApp->removeEventFilter(&splashes);
        QCOMPARE(splashes.shown, 1);
        QVERIFY(f.state.SplashShown);
        const QRect area = f.form->screen()->availableGeometry();
        // QRect::right() is the last column inside the area, left + width - 1. On an area 1920
        // wide starting at 0 it is 1919, and a window flush with the edge has x + width = 1920.
        QCOMPARE(f.form->x() + f.form->width(), area.right() + 1);
        // Centred with whole-number division: an area 1080 high and a window 501 high leave 579,
        // so the window starts 289 below the top of the area.
        QCOMPARE(f.form->y(), area.y() + (area.height() - f.form->height()) / 2);
    }

    void firstStartAsksForTheNameAndSavesTheDefaultSet()
    {
        // A null name instead of the fixture's default argument makes Load ask for one; with the
        // default argument the log opens as "Tester" without that question.
        LogWindowFixture f(QString{});
        ModalAnswerer answerer([](QWidget *w) { EnterName(w, "Ann"); });
        f.form->Load();
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmNewName"});
        QCOMPARE(f.state.Files,
                 (DiverFiles{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"}));
        // Dives are counted from 1 and Dives[0] is a filler record, so a total of 1 means that
        // Dives[1] is the one real dive.
        QCOMPARE(f.state.TotalDives(), 1);
        QCOMPARE(f.state.Dives[1], DiveRecord{});
        QCOMPARE(f.form->windowTitle(), QString("Pelorin  V1.5     [Ann]"));
        QCOMPARE(f.settings.DefName(), QString("Ann"));

        f.ui().mnuExit->trigger();
        QVERIFY(!f.form->isVisible());
        const QDir data(f.dataDir.path());
        // The sizes follow from the file layout. The log holds a 2-byte count and one 64-byte
        // dive, 66 bytes. The gear file holds a 2-byte count and three texts with a 2-byte length
        // each; the name "Standard" adds 8, which makes 2 + 6 + 8 = 16.
        const QList<std::pair<const char *, qint64>> sizes{{"log1.pel", 66}, {"loc1.pel", 12},  {"type1.pel", 16},
                                                           {"bud1.pel", 12}, {"gear1.pel", 16}, {"prof1.pel", 620}};
        for (const auto &[name, size] : sizes) {
            QVERIFY2(data.exists(name), name);
            QCOMPARE(QFileInfo(data.filePath(name)).size(), size);
        }
    }

    void defaultNameAsked_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asked");
        // Just the exact spelling "Default" brings up the question; the comparison is
        // case-sensitive, as the second row shows.
        QTest::newRow("Default") << "Default" << true;
        QTest::newRow("other case") << "default" << false;
        QTest::newRow("a name") << "Ann" << false;
    }

    void defaultNameAsked()
    {
        QFETCH(QString, stored);
        QFETCH(bool, asked);
        LogWindowFixture f(stored);
        // The answerer is in place for the rows that expect no window too: if one came up
        // unanswered, Load would block instead of failing the count below. An empty name is enough
        // to leave the window.
        ModalAnswerer answerer([](QWidget *w) { EnterName(w, QString()); });
        f.form->Load();
        QCOMPARE(answerer.seen.size(), asked ? 1 : 0);
    }

    void settingsAtStart_data()
    {
        QTest::addColumn<QString>("multiFlag");
        QTest::addColumn<bool>("changeDiver");
        QTest::newRow("single") << "0" << false;
        QTest::newRow("multiple") << "1" << true;
        // A flag of 2 does not turn on the multiple-divers mode, so the mode depends on the value
        // 1 and not on the flag being non-zero.
        QTest::newRow("neither is single") << "2" << false;
    }

    void settingsAtStart()
    {
        QFETCH(QString, multiFlag);
        QFETCH(bool, changeDiver);
        LogWindowFixture f;
        // Written before Load, which reads these settings. They go in as text, so the test also
        // covers their conversion to numbers.
        f.settings.write("Startup", "MultiFlag", multiFlag);
        f.settings.write("Startup", "Offset", "499");
        f.settings.write("Multi", "DefLog", "log7.pel");
        // In multiple-divers mode the diver window comes up; its Okay takes the default diver.
        ModalAnswerer answerer([](QWidget *w) {
            auto *okay = w->findChild<QPushButton *>("cmdOkay");
            QVERIFY(okay);
            okay->click();
        });
        f.form->Load();
        QCOMPARE(answerer.seen, changeDiver ? QStringList{"pelorin::FrmMulti"} : QStringList{});
        QCOMPARE(f.ui().mnuChDiver->isEnabled(), changeDiver);
        QCOMPARE(f.state.NumberOffset, qint16(499));
        // The number shown is the offset plus the position in the log: the single default dive is
        // dive 1, and 499 + 1 = 500.
        QCOMPARE(f.ui().txtDNum->text(), QString("500"));
        QCOMPARE(f.state.Files.LogFile, QString("log7.pel"));
        QCOMPARE(f.state.DiverName, QString("Tester"));
    }

    void changeDiverSavesThenLoadsTheChosenDiver()
    {
        LogWindowFixture f;
        f.useDives({Dive(10), Dive(20)});
        // The label is the sum of the bottom times in hours and minutes: 10 + 20 = 30 gives 0:30.
        // Bea's dives below give 5 + 20 = 25, shown as 0:25.
        QCOMPARE(f.ui().lblTime->text(), QString("0:30"));

        // The other diver's last dive has the same bottom time, so only the figures tell them apart.
        DiverLog other;
        CreateDefaultLog(other);
        // useDives takes the real dives alone, but a DiverLog filled by hand needs the filler
        // record at index 0. Without it the dive of 5 minutes would not count.
        other.Dives = {DiveRecord{}, Dive(5), Dive(20)};
        const DiverFiles files{"log2.pel", "loc2.pel", "type2.pel", "bud2.pel", "gear2.pel", "prof2.pel"};
        // SaveLog returns something that tests true on failure, so the negation checks for
        // success. Bea's files have to exist before ChangeDiver, or there would be no two dives of
        // hers to load.
        QVERIFY(!SaveLog(f.folder, files, other));
        f.settings.WriteDefaultDiver(DiverRecord{"Bea", files}, 2);

        SplashCounter splashes;
        qApp->installEventFilter(&splashes);
        f.form->ChangeDiver();
        qApp->removeEventFilter(&splashes);
        QCOMPARE(splashes.shown, 0);
        QCOMPARE(f.form->windowTitle(), QString("Pelorin  V1.5     [Bea]"));
        QCOMPARE(f.state.TotalDives(), 2);
        QCOMPARE(f.ui().lblTime->text(), QString("0:25"));
        // The first diver's log is on disk with its 2-byte count and two dives, 130 bytes, which
        // shows that ChangeDiver saved it before loading Bea's.
        QCOMPARE(QFileInfo(f.dataDir.filePath("log1.pel")).size(), 2 + 2 * 64);
    }

    // Switching to multiple divers in the options stores the mode, then the diver window follows.
    void optionsInMultipleDiversModeShowTheDiverWindow()
    {
        LogWindowFixture f;
        f.useDives({Dive(10)});
        // One callback serves both windows in turn: the options window has cmdClose and the mode
        // button, the diver window is left by cmdOkay. A window with neither button fails the
        // check.
        ModalAnswerer answerer([](QWidget *w) {
            if (auto *multi = w->findChild<QAbstractButton *>("optMulti"))
                multi->click();
            auto *close = w->findChild<QPushButton *>("cmdClose");
            auto *okay = w->findChild<QPushButton *>("cmdOkay");
            QVERIFY(close || okay);
            (close ? close : okay)->click();
        });
        f.form->Options();
        QCOMPARE(answerer.seen, (QStringList{"pelorin::FrmOptions", "pelorin::FrmMulti"}));
        QCOMPARE(f.settings.read("Startup", "MultiFlag", "0"), QString("1"));
        QVERIFY(f.ui().mnuChDiver->isEnabled());
        QCOMPARE(f.state.TotalDives(), 1);
    }

    void failedSaveAtExitSaysWhichFileAndLetsTheUserRetry()
    {
        LogWindowFixture f;
        // A folder in the log file's place cannot be written over; the user clears it, then retries.
        const QString blocker = f.dataDir.filePath("log1.pel");
        // The first save fails and asks; the reply removes the folder in the way before it answers
        // Retry, so the second attempt can write. One message box in total shows that the retry
        // succeeded.
        CallbackMessageBoxes answering([&](const ShownMessage &) {
            QDir(blocker).removeRecursively();
            return MessageAnswer::Retry;
        });
        UiServices services{answering, f.files};
        AppState state;
        // The test builds its own window because the message boxes are handed over at
        // construction. The state and the services are declared before it, so they are destroyed
        // after it.
        FormLog form(state, f.settings, f.folder, services);
        form.setSplashWait(0);
        form.Load();
        form.show();
        // Created after Load, so the start meets no obstacle and the failure belongs to the save
        // in Exit. The inner folder keeps the blocker from being removed as an empty folder.
        QVERIFY(QDir().mkpath(blocker + "/inside"));
        form.Exit();
        QCOMPARE(answering.shown.size(), 1);
        QCOMPARE(answering.shown[0].style, MessageStyle::RetryOrQuit);
        QVERIFY2(answering.shown[0].text.contains("log1.pel"), qPrintable(answering.shown[0].text));
        QCOMPARE(QFileInfo(blocker).size(), 66);
        QVERIFY(!form.isVisible());
    }

    void quitWithoutSavingAsksOnce()
    {
        LogWindowFixture f;
        f.form->Load();
        f.form->show();
        QVERIFY(QDir().mkpath(f.dataDir.filePath("log1.pel") + "/inside"));
        // The folder stays in the way this time, so the save cannot succeed and the window closes
        // on Quit with the log unwritten.
        f.messages.answers.enqueue(MessageAnswer::Quit);
        f.form->Exit(); // the one close sequence: one save, one question
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QString("Error"));
        QVERIFY(!f.form->isVisible());
    }

    void unstorableTextsAreNamedOnceBeforeSaving()
    {
        LogWindowFixture f;
        f.form->Load();
        f.form->show();
        // The snowman is outside the characters the log files can store. Exit has to name the dive
        // and the field, so that the user knows which text is affected.
        f.state.Dives[1].Comments = QString::fromUtf8("Snow \u2603");
        f.form->Exit();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QString("Saving the log"));
        QVERIFY2(f.messages.shown[0].text.contains("dive 1: comments"), qPrintable(f.messages.shown[0].text));
    }

    // A save cut off at the last run is finished before anything is read, and told once.
    void interruptedSaveIsFinishedFirst()
    {
        LogWindowFixture f;
        const QDir data(f.dataDir.path());
        QFile journal(data.filePath(QLatin1String(SaveJournalName)));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        // The journal pairs each temporary file with its final name. Finding it at the start means
        // that the renames still have to be carried out.
        journal.write(R"({"version":1,"renames":[[".pelorin-save-1.tmp","log1.pel"]]})");
        journal.close();
        QFile temp(data.filePath(".pelorin-save-1.tmp"));
        QVERIFY(temp.open(QIODevice::WriteOnly));
        // Two dives, while a default log has one: a total of 2 after Load proves that the rename
        // came before the reading.
        temp.write(le16(2) + diveBytes() + diveBytes());
        temp.close();

        f.form->Load();
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown[0].text.contains("completed"));
        QVERIFY(f.messages.shown[0].text.contains("log1.pel"));
        QCOMPARE(f.state.TotalDives(), 2);
        // Hidden files are listed as well, since a leading dot hides the temporary file on Unix.
        // With log1.pel alone left, the journal and the temporary file are both gone.
        QCOMPARE(data.entryList(QDir::Files | QDir::Hidden), QStringList{"log1.pel"});
        f.form->Load(); // as Change Diver does
        QCOMPARE(f.messages.shown.size(), 1);
    }

    // A damaged dive file is told, and its intact companions are neither replaced nor copied.
    void damagedDiveFileIsToldAndItsCompanionsKept()
    {
        LogWindowFixture f;
        const QDir data(f.dataDir.path());
        // Three whole records follow a count of -3, so the damage lies in the count alone.
        const QByteArray dives = le16(-3) + diveBytes("one", 1) + diveBytes("two") + diveBytes("three", 1);
        // In a list file the leading number is the index of the last entry, not the number of
        // entries: 1 stands for two locations, each made of three texts.
        const QByteArray locations = le16(1) + str("Reef") + str("") + str("") + str("Cave") + str("") + str("");
        for (const auto &[name, bytes] : {std::pair{"log1.pel", dives}, std::pair{"loc1.pel", locations}}) {
            QFile file(data.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        f.form->Load();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("Damaged files"));
        QVERIFY(f.messages.shown[0].text.contains("log1.pel: its count of dives is negative"));
        QVERIFY(f.messages.shown[0].text.contains("(log1.pel.bak, or log1.pel.bak.1"));
        // Both locations reach the window although the dive file could not be used, so each file
        // is judged on its own.
        QCOMPARE(f.ui().cboCData[LocationSlot]->count(), 2);

        f.ui().mnuExit->trigger();
        // An unreadable or missing file gives an empty array, which cannot equal the non-empty
        // bytes compared below.
        auto bytesOf = [&](const QString &name) {
            QFile file(data.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The damaged bytes are kept unchanged in the backup, so the dives can still be recovered
        // from it.
        QCOMPARE(bytesOf("log1.pel.bak"), dives);
        QCOMPARE(bytesOf("loc1.pel"), locations);
        QVERIFY(!data.exists("loc1.pel.bak"));
    }

    // Cid was added with Ann's locations and buddies and was never opened: choosing him reads
    // her lists, and his first save leaves her files as they were.
    void newDiverWhoSharesListsKeepsThem()
    {
        LogWindowFixture f;
        const DataFolder &folder = f.folder;
        const DiverFiles ann{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
        const DiverFiles cid{"log3.pel", "loc1.pel", "type3.pel", "bud1.pel", "gear3.pel", "prof3.pel"};
        DiverLog annLog;
        CreateDefaultLog(annLog);
        annLog.Locations = {{"Reef", "", ""}, {"Cave", "", ""}, {"Wreck", "", ""}};
        annLog.Buddies = {{"Bea", ""}, {"Dan", ""}};
        QVERIFY(!SaveLog(folder, ann, annLog));
        QVERIFY(!SaveDivers(folder, {{"Ann", ann}, {"Cid", cid}}));
        // Taken from disk before the start, so that the comparison after the exit is byte for
        // byte.
        const QByteArray locations = readFile(QDir(f.dataDir.path()).filePath("loc1.pel"));
        const QByteArray buddies = readFile(QDir(f.dataDir.path()).filePath("bud1.pel"));
        f.settings.write("Startup", "MultiFlag", "1");
        ModalAnswerer answerer([](QWidget *w) {
            auto *list = w->findChild<QListWidget *>("lstDivers");
            // Rows count from 0, so item 1 is Cid, saved after Ann.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            QTest::mouseClick(w->findChild<QPushButton *>("cmdOkay"), Qt::LeftButton);
        });
        f.form->Load();
        QCOMPARE(f.state.DiverName, QStringLiteral("Cid"));
        QCOMPARE(f.ui().cboCData[LocationSlot]->count(), 3);
        // Cid has no log file yet and starts with a blank dive, whose buddy index 0 names the
        // first entry of the shared list.
        QCOMPARE(f.ui().cboCData[BuddySlot]->currentText(), QStringLiteral("Bea"));
        QVERIFY(f.messages.shown.isEmpty());

        f.ui().mnuExit->trigger();
        const QDir data(f.dataDir.path());
        QCOMPARE(readFile(data.filePath("loc1.pel")), locations);
        QCOMPARE(readFile(data.filePath("bud1.pel")), buddies);
        // A blank dive is 64 zero bytes after a count of 1. The gear file below starts with 0 for
        // its one entry, since list files store the last index.
        QCOMPARE(readFile(data.filePath("log3.pel")), le16(1) + zeros(64));
        QCOMPARE(readFile(data.filePath("gear3.pel")), le16(0) + str("Standard") + str("") + str(""));
        QVERIFY(!data.exists("loc1.pel.bak") && !data.exists("bud1.pel.bak"));
    }

    void unusableFileNameEndsTheStart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown"); // in the message
        QTest::newRow("dive file outside the folder") << "DefLog"
                                                      << "../outside.pel"
                                                      << "../outside.pel";
        // The message gives the length instead of the 60000 letters. The words in the last
        // brackets are the system's own error text, so they depend on the platform.
        QTest::newRow("gear file name too long to create")
            << "DefGear" << QString(60000, u'g') << "(60000 characters)\" cannot be created there (File name too long)";
    }

    // A file the log could never be saved to is refused at the start, not at Exit.
    void unusableFileNameEndsTheStart()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        LogWindowFixture f;
        f.settings.write("Multi", key, name);
        f.form->Load();
        QCOMPARE(f.messages.shown.size(), 1);
        // The failure output is cut to 300 characters, as a message that did contain the long name
        // would flood it.
        QVERIFY2(f.messages.shown[0].text.contains(shown), qPrintable(f.messages.shown[0].text.left(300)));
        f.form->close();
        // After a refused start, closing the window must not leave default files behind.
        QVERIFY(QDir(f.dataDir.path()).isEmpty());
    }

    void internetEntries()
    {
        LogWindowFixture f;
        f.ui().mnuEmail->trigger();
        f.ui().mnuWebPage->trigger();
        // value(0) gives an empty URL when nothing was opened, so the test fails here and does not
        // reach the index below.
        QCOMPARE(f.urls.opened.value(0).scheme(), QString("mailto"));
        QVERIFY(!f.urls.opened[0].path().isEmpty());
        // Without a web page named by the build, its entry is disabled and opens nothing.
        const QString webPage = QString::fromUtf8(build::HomePageUrl);
        QCOMPARE(f.ui().mnuWebPage->isEnabled(), !webPage.isEmpty());
        QCOMPARE(f.urls.opened.size(), webPage.isEmpty() ? 1 : 2);
        if (!webPage.isEmpty())
            QCOMPARE(f.urls.opened[1], QUrl(webPage));
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widgets need. The class is defined in a
// source file, so the moc output is included after it.
QTEST_MAIN(TestLogStartup)
#include "tst_logstartup.moc"
