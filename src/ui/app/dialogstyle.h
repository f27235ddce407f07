#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pelorin {

// The program's modal windows: a fixed dialog border with a title and the window manager's close
// button, but no minimise or maximise button. Closing does what the window's Cancel or Close does.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Puts a window in the middle of its screen: left = (screen width - window width) / 2, and the
// same for the top. Sizes include the frame once the window system has given it one.
inline void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

} // namespace pelorin
