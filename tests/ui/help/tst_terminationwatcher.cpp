#include "ui/app/terminationwatcher.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace pelorin;

namespace {
using Handler = void (*)(int);

// Sets a signal's handler for the length of a test and puts the old one back afterwards.
class Disposition {
public:
    Disposition(int sig, Handler handler) : m_sig(sig)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(sig, &action, &m_before);
    }
    ~Disposition() { ::sigaction(m_sig, &m_before, nullptr); }
    Disposition(const Disposition &) = delete;
    Disposition &operator=(const Disposition &) = delete;

private:
    int m_sig;
    struct sigaction m_before = {};
};

Handler handlerOf(int sig)
{
    struct sigaction now = {};
    ::sigaction(sig, nullptr, &now);
    return now.sa_handler;
}
} // namespace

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
    const Disposition byDefault(sig, SIG_DFL);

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
    const Disposition ignored(SIGTERM, SIG_IGN);
    {
        TerminationWatcher watcher;
        QVERIFY(handlerOf(SIGTERM) != SIG_IGN);
    }
    QVERIFY(handlerOf(SIGTERM) == SIG_IGN);
    ::raise(SIGTERM); // ignored again: the test goes on
}

void TstTerminationWatcher::ignoredHangUpStaysIgnored()
{
    // Started under nohup: closing the terminal must not end the program.
    const Disposition ignored(SIGHUP, SIG_IGN);
    TerminationWatcher watcher;
    QVERIFY(watcher.isWatching());
    QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
    QSignalSpy spy(&watcher, &TerminationWatcher::terminationRequested);
    ::raise(SIGHUP);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(TstTerminationWatcher)
#include "tst_terminationwatcher.moc"
