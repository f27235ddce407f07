/*
 * Keeps window geometry in an ini file, under a key made of a name and the present screen set-up.
 * RememberPlace hangs an event filter on the window: the first show queues a restore for when
 * control returns to the event loop, and each later hide writes the geometry back. RememberedSize
 * and RememberSize read and write their key directly, with no filter.
 */
#include "ui/app/windowmemory.h"

#include "ui/app/dialogstyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace pelorin {

namespace {

// The program's own settings file, whatever QSettings' defaults are.
QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"), QStringLiteral("Pelorin"));
}

// RememberPlace stores a QRect under this key and RememberSize a QSize, so one name must not serve
// both.
QString keyFor(const QString &name) { return QStringLiteral("Windows/%1/%2").arg(name, ScreenSetupKey()); }

class PlaceMemory final : public QObject {
public:
    PlaceMemory(QWidget *window, QString name) : QObject(window), m_name(std::move(name))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !m_restored) {
            m_restored = true;
            // After the window's own showEvent has placed it, so that the remembered place wins.
            QTimer::singleShot(0, window, [this, window] { restore(window); });
        } else if (event->type() == QEvent::Hide && m_restored) {
            // The key is made anew here, so the place is filed under the screens present at the
            // hide.
            QSettings stored = settings();
            stored.setValue(keyFor(m_name), window->geometry());
        }
        return false;
    }

private:
    void restore(QWidget *window) const
    {
        const QRect stored = settings().value(keyFor(m_name)).toRect();
        if (!stored.isValid()) {
            // Nothing remembered for this screen set-up: where the window system put it, inside the screen.
            MoveInsideScreen(window, window->frameGeometry().topLeft());
            return;
        }
        window->resize(stored.size().expandedTo(window->minimumSize()));
        // The stored corner is that of the area inside the frame, while the position passed on is
        // the frame's. With the frame at (100, 100), the inside at (108, 130) and (208, 230)
        // stored, the frame is sent to (200, 200).
        MoveInsideScreen(window, window->frameGeometry().topLeft() + (stored.topLeft() - window->geometry().topLeft()));
    }

    QString m_name;
    bool m_restored = false;
};

} // namespace

QString ScreenSetupKey()
{
    QStringList screens;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QSize size = screen->size() * screen->devicePixelRatio();
        screens << QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(screen->devicePixelRatio());
    }
    return screens.isEmpty() ? QStringLiteral("none") : screens.join(u'+');
}

// The window is the new object's parent and deletes it.
void RememberPlace(QWidget *window, const QString &name) { new PlaceMemory(window, name); }

QSize RememberedSize(const QString &name) { return settings().value(keyFor(name)).toSize(); }

void RememberSize(const QString &name, QSize size)
{
    QSettings stored = settings();
    stored.setValue(keyFor(name), size);
}

} // namespace pelorin
