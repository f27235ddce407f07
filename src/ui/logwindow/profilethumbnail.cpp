/*
 * Keeps a list of lines in twips and paints them, scaled to pixels, inside a white frame. Callers
 * fit their lines to innerSizeTwips and hand them to setLines; both setters only schedule a
 * repaint.
 */
#include "ui/logwindow/profilethumbnail.h"

#include "ui/app/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace pelorin {

ProfileThumbnail::ProfileThumbnail(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

// Follows the current widget size, while stored lines are not refitted when that size changes.
QSize ProfileThumbnail::innerSizeTwips() const
{
    const QRect inner = contentsRect();
    return {qRound(inner.width() * TwipsPerPixelX(this)), qRound(inner.height() * TwipsPerPixelY(this))};
}

void ProfileThumbnail::clearDrawing()
{
    m_lines.clear();
    update();
}

void ProfileThumbnail::setLines(const QList<QLine> &twipLines)
{
    m_lines = twipLines;
    update();
}

void ProfileThumbnail::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_lines.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(contentsRect());
    // Puts the origin at the inner corner, so twip (0, 0) lies just inside the border.
    painter.translate(contentsRect().topLeft());
    painter.setPen(QPen(Qt::black, 2));
    // At 15 twips per pixel, x = 300 is drawn at pixel 20.
    const double sx = 1.0 / TwipsPerPixelX(this);
    const double sy = 1.0 / TwipsPerPixelY(this);
    for (const QLine &l : m_lines)
        painter.drawLine(QPointF(l.x1() * sx, l.y1() * sy), QPointF(l.x2() * sx, l.y2() * sy));
}

void ProfileThumbnail::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}

} // namespace pelorin
