// What a screen reader gets through QAccessible (the interface the AT-SPI bridge serves): the
// figures under the log window and in the results window, with their numbers, also after a change.
#include "core/document/logdocument.h"
#include "support/scripted.h"
#include "ui/app/everywindow.h"
#include "ui/app/messageboxes.h"
#include "ui/help/frmabout.h"
#include "ui/help/frmsplash.h"
#include "ui/lists/frmlocation.h"
#include "ui/logwindow/logwindowfixture.h"
#include "ui/profile/frmprofile.h"
#include "ui/search/frmchart.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchfixture.h"
#include "ui/search/searchwindows.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// What one widget tells assistive technology: its accessible name, its value, and the whole text
// its text interface gives, which stays empty when it has no such interface.
struct Spoken {
    QString name, value, text;
};

// Asks the widget's accessible interface anew on every call, so a second call after a change reads
// the new figures. A widget without an interface gives three empty strings, which then fail the
// comparisons instead of crashing them.
Spoken spoken(QWidget *w)
{
    // Qt owns the interface and keeps it in its own cache, so it is not deleted here.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    if (!a)
        return {};
    Spoken s{a->text(QAccessible::Name), a->text(QAccessible::Value), QString()};
    if (QAccessibleTextInterface *t = a->textInterface())
        s.text = t->text(0, t->characterCount());
    return s;
}

// A dive with a fixed valid date, so that the tests vary only the two numbers their expected
// figures are worked out from.
DiveRecord dive(qint16 bottomTime, qint16 depth)
{
    DiveRecord d;
    d.AData[Month] = 5;
    d.AData[Day] = 9;
    d.AData[Year] = 2001;
    d.BData[BottomTime] = bottomTime;
    d.BData[MaxDepth] = depth;
    return d;
}

// Runs `work` on the modal window of type T as soon as it is up.
template <typename T> void whenModal(std::function<void(T *)> work)
{
    // The look is repeated every 10 ms from the event loop until a T is the active modal window,
    // and `work` then runs once. Call this before the call that opens the window: a modal window
    // blocks its caller, and this timer fires inside the window's own event loop.
    QTimer::singleShot(10, qApp, [work] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget()))
            work(w);
        else
            whenModal<T>(work);
    });
}

} // namespace

// Qt Test keeps column values in QVariant, so the types used with addColumn and QFETCH have to be
// declared as metatypes, at global scope.
Q_DECLARE_METATYPE(std::function<QWidget *(pelorin::test::LogWindowFixture &)>)
Q_DECLARE_METATYPE(pelorin::test::WindowMaker)

class TstAccessibility : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    // Runs once before the first test. The folder is a member because QTemporaryDir removes its
    // directory when destroyed, and it has to last through all the tests.
    void initTestCase() { RedirectSettings(m_settingsDir); }
    void logWindowFiguresFollowTheDive();
    void resultsFiguresFollowTheSearch();
    // Qt Test pairs a slot with its _data slot by name and runs it once for each row added there.
    void picturesHaveNameAndDescription_data();
    void picturesHaveNameAndDescription();
    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void messageWhileBuildingIsCentredOnItsWindow_data();
    void messageWhileBuildingIsCentredOnItsWindow();
};

// The figures cover the dives up to the current one, while the total counts the whole log. At dive
// 3: 45 + 30 + 65 = 140 minutes, shown as 2:20; 140 / 3 = 46.7 is cut to 46; depths (60 + 20 + 40)
// / 3 = 40. At dive 2: 75 minutes is 1:15, and 37.5 is cut to 37; (60 + 20) / 2 is 40 again, and
// the total stays 3.
void TstAccessibility::logWindowFiguresFollowTheDive()
{
    LogWindowFixture f;
    f.useDives({dive(45, 60), dive(30, 20), dive(65, 40)});
    f.show();

    // The figure has to arrive both as the value and through the text interface, since a screen
    // reader may ask for either. A failed QVERIFY or QCOMPARE leaves only this lambda, so the
    // later checks still run.
    const auto check = [&](const char *label, const QString &caption, const QString &figure) {
        QWidget *box = f.form->findChild<QLabel *>(QLatin1String(label));
        QVERIFY(box);
        const Spoken s = spoken(box);
        QCOMPARE(s.name, caption);
        QCOMPARE(s.value, figure);
        QCOMPARE(s.text, figure);
    };
    check("lblTime", "Time to Date", "2:20");
    check("lblAvgTime", "Avg. Time", "46");
    check("lblAvgDepth", "Avg. Depth", "40");
    check("lblTotal", "Total Dives", "3");

    // Back one dive with the scroll bar's upper arrow, as a user would.
    QScrollBar *bar = f.ui().vsbDNum;
    // Three pixels below the top edge lies within the arrow; a click further down could land on
    // the groove or the slider and move by another amount.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
    QCOMPARE(f.state.CurrentDive, 2);
    check("lblTime", "Time to Date", "1:15");
    check("lblAvgTime", "Avg. Time", "37");
    check("lblAvgDepth", "Avg. Depth", "40");
    check("lblTotal", "Total Dives", "3");
}

