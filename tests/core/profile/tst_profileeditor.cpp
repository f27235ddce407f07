/*
 * Exercises the dive profile editor: how twip positions become minutes and depths, and how clicks
 * add, move, insert or refuse points. It also covers loading a profile from a log, storing it back
 * and drawing it. The helpers build editors, records and logs with known scales, so a test can
 * name a point by minute and depth and get the matching position. Entry 0 of the point tables is
 * the origin at minute 0; real points start at entry 1 and are ordered by time. A dive refers to
 * its stored profile by an index into the log's list.
 */
#include "core/profile/profileeditor.h"

#include <QList>
#include <QPoint>
#include <QTest>

using namespace pelorin;

// Lets the test tables hold this enum as a column. The macro has to stand at global scope, which
// is why the name is qualified in spite of the using directive.
Q_DECLARE_METATYPE(pelorin::ClickOutcome)

namespace {

// The window's area at 96 DPI: 3780 x 2385 twips inside, one pixel = 15 twips.
constexpr ProfileEditor::Area WindowArea{3780, 2385, 15, 15};

// Bottom time 60 and depth 100 in that area give 61 twips a minute and 23 twips a depth unit.
ProfileEditor Sixty(const ProfileRecord *stored = nullptr) { return ProfileEditor(60, 100, WindowArea, stored); }

// A click in the middle of the cell of (minute, depth) at those scales.
ClickOutcome ClickAt(ProfileEditor &editor, QPoint minuteDepth)
{
    // Half a cell is added so that rounding at a cell's edge cannot decide the result: minute 12
    // and depth 30 become 762 and 701 twips. This holds only for an editor with the scales of
    // Sixty; others need their own factors.
    return editor.click(minuteDepth.x() * 61 + 30, minuteDepth.y() * 23 + 11);
}

QList<QPoint> Points(const ProfileEditor &editor)
{
    // Entry 0 is left out, so tests have to check the origin's depth separately.
    QList<QPoint> points;
    for (int i = 1; i <= editor.PointCount(); ++i)
        points.append(QPoint(editor.PointTimes()[i], editor.PointDepths()[i]));
    return points;
}

// A record whose points are at minutes 1..count, depth = 2 * minute.
ProfileRecord RecordOf(int count)
{
    // Entry 0 keeps its defaults, and count may be at most ProfileMaxPoints. The zero time in the
    // entry after the last point ends the list; a count of 150 leaves no such entry.
    ProfileRecord record;
    for (int i = 1; i <= count; ++i) {
        record.Times[i] = qint16(i);
        record.Depths[i] = qint16(2 * i);
    }
    return record;
}

// An editor holding 150 points at minutes 2, 4, ..., 300.
ProfileEditor FullEditor()
{
    // Even minutes from 2 to 300 hold a point and odd ones are free, so a click can be aimed at a
    // point (4) or between two (3).
    ProfileRecord record;
    for (int i = 1; i <= ProfileMaxPoints; ++i) {
        record.Times[i] = qint16(2 * i);
        record.Depths[i] = 10;
    }
    return ProfileEditor(300, 100, WindowArea, &record);
}

DiverLog LogWithOneDive(qint16 bottomTime, qint16 maxDepth)
{
    // A new log already has a placeholder dive at index 0, so the first one appended is dive 1.
    // The profile list works the same way.
    DiverLog log;
    log.Dives.append(DiveRecord{});
    log.Dives[1].BData[BottomTime] = bottomTime;
    log.Dives[1].BData[MaxDepth] = maxDepth;
    return log;
}

// Dive 1 of 60 minutes and depth 100, whose profile is record 1.
DiverLog LogWithProfile(const ProfileRecord &record)
{
    DiverLog log = LogWithOneDive(60, 100);
    log.Profiles.append(record);
    log.Dives[1].ProfileIndex = 1;
    return log;
}

} // namespace

