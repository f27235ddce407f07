// A second copy's "raise" reaches the running copy over its local socket; nothing else does.
#include "core/app/instancelock.h"
#include "ui/app/raisechannel.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

// Runs a RaiseServer and its client in one process, over a socket path derived from a temporary
// directory. AskToRaise must bring exactly one raiseRequested signal, while other words, written
// through a plain QLocalSocket, must end in a disconnect and no signal. Both ends ask socketPath()
// afresh, so the tests rely on it giving the same path each time.
class TstRaiseChannel : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;
    QString socketPath()
    {
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return InstanceLock::RaiseSocketPath(m_runtime.filePath("data"), m_runtime.path());
    }

private slots:
    void raiseReachesTheRunningCopy();
    void otherWordsAreRefused_data();
    void otherWordsAreRefused();
    void nobodyListening();
};

void TstRaiseChannel::raiseReachesTheRunningCopy()
{
    RaiseServer server;
    QVERIFY(server.listen(socketPath()));
    QSignalSpy raised(&server, &RaiseServer::raiseRequested);
    QVERIFY(AskToRaise(socketPath()));
    // The signal may come after AskToRaise has returned, so this keeps the event loop running
    // until it arrives or the wait runs out.
    QTRY_COMPARE(raised.count(), 1);
    // Only its owner may connect.
    QCOMPARE(QFileInfo(socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
             QFile::Permissions());
}

void TstRaiseChannel::otherWordsAreRefused_data()
{
    // Each row is six bytes, as long as "raise" and its line end, so a check of length alone would
    // not refuse them.
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("other word") << QByteArray("quit!\n");
    QTest::newRow("raise without its line end") << QByteArray("raisex");
    QTest::newRow("shouted") << QByteArray("RAISE\n");
}

void TstRaiseChannel::otherWordsAreRefused()
{
    QFETCH(QByteArray, said);
    RaiseServer server;
    QVERIFY(server.listen(socketPath()));
    QSignalSpy raised(&server, &RaiseServer::raiseRequested);
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    QVERIFY(socket.waitForConnected(1000));
    socket.write(said);
    QVERIFY(socket.waitForBytesWritten(1000));
    // The server hangs up on the first word it reads.
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    // Counted only after the disconnect: a zero before it could just mean that the server had not
    // read the word yet.
    QCOMPARE(raised.count(), 0);
}

void TstRaiseChannel::nobodyListening()
{
    // The other tests' servers are locals, destroyed with their test, so none is listening here.
    QVERIFY(!AskToRaise(socketPath(), 200));
    QVERIFY(!AskToRaise(QString()));
    RaiseServer server;
    QVERIFY(!server.listen(QString()));
}

QTEST_GUILESS_MAIN(TstRaiseChannel)
#include "tst_raisechannel.moc"
