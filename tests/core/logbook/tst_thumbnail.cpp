/*
 * Checks how a stored dive profile becomes the line segments of its small picture. The rows give
 * the points, bottom time and greatest depth, and the expected segments for an area of 2235 by
 * 1350, where each segment starts at the end of the one before. Besides the scaling they cover the
 * ways the drawing ends: at an empty point, when the points run out, or before it starts.
 */
#include "core/logbook/thumbnail.h"

#include <QTest>

using namespace pelorin;

namespace {

// A profile with the given (minute, depth) points after the origin.
ProfileRecord profile(const QList<QPoint> &points)
{
    ProfileRecord p;
    for (int i = 0; i < points.size(); ++i) {
        // Index 0 is left at its default, the origin where the first segment starts, so the given
        // points begin at index 1.
        p.Times[i + 1] = qint16(points[i].x());
        p.Depths[i + 1] = qint16(points[i].y());
    }
    return p;
}

} // namespace

class TestThumbnail : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<int>("bottomTime");
        QTest::addColumn<int>("maxDepth");
        // Minutes are multiplied by xs and depths by ys, so minute 5 at depth 60 becomes 5 * 56 =
        // 280 and 60 * 22 = 1320. In the full profile xs is 2235 / 3 + 1 = 746, and its last point
        // at 3 * 746 = 2238 lies past the right edge, so the closing line runs back to 2235.
        QTest::addColumn<QList<QLine>>("lines");

        // A 2235 x 1350 twip picture: xs = 2235 / 40 + 1 = 56, ys = 1350 / 60 = 22.
        QTest::newRow("stops at the first empty point")
            << QList<QPoint>{{5, 60}, {35, 60}, {40, 0}} << 40 << 60
            << QList<QLine>{{0, 0, 280, 1320}, {280, 1320, 1960, 1320}, {1960, 1320, 2240, 0}};
        // Bottom time 3 and three points: the loop runs out, so the line closes to the corner.
        QTest::newRow("full profile closes to the top right")
            << QList<QPoint>{{1, 10}, {2, 10}, {3, 0}} << 3 << 10
            << QList<QLine>{{0, 0, 746, 1350}, {746, 1350, 1492, 1350}, {1492, 1350, 2238, 0}, {2238, 0, 2235, 0}};
        QTest::newRow("no profile draws nothing") << QList<QPoint>{} << 40 << 60 << QList<QLine>{};
        // Bottom time and depth are divisors of the scale, so a 0 in either has to be caught
        // before the scale is worked out.
        QTest::newRow("bottom time 0 draws nothing") << QList<QPoint>{{1, 10}} << 0 << 60 << QList<QLine>{};
        QTest::newRow("depth 0 draws nothing") << QList<QPoint>{{1, 10}} << 40 << 0 << QList<QLine>{};
        QTest::newRow("negative bottom time draws nothing") << QList<QPoint>{{1, 10}} << -4 << 60 << QList<QLine>{};
    }

    void lines()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(int, bottomTime);
        QFETCH(int, maxDepth);
        QFETCH(QList<QLine>, lines);
        QCOMPARE(ThumbnailLines(profile(points), bottomTime, maxDepth, 2235, 1350), lines);
    }

    void atMost150Points()
    {
        QList<QPoint> points;
        for (int i = 1; i <= 150; ++i)
            points.append({i, 1});
        // Bottom time 500 would let the loop run past 150, so the limit on points is what ends it.
        // The scale is xs = 2235 / 500 + 1 = 5 and ys = 1350 / 1 = 1350.
        const QList<QLine> lines = ThumbnailLines(profile(points), 500, 1, 2235, 1350);
        QCOMPARE(lines.size(), 151); // 150 segments and the closing line
        QCOMPARE(lines.last(), QLine(QPoint(150 * 5, 1350), QPoint(2235, 0)));
    }
};

QTEST_APPLESS_MAIN(TestThumbnail)
#include "tst_thumbnail.moc"
