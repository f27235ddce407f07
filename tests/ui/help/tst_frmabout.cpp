/*
 * Checks the about window's texts and layout, its window flags and fixed size, and the ways to
 * leave it. Each test builds its own FrmAbout from the state and services held by the class.
 * Positions are compared after the window has been shown, and waysOut() runs the dialog's own
 * modal loop with timers that act from inside it.
 */
#include "ui/help/frmabout.h"

#include "core/logbook/appstate.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace pelorin;

class TstFrmAbout : public QObject {
    Q_OBJECT
private slots:
    void contents();
    void windowKind();
    void waysOut_data();
    void waysOut();

private:
    AppState m_state;
    test::ScriptedMessageBoxes m_messages;
    test::ScriptedFileDialogs m_files;
    // Has to follow the two scripted objects, which are constructed first and passed to it.
    UiServices m_services{m_messages, m_files};
};

void TstFrmAbout::contents()
{
    FrmAbout about(m_state, m_services);
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));

    auto *title = about.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Pelorin"));
    QCOMPARE(title->font().pointSize(), 12);
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(title->alignment() & Qt::AlignHCenter);

    // The version comes from the project's own version number.
    auto *version = about.findChild<QLabel *>(QStringLiteral("Label4"));
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("Version " PELORIN_PROJECT_VERSION));
    QCOMPARE(version->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    auto *logo = about.findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(logo);
    // QPixmap::size() counts device pixels, so this holds for a logo drawn at scale 1.
    QCOMPARE(logo->pixmap().size(), QSize(200, 89));
    QCOMPARE(logo->frameShape(), QFrame::Box);

    auto *credit = about.findChild<QLabel *>(QStringLiteral("Label5"));
    QVERIFY(credit);
    QVERIFY(credit->text().contains(QStringLiteral("Qt")));

    auto *close = about.findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(close->isDefault());

    // Logo bottom left, credit to its right, Close bottom right.
    about.show();
    // The layout places the controls when the window is shown; before that their geometry says
    // nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(logo->geometry().left() < credit->geometry().left());
    QVERIFY(logo->geometry().top() > version->geometry().bottom());
    QVERIFY(close->geometry().right() > credit->geometry().center().x());
    // Allows the button's lower edge to end up to two pixels above the logo's.
    QVERIFY(close->geometry().bottom() >= logo->geometry().bottom() - 2);
}

void TstFrmAbout::windowKind()
{
    FrmAbout about(m_state, m_services);
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // This hint combines the minimise and maximise bits, so the test fails if either is set.
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QVERIFY(about.isModal());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    const QRect screen = about.screen()->geometry();
    // One pixel of slack, because the centre of an even width or height is rounded.
    QVERIFY(qAbs(about.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(about.frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TstFrmAbout::waysOut_data()
{
    QTest::addColumn<int>("key"); // 0: click Close
    QTest::newRow("Close") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TstFrmAbout::waysOut()
{
    QFETCH(int, key);
    FrmAbout about(m_state, m_services);
    // exec() blocks, so the action is queued first and runs once the dialog's event loop has
    // started.
    QTimer::singleShot(0, &about, [&] {
        if (key == 0)
            QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        else
            QTest::keyClick(&about, Qt::Key(key));
    });
    // With the dialog as context, this timer goes away with it and cannot fire during a later row.
    QTimer::singleShot(5000, &about, &QDialog::reject); // a failing way out must not hang the test
    QElapsedTimer took;
    took.start();
    about.exec();
    // Tells a working way out from the rescue above: the rescue also hides the window, but only
    // after 5000 ms, which is over this limit.
    QVERIFY(took.elapsed() < 4000);
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TstFrmAbout)
#include "tst_frmabout.moc"