class TestProfileEditor : public QObject {
    Q_OBJECT

private slots:
    void scales_data();
    void scales();
    void clicks_data();
    void clicks();
    void originDepthIsStoredButNotReadBack();
    void fullProfileRefusesNewPoints_data();
    void fullProfileRefusesNewPoints();
    void hundredFiftiethPointIsAccepted();
    void loadStopsAtFirstZeroTime_data();
    void loadStopsAtFirstZeroTime();
    void storeAppendsAndMovesTheDive();
    void clearThenStoreLeavesAnEmptyRecord();
    void profileIndexOutsideTheTableOpensEmpty_data();
    void profileIndexOutsideTheTableOpensEmpty();
    void fullProfileTableReusesAFreeRecord();
    void hugeDepthClicksReachTheBottom();
    void hoverHighlightsPointMinutes();
    void drawingJoinsPointsWithOffsets();
};

void TestProfileEditor::scales_data()
{
    // span is the length in twips, range the number of units spread over it, needed the value the
    // last position must reach, and step the distance between two pointer positions.
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("needed");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("twipsPerUnit");

    // Bottom time 60: 61 minutes across 3780 twips.
    QTest::newRow("time 60") << 3780 << 61 << 60 << 1.0 << 61.0;
    // 2385 / 100 = 23.85 is cut down to 23 whole twips.
    QTest::newRow("depth 100") << 2385 << 100 << 100 << 1.0 << 23.0;
    QTest::newRow("depth 100, pixel steps") << 2385 << 100 << 100 << 15.0 << 23.0;
    // A whole scale of 1 would let the last position, 2384, reach only depth 2384. The scale
    // therefore becomes (span - step) / range, which puts 2385 exactly on that position.
    QTest::newRow("depth equal to the height") << 2385 << 2385 << 2385 << 1.0 << 2384.0 / 2385;
    // Whole twips per unit would be 0 here, so the fraction is used: 2385 less one step of 15 is
    // 2370, spread over 30000 units.
    QTest::newRow("depth 30000") << 2385 << 30000 << 30000 << 15.0 << 2370.0 / 30000;
    QTest::newRow("depth 32767") << 2385 << 32767 << 32767 << 15.0 << 2370.0 / 32767;
    QTest::newRow("bottom time 5000") << 3780 << 5001 << 5000 << 15.0 << 3765.0 / 5001;
    // 2385 / 159 = 15 twips exactly: the last pixel row would stand for depth 158.
    QTest::newRow("depth 159, scale 15 short of the bottom") << 2385 << 159 << 159 << 15.0 << 2370.0 / 159;
    // Without this rule a dive of depth 0 would lead to a division by zero.
    QTest::newRow("range 0 is taken as 1") << 2385 << 0 << 0 << 15.0 << 2385.0;
}

void TestProfileEditor::scales()
{
    QFETCH(int, span);
    QFETCH(int, range);
    QFETCH(int, needed);
    QFETCH(double, step);
    QFETCH(double, twipsPerUnit);

    const ProfileAxis axis = ProfileAxis::fit(span, range, needed, step);
    QVERIFY(axis.twipsPerUnit() > 0);
    QCOMPARE(axis.twipsPerUnit(), twipsPerUnit);
    QCOMPARE(axis.toUnits(0), qint16(0));
    // The last pointer position inside the area reaches the dive's own value.
    QVERIFY2(axis.toUnits(span - step) >= needed, qPrintable(QString::number(axis.toUnits(span - step))));
}

