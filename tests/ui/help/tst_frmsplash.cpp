/*
 * Checks that the splash window has a fixed size and no frame, and that showAndPaint() has it
 * painted, centred and on screen before returning. An event filter counts the paint events to
 * prove this without running an event loop in the test.
 */
#include "ui/help/frmsplash.h"

#include "ui/app/artwork.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace pelorin;

class TstFrmSplash : public QObject {
    Q_OBJECT
private slots:
    void windowKind();
    void showAndPaintLeavesPictureOnScreen();
};

void TstFrmSplash::windowKind()
{
    FrmSplash splash;
    QCOMPARE(splash.size(), QSize(320, 200));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.windowType(), Qt::SplashScreen); // kept out of the task bar
}

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the splash still paints itself.
        return false;
    }
};
} // namespace

void TstFrmSplash::showAndPaintLeavesPictureOnScreen()
{
    FrmSplash splash;
    PaintCounter painted;
    // Installed before the call, so the first paint is counted.
    splash.installEventFilter(&painted);
    splash.showAndPaint();
    // Painted by the time the call returns: the caller's blocking wait handles no events.
    QVERIFY(painted.count >= 1);
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowHandle() && splash.windowHandle()->isExposed());

    const QRect screen = splash.screen()->geometry();
    QCOMPARE(splash.frameGeometry().center(), screen.center());

    // grab() renders the widget again, which is why the paint count was checked earlier. Both
    // images get the same format so that pixels alone decide.
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, SplashPicture().toImage().convertToFormat(QImage::Format_RGB32));
    splash.close();
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(TstFrmSplash)
#include "tst_frmsplash.moc"
