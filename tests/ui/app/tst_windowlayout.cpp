// Every window at the scale, font and language the run sets (QT_SCALE_FACTOR, PELORIN_TEST_POINT_SIZE,
// LANGUAGE):
// each visible control gets at least the room it asks for, lies wholly inside its window (or the
// page it scrolls on) and covers no other control.
// With PELORIN_SCREENSHOT_DIR set, each window is also saved there as NAME.png.
#include "core/app/translation.h"
#include "ui/app/everywindow.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Where a control's room is reckoned: the page of the scroll area around it (a diver scrolls to
// what lies outside the view), else the window.
const QWidget *roomOf(const QWidget *w, const QWidget *window)
{
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p && p != window; child = p, p = p->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return child;
    return window;
}

// A part that a control sizes and places itself (a combo box's line edit, a tab bar's scroll
// arrows, a table's header, a scroll area's bars); the control itself is checked.
bool isPartOfAControl(const QWidget *w, const QWidget *room)
{
    for (const QWidget *p = w->parentWidget(); p && p != room; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QTabBar *>(p) || qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a control draws and answers clicks in, in its own coordinates. A check box or option button
// answers only inside its box and caption (QAbstractButton::hitButton), so a row of them may stand
// closer than their rectangles' margins.
QRect drawnArea(const QWidget *w)
{
    const auto clickRect = [w](QStyle::SubElement element) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = static_cast<const QAbstractButton *>(w)->text();
        return w->style()->subElementRect(element, &option, w);
    };
    if (qobject_cast<const QRadioButton *>(w))
        return clickRect(QStyle::SE_RadioButtonClickRect);
    if (qobject_cast<const QCheckBox *>(w))
        return clickRect(QStyle::SE_CheckBoxClickRect);
    return w->rect();
}

struct Placed {
    QWidget *control;
    const QWidget *room;
    QRect at; // in the room's coordinates
};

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
    ApplyTestFont();
    // The desktop's language, as the program takes it (the _german run sets LANGUAGE=de).
    static Translation translation;
    translation.install(*qApp);
    qInfo("scale %s, font %s, %.1f points", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")),
          qPrintable(QApplication::font().family()), QApplication::font().pointSizeF());
}

void TstWindowLayout::everyControlFits_data()
{
    QTest::addColumn<WindowMaker>("make");
    ForEveryWindow([](const char *name, WindowMaker make) { QTest::newRow(name) << make; });
}

void TstWindowLayout::everyControlFits()
{
    QFETCH(WindowMaker, make);
    Workbench bench;
    const std::unique_ptr<QWidget> window = make(bench);
    QVERIFY(ShowAndSettle(window.get()));

    QStringList faults;
    std::vector<Placed> placed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window.get()))
            continue;
        const QWidget *room = roomOf(w, window.get());
        if (w == room || isPartOfAControl(w, room))
            continue;
        const QSize wanted = w->minimumSizeHint();
        if (wanted.isValid() && (w->width() < wanted.width() || w->height() < wanted.height()))
            faults << QStringLiteral("%1 is %2x%3, needs %4x%5")
                          .arg(describe(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(wanted.width())
                          .arg(wanted.height());
        // Wholly inside every widget around it: a parent clips what sticks out of it.
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect at(w->mapTo(p, QPoint(0, 0)), w->size());
            if (!p->rect().contains(at)) {
                faults << QStringLiteral("%1 at %2 leaves %3 of %4x%5")
                              .arg(describe(w), describe(at), describe(p))
                              .arg(p->width())
                              .arg(p->height());
                break;
            }
            if (p == room)
                break;
        }
        placed.push_back({w, room, drawnArea(w).translated(w->mapTo(room, QPoint(0, 0)))});
    }
    // No control covers another (a group box and what it holds are one inside the other).
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i];
            const Placed &b = placed[j];
            if (a.room != b.room || a.control->isAncestorOf(b.control) || b.control->isAncestorOf(a.control))
                continue;
            if (a.at.intersects(b.at))
                faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                              .arg(describe(a.control), describe(a.at), describe(b.control), describe(b.at));
        }

    // On the screen: wholly inside its free area where it fits, else from the area's top left.
    if (const QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (frame.width() <= area.width() && frame.height() <= area.height()) {
            if (!area.contains(frame))
                faults << QStringLiteral("the window at %1,%2 %3x%4 leaves the screen's %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
        } else if (!area.contains(frame.topLeft()) || (frame.left() != area.left() && frame.width() > area.width())
                   || (frame.top() != area.top() && frame.height() > area.height())) {
            faults << QStringLiteral("the window at %1,%2, larger than the screen, hides its top left")
                          .arg(frame.x())
                          .arg(frame.y());
        }
    }
    QVERIFY(SaveScreenshot(window.get(), QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TstWindowLayout)
#include "tst_windowlayout.moc"
