// Every window at the scale, font and language the run sets (QT_SCALE_FACTOR, PELORIN_TEST_POINT_SIZE,
// LANGUAGE):
// each visible control gets at least the room it asks for and lies inside its window.
// With PELORIN_SCREENSHOT_DIR set, each window is also saved there as NAME.png.
#include "core/app/translation.h"
#include "ui/app/everywindow.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace pelorin;
using namespace pelorin::test;

namespace {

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
    const QRect inside = window->rect();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window.get()) || insideScrolledContent(w, window.get()))
            continue;
        // A control sizes its own parts (a combo box's line edit, a tab bar's scroll arrows, a
        // table's header); the control itself is checked.
        QWidget *parent = w->parentWidget();
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)
            || qobject_cast<QTabBar *>(parent) || qobject_cast<QAbstractItemView *>(parent))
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
