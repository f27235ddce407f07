// A screen smaller than the log window (640x480 here): the window stays inside it with its menus in
// view, and the page scrolls to every control.
#include "ui/logwindow/logwindowfixture.h"
#include "ui/statistics/frmstatistics.h"

#include <QApplication>

#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

class TstSmallScreen : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void logPageScrollsUnderItsMenus()
    {
        LogWindowFixture f;
        f.form->Load();
        f.show();
        const QRect area = f.form->screen()->availableGeometry();
        QVERIFY(f.form->sizeHint().height() > area.height()); // the case this test is about
        QTRY_VERIFY(area.contains(f.form->frameGeometry()));

        QMenuBar *menus = f.form->menuBar();
        QVERIFY(menus->isVisible());
        QVERIFY(area.contains(QRect(menus->mapToGlobal(QPoint()), menus->size())));

        auto *scroller = f.form->findChild<QScrollArea *>(QStringLiteral("logScroller"));
        QVERIFY(scroller);
        QScrollBar *bar = scroller->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        QPushButton *close = f.ui().cmdClose;
        const QRect seen = scroller->viewport()->rect();
        const auto inView = [&] {
            return seen.contains(QRect(close->mapTo(scroller->viewport(), QPoint()), close->size()));
        };
        QVERIFY(!inView());

        // Clicks beyond the bars' handles, as the diver pages down and right (Close stands
        // bottom right).
        for (QScrollBar *b : {bar, scroller->horizontalScrollBar()}) {
            for (int i = 0; i < 20 && b->isVisible() && b->value() < b->maximum(); ++i)
                QTest::mouseClick(b, Qt::LeftButton, {}, ScrollBarPoint(b, QStyle::SC_ScrollBarAddPage));
            QCOMPARE(b->value(), b->maximum());
        }
        QVERIFY(inView());
        QCOMPARE(menus->mapToGlobal(QPoint()).y(), f.form->mapToGlobal(QPoint()).y()); // the menus stayed
    }

    // The statistics window's smallest size (800 x 500 at the default font) is larger than this
    // screen: it gives way, and the window opens wholly inside.
    void statisticsWindowOpensInsideTheScreen()
    {
        LogWindowFixture f;
        f.form->Load();
        f.show();
        QTest::keyClick(f.form.get(), Qt::Key_F5);
        FrmStatistics *window = nullptr;
        QTRY_VERIFY((window = f.form->findChild<FrmStatistics *>()) != nullptr && window->isVisible());
        const QRect area = window->screen()->availableGeometry();
        QTRY_VERIFY(area.contains(window->frameGeometry()));
        window->close();
    }
};

QTEST_MAIN(TstSmallScreen)
#include "tst_smallscreen.moc"
