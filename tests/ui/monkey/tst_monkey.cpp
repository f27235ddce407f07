// Random clicks, keys and text into the log window and every window it opens, on a copy of a
// small log, for a bounded time; then File > Exit, and the files must load without damage.
//   PELORIN_MONKEY_SECONDS  how long (default 10; CI runs 60 under the sanitizers)
//   PELORIN_MONKEY_SEED     repeat a run (the seed is printed at the start and on failure)

#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/diversfile.h"
#include "core/storage/fileio.h"
#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"
#include "core/storage/settingsstore.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"
#include "ui/print/printdialogsstub.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace pelorin;
using namespace pelorin::test;

namespace {

QRandomGenerator rng;

int pick(int count) { return count <= 0 ? 0 : int(rng.bounded(count)); }
bool chance(int percent) { return pick(100) < percent; }

// Message boxes answered at random, as a hurried user would.
class RandomMessageBoxes final : public MessageBoxes {
public:
    int shown = 0;
    MessageAnswer show(QWidget *, const QString &, const QString &, MessageStyle style) override
    {
        ++shown;
        if (style == MessageStyle::YesNoStop)
            return chance(50) ? MessageAnswer::Yes : MessageAnswer::No;
        return MessageAnswer::Ok;
    }
};

// File dialogs that cancel or choose a file in the test's own folder, some of them missing.
class RandomFileDialogs final : public FileDialogs {
public:
    QString folder;
    QString openFile(QWidget *, const QString &, const QStringList &, const QString &) override { return choose(); }
    QString saveFile(QWidget *, const QString &, const QStringList &, const QString &) override { return choose(); }

private:
    QString choose()
    {
        if (chance(40))
            return {};
        static const char *const names[] = {"map.bmp", "missing.bmp", "export", "notes.txt"};
        return folder + u'/' + QLatin1String(names[pick(4)]);
    }
};

class RandomPrintDialogs final : public PrintDialogs {
public:
    QString folder;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override
    {
        if (chance(50))
            return false;
        m_stub.pdfPath = folder + QStringLiteral("/printed.pdf");
        return m_stub.setUpPrinter(parent, printer);
    }
    QString chooseExportFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return chance(50) ? QString() : folder + QStringLiteral("/export");
    }

private:
    StubPrintDialogs m_stub;
};

// Keeps the log window open while the monkey runs: an Exit on the way saves, but does not end.
class CloseGuard : public QObject {
public:
    bool holding = true;
    int refused = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (holding && event->type() == QEvent::Close) {
            event->ignore();
            ++refused;
            return true;
        }
        return false;
    }
};

QString randomText()
{
    static const char *const typical[] = {"12",   "0",  "-1", "99999", "1e9", "&H7FFF", "2.5",
                                          "1997", "24", "61", "Reef",  "",    " ",      "\t"};
    if (chance(50))
        return QString::fromLatin1(typical[pick(int(std::size(typical)))]);
    QString text;
    const int length = 1 + pick(12);
    for (int i = 0; i < length; ++i)
        text += QChar(char16_t(32 + pick(95)));
    return text;
}

// Widgets of `window` that a click could reach: visible, enabled, not the way out of the log window.
QList<QWidget *> clickable(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0)
            continue;
        if (qobject_cast<FormLog *>(window) && w->objectName() == u"cmdClose")
            continue; // Exit ends the run; it comes at the end
        found.append(w);
    }
    return found;
}

class Monkey : public QObject {
public:
    explicit Monkey(FormLog &form) : m_form(form) {}

