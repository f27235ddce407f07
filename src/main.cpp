#include "core/app/commandline.h"
#include "core/app/instancelock.h"
#include "core/app/version.h"
#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"
#include "ui/app/terminationwatcher.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>

#include <cstdio>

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
    if (!command.needsWindow()) {
        std::fputs(command.output.toLocal8Bit().constData(),
                   command.action == CommandLine::Action::UsageError ? stderr : stdout);
        return command.exitStatus();
    }

    QApplication app(argc, argv);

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
    AppState state;
    FormLog window(state, settings, folder, services);

    // Ending from a terminal or with the desktop session saves like the window's own closing.
    TerminationWatcher watcher;
    QObject::connect(&watcher, &TerminationWatcher::terminationRequested, &window, &FormLog::Terminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager &) {
        window.CommitFocusedField();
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
