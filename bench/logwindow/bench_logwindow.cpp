// One navigation step of the log window (the scroll bar moves to another dive and the window
// shows it with its lists and figures) on a log of 32,000 dives with 1,000 entries per list,
// beside the same step on a 10-dive log with one entry per list. The two should cost about the same.

#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"

#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pelorin;

namespace {

class SilentMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget *, const QString &, const QString &, MessageStyle) override { return MessageAnswer::No; }
};

struct Window {
    QTemporaryDir dir;
    QSettings qsettings{dir.filePath("settings.ini"), QSettings::IniFormat};
    SettingsStore settings{qsettings};
    DataFolder folder{dir.path()};
    SilentMessageBoxes messages;
    QtFileDialogs files;
    UiServices services{messages, files};
    AppState state;
    std::unique_ptr<FormLog> form;

    Window(int dives, int entries)
    {
        settings.WriteDefName(QStringLiteral("Bench"));
        form = std::make_unique<FormLog>(state, settings, folder, services);
        state.SplashShown = true; // no splash: only the steps are measured
        form->Load();

        state.Locations.clear();
        state.DiveTypes.clear();
        state.Buddies.clear();
        state.GearList.clear();
        for (int i = 0; i < entries; ++i) {
            state.Locations.append({QStringLiteral("Site %1").arg(i), QStringLiteral("notes"), {}});
            state.DiveTypes.append({QStringLiteral("Type %1").arg(i), {}});
            state.Buddies.append({QStringLiteral("Buddy %1").arg(i), {}});
            state.GearList.append({QStringLiteral("Gear %1").arg(i), {}});
        }
        state.Dives = {DiveRecord{}};
        for (int i = 1; i <= dives; ++i) {
            DiveRecord d;
            d.AData = {qint16(i % 12 + 1), qint16(i % 28 + 1), qint16(1990 + i % 30), 9, qint16(i % 60), 10, 5};
            for (int b = 0; b < BDataCount; ++b)
                d.BData[b] = qint16((i * (b + 3)) % 150 + 1);
            for (int c = 0; c < CDataCount; ++c)
                d.CData[c] = qint16((i * (c + 1)) % entries);
            d.Comments = QStringLiteral("Dive %1: a calm dive along the wall.").arg(i);
            d.EData[i % EDataCount] = 1;
            d.Rating = qint16(i % 3);
            state.Dives.append(d);
        }
        form->TakeLoadedLog();
        form->FillCombos();
        form->ShowDive();
    }

    ~Window() { form.reset(); }
};

void Step(benchmark::State &bench, int dives, int entries)
{
    Window w(dives, entries);
    QScrollBar *bar = w.form->findChild<QScrollBar *>(QStringLiteral("vsbDNum"));
    qint64 i = 0;
    for (auto _ : bench) {
        // Jumps about the whole log, so that no step finds its dive next to the last one.
        const int target = int((i++ * 7919) % dives) + 1;
        bar->setValue(target == bar->value() ? (target % dives) + 1 : target);
    }
}

void BM_StepSmallLog(benchmark::State &bench) { Step(bench, 10, 1); }
void BM_StepLargeLog(benchmark::State &bench) { Step(bench, 32000, 1000); }

BENCHMARK(BM_StepSmallLog)->MinTime(1.0);
BENCHMARK(BM_StepLargeLog)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