    // Acts until `milliseconds` have passed, then closes every window it opened, each its own way.
    void start(qint64 milliseconds)
    {
        m_deadline.setRemainingTime(milliseconds);
        m_running = true;
        step();
    }
    // The time is up and nothing is left open. The steps go on, because a window may still open
    // from an event that was already on its way.
    bool done() const
    {
        return m_deadline.hasExpired() && !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
    }
    void stop() { m_running = false; }
    qint64 steps() const { return m_steps; }
    QString lastAction() const { return m_last; }
    // How many steps acted in each kind of window, e.g. "FormLog 2100, FrmProfile 310".
    QString windowsVisited() const
    {
        QStringList parts;
        for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return parts.join(QStringLiteral(", "));
    }

private:
    void step()
    {
        if (!m_running)
            return;
        // The next step is a timer of its own, set before this one acts: an action that opens a
        // modal window does not return until it closes, and a timer never fires again while its
        // own call is still running, so the steps must go on inside the window's loop.
        QTimer::singleShot(1, this, &Monkey::step);
        if (m_deadline.hasExpired()) {
            windDown();
            return;
        }
        ++m_steps;
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // A menu, a combo box's list or a context menu: choose in it or leave it.
            if (chance(50))
                QTest::keyClick(popup, chance(50) ? Qt::Key_Escape : Qt::Key_Down);
            else
                clickIn(popup);
            return;
        }
        QWidget *window = QApplication::activeModalWidget();
        if (!window) {
            QList<QWidget *> windows;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && !qobject_cast<QMenu *>(w) && w->isWindow())
                    windows.append(w);
            }
            // The log window opens everything else, so it gets most of the steps.
            window = windows.isEmpty() || chance(60) ? &m_form : windows[pick(int(windows.size()))];
            if (window != QApplication::activeWindow())
                window->activateWindow();
        }
        if (window == &m_form && chance(3)) {
            triggerMenuEntry();
            return;
        }
        ++m_windows[QString::fromLatin1(window->metaObject()->className())];
        QList<QWidget *> targets = clickable(window);
        QWidget *target = targets.isEmpty() ? window : targets[pick(int(targets.size()))];
        m_last = QStringLiteral("in %1 at %2 %3")
                     .arg(QString::fromLatin1(window->metaObject()->className()),
                          QString::fromLatin1(target->metaObject()->className()), target->objectName());
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            clickIn(target);
            break;
        case 3:
            QTest::mouseDClick(target, Qt::LeftButton, {}, randomPoint(target));
            break;
        case 4:
        case 5: {
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : target;
            QTest::keyClicks(focus, randomText());
            break;
        }
        case 6: {
            // One character the files' code page cannot hold, or one it can.
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : target;
            const QChar c = chance(50) ? QChar(0x03C9) : QChar(0x00E9);
            QTest::sendKeyEvent(QTest::KeyAction::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
            break;
        }
        default: {
            static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Escape,
                                           Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
                                           Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Home,   Qt::Key_End,
                                           Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space,  Qt::Key_F1,
                                           Qt::Key_F2,     Qt::Key_F3,        Qt::Key_F4};
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : target;
            QTest::keyClick(focus, keys[pick(int(std::size(keys)))]);
            break;
        }
        }
    }

    // A window's reject() writes back as its own way out does.
    void windDown()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            m_last = "closing a popup";
            popup->close();
        } else if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            m_last = "closing " + QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        } else if (QWidget *modal = QApplication::activeModalWidget()) {
            m_last = "closing " + QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    }

    void triggerMenuEntry()
    {
        QList<QAction *> entries;
        for (QMenu *menu : m_form.menuBar()->findChildren<QMenu *>()) {
            for (QAction *a : menu->actions()) {
                if (!a->isSeparator() && !a->menu() && a->isEnabled() && a->objectName() != u"mnuExit")
                    entries.append(a);
            }
        }
        if (entries.isEmpty())
            return;
        QAction *entry = entries[pick(int(entries.size()))];
        m_last = "menu " + entry->objectName();
        entry->trigger();
    }

    static QPoint randomPoint(QWidget *w) { return QPoint(pick(w->width()), pick(w->height())); }

    void clickIn(QWidget *w)
    {
        const Qt::MouseButton button = chance(90) ? Qt::LeftButton : Qt::RightButton;
        QTest::mouseClick(w, button, {}, randomPoint(w));
    }

    FormLog &m_form;
    QMap<QString, int> m_windows;
    bool m_running = false;
    QDeadlineTimer m_deadline;
    QString m_last;
    qint64 m_steps = 0;
};