void TestProfileEditor::clicks_data()
{
    QTest::addColumn<QList<QPoint>>("clicks"); // (minute, depth) each
    QTest::addColumn<ClickOutcome>("lastOutcome");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<int>("originDepth");
    QTest::addColumn<int>("lastTime");

    using P = QList<QPoint>;
    QTest::newRow("append") << P{{5, 10}, {12, 30}} << ClickOutcome::Added << P{{5, 10}, {12, 30}} << 0 << 12;
    QTest::newRow("move the last point") << P{{5, 10}, {12, 30}, {12, 44}} << ClickOutcome::Moved
                                         << P{{5, 10}, {12, 44}} << 0 << 12;
    QTest::newRow("move an earlier point")
        << P{{5, 10}, {12, 30}, {20, 40}, {12, 7}} << ClickOutcome::Moved << P{{5, 10}, {12, 7}, {20, 40}} << 0 << 20;
    // The last column is the latest minute, not the latest click: after inserting minute 15 it is
    // still 20.
    QTest::newRow("insert between two points") << P{{5, 10}, {12, 30}, {20, 40}, {15, 33}} << ClickOutcome::Inserted
                                               << P{{5, 10}, {12, 30}, {15, 33}, {20, 40}} << 0 << 20;
    QTest::newRow("insert before the first point")
        << P{{5, 10}, {12, 30}, {2, 4}} << ClickOutcome::Inserted << P{{2, 4}, {5, 10}, {12, 30}} << 0 << 12;
    QTest::newRow("minute 0 with no points sets the origin") << P{{0, 9}} << ClickOutcome::Moved << P{} << 9 << 0;
    QTest::newRow("minute 0 before the first point sets the origin, adds nothing")
        << P{{5, 10}, {12, 30}, {0, 6}} << ClickOutcome::Moved << P{{5, 10}, {12, 30}} << 6 << 12;
    // Minute 61 is clicked at 3751 of 3780 twips and depth 103 at 2380 of 2385, so both lie inside
    // the area. Cutting the scales to whole twips leaves this space past the dive's own values.
    QTest::newRow("beyond bottom time and depth is accepted")
        << P{{61, 103}} << ClickOutcome::Added << P{{61, 103}} << 0 << 61;
}

void TestProfileEditor::clicks()
{
    QFETCH(QList<QPoint>, clicks);
    QFETCH(ClickOutcome, lastOutcome);
    QFETCH(QList<QPoint>, points);
    QFETCH(int, originDepth);
    QFETCH(int, lastTime);

    ProfileEditor editor = Sixty();
    // Only the outcome of the final click is compared. No row expects Unchanged, so this starting
    // value cannot pass for a result.
    ClickOutcome outcome = ClickOutcome::Unchanged;
    for (QPoint click : clicks)
        outcome = ClickAt(editor, click);
    QCOMPARE(outcome, lastOutcome);
    QCOMPARE(Points(editor), points);
    QCOMPARE(int(editor.PointDepths()[0]), originDepth);
    QCOMPARE(int(editor.PointTimes()[0]), 0);
    QCOMPARE(int(editor.LastTime()), lastTime);
}

void TestProfileEditor::originDepthIsStoredButNotReadBack()
{
    DiverLog log = LogWithOneDive(60, 100);
    ProfileEditor editor = ProfileEditor::forDive(log, 1, WindowArea);
    ClickAt(editor, {0, 9});
    // Storing writes the origin's depth to entry 0, while the zero time in entry 1 marks an empty
    // list. Loading takes nothing from entry 0, so the 9 is gone when the dive is reopened.
    const int k = editor.StoreProfile(log, 1);
    QCOMPARE(log.Profiles[k].Depths[0], qint16(9));
    QCOMPARE(log.Profiles[k].Times[1], qint16(0));

    const ProfileEditor reopened = ProfileEditor::forDive(log, 1, WindowArea);
    QCOMPARE(reopened.PointCount(), 0);
    QCOMPARE(reopened.PointDepths()[0], qint16(0));
}

void TestProfileEditor::fullProfileRefusesNewPoints_data()
{
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<ClickOutcome>("outcome");

    QTest::newRow("append") << QPoint(301, 20) << ClickOutcome::Refused;
    QTest::newRow("insert between") << QPoint(3, 20) << ClickOutcome::Refused;
    QTest::newRow("insert before the first") << QPoint(1, 20) << ClickOutcome::Refused;
    // A move changes the depth of an existing entry and needs no free one.
    QTest::newRow("moving a point is still allowed") << QPoint(4, 20) << ClickOutcome::Moved;
}

