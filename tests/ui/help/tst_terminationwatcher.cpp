#include "ui/app/terminationwatcher.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace pelorin;

class TstTerminationWatcher : public QObject {
    Q_OBJECT
private slots:
    void signalBecomesRequest_data();
    void signalBecomesRequest();
    void burstMakesOneRequest();
    void previousHandlerRestored();
    void ignoredHangUpStaysIgnored();
};

void TstTerminationWatcher::signalBecomesRequest_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TstTerminationWatcher::signalBecomesRequest()
{
    QFETCH(int, sig);
    // Whatever this test was started under (nohup ignores SIGHUP), start from the default.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    struct sigaction before = {};
    QCOMPARE(::sigaction(sig, &byDefault, &before), 0);
    auto restore = qScopeGuard([&] { ::sigaction(sig, &before, nullptr); });

    TerminationWatcher watcher;
    QVERIFY(watcher.isWatching());
    QSignalSpy spy(&watcher, &TerminationWatcher::terminationRequested);

    // Without the watcher this would end the test program.
    QCOMPARE(::raise(sig), 0);
    QCOMPARE(spy.count(), 0); // delivered through the event loop, not from the handler
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(watcher.lastSignal(), sig);
}

void TstTerminationWatcher::burstMakesOneRequest()
{
    TerminationWatcher watcher;
    QSignalSpy spy(&watcher, &TerminationWatcher::terminationRequested);
    ::raise(SIGTERM);
    ::raise(SIGINT);
    ::raise(SIGTERM);
    QVERIFY(spy.wait(5000));
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);

    ::raise(SIGINT); // and the watcher keeps watching
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(watcher.lastSignal(), int(SIGINT));
}

void TstTerminationWatcher::previousHandlerRestored()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before = {};
    QCOMPARE(::sigaction(SIGTERM, &ignore, &before), 0);
    {
        TerminationWatcher watcher;
        struct sigaction during = {};
        ::sigaction(SIGTERM, nullptr, &during);
        QVERIFY(during.sa_handler != SIG_IGN);
    }
    struct sigaction after = {};
    ::sigaction(SIGTERM, nullptr, &after);
    QVERIFY(after.sa_handler == SIG_IGN);
    ::raise(SIGTERM); // ignored again: the test goes on
    ::sigaction(SIGTERM, &before, nullptr);
}

void TstTerminationWatcher::ignoredHangUpStaysIgnored()
{
    // Started under nohup: closing the terminal must not end the program.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before = {};
    QCOMPARE(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        TerminationWatcher watcher;
        QVERIFY(watcher.isWatching());
        struct sigaction during = {};
        ::sigaction(SIGHUP, nullptr, &during);
        QVERIFY(during.sa_handler == SIG_IGN);
        QSignalSpy spy(&watcher, &TerminationWatcher::terminationRequested);
        ::raise(SIGHUP);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
    }
    ::sigaction(SIGHUP, &before, nullptr);
}

QTEST_GUILESS_MAIN(TstTerminationWatcher)
#include "tst_terminationwatcher.moc"
