#include "core/app/instancelock.h"
#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"
#include "ui/app/terminationwatcher.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>

using namespace pelorin;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pelorin"));
    QApplication::setApplicationName(QStringLiteral("Pelorin"));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A log book for scuba divers."));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the logs in DIR instead of the per-user data folder."),
                                     QStringLiteral("DIR"));
    parser.addOption(dataDir);
    parser.process(app);

    QtMessageBoxes messages;
    QtFileDialogs files;
    UiServices services{messages, files};

    const DataFolder folder(parser.isSet(dataDir) ? parser.value(dataDir) : DataFolder::DefaultPath());
    QString error;
    if (!folder.ensureExists(&error)) {
        messages.show(nullptr, error, QStringLiteral("Pelorin"), MessageStyle::Exclamation);
        return 1;
    }
    // Two copies on one folder would overwrite each other's edits at exit.
    InstanceLock lock;
    if (!lock.tryLock(folder.path())) {
        messages.show(nullptr, lock.refusalText(), QStringLiteral("Pelorin"), MessageStyle::Exclamation);
        return 2;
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