void TestProfileEditor::fullProfileRefusesNewPoints()
{
    QFETCH(QPoint, click);
    QFETCH(ClickOutcome, outcome);

    ProfileEditor editor = FullEditor();
    QCOMPARE(editor.PointCount(), ProfileMaxPoints);
    const auto timesBefore = editor.PointTimes();
    // 3780 / 301 = 12 twips a minute, 23 twips a depth unit.
    QCOMPARE(editor.click(click.x() * 12 + 6, click.y() * 23 + 11), outcome);
    QCOMPARE(editor.PointCount(), ProfileMaxPoints);
    QCOMPARE(editor.PointTimes(), timesBefore);
    QCOMPARE(editor.LastTime(), qint16(300));
    // Entry 2 holds minute 4, the one clicked in the moving row. A refused click must leave its
    // depth at 10.
    QCOMPARE(editor.PointDepths()[2], qint16(outcome == ClickOutcome::Moved ? 20 : 10));
}

void TestProfileEditor::hundredFiftiethPointIsAccepted()
{
    // With 149 points, entry 150 is the one still free. Minute 200 comes after the last point and
    // takes it, and the next click finds the table full.
    ProfileRecord record = RecordOf(149);
    ProfileEditor byAppend = ProfileEditor(300, 100, WindowArea, &record);
    QCOMPARE(byAppend.click(200 * 12 + 6, 0), ClickOutcome::Added);
    QCOMPARE(byAppend.PointCount(), 150);
    QCOMPARE(byAppend.click(201 * 12 + 6, 0), ClickOutcome::Refused);

    // Points at 2..150: one insertion before them fills the last free entry.
    for (int i = 1; i <= 149; ++i)
        record.Times[i] = qint16(i + 1);
    ProfileEditor byInsertion = ProfileEditor(300, 100, WindowArea, &record);
    QCOMPARE(byInsertion.click(1 * 12 + 6, 0), ClickOutcome::Inserted);
    QCOMPARE(byInsertion.PointCount(), 150);
    // The insertion shifts the 149 points up by one entry, so minute 150 moves from entry 149 to
    // entry 150 and nothing drops off the end.
    QCOMPARE(byInsertion.PointTimes()[1], qint16(1));
    QCOMPARE(byInsertion.PointTimes()[150], qint16(150));

    DiverLog log = LogWithOneDive(300, 100);
    const int k = byInsertion.StoreProfile(log, 1);
    // A full record has no zero time to end its list, so loading must also stop at the last entry.
    QCOMPARE(ProfileEditor::forDive(log, 1, WindowArea).PointCount(), 150);
    QCOMPARE(log.Profiles[k].Times[150], qint16(150));
}

void TestProfileEditor::loadStopsAtFirstZeroTime_data()
{
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("pointCount");

    QTest::newRow("empty record") << 0 << 0;
    QTest::newRow("ends at entry 5") << 4 << 4;
    QTest::newRow("all 150 entries") << 150 << 150;
}

void TestProfileEditor::loadStopsAtFirstZeroTime()
{
    QFETCH(int, used);
    QFETCH(int, pointCount);

    ProfileRecord record = RecordOf(used);
    record.Depths[0] = 17;                         // entry 0 is never read back
    // With 4 used entries the 99 goes to entry 5, whose time is 0. With 150 there is no following
    // entry, so it goes to entry 0 and replaces the 17.
    record.Depths[used < 150 ? used + 1 : 0] = 99; // nor is the entry that ends the list
    record.Texts = {"1:30", "C", "12", "", "F", "x", "y"};
    const ProfileEditor editor = Sixty(&record);
    // Loading does not trim points to the dive: RecordOf(150) runs to minute 150 and depth 300 in
    // an editor made for 60 and 100.
    QCOMPARE(editor.PointCount(), pointCount);
    QCOMPARE(int(editor.LastTime()), used);
    QCOMPARE(editor.PointDepths()[0], qint16(0));
    if (used > 0)
        QCOMPARE(int(editor.PointDepths()[used]), 2 * used);
    // The editor takes the first five texts of the record; "x" and "y", at places 5 and 6, stay
    // behind.
    QCOMPARE(editor.Texts, (std::array<QString, 5>{"1:30", "C", "12", "", "F"}));
}

