#include "core/statistics/thinning.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace pelorin;

namespace {

QList<int> everyDive(const QList<ShownPoint> &shown)
{
    QList<int> dives;
    for (const ShownPoint &p : shown)
        dives += p.dives;
    std::sort(dives.begin(), dives.end());
    return dives;
}

const ShownPoint *pointAt(const QList<ShownPoint> &shown, double x, double y)
{
    for (const ShownPoint &p : shown)
        if (p.x == x && p.y == y)
            return &p;
    return nullptr;
}

} // namespace

class TestThinning : public QObject {
    Q_OBJECT

private slots:
    void coincidingDivesShareOnePoint()
    {
        const QList<DivePoint> points{{10, 50, 1}, {20, 30, 2}, {15, 40, 3}, {15, 40, 4}, {12, 45, 5}};
        const QList<ShownPoint> shown = ThinScatter(points);
        QCOMPARE(shown.size(), 4);
        const ShownPoint *both = pointAt(shown, 15, 40);
        QVERIFY(both);
        QCOMPARE(both->dives, (QList<int>{3, 4}));
        QCOMPARE(everyDive(shown), (QList<int>{1, 2, 3, 4, 5}));
    }

    void oneValueEverywhere()
    {
        // No range at all: one point for every dive.
        const QList<ShownPoint> shown = ThinScatter({{3, 3, 7}, {3, 3, 8}});
        QCOMPARE(shown, (QList<ShownPoint>{{3, 3, {7, 8}, 7}}));
        QVERIFY(ThinScatter({}).isEmpty());
    }

    void aLargeLogStaysWithinTheBudgetAndKeepsItsExtremes()
    {
        QList<DivePoint> points;
        QRandomGenerator random(7);
        for (int dive = 1; dive <= 32000; ++dive)
            points.append({729000 + qint32(random.bounded(11000)), 5 + qint32(random.bounded(130)), dive});
        // The extremes sit apart from the crowd: they must stay exactly where they are.
        points[100] = {729000 - 500, 60, 101};
        points[200] = {740500, 60, 201};
        points[300] = {735000, 180, 301};
        points[400] = {735000, 1, 401};
        points[401] = {735000, 1, 402};

        const QList<ShownPoint> shown = ThinScatter(points, 3000);
        QVERIFY2(shown.size() <= 3000, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.size() > 300); // thinned, not reduced to a handful
        QList<int> all(32000);
        std::iota(all.begin(), all.end(), 1);
        QCOMPARE(everyDive(shown), all);

        QCOMPARE(pointAt(shown, 729000 - 500, 60)->dives, QList<int>{101});
        QCOMPARE(pointAt(shown, 740500, 60)->dives, QList<int>{201});
        QCOMPARE(pointAt(shown, 735000, 180)->dives, QList<int>{301});
        QCOMPARE(pointAt(shown, 735000, 1)->dives, (QList<int>{401, 402}));
        // Every drawn point sits on one of its own dives.
        for (const ShownPoint &p : shown) {
            QVERIFY(p.dives.contains(p.dive));
            const DivePoint &at = points[p.dive - 1];
            QCOMPARE(double(at.x), p.x);
            QCOMPARE(double(at.y), p.y);
        }
    }

    // Long logs whose values crowd at one place: the rest of the log must keep its points, and
    // each point must stand among its dives.
    void skewedLogs_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("5 % at the greatest depth") << "top";
        QTest::newRow("half at the smallest value") << "bottom";
        QTest::newRow("one date for a third") << "one date";
        QTest::newRow("two clusters far apart") << "clusters";
    }

    void skewedLogs()
    {
        QFETCH(QString, shape);
        QRandomGenerator random(11);
        QList<DivePoint> points;
        const int n = 32000;
        for (int dive = 1; dive <= n; ++dive) {
            qint32 x = 726000 + qint32(random.bounded(12000));
            qint32 y = 10 + qint32(random.bounded(110));
            if (shape == "top" && dive % 20 == 0)
                y = 130;
            else if (shape == "bottom" && dive % 2 == 0)
                y = 5;
            else if (shape == "one date" && dive % 3 == 0)
                x = 730000;
            else if (shape == "clusters")
                x = dive % 2 ? 726000 + x % 50 : 737900 + x % 50;
            points.append({x, y, dive});
        }
        const QList<ShownPoint> shown = ThinScatter(points);
        QVERIFY2(shown.size() <= ShownPointBudget, qPrintable(QString::number(shown.size())));
        QVERIFY2(shown.size() > ShownPointBudget / 4, qPrintable(QString::number(shown.size())));
        qsizetype most = 0;
        for (const ShownPoint &p : shown) {
            most = std::max(most, p.dives.size());
            QVERIFY(p.dives.contains(p.dive));
            QCOMPARE(double(points[p.dive - 1].x), p.x);
            QCOMPARE(double(points[p.dive - 1].y), p.y);
        }
        // Before, every dive at an extreme had a point of its own and the rest shared a few.
        QVERIFY2(most <= n / 25, qPrintable(QString::number(most)));
        QList<int> all(n);
        std::iota(all.begin(), all.end(), 1);
        QCOMPARE(everyDive(shown), all);
        QVERIFY(std::is_sorted(shown.begin(), shown.end(), [](auto &a, auto &b) { return a.x < b.x; }));

        // The extreme values are drawn where they are: a row of points at exactly 130 ft.
        if (shape == "top") {
            int atTop = 0;
            for (const ShownPoint &p : shown)
                if (p.y == 130) {
                    ++atTop;
                    for (int d : p.dives)
                        QCOMPARE(points[d - 1].y, 130);
                }
            QVERIFY2(atTop > 10, qPrintable(QString::number(atTop)));
        }
    }

    void aPointSitsOnTheDiveNearestItsCellsMean()
    {
        // One cell of three dives (a coarse budget): the middle one stands for them, not the first.
        const QList<DivePoint> points{{0, 0, 1}, {100, 100, 2}, {10, 10, 3}, {12, 12, 4}, {14, 14, 5}};
        const QList<ShownPoint> shown = ThinScatter(points, 3);
        QVERIFY(shown.size() <= 3);
        bool found = false;
        for (const ShownPoint &p : shown)
            if (p.dives == QList<int>{3, 4, 5}) {
                QCOMPARE(p.dive, 4);
                found = true;
            }
        QVERIFY(found);
    }

    void aLongCurveKeepsItsShape()
    {
        QList<DivePoint> curve;
        qint32 sum = 0;
        for (int dive = 1; dive <= 20000; ++dive) {
            sum += dive == 12345 ? -4000 : 40; // one dip that must survive
            curve.append({dive, sum, dive});
        }
        const QList<DivePoint> thin = ThinLine(curve, 500);
        QVERIFY(thin.size() <= 2000);
        QCOMPARE(thin.first(), curve.first());
        QCOMPARE(thin.last(), curve.last());
        QVERIFY(thin.contains(curve[12344]));
        QVERIFY(std::is_sorted(thin.begin(), thin.end(), [](auto &a, auto &b) { return a.dive < b.dive; }));
        // A short one is drawn whole.
        const QList<DivePoint> shortCurve = curve.mid(0, 100);
        QCOMPARE(ThinLine(shortCurve, 500), shortCurve);
    }
};

QTEST_GUILESS_MAIN(TestThinning)
#include "tst_thinning.moc"
