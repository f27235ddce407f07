/*
 * Drives a real FrmProfile window with simulated mouse and keyboard input and checks both what it
 * draws and what it writes back to the log. A test builds an AppState, open() wraps it in a
 * LogDocument and shows the window on it, and the test then reads the editor and the child widgets
 * found by object name. Edits reach Profiles when the window closes, so the storage checks come
 * after a close. Messages are recorded in one object shared by the tests, which init() empties.
 */
#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "ui/profile/frmprofile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// One dive of 60 minutes and depth 100: at 96 DPI the area is 3780 x 2385 twips inside a two-pixel
// border, 61 twips a minute and 23 twips a depth unit, 15 twips a pixel.
AppState SixtyMinuteDive()
{
    // The appended dive lands at index 1, because a new AppState already holds an entry at index
    // 0. CurrentDive picks the dive to show, since open() passes no dive number.
    AppState state;
    state.Dives.append(DiveRecord{});
    state.Dives[1].BData[BottomTime] = 60;
    state.Dives[1].BData[MaxDepth] = 100;
    state.CurrentDive = 1;
    return state;
}

// The first pixel of picProfile that stands for (minute, depth) at the given scales.
QPoint PixelFor(int minute, int depth, int twipsPerMinute = 61, int twipsPerDepth = 23)
{
    // Rounding up matters: minute 10 starts at 610 twips, or 40.67 pixels, so pixel 40 (600 twips)
    // still belongs to minute 9 and pixel 41 is the first of minute 10. With the border of 2
    // added, PixelFor(10, 20) gives (43, 33).
    return QPoint(2 + int(std::ceil(minute * twipsPerMinute / 15.0)), 2 + int(std::ceil(depth * twipsPerDepth / 15.0)));
}

QColor BackColour(const QWidget *w) { return w->palette().color(QPalette::Window); }

} // namespace

class TestFrmProfile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void opensWithTheDiveFigures();
    void clickAddsPointStoredAtClose();
    void everyWayOfClosingStoresOnce_data();
    void everyWayOfClosingStoresOnce();
    void clearThenCloseStoresAnEmptyProfile();
    void hoverOverAPointMinuteTurnsTheBoxesYellow();
    void fullProfileShowsTheMessage();

private:
    std::unique_ptr<FrmProfile> open(AppState &state);

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Built from the two objects above, which therefore have to stay declared first.
    UiServices m_services{m_messages, m_files};
    // Kept here because the window works on the document while open() hands back the window alone.
    // The next open() replaces it, so the previous window must be gone by then.
    std::unique_ptr<LogDocument> m_document;
};

// Qt Test calls this before each test function and data row; without it the count of shown
// messages would carry over from an earlier test.
void TestFrmProfile::init() { m_messages.shown.clear(); }