void TestProfileEditor::storeAppendsAndMovesTheDive()
{
    ProfileRecord old = RecordOf(4);
    old.Texts[6] = "kept";
    DiverLog log = LogWithProfile(old);

    ProfileEditor editor = ProfileEditor::forDive(log, 1, WindowArea);
    // Index 0 is the placeholder and index 1 the old record, so the new one is 2 and the list has
    // 3 entries.
    QCOMPARE(editor.StoreProfile(log, 1), 2);
    QCOMPARE(log.Profiles.size(), 3);
    QCOMPARE(log.Dives[1].ProfileIndex, qint16(2));
    QCOMPARE(log.Profiles[1].Texts[6], QString("kept")); // the old record stays as it was
    ProfileRecord expected = RecordOf(4);
    QCOMPARE(log.Profiles[2], expected); // texts 5 and 6 of the new record are empty

    editor.Texts[0] = "0:45";
    ClickAt(editor, {30, 50});
    // A second store from the same editor appends again, as record 3, rather than updating record
    // 2.
    QCOMPARE(editor.StoreProfile(log, 1), 3);
    expected.Times[5] = 30;
    expected.Depths[5] = 50;
    expected.Texts[0] = "0:45";
    QCOMPARE(log.Profiles[3], expected);
}

void TestProfileEditor::clearThenStoreLeavesAnEmptyRecord()
{
    ProfileRecord old = RecordOf(4);
    old.Texts[2] = "RNT";
    DiverLog log = LogWithProfile(old);

    ProfileEditor editor = ProfileEditor::forDive(log, 1, WindowArea);
    // The origin gets a depth first so that the final comparison shows Clear resetting it too:
    // expected has depth 0 in entry 0.
    ClickAt(editor, {0, 9});
    editor.Clear();
    QCOMPARE(editor.PointCount(), 0);
    QCOMPARE(editor.LastTime(), qint16(0));
    QVERIFY(editor.DrawProfile().isEmpty());
    const int k = editor.StoreProfile(log, 1);
    QCOMPARE(log.Dives[1].ProfileIndex, qint16(k));
    // The dive ends up with a real, empty record of its own and not with index 0.
    QVERIFY(k > 0);
    ProfileRecord expected;
    expected.Texts[2] = "RNT"; // Clear keeps the texts
    QCOMPARE(log.Profiles[k], expected);
}

void TestProfileEditor::profileIndexOutsideTheTableOpensEmpty_data()
{
    // The log has just its placeholder profile, so both values lie outside the list. Opening must
    // not index with them, and the first store then appends record 1.
    QTest::addColumn<int>("index");
    QTest::newRow("past the end") << 5;
    QTest::newRow("negative") << -3;
}

void TestProfileEditor::profileIndexOutsideTheTableOpensEmpty()
{
    QFETCH(int, index);
    DiverLog log = LogWithOneDive(60, 100);
    log.Dives[1].ProfileIndex = qint16(index);
    ProfileEditor editor = ProfileEditor::forDive(log, 1, WindowArea);
    QCOMPARE(editor.PointCount(), 0);
    QCOMPARE(editor.StoreProfile(log, 1), 1);
}

void TestProfileEditor::fullProfileTableReusesAFreeRecord()
{
    // Indexes 0..32767 all exist: one more would not fit the dive's 16-bit ProfileIndex.
    DiverLog log = LogWithOneDive(60, 100);
    log.Dives.append(log.Dives[1]);
    // resize() fills only the new places: entry 0 stays the placeholder, and entries 1 to 32767
    // get three points each. Free therefore means that no dive refers to the record, not that it
    // is empty.
    log.Profiles.resize(32768, RecordOf(3));
    log.Dives[1].ProfileIndex = 1; // another dive's record is never overwritten
    log.Dives[2].ProfileIndex = 0;

    ProfileEditor editor = ProfileEditor::forDive(log, 2, WindowArea);
    ClickAt(editor, {7, 8});
    // Dive 1 owns record 1, so 2 is the lowest free index. That record is overwritten in place and
    // the list keeps its size.
    QCOMPARE(editor.StoreProfile(log, 2), 2);
    QCOMPARE(log.Profiles.size(), 32768);
    QCOMPARE(log.Dives[2].ProfileIndex, qint16(2));
    QCOMPARE(log.Profiles[2].Times[1], qint16(7));
    QCOMPARE(log.Profiles[1], RecordOf(3));
}

