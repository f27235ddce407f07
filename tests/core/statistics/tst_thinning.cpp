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