// A small log: dives with comments, three entries per list, two profiles.
DiverLog fixtureLog()
{
    DiverLog log;
    CreateDefaultLog(log);
    log.Locations = {{"Pool", "", ""}, {"Blue Hole", "deep", ""}, {"Wreck", "", ""}};
    log.DiveTypes = {{"Pleasure", ""}, {"Night", ""}, {"Training", ""}};
    log.Buddies = {{"None", ""}, {"Alice", ""}, {"Bob", ""}};
    log.GearList = {{"Standard", ""}, {"Dry suit", ""}, {"Twin set", ""}};
    ProfileRecord profile;
    profile.Times[1] = 5;
    profile.Depths[1] = 20;
    profile.Times[2] = 40;
    profile.Depths[2] = 0;
    profile.Texts[0] = "A";
    log.Profiles = {ProfileRecord{}, profile, profile};
    log.Dives = {DiveRecord{}};
    for (int i = 1; i <= 6; ++i) {
        DiveRecord d;
        d.AData = {qint16(i), qint16(10 + i), 2003, 9, 30, 10, 15};
        d.BData[BottomTime] = qint16(30 + i);
        d.BData[MaxDepth] = qint16(10 + i);
        d.CData = {qint16(i % 3), qint16(i % 3), qint16((i + 1) % 3), qint16(i % 2)};
        d.Comments = QStringLiteral("Dive %1\r\nline two").arg(i);
        d.ProfileIndex = qint16(i <= 2 ? i : 0);
        log.Dives.append(d);
    }
    return log;
}

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomUse()
    {
        const quint32 seed = quint32(
            envNumber("PELORIN_MONKEY_SEED", int(QRandomGenerator::global()->bounded(1u << 30))));
        const int seconds = envNumber("PELORIN_MONKEY_SECONDS", 10);
        rng.seed(seed);
        std::printf("monkey: seed %u, %d s (PELORIN_MONKEY_SEED=%u repeats this run)\n", seed, seconds, seed);
        std::fflush(stdout);
        const QByteArray seedNote = "seed " + QByteArray::number(seed);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath("config"));
        const DataFolder folder(home.filePath("data"));
        QVERIFY(QDir().mkpath(folder.path()));
        QVERIFY(QDir().mkpath(home.filePath("out")));

        // The log on disk as the program itself writes it.
        DiverLog log = fixtureLog();
        const DiverFiles files{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
        QVERIFY(!SaveLog(folder, files, log));

        QSettings qsettings(QSettings::IniFormat, QSettings::UserScope, "Pelorin", "Pelorin");
        SettingsStore settings(qsettings);
        settings.WriteDefName("Tester");

        RandomMessageBoxes messages;
        RandomFileDialogs dialogs;
        dialogs.folder = home.filePath("out");
        RandomPrintDialogs printing;
        printing.folder = home.filePath("out");
        ScriptedUrlOpener urls;
        UiServices services{messages, dialogs, printing, urls};
        AppState state;
        FormLog form(state, settings, folder, services);
        form.setSplashWait(0);
        CloseGuard guard;
        form.installEventFilter(&guard);
        form.Load();
        form.show();
        form.activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(&form), seedNote);

        Monkey monkey(form);
        monkey.start(seconds * 1000LL);
        QDeadlineTimer hardStop((seconds + 60) * 1000LL);
        while (!monkey.done() && !hardStop.hasExpired())
            QTest::qWait(50);
        QVERIFY2(monkey.done(), seedNote + ": still busy after " + monkey.lastAction().toUtf8());
        // A few more turns of the loop, in case a last event opens one more window.
        QTest::qWait(200);
        QVERIFY2(monkey.done(), seedNote + ": a window opened at the end and would not close");
        monkey.stop();

        guard.holding = false;
        form.activateWindow();
        form.page().mnuExit->trigger();
        QTest::qWait(10);
        QVERIFY2(!form.isVisible(), seedNote + ": File > Exit left the log window open");
        std::printf("monkey: %lld steps, %d messages, %d links, %d exits held back\n", monkey.steps(), messages.shown,
                    int(urls.opened.size()), guard.refused);
        std::printf("monkey: windows %s\n", qPrintable(monkey.windowsVisited()));

        // Every save ended whole, and every diver's files read back undamaged.
        QVERIFY2(RecoverInterruptedSave(folder).outcome == RecoveryReport::Nothing,
                 seedNote + ": a save was left half done");
        QList<DiverRecord> divers;
        QVERIFY2(!LoadDivers(folder, divers), seedNote + ": divers.pel");
        if (divers.isEmpty())
            divers = {DiverRecord{state.DiverName, state.Files}};
        for (const DiverRecord &diver : divers) {
            FileBytes dives;
            ReadDataFile(folder, diver.Files.LogFile, dives);
            if (!dives.exists)
                continue; // a diver added but never loaded
            DiverLog loaded;
            const LoadReport report = LoadLog(folder, diver.Files, loaded);
            QVERIFY2(!report.error, seedNote + ": " + diver.Files.LogFile.toUtf8() + ": "
                                        + (report.error ? report.error->reason.toUtf8() : QByteArray()));
            QVERIFY2(report.damagedFiles.isEmpty(),
                     seedNote + ": damaged after the run: " + report.damagedFiles.join(", ").toUtf8());
        }
    }
};

// HOME and the XDG folders point into a temporary folder before Qt reads them, so that nothing
// the monkey reaches (settings, recent files, caches) lands in the user's own.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = home.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        qputenv(name, path.toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestMonkey test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
