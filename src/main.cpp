#include "core/app/commandline.h"
#include "core/app/instancelock.h"
#include "core/app/logmove.h"
#include "core/app/version.h"
#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "pelorin_build.h"
#include "ui/app/artwork.h"
#include "ui/app/fileactions.h"
#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"
#include "ui/app/terminationwatcher.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace pelorin;

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Pelorin"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorin"));
    QCoreApplication::setApplicationVersion(VersionNumber());
    QSettings::setDefaultFormat(QSettings::IniFormat);

    // The options are read before any window exists, so that what only prints works without a display.
    CommandLine command;
    {
        const QCoreApplication console(argc, argv);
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
        QSettings qsettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"),
                            QStringLiteral("Pelorin"));
        SettingsStore settings(qsettings);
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

    QApplication app(argc, argv);
    // Lets the desktop match the running window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::AppId));
    QApplication::setWindowIcon(AppIcon());

    QtMessageBoxes messages;
    QtFileDialogs files;
    UiServices services{messages, files};

    const DataFolder folder(command.dataDir.isEmpty() ? DataFolder::DefaultPath() : command.dataDir);
    QString error;
    if (!folder.ensureExists(&error)) {
        messages.show(nullptr, error, QStringLiteral("Pelorin"), MessageStyle::Exclamation);
        return ExitFailure;
    }
    // Two copies on one folder would overwrite each other's edits at exit.
    InstanceLock lock;
    if (!lock.tryLock(folder.path())) {
        messages.show(nullptr, lock.refusalText(), QStringLiteral("Pelorin"), MessageStyle::Exclamation);
        return ExitFolderInUse;
    }

    QSettings qsettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"),
                        QStringLiteral("Pelorin"));
    SettingsStore settings(qsettings);

    // Earlier versions kept the log one folder deeper; bring it here once, before anything is read.
    if (command.dataDir.isEmpty()) {
        const LogMove move = MoveOldLog(DataFolder::OldDefaultPath(), folder, settings.DefaultDiver().diver.Files);
        if (!move.message.isEmpty())
            messages.show(nullptr, move.message, QStringLiteral("Pelorin"), MessageStyle::Exclamation);
        if (move.outcome == LogMove::Outcome::OldInUse)
            return ExitFolderInUse;
        if (move.outcome == LogMove::Outcome::Failed)
            return ExitFailure;
    }
    AppState state;
    FormLog window(state, settings, folder, services);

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
    settings.sync();
    return status;
}
