#include "core/app/commandline.h"
#include "core/app/instancelock.h"
#include "core/app/logmove.h"
#include "core/app/translation.h"
#include "core/app/version.h"
#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "pelorin_build.h"
#include "ui/app/artwork.h"
#include "ui/app/fileactions.h"
#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"
#include "ui/app/raisechannel.h"
#include "ui/app/readableedges.h"
#include "ui/app/terminationwatcher.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace pelorin;

namespace {

// Earlier versions kept the log one folder deeper: bring it to `folder` once, before anything of it
// is read. The caller holds the lock of `folder`. Returns the status to end with, or nothing to go on.
std::optional<int> BringOldLog(const DataFolder &folder, const SettingsStore &settings,
                               const std::function<void(const QString &)> &tell)
{
    const LogMove move = MoveOldLog(DataFolder::OldDefaultPath(), folder, settings.DefaultDiver().diver.Files);
    if (!move.message.isEmpty())
        tell(move.message);
    if (move.outcome == LogMove::Outcome::OldInUse)
        return ExitFolderInUse;
    if (move.outcome == LogMove::Outcome::Failed)
        return ExitFailure;
    return std::nullopt;
}

void PrintError(const QString &text) { std::fputs((text + u'\n').toLocal8Bit().constData(), stderr); }

} // namespace

int main(int argc, char *argv[])
{
    // Under a file-size limit the system would end the program at the write that passes it,
    // losing the session's edits; ignored, that write fails ("File too large") and the save
    // reports it like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    QCoreApplication::setOrganizationName(QStringLiteral("Pelorin"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorin"));
    QCoreApplication::setApplicationVersion(VersionNumber());
    QSettings::setDefaultFormat(QSettings::IniFormat);

    // The options are read before any window exists, so that what only prints works without a display.
    CommandLine command;
    {
        QCoreApplication console(argc, argv);
        Translation translation;
        translation.install(console);
        command = ParseCommandLine(QCoreApplication::arguments());
    }
    if (command.isFileAction()) {
        // Only the web page draws (its pictures), and never on a display.
        std::unique_ptr<QCoreApplication> app;
        if (command.needsGraphics()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        Translation translation;
        translation.install(*app);
        QSettings qsettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"),
                            QStringLiteral("Pelorin"));
        SettingsStore settings(qsettings);
        // The exports read the log where the window would find it, so an old log moves first.
        if (command.dataDir.isEmpty() && QFileInfo(DataFolder::OldDefaultPath()).isDir()) {
            const DataFolder folder(DataFolder::DefaultPath());
            InstanceLock lock;
            if (lock.tryLock(folder.path())) {
                if (const std::optional<int> stop = BringOldLog(folder, settings, PrintError))
                    return *stop;
            }
        }
        const FileActionResult result = RunFileAction(command, settings);
        std::fputs(result.out.toLocal8Bit().constData(), stdout);
        std::fputs(result.err.toLocal8Bit().constData(), stderr);
        return result.status;
    }
    if (!command.needsWindow()) {
        std::fputs(command.output.toLocal8Bit().constData(),
                   command.action == CommandLine::Action::UsageError ? stderr : stdout);
        return command.exitStatus();
    }

    // Without a display Qt would abort with advice to reinstall; say what is missing instead.
    if (!HasDisplay(command, QProcessEnvironment::systemEnvironment())) {
        PrintError(NoDisplayText());
        return ExitFailure;
    }

    QApplication app(argc, argv);
    Translation translation;
    translation.install(app);
    // Lets the desktop match the running window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::AppId));
    QApplication::setWindowIcon(AppIcon());
    KeepEdgesReadable();

    QtMessageBoxes messages;
    QtFileDialogs files;
    UiServices services{messages, files};

    // What stops or troubles the start is said in a box and on standard error, for a start from a
    // terminal and the desktop session's log.
    const auto tell = [&messages](const QString &text) {
        PrintError(text);
        messages.show(nullptr, text, QStringLiteral("Pelorin"), MessageStyle::Exclamation);
    };

    const DataFolder folder(command.dataDir.isEmpty() ? DataFolder::DefaultPath() : command.dataDir);
    QString error;
    if (!folder.ensureExists(&error)) {
        tell(error);
        return ExitFailure;
    }
    // Two copies on one folder would overwrite each other's edits at exit.
    InstanceLock lock;
    const QString raiseSocket = InstanceLock::RaiseSocketPath(folder.path(), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!lock.tryLock(folder.path())) {
        // The copy that holds the folder comes to the front, where the desktop lets it.
        if (lock.failure() == InstanceLock::Failure::HeldElsewhere)
            AskToRaise(raiseSocket);
        tell(lock.refusalText());
        return lock.refusalStatus();
    }

    QSettings qsettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"),
                        QStringLiteral("Pelorin"));
    MakePrivateFolder(QFileInfo(qsettings.fileName()).absolutePath());
    SettingsStore settings(qsettings);

    if (command.dataDir.isEmpty()) {
        if (const std::optional<int> stop = BringOldLog(folder, settings, tell))
            return *stop;
    }
    AppState state;
    FormLog window(state, settings, folder, services);

    RaiseServer raiser;
    raiser.listen(raiseSocket);
    QObject::connect(&raiser, &RaiseServer::raiseRequested, &window, [&window] {
        if (window.isMinimized())
            window.showNormal();
        window.raise();
        window.activateWindow();
    });

    // Ending from a terminal or with the desktop session saves like the window's own closing.
    TerminationWatcher watcher;
    QObject::connect(&watcher, &TerminationWatcher::terminationRequested, &window, &FormLog::Terminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager &) {
        window.StorePendingEdit();
        window.SaveLog();
    });

    // The start-up runs inside the event loop, so that a request to end during its windows
    // (the default-name or the diver window) ends that loop too.
    QTimer::singleShot(0, &window, [&window] {
        window.Load();
        window.show();
    });
    const int status = app.exec();
    QString settingsError;
    if (!settings.sync(&settingsError)) {
        tell(QCoreApplication::translate("main", "The settings could not be saved: %1").arg(settingsError));
        return status == 0 ? ExitFailure : status;
    }
    return status;
}