void TestProfileEditor::hugeDepthClicksReachTheBottom()
{
    DiverLog log = LogWithOneDive(32767, 30000);
    ProfileEditor editor = ProfileEditor::forDive(log, 1, WindowArea);
    // The last pixel of the area, 15 twips inside its far corner.
    QCOMPARE(editor.click(3780 - 15, 2385 - 15), ClickOutcome::Added);
    QCOMPARE(editor.ClickDepth(), qint16(30000));
    // The time axis spreads 32768 minutes over 3765 twips, so the last pixel works out at about
    // minute 32768, one more than qint16 holds. The value has to be held at 32767, since wrapping
    // round would make it negative.
    QVERIFY(editor.ClickTime() >= 32767);
    // A position past the area (a drag outside it) stays within 16 bits.
    QCOMPARE(editor.hoverAt(10 * 3780, 10 * 2385).depth, qint16(32767));
    QCOMPARE(editor.hoverAt(-40, -40).depth, qint16(0));

    const QList<ProfileStroke> strokes = editor.DrawProfile();
    QCOMPARE(strokes.size(), 1);
    // Minute 32767 is drawn near 3765 twips and depth 30000 near 2370, so the dot stays inside the
    // area even at these tiny scales.
    QVERIFY(strokes[0].dot.x() <= 3780 && strokes[0].dot.y() <= 2385);
}

void TestProfileEditor::hoverHighlightsPointMinutes()
{
    ProfileEditor editor = Sixty();
    ClickAt(editor, {5, 10});
    ClickAt(editor, {12, 30});

    // Minute 12 covers twips 732 to 792, so this is its last twip and positions round down.
    // onPoint looks at the minute alone: the point there has depth 30, yet hovering at depth 80
    // still counts.
    const ProfileHover over = editor.hoverAt(12 * 61 + 60, 80 * 23);
    QCOMPARE(over.minute, qint16(12));
    QCOMPARE(over.depth, qint16(80));
    QVERIFY(over.onPoint);
    // Depth 30 agrees with a point, but minute 13 has none.
    QVERIFY(!editor.hoverAt(13 * 61, 30 * 23).onPoint);
    QVERIFY(!editor.hoverAt(0, 0).onPoint); // the origin is not a point
}

void TestProfileEditor::drawingJoinsPointsWithOffsets()
{
    ProfileEditor editor = Sixty();
    QVERIFY(editor.DrawProfile().isEmpty());
    ClickAt(editor, {0, 4});
    QVERIFY(editor.DrawProfile().isEmpty()); // the origin alone is not drawn
    ClickAt(editor, {10, 20});
    ClickAt(editor, {30, 10});

    const QList<ProfileStroke> strokes = editor.DrawProfile();
    QCOMPARE(strokes.size(), 2);
    // A line runs from the previous point, here the origin at (0, 92), to the current one, with 2
    // twips taken off both start coordinates and 2 added to both end coordinates. The offsets do
    // not follow the slope: the second line rises, yet its end still goes from 230 to 232. The dot
    // keeps the point's own position.
    QCOMPARE(strokes[0].line, QLineF(-2, 4 * 23 - 2, 610 + 2, 460 + 2));
    QCOMPARE(strokes[0].dot, QPointF(610, 460));
    QCOMPARE(strokes[1].line, QLineF(610 - 2, 460 - 2, 1830 + 2, 230 + 2));
    QCOMPARE(strokes[1].dot, QPointF(1830, 230));
}

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included
// here, after the class.
QTEST_GUILESS_MAIN(TestProfileEditor)
#include "tst_profileeditor.moc"
