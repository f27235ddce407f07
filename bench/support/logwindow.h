#pragma once

// A log window on a given log, as a user has it open: settings and data in a temporary folder, no
// splash, message boxes that answer No.

#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "support/silentmessages.h"
#include "ui/app/filedialogs.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace pelorin::bench {

struct LogWindow {
    QTemporaryDir dir;
    QSettings qsettings{dir.filePath("settings.ini"), QSettings::IniFormat};
    SettingsStore settings{qsettings};
    DataFolder folder{dir.path()};
    SilentMessageBoxes messages;
    QtFileDialogs files;
    UiServices services{messages, files};
    AppState state;
    std::unique_ptr<FormLog> form;

    explicit LogWindow(const DiverLog &log)
    {
        settings.WriteDefName(QStringLiteral("Bench"));
        form = std::make_unique<FormLog>(state, settings, folder, services);
        state.SplashShown = true; // no splash: only what follows is measured
        form->Load();
        // The tables are the given log's; what Load read of the folder stays, so that a save
        // checks the files for changes on disk as the program's own does.
        const DiskStates read = state.FilesOnDisk;
        static_cast<DiverLog &>(state) = log;
        state.FilesOnDisk = read;
        state.DiverName = QStringLiteral("Reef Diver");
        form->TakeLoadedLog();
        form->FillCombos();
        form->ShowDive();
    }
};

} // namespace pelorin::bench
