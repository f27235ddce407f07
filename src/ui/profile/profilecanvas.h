#pragma once

#include "core/profile/profileeditor.h"

#include <QFrame>
#include <QList>
#include <QPointF>

namespace pelorin {

// The profile drawing area: a white, sunken picture box that keeps its drawing (the strokes) and
// reports mouse presses and moves as twips inside its border.
class ProfileCanvas : public QFrame {
    Q_OBJECT
public:
    // Outer size in twips; the border takes two pixels on each side.
    ProfileCanvas(int widthTwips, int heightTwips, QWidget *parent = nullptr);

    // The inner area, as the profile editor reckons with it.
    ProfileEditor::Area area() const;
    void setStrokes(QList<ProfileStroke> strokes);
    const QList<ProfileStroke> &strokes() const { return m_strokes; }
    // Widget pixel of a position in twips inside the area, and back.
    QPointF pixelAt(QPointF twips) const;
    QPointF twipsAt(QPointF pixel) const;

signals:
    void mouseDown(QPointF twips);
    void mouseMoved(QPointF twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QList<ProfileStroke> m_strokes;
};

} // namespace pelorin
