#pragma once

#include <QFrame>
#include <QLine>
#include <QList>
#include <QSize>

namespace pelorin {

// The log window's small profile picture (picProfile): a white box that keeps the lines last
// drawn into it, given in twips, and reports clicks.
class ProfileThumbnail : public QFrame {
    Q_OBJECT
public:
    explicit ProfileThumbnail(QWidget *parent = nullptr);

    // The drawing area inside the border, in twips.
    QSize innerSizeTwips() const;
    void clearDrawing();
    void setLines(const QList<QLine> &twipLines);
    const QList<QLine> &lines() const { return m_lines; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<QLine> m_lines;
};

} // namespace pelorin
