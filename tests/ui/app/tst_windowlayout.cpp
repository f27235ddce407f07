// Every window at the scale and font the run sets (QT_SCALE_FACTOR, PELORIN_TEST_POINT_SIZE):
// each visible control gets at least the room it asks for and lies inside its window.
// With PELORIN_SCREENSHOT_DIR set, each window is also saved there as NAME.png.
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

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace pelorin;
using namespace pelorin::test;

namespace {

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

bool insideScrolledContent(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TstWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlFits_data();
    void everyControlFits();
};

void TstWindowLayout::initTestCase()
{
    const int points = qEnvironmentVariableIntValue("PELORIN_TEST_POINT_SIZE");
    if (points > 0) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    qInfo("scale %s, font %s, %.1f points", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")),
          qPrintable(QApplication::font().family()), QApplication::font().pointSizeF());
}

void TstWindowLayout::everyControlFits_data()
{
    QTest::addColumn<WindowMaker>("make");
    auto add = [](const char *name, WindowMaker make) { QTest::newRow(name) << make; };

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
    add("divers", [](Workbench &b) {
        return std::make_unique<FrmMulti>(b.state, b.settings, b.folder, b.services);
    });
    add("newdiver", [](Workbench &b) { return std::make_unique<FrmNewDiver>(b.state, b.services, nullptr, &b.folder); });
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

void TstWindowLayout::everyControlFits()
{
    QFETCH(WindowMaker, make);
    Workbench bench;
    const std::unique_ptr<QWidget> window = make(bench);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();

    QStringList faults;
    const QRect inside = window->rect();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window.get()) || insideScrolledContent(w, window.get()))
            continue;
        // A control sizes its own parts (a combo box's line edit, a tab bar's scroll arrows, a
        // table's header); the control itself is checked.
        QWidget *parent = w->parentWidget();
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QTabBar *>(parent)
            || qobject_cast<QAbstractItemView *>(parent))
            continue;
        const QSize wanted = w->minimumSizeHint();
        if (wanted.isValid() && (w->width() < wanted.width() || w->height() < wanted.height()))
            faults << QStringLiteral("%1 is %2x%3, needs %4x%5")
                          .arg(describe(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(wanted.width())
                          .arg(wanted.height());
        const QRect at(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        if (!inside.contains(at))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 leaves the window of %6x%7")
                          .arg(describe(w))
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(inside.width())
                          .arg(inside.height());
    }

    const QString shots = qEnvironmentVariable("PELORIN_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QVERIFY(window->grab().save(QDir(shots).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png")));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TstWindowLayout)
#include "tst_windowlayout.moc"
