/*
 * Works out a place from the log window's frame and the free area of its screen; with no screen,
 * the place on the left is returned as it is.
 */
#include "ui/app/besidewindow.h"

#include <QScreen>
#include <QSize>
#include <QWidget>

namespace pelorin {

QPoint BesideLogWindow(const QWidget *log, QSize size)
{
    const QRect frame = log->frameGeometry();
    int left = frame.left() - size.width();
    int top = frame.top();
    if (const QScreen *screen = log->screen()) {
        const QRect room = screen->availableGeometry();
        if (left < room.left())
            left = frame.right() + 1 + size.width() <= room.right() + 1 ? frame.right() + 1 : room.left();
        // QRect's bottom() is the last row inside, hence the + 1. A window taller than the area
        // stands at its top.
        top = std::clamp(top, room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    }
    return {left, top};
}

} // namespace pelorin
