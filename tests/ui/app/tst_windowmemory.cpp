// Resizable windows come back at the size and place the diver left them, per screen setup, and
// never off the screen.
#include "ui/app/windowmemory.h"
#include "ui/help/helpwindow.h"
#include "ui/logwindow/logwindowfixture.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

class TstWindowMemory : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // Opens the store anew on each call. The object lives only for the calling statement, so a
    // value set through it is handed over before the next window opens.
    static QSettings settings()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"),
                         QStringLiteral("Pelorin"));
    }

    // Opens a new window and returns where it came to stand, without the frame. A window that
    // never gets exposed gives an empty rectangle.
    static QRect shownAt()
    {
        HelpWindow help;
        help.show();
        if (!QTest::qWaitForWindowExposed(&help))
            return {};
        QTest::qWait(20);
        return help.geometry();
    }

private slots:
    void initTestCase() { test::RedirectSettings(m_settingsDir); }
    // Removing the group takes every key beneath it, so no place stored by one test reaches the
    // next.
    void init() { settings().remove(QStringLiteral("Windows")); }

    void keyNamesTheScreens()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The key counts device pixels: a 1280x720 screen at ratio 1.5 must give a key starting
        // with "1920x1080@".
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        QVERIFY2(ScreenSetupKey().startsWith(QStringLiteral("%1x%2@").arg(pixels.width()).arg(pixels.height())),
                 qPrintable(ScreenSetupKey()));
    }

    void placeAndSizeComeBack()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect left(area.left() + 30, area.top() + 40, 300, 250);
        {
            // The block destroys this window before shownAt opens the next one, so the place can
            // only come back through the settings.
            HelpWindow help;
            help.show();
            QVERIFY(QTest::qWaitForWindowExposed(&help));
            QTest::qWait(20);
            help.setGeometry(left);
            help.close();
        }
        QCOMPARE(settings().value(QStringLiteral("Windows/Help/") + ScreenSetupKey()).toRect(), left);
        QCOMPARE(shownAt(), left);
    }

    void storedPlaceOffTheScreenComesBackInside()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // With an area 1920 wide starting at 0, right() is 1919 and the stored x is 2419, wholly
        // off the screen.
        settings().setValue(QStringLiteral("Windows/Help/") + ScreenSetupKey(),
                            QRect(area.right() + 500, area.bottom() + 500, 300, 250));
        const QRect at = shownAt();
        // Only the place may be corrected; the stored size still fits and is kept.
        QCOMPARE(at.size(), QSize(300, 250));
        QVERIFY2(area.contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }

    void anotherScreenSetupKeepsItsOwn()
    {
        settings().setValue(QStringLiteral("Windows/Help/1x1@7"), QRect(5, 5, 111, 111));
        QVERIFY(shownAt().size() != QSize(111, 111));
    }
};

QTEST_MAIN(TstWindowMemory)
#include "tst_windowmemory.moc"
