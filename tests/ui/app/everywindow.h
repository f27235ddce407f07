#pragma once
// Every window of the program, each built on a small log with its own data folder and settings:
// the one list that the layout, contrast and accessibility tests and the screenshots walk.
#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "ui/divers/frmmulti.h"
#include "ui/divers/frmnewdiver.h"
#include "ui/divers/frmnewname.h"
#include "ui/divers/frmoptions.h"
#include "ui/help/frmabout.h"
#include "ui/help/frmsplash.h"
#include "ui/help/helpwindow.h"
#include "ui/lists/frmdata.h"
#include "ui/lists/frmlocation.h"
#include "ui/logwindow/formlog.h"
#include "ui/print/frmprint.h"
#include "ui/profile/frmprofile.h"
#include "ui/search/frmchart.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchfixture.h"
#include "ui/statistics/frmstatistics.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pelorin::test {

// What the windows are built on: the small search log, a data folder and settings of their own.
struct Workbench {
    QTemporaryDir dir;
    QSettings qsettings{dir.filePath("Pelorin.ini"), QSettings::IniFormat};
    SettingsStore settings{qsettings};
    DataFolder folder{dir.filePath("data")};
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs files;
    UiServices services{messages, files};
    AppState state = SearchLog();
    LogDocument document{state};

    Workbench()
    {
        folder.ensureExists();
        settings.WriteDefName(QStringLiteral("Tester"));
        state.DiverName = QStringLiteral("Tester");
        state.Files = {"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
        state.Divers = {{state.DiverName, state.Files}};
        state.SearchMatches = {1, 4, 6};
    }
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(Workbench &)>;

// The application's font at the size the run asks for (PELORIN_TEST_POINT_SIZE), if it does.
inline void ApplyTestFont()
{
    const int points = qEnvironmentVariableIntValue("PELORIN_TEST_POINT_SIZE");
    if (points > 0) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
}

// Shows the window and lets it lay itself out and paint; false if it never appears.
inline bool ShowAndSettle(QWidget *window)
{
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    return exposed;
}

// With PELORIN_SCREENSHOT_DIR set, saves the window there as NAME.png; false if that fails.
inline bool SaveScreenshot(QWidget *window, const QString &name)
{
    const QString shots = qEnvironmentVariable("PELORIN_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return true;
    QDir().mkpath(shots);
    return window->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
}

// Calls add(name, maker) for every window.
template <typename Add> void ForEveryWindow(Add add)
{
    add("logwindow", [](Workbench &b) {
        auto w = std::make_unique<FormLog>(b.state, b.settings, b.folder, b.services);
        w->setSplashWait(0);
        w->Load();
        // The small log in place of the new one, so that every box shows something.
        const AppState log = SearchLog();
        b.state.Dives = log.Dives;
        b.state.Locations = log.Locations;
        b.state.DiveTypes = log.DiveTypes;
        b.state.Buddies = log.Buddies;
        b.state.GearList = log.GearList;
        w->TakeLoadedLog();
        w->FillCombos();
        w->ShowDive();
        return w;
    });
    add("dives-list", [](Workbench &b) {
        b.state.ListKind = BuddySlot;
        return std::make_unique<FrmData>(b.document, b.services);
    });
    add("locations", [](Workbench &b) { return std::make_unique<FrmLocation>(b.document, b.services); });
    add("profile", [](Workbench &b) { return std::make_unique<FrmProfile>(b.document, b.services); });
    add("search", [](Workbench &b) { return std::make_unique<FrmChart>(b.state, b.services); });
    add("results", [](Workbench &b) { return std::make_unique<FrmResults>(b.state, b.services, ResultsHooks{}); });
    add("print", [](Workbench &b) { return std::make_unique<FrmPrint>(b.state, b.services); });
    add("print-previewing", [](Workbench &b) {
        auto w = std::make_unique<FrmPrint>(b.state, b.services);
        w->show();
        QTest::mouseClick(w->findChild<QPushButton *>("cmdPreview"), Qt::LeftButton);
        return w;
    });
    add("divers", [](Workbench &b) { return std::make_unique<FrmMulti>(b.state, b.settings, b.folder, b.services); });
    add("newdiver",
        [](Workbench &b) { return std::make_unique<FrmNewDiver>(b.state, b.services, nullptr, &b.folder); });
    add("newname", [](Workbench &b) { return std::make_unique<FrmNewName>(b.state, b.settings); });
    add("options", [](Workbench &b) { return std::make_unique<FrmOptions>(b.document, b.settings, b.services); });
    add("about", [](Workbench &b) { return std::make_unique<FrmAbout>(b.state, b.services); });
    add("splash", [](Workbench &) { return std::make_unique<FrmSplash>(); });
    add("statistics", [](Workbench &b) {
        auto w = std::make_unique<FrmStatistics>(b.state, b.services, StatisticsHooks{});
        w->Refresh();
        return w;
    });
    add("help", [](Workbench &) {
        auto w = std::make_unique<HelpWindow>();
        w->ShowContents(QStringLiteral(":/help/Pelorin.html"));
        return w;
    });
}

} // namespace pelorin::test