std::unique_ptr<FrmProfile> TestFrmProfile::open(AppState &state)
{
    m_document = std::make_unique<LogDocument>(state);
    auto window = std::make_unique<FrmProfile>(*m_document, m_services);
    window->show();
    // A null result reports the failure, as QVERIFY cannot be used in a function that returns a
    // value; callers check the pointer before touching it.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void TestFrmProfile::opensWithTheDiveFigures()
{
    AppState state = SixtyMinuteDive();
    auto window = open(state);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Dive Profile"));
    QCOMPARE(window->logicalDpiX(), 96); // the pixel positions below assume 15 twips a pixel

    auto *pic = window->findChild<QWidget *>("picProfile");
    QVERIFY(pic);
    QCOMPARE(pic->size(), QSize(256, 163)); // 3840 x 2445 twips
    QCOMPARE(pic->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(window->editor().AreaWidth(), 3780);
    QCOMPARE(window->editor().AreaHeight(), 2385);
    // The time scale is cut to whole twips after dividing by one minute more than the dive lasts:
    // 3780 / 61 = 61.97 gives 61.
    QCOMPARE(window->editor().TimeScale().twipsPerUnit(), 61.0);
    QCOMPARE(window->editor().DepthScale().twipsPerUnit(), 23.0);

    QCOMPARE(window->findChild<QLabel *>("lblInfo(0)")->text(), QString("100"));
    QCOMPARE(window->findChild<QLabel *>("lblInfo(1)")->text(), QString("60"));
    QCOMPARE(window->findChild<QLabel *>("lblInfo(4)")->text(), QString("60"));
    QCOMPARE(window->findChild<QLabel *>("lblProf(2)")->text(), QString("Surface Interval"));
    QCOMPARE(window->findChild<QLabel *>("lblProf(7)")->buddy(), window->findChild<QLineEdit *>("txtProf(4)"));
    QVERIFY(window->findChild<QFrame *>("Line1"));
    QVERIFY(window->findChild<QFrame *>("Line2"));
    QCOMPARE(window->findChild<QPushButton *>("cmdClear")->text(), QString("Clear"));
    QCOMPARE(window->findChild<QPushButton *>("cmdClose")->text(), QString("Close"));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint); // the window manager's close button stays
    // Centred in the screen's free area, frame included.
    const QRect screen = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    QCOMPARE(window->frameGeometry().topLeft(),
             screen.topLeft() + QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
}

void TestFrmProfile::clickAddsPointStoredAtClose()
{
    AppState state = SixtyMinuteDive();
    auto window = open(state);
    QVERIFY(window);
    auto *pic = window->findChild<QWidget *>("picProfile");

    QTest::mouseClick(pic, Qt::LeftButton, {}, PixelFor(10, 20));
    // The drawing shows the point as a red dot at the end of the blue line that leads to it.
    const QImage drawn = pic->grab().toImage();
    // The dot is centred on the rounded-down position, one pixel before the click: 2 + 610 / 15 =
    // 42 and 2 + 460 / 15 = 32. The second sample, (22, 17), is halfway along the line from the
    // origin at (2, 2), and the third, (42, 9), lies straight above the dot, off the line.
    QCOMPARE(drawn.pixelColor(2 + 10 * 61 / 15, 2 + 20 * 23 / 15), QColor(255, 0, 0));
    QCOMPARE(drawn.pixelColor(2 + 5 * 61 / 15, 2 + 10 * 23 / 15), QColor(0, 0, 255));
    QCOMPARE(drawn.pixelColor(2 + 10 * 61 / 15, 2 + 5 * 23 / 15), QColor(255, 255, 255));

    QTest::mouseClick(pic, Qt::RightButton, {}, PixelFor(25, 40));            // any button sets a point
    // x = 255 is in the right border, which covers pixels 254 and 255, so the count stays at 2.
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(pic->width() - 1, 50)); // the border is not the drawing
    QCOMPARE(window->editor().PointCount(), 2);

    QTest::keyClicks(window->findChild<QLineEdit *>("txtProf(0)"), "1:30");
    QTest::keyClicks(window->findChild<QLineEdit *>("txtProf(4)"), "D");
    QTest::mouseClick(window->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QCOMPARE(state.Profiles.size(), 2);
    QCOMPARE(state.Dives[1].ProfileIndex, qint16(1));
    const ProfileRecord &stored = state.Profiles[1];
    QCOMPARE(stored.Times[1], qint16(10));
    QCOMPARE(stored.Depths[1], qint16(20));
    QCOMPARE(stored.Times[2], qint16(25));
    QCOMPARE(stored.Depths[2], qint16(40));
    // Points fill Times and Depths from index 1, and a time of 0 follows the last one.
    QCOMPARE(stored.Times[3], qint16(0));
    QCOMPARE(stored.Texts[0], QString("1:30"));
    QCOMPARE(stored.Texts[4], QString("D"));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestFrmProfile::everyWayOfClosingStoresOnce_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Close button") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("window manager") << 2;
}

void TestFrmProfile::everyWayOfClosingStoresOnce()
{
    QFETCH(int, way);
    AppState state = SixtyMinuteDive();
    ProfileRecord old;
    old.Times[1] = 5;
    old.Depths[1] = 30;
    old.Texts[2] = "12";
    state.Profiles.append(old);
    state.Dives[1].ProfileIndex = 1;

    auto window = open(state);
    QVERIFY(window);
    QCOMPARE(window->findChild<QLineEdit *>("txtProf(2)")->text(), QString("12"));
    if (way == 0)
        QTest::mouseClick(window->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
    else if (way == 1)
        QTest::keyClick(window.get(), Qt::Key_Escape);
    else
        QVERIFY(window->close());

    QVERIFY(!window->isVisible());
    // Closing appends a record even when nothing was edited: the size goes from 2 to 3 and the
    // dive moves from profile 1 to 2. A second store during the same close would make it 4.
    QCOMPARE(state.Profiles.size(), 3);
    QCOMPARE(state.Dives[1].ProfileIndex, qint16(2));
    QCOMPARE(state.Profiles[2], old);
}

void TestFrmProfile::clearThenCloseStoresAnEmptyProfile()
{
    AppState state = SixtyMinuteDive();
    auto window = open(state);
    QVERIFY(window);
    auto *pic = window->findChild<QWidget *>("picProfile");
    QTest::mouseClick(pic, Qt::LeftButton, {}, PixelFor(10, 20));
    QTest::mouseClick(window->findChild<QPushButton *>("cmdClear"), Qt::LeftButton);
    QVERIFY(window->isVisible());
    // This pixel held the red dot before; white shows that the clearing is drawn without waiting
    // for the close.
    QCOMPARE(pic->grab().toImage().pixelColor(2 + 10 * 61 / 15, 2 + 20 * 23 / 15), QColor(255, 255, 255));

    QTest::mouseClick(window->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
    QCOMPARE(state.Dives[1].ProfileIndex, qint16(1));
    QCOMPARE(state.Profiles[1], ProfileRecord{});
}

void TestFrmProfile::hoverOverAPointMinuteTurnsTheBoxesYellow()
{
    AppState state = SixtyMinuteDive();
    auto window = open(state);
    QVERIFY(window);
    auto *pic = window->findChild<QWidget *>("picProfile");
    auto *depth = window->findChild<QLabel *>("lblInfo(2)");
    auto *time = window->findChild<QLabel *>("lblInfo(3)");
    QTest::mouseClick(pic, Qt::LeftButton, {}, PixelFor(10, 20));

    // Depth 70 differs from the point's 20, so the yellow depends on the minute alone. The colours
    // are read once the text shows that the move has arrived.
    QTest::mouseMove(pic, PixelFor(10, 70));
    QTRY_COMPARE(time->text(), QString("10"));
    QCOMPARE(depth->text(), QString("70"));
    QCOMPARE(BackColour(depth), QColor(255, 255, 0));
    QCOMPARE(BackColour(time), QColor(255, 255, 0));

    QTest::mouseMove(pic, PixelFor(11, 70));
    QTRY_COMPARE(time->text(), QString("11"));
    QCOMPARE(BackColour(depth), QColor(255, 255, 255));
    QCOMPARE(BackColour(time), QColor(255, 255, 255));
}

void TestFrmProfile::fullProfileShowsTheMessage()
{
    AppState state = SixtyMinuteDive();
    state.Dives[1].BData[BottomTime] = 200; // 3780 / 201 = 18 twips a minute
    ProfileRecord full;
    for (int i = 1; i <= 150; ++i) {
        full.Times[i] = qint16(i);
        full.Depths[i] = 10;
    }
    state.Profiles.append(full);
    state.Dives[1].ProfileIndex = 1;

    auto window = open(state);
    QVERIFY(window);
    QCOMPARE(window->editor().PointCount(), 150);
    // Minute 180 is inside the 200-minute dive and past the last point at 150, so the click falls
    // on a free minute. The time scale of 18 must be passed, since the default of 61 would give
    // pixel 734, outside the 256-pixel drawing.
    QTest::mouseClick(window->findChild<QWidget *>("picProfile"), Qt::LeftButton, {}, PixelFor(180, 50, 18));

    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, QString("Maximum of 150 entries in profile."));
    QCOMPARE(m_messages.shown[0].title, QString("Sorry"));
    QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
    QCOMPARE(window->editor().PointCount(), 150);
    QCOMPARE(window->editor().LastTime(), qint16(150));
}

QTEST_MAIN(TestFrmProfile)
#include "tst_frmprofile.moc"
