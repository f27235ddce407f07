/*
 * Paints the profile strokes and reports the mouse in twips counted from the inner edge of the
 * border. The strokes stay in twips and become pixels only while painting; pixelAt and twipsAt
 * undo each other, so both directions must treat the border alike.
 */
#include "ui/profile/profilecanvas.h"

#include "ui/app/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace pelorin {

ProfileCanvas::ProfileCanvas(int widthTwips, int heightTwips, QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFixedSize(TwipsToPixelsX(this, widthTwips), TwipsToPixelsY(this, heightTwips));
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    setAutoFillBackground(true);
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt would report moves only while a button is held.
    setMouseTracking(true);
}

ProfileEditor::Area ProfileCanvas::area() const
{
    // An outer size of 256 by 163 pixels with a border of 2 leaves 252 by 159, which at 15 twips a
    // pixel gives 3780 by 2385.
    const QSize inner = size() - QSize(2 * frameWidth(), 2 * frameWidth());
    const double stepX = TwipsPerPixelX(this);
    const double stepY = TwipsPerPixelY(this);
    return {qRound(inner.width() * stepX), qRound(inner.height() * stepY), stepX, stepY};
}

void ProfileCanvas::setStrokes(QList<ProfileStroke> strokes)
{
    m_strokes = std::move(strokes);
    update();
}

QPointF ProfileCanvas::pixelAt(QPointF twips) const
{
    return QPointF(twips.x() / TwipsPerPixelX(this) + frameWidth(), twips.y() / TwipsPerPixelY(this) + frameWidth());
}

QPointF ProfileCanvas::twipsAt(QPointF pixel) const
{
    // With a border of 2, pixel 2 is twip 0, and a pixel on the left or top border gives a
    // negative value.
    return QPointF((pixel.x() - frameWidth()) * TwipsPerPixelX(this),
                   (pixel.y() - frameWidth()) * TwipsPerPixelY(this));
}

void ProfileCanvas::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    const QPen line(QColor(0, 0, 255), 2);
    const QPen dot(QColor(255, 0, 0), 2);
    // In order: each line starts on the dot before it and covers most of it.
    for (const ProfileStroke &stroke : m_strokes) {
        painter.setPen(line);
        painter.drawLine(QLineF(pixelAt(stroke.line.p1()), pixelAt(stroke.line.p2())));
        painter.setPen(dot);
        painter.drawPoint(pixelAt(stroke.dot));
    }
}

void ProfileCanvas::mousePressEvent(QMouseEvent *event)
{
    // A press on the border is not in the drawing.
    if (!contentsRect().contains(event->position().toPoint()))
        return;
    emit mouseDown(twipsAt(event->position()));
}

// Unlike presses, moves are not held to the drawing, so a receiver can get positions on the border
// or outside it.
void ProfileCanvas::mouseMoveEvent(QMouseEvent *event) { emit mouseMoved(twipsAt(event->position())); }

} // namespace pelorin
