#pragma once

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace pelorin {

// The program's modal windows: a fixed dialog border with a title and the window manager's close
// button, but no minimise or maximise button. Closing does what the window's Cancel or Close does.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The part of the window's screen that windows may cover (without the desktop's panels).
inline QRect AvailableArea(const QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves a window so that its frame's top left is `topLeft`, kept inside the available area: a
// window that may be resized shrinks to the area, one that may not shows its title bar and menus.
inline void MoveInsideScreen(QWidget *window, QPoint topLeft)
{
    const QRect area = AvailableArea(window);
    if (area.isEmpty()) {
        window->move(topLeft);
        return;
    }
    const QSize border = window->frameGeometry().size() - window->size();
    const QSize room = area.size() - border;
    // A resizable window's smallest size, grown with a large font, gives way to a small screen, but
    // not below what its layout needs (a window that places its controls itself keeps its size).
    if (window->layout() && window->minimumSize() != window->maximumSize())
        window->setMinimumSize(window->minimumSize().boundedTo(room).expandedTo(window->minimumSizeHint()));
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QSize frame = window->frameGeometry().size();
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height()));
    window->move(x, y);
}

// A window placed before it shows has no frame yet; once it has one, this moves it back inside
// the screen if the frame pushed it over an edge. Gone after the first show.
class KeepInsideWhenShown final : public QObject {
public:
    explicit KeepInsideWhenShown(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, window, [window] { MoveInsideScreen(window, window->frameGeometry().topLeft()); });
            deleteLater();
        }
        return false;
    }
};

// Puts a window in the middle of its screen: left = (screen width - window width) / 2, and the
// same for the top, within the area the panels leave free. Sizes include the frame once the
// window system has given it one.
inline void CentreOnScreen(QWidget *window)
{
    const QRect area = AvailableArea(window);
    const QSize size = window->frameGeometry().size();
    MoveInsideScreen(window,
                     {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2});
}

} // namespace pelorin