void TstAccessibility::resultsFiguresFollowTheSearch()
{
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs files;
    UiServices services{messages, files};
    AppState state = SearchLog();
    QWidget log;
    log.setGeometry(800, 100, 400, 300);
    ShowActive(log);
    SearchWindows search(state, services, &log, {}, {});

    // Works the search window once it is up, then presses Go!.
    const auto searchFor = [&](const char *box) {
        whenModal<FrmChart>([box](FrmChart *chart) {
            // The point near the corner hits the check box's indicator. A click in the middle, the
            // default, misses when the widget is much wider than its caption.
            QTest::mouseClick(chart->findChild<QCheckBox *>(QLatin1String(box)), Qt::LeftButton, {}, QPoint(4, 4));
            QTest::mouseClick(chart->findChild<QPushButton *>("cmdGo"), Qt::LeftButton);
        });
        search.OpenSearch();
        QVERIFY(search.Results());
        QTRY_VERIFY(search.Results()->isVisible());
    };
    // The labels are looked up through Results() on every call, so the check holds whether a
    // second search reuses the window or makes another.
    const auto check = [&](const QString &matched, const QString &total, const QString &percent) {
        const std::array<std::pair<const char *, QString>, 3> figures{
            {{"lblMatch", matched}, {"lblTotal", total}, {"lblpercent", percent}}};
        for (const auto &[name, figure] : figures) {
            const Spoken s = spoken(search.Results()->findChild<QLabel *>(QLatin1String(name)));
            // A label's accessible name can fall back to its own text, which would have the figure
            // read out with nothing to say what it counts.
            QVERIFY2(!s.name.isEmpty() && s.name != figure,
                     qPrintable(QStringLiteral("%1: name %2, value %3").arg(QLatin1String(name), s.name, s.value)));
            QCOMPARE(s.value, figure);
            QCOMPARE(s.text, figure);
        }
    };

    // 2 / 6 is 33.3 percent, shown as 33.
    searchFor("chkData(3)"); // good dives: 2 of 6
    check("2", "6", "33");
    searchFor("chkAllInRange"); // every dive
    check("6", "6", "100");
}

void TstAccessibility::picturesHaveNameAndDescription_data()
{
    QTest::addColumn<std::function<QWidget *(LogWindowFixture &)>>("make");
    QTest::addColumn<QStringList>("pictures"); // object names; empty: the window itself
    using Make = std::function<QWidget *(LogWindowFixture &)>;
    // The cast to Make is needed: Qt Test compares the type of each value with its column's, and a
    // bare lambda has a type of its own.
    QTest::newRow("log window") << Make([](LogWindowFixture &f) -> QWidget * { return f.form.get(); })
                                << QStringList{"picProfile", "imgRate(0)", "imgRate(1)", "imgRate(2)"};
    // The new windows are given the log window as their parent, which deletes them with it, so the
    // test can hold plain pointers for these and for the fixture's own form alike.
    QTest::newRow("profile editor") << Make([](LogWindowFixture &f) -> QWidget * {
        return new FrmProfile(f.form->document(), f.services, f.form.get());
    }) << QStringList{"picProfile"};
    QTest::newRow("locations") << Make([](LogWindowFixture &f) -> QWidget * {
        return new FrmLocation(f.form->document(), f.services, f.form.get());
    }) << QStringList{"picMap"};
    QTest::newRow("search") << Make([](LogWindowFixture &f) -> QWidget * {
        return new FrmChart(f.state, f.services, f.form.get());
    }) << QStringList{"imgGood", "imgAvg", "imgBad"};
    QTest::newRow("about") << Make([](LogWindowFixture &f) -> QWidget * {
        return new FrmAbout(f.state, f.services, f.form.get());
    }) << QStringList{"Image1"};
    QTest::newRow("splash") << Make([](LogWindowFixture &f) -> QWidget * { return new FrmSplash(f.form.get()); })
                            << QStringList{};
}

void TstAccessibility::picturesHaveNameAndDescription()
{
    QFETCH(std::function<QWidget *(LogWindowFixture &)>, make);
    QFETCH(QStringList, pictures);
    LogWindowFixture f;
    f.useDives({dive(45, 60)});
    QWidget *window = make(f);
    QStringList unnamed;
    // A name that is not found puts a null into the list, which the loop below reports by that
    // name.
    const QList<QWidget *> widgets = [&] {
        QList<QWidget *> found;
        for (const QString &name : pictures)
            found << window->findChild<QWidget *>(name);
        return pictures.isEmpty() ? QList<QWidget *>{window} : found;
    }();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        // value(i) gives an empty string past the end, which the splash row needs: it has one
        // widget but no names.
        QVERIFY2(widgets[i], qPrintable(pictures.value(i)));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widgets[i]);
        QVERIFY(a);
        // Gathered instead of failing at once, so that one run reports all the pictures lacking a
        // name or a description.
        if (a->text(QAccessible::Name).isEmpty() || a->text(QAccessible::Description).isEmpty())
            unnamed << widgets[i]->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

