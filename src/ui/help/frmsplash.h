#pragma once

#include <QWidget>

namespace pelorin {

// The picture shown while the program starts: borderless, not in the task bar, 320 x 200,
// centred on the screen. The caller owns it and closes it when the start-up wait is over.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget *parent = nullptr);

    // Shows the window and returns once it is on the screen and painted, so that a blocking
    // wait that follows shows the picture rather than an empty frame. Waits at most a second
    // for the window system; user input is left queued meanwhile.
    void showAndPaint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace pelorin
