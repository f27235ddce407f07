// A child process saves a log of 3,000 dives (the profiles renumbered) and is killed with SIGKILL
// just before every step of the save, and at random moments; after each kill a fresh start must
// find the whole old log or the whole new one. PELORIN_CRASH_SEED repeats the random moments. bench/storage/crash_save kills it many more times.

#include "support/savecrash.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

using namespace pelorin;
using namespace pelorin::test;

namespace {

SaveCrasher &crasher()
{
    static SaveCrasher c(3000);
    return c;
}

QMap<QString, int> hits; // which steps the kills came at

} // namespace

class TestSaveCrash : public QObject {
    Q_OBJECT

private slots:
    void kill_data()
    {
        QTest::addColumn<int>("step"); // -1: a random moment
        QTest::addColumn<qint64>("microseconds");
        const QStringList steps = crasher().steps();
        QVERIFY(steps.size() > 10);
        for (int s = 0; s < steps.size(); ++s)
            QTest::addRow("before step %d: %s", s, qPrintable(steps[s])) << s << qint64(-1);
        // The kills at random moments spread over the save and a little past it. The seed is
        // printed and in the row names; PELORIN_CRASH_SEED=N repeats a run.
        bool given = false;
        const quint32 seed = qEnvironmentVariable("PELORIN_CRASH_SEED").toUInt(&given);
        const quint32 used = given ? seed : QRandomGenerator::global()->generate();
        std::printf("savecrash: seed %u (PELORIN_CRASH_SEED=%u repeats this run)\n", used, used);
        QRandomGenerator random(used);
        const qint64 span = crasher().saveMicroseconds() * 5 / 4 + 100;
        for (int i = 0; i < 20; ++i) {
            const qint64 us = qint64(random.bounded(quint32(span)));
            QTest::addRow("random %d (seed %u): after %lld us", i, used, us) << -1 << us;
        }
    }

    void kill()
    {
        QFETCH(int, step);
        QFETCH(qint64, microseconds);
        const SaveCrasher::Outcome outcome = step >= 0 ? crasher().killAtStep(step) : crasher().killAfter(microseconds);
        ++hits[outcome.hit];
        QVERIFY2(outcome.problem.isEmpty(), qPrintable(outcome.hit + QStringLiteral(": ") + outcome.problem));
        if (step >= 0)
            QCOMPARE(outcome.hit, crasher().steps()[step]);
    }

    void cleanupTestCase()
    {
        QStringList seen;
        for (auto it = hits.cbegin(); it != hits.cend(); ++it)
            seen << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        qInfo("kills by step: %s", qPrintable(seen.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestSaveCrash)
#include "tst_savecrash.moc"