void TstAccessibility::everyControlSaysWhatItIs_data()
{
    QTest::addColumn<WindowMaker>("make");
    // Only the makers are stored in the rows; each window is built when its row runs. The
    // WindowMaker parameter turns every lambda into the column's exact type.
    ForEveryWindow([](const char *name, WindowMaker make) { QTest::newRow(name) << make; });
}

// Walks the tree a screen reader walks (the accessible children, not the widgets): every control
// has a name, and the name is not its value. The small log's entries differ from every caption.
void TstAccessibility::everyControlSaysWhatItIs()
{
    QFETCH(WindowMaker, make);
    Workbench bench;
    // Declared after the bench and so destroyed before it, because the window works on the bench's
    // state and services.
    const std::unique_ptr<QWidget> window = make(bench);
    QVERIFY(ShowAndSettle(window.get()));

    // StaticText is listed for the sake of figures; the test on `figure` below drops the plain
    // labels again.
    static const QList<QAccessible::Role> controls = {
        QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,  QAccessible::Slider,      QAccessible::List,
        QAccessible::Table,        QAccessible::Tree,     QAccessible::PageTab,     QAccessible::StaticText};
    QStringList faults;
    int seen = 0;
    // A std::function, since a lambda held in `auto` could not call itself by name.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *a) {
        // Returning here skips the whole branch, so whatever lies under an invisible element is
        // not judged.
        if (!a || a->state().invisible)
            return;
        const QString name = a->text(QAccessible::Name);
        const QString value = a->text(QAccessible::Value);
        const bool control = controls.contains(a->role());
        // A label is text, not a control, unless it holds a value of its own (a figure).
        const bool figure = a->role() == QAccessible::StaticText && !value.isEmpty();
        if (control && (a->role() != QAccessible::StaticText || figure)) {
            ++seen;
            QObject *o = a->object();
            // An accessible element need not have a QObject behind it, hence the null checks; the
            // class and object name are there to find the culprit in the message.
            const QString who = QStringLiteral("%1 \"%2\"")
                                    .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QString(),
                                         o ? o->objectName() : QString());
            // Lists and tables have no one value; Qt repeats their name there.
            const bool valued = a->role() != QAccessible::List && a->role() != QAccessible::Table
                                && a->role() != QAccessible::Tree;
            // A name of spaces alone counts as none. An empty value is no fault, but a field
            // holding "Tester" and also named "Tester" is one, as its caption never reaches the
            // listener.
            if (name.trimmed().isEmpty())
                faults << who + QStringLiteral(": no name, in ")
                              + (o && o->parent() ? o->parent()->objectName() : QString());
            else if (valued && !value.isEmpty() && name == value)
                faults << who + QStringLiteral(": named by its value \"%1\"").arg(value);
        }
        // Children are visited under controls and plain containers alike, as a control can hold
        // others.
        for (int i = 0; i < a->childCount(); ++i)
            walk(a->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window.get()));
    // Guards against a pass that checked nothing, for instance when the root has no interface. The
    // splash window alone may have no controls.
    QVERIFY(seen > 0 || qstrcmp(QTest::currentDataTag(), "splash") == 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TstAccessibility::messageWhileBuildingIsCentredOnItsWindow_data()
{
    QTest::addColumn<bool>("placed");
    QTest::newRow("window not yet placed: the screen's middle") << false;
    QTest::newRow("window placed before it shows") << true;
}

void TstAccessibility::messageWhileBuildingIsCentredOnItsWindow()
{
    QFETCH(bool, placed);
    QWidget window;
    window.resize(300, 200);
    if (placed)
        window.move(40, 30);
    // The placed window spans x 40 to 339 and y 30 to 229, so its centre is 189,129 in whole
    // pixels. The window is never shown, as when a message comes up while it is still being built.
    const QPoint expected = placed ? window.geometry().center() : window.screen()->geometry().center();

    QPoint centre;
    // Set before show(), which blocks until the box is answered. The centre is read before
    // accept(), while the box is still up.
    whenModal<QMessageBox>([&centre](QMessageBox *box) {
        centre = box->geometry().center();
        box->accept();
    });
    QtMessageBoxes().show(&window, QStringLiteral("The list of divers could not be read whole."),
                          QStringLiteral("Error"), MessageStyle::Exclamation);
    // One pixel either way is allowed, because halving odd and even sizes rounds differently.
    QVERIFY2(qAbs(centre.x() - expected.x()) <= 1 && qAbs(centre.y() - expected.y()) <= 1,
             qPrintable(QStringLiteral("box centre %1,%2, window centre %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// Creates the QApplication that the widgets and the timer in whenModal depend on, then runs the
// slots.
QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
