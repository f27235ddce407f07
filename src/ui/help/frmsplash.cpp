/*
 * Draws a single picture as the whole window and gets it onto the screen before start-up work
 * blocks the event loop. showAndPaint drives this: show leads to showEvent, which centres the
 * window, and the forced repaint leads to paintEvent.
 */
#include "ui/help/frmsplash.h"

#include "core/app/version.h"

#include "ui/app/artwork.h"
#include "ui/app/dialogstyle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QWindow>

namespace pelorin {

FrmSplash::FrmSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Pelorin"));
    setFixedSize(SplashPictureSize);
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers every pixel
    setAccessibleName(tr("Pelorin, starting"));
    setAccessibleDescription(
        tr("Pelorin, a log book for divers, version %1, over a picture of the sea").arg(ShortVersion()));
}

void FrmSplash::showEvent(QShowEvent *event)
{
    CentreOnScreen(this);
    QWidget::showEvent(event);
}

void FrmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, SplashPicture(devicePixelRatioF()));
}

void FrmSplash::showAndPaint()
{
    show();
    raise();
    QElapsedTimer waited;
    waited.start();
    constexpr auto flags = QEventLoop::ExcludeUserInputEvents;
    // There may be no window handle yet, so it is tested first. If exposure never comes, the loop
    // gives up after 1000 ms and start-up goes on.
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(flags);
        QThread::msleep(2);
    }
    // Paints at once, where update() would only queue a paint event.
    repaint();
    // Hands the painted picture to the window system before the caller blocks.
    QCoreApplication::processEvents(flags);
}

} // namespace pelorin
