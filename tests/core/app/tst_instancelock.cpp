/*
 * Checks that a data folder can be held by one InstanceLock at a time, within a process and
 * between processes, and what a refused lock reports. main gives the executable two roles: with
 * --hold-lock it is the helper that startChild launches, otherwise it runs the tests. The two
 * processes keep in step through pipes: the helper's one-line answer means its attempt is over,
 * and closing its input lets it end. The last tests look at RaiseSocketPath, which gives an empty
 * path unless the runtime folder is private.
 */
#include "core/app/commandline.h"
#include "core/app/instancelock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

using namespace pelorin;

// Run as "tst_instancelock --hold-lock DIR", this program is the second copy: it tries the lock,
// says "locked" or "refused" on its standard output, and holds on until its input is closed.
static int holdLock(const char *folder)
{
    // The lock lives until the function returns, so a closed input frees the folder through the
    // destructor, while a killed helper leaves its lock file behind.
    InstanceLock lock;
    const bool ok = lock.tryLock(QString::fromLocal8Bit(folder));
    std::fputs(ok ? "locked\n" : "refused\n", stdout);
    // Output to a pipe is buffered: without the flush the answer would stay here while startChild
    // waits for it.
    std::fflush(stdout);
    char buf[16];
    // The bytes are thrown away; the loop only blocks until the parent closes the pipe and fread
    // returns 0.
    while (std::fread(buf, 1, sizeof buf, stdin) > 0) {}
    return 0;
}

class TstInstanceLock : public QObject {
    Q_OBJECT
private slots:
    void secondLockInSameProcessRefused();
    void destructorReleases();
    void missingFolderIsCreated();
    void otherProcessHoldsFolder();
    void otherProcessRefusedWhileWeHold();
    void lockOfKilledProcessTakenOver();
    void oldLockOfRunningProcessKept();
    void unreadableLockFile();
    void unwritableFolder();
    void raiseSocketOnlyInAPrivateFolder_data();
    void raiseSocketOnlyInAPrivateFolder();
    void raiseSocketNamedAfterTheFolder();

private:
    // Destroying a QProcess kills a program that is still running, so a test that fails halfway
    // leaves no helper holding the folder.
    struct Child {
        QProcess process;
        QString said;
    };
    // Starts a second copy on `folder` and waits for its answer.
    bool startChild(Child &child, const QString &folder);
    // Sets the file's modification time back by the given seconds, which spares the tests a real
    // wait.
    static void age(const QString &file, int seconds);
};

// Returns true once the helper has answered, whether it was locked or refused, so the callers need
// no sleep before they try the folder themselves. False means that it did not start or gave no
// full line.
bool TstInstanceLock::startChild(Child &child, const QString &folder)
{
    child.process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), folder});
    if (!child.process.waitForStarted(10000))
        return false;
    // Data may arrive in pieces, so the loop goes on until a whole line is there; the ten seconds
    // apply to each wait, not to the sum.
    while (!child.process.canReadLine()) {
        if (!child.process.waitForReadyRead(10000))
            return false;
    }
    child.said = QString::fromLatin1(child.process.readLine()).trimmed();
    return true;
}

void TstInstanceLock::age(const QString &file, int seconds)
{
    QFile f(file);
    // ReadWrite keeps the contents. WriteOnly would empty the file and with it lose the record of
    // who holds the lock.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

void TstInstanceLock::secondLockInSameProcessRefused()
{
    QTemporaryDir dir;
    InstanceLock first;
    InstanceLock second;
    QVERIFY(first.tryLock(dir.path()));
    QVERIFY(first.tryLock(dir.path())); // asking again keeps the lock
    // The lock belongs to the object, not to the process: a second object is refused although the
    // holder's process id is its own.
    QVERIFY(!second.tryLock(dir.path()));
    QCOMPARE(second.failure(), InstanceLock::Failure::HeldElsewhere);
    QCOMPARE(second.holderPid(), QCoreApplication::applicationPid());
    QVERIFY(!second.isLocked());
    QVERIFY(second.refusalText().contains(dir.path()));
    QVERIFY(second.refusalText().contains(QString::number(QCoreApplication::applicationPid())));
    QVERIFY(first.refusalText().isEmpty());

    first.unlock();
    QVERIFY(second.tryLock(dir.path()));
    // A successful attempt clears the failure left by the refused one.
    QCOMPARE(second.failure(), InstanceLock::Failure::None);
}

void TstInstanceLock::destructorReleases()
{
    QTemporaryDir dir;
    {
        InstanceLock first;
        QVERIFY(first.tryLock(dir.path()));
        QVERIFY(QFile::exists(first.lockFilePath()));
    }
    QVERIFY(!QFile::exists(dir.filePath(InstanceLock::LockFileName())));
    InstanceLock second;
    QVERIFY(second.tryLock(dir.path()));
}

void TstInstanceLock::missingFolderIsCreated()
{
    QTemporaryDir dir;
    // Three levels are missing, so the whole path has to be made, not just its last folder.
    const QString folder = dir.filePath("not/yet/there");
    InstanceLock lock;
    QVERIFY(lock.tryLock(folder));
    QVERIFY(QFile::exists(folder + "/" + InstanceLock::LockFileName()));
}

void TstInstanceLock::otherProcessHoldsFolder()
{
    QTemporaryDir dir;
    Child child;
    QVERIFY(startChild(child, dir.path()));
    QCOMPARE(child.said, QStringLiteral("locked"));

    InstanceLock lock;
    QVERIFY(!lock.tryLock(dir.path()));
    QCOMPARE(lock.failure(), InstanceLock::Failure::HeldElsewhere);
    QCOMPARE(lock.holderPid(), child.process.processId());

    // The helper sees the end of its input and returns. Waiting for its exit makes sure the folder
    // is free before the next attempt.
    child.process.closeWriteChannel();
    QVERIFY(child.process.waitForFinished(10000));
    QCOMPARE(child.process.exitCode(), 0);
    QVERIFY(lock.tryLock(dir.path()));
}

void TstInstanceLock::otherProcessRefusedWhileWeHold()
{
    QTemporaryDir dir;
    InstanceLock lock;
    QVERIFY(lock.tryLock(dir.path()));
    Child child;
    QVERIFY(startChild(child, dir.path()));
    QCOMPARE(child.said, QStringLiteral("refused"));
    child.process.closeWriteChannel();
    QVERIFY(child.process.waitForFinished(10000));
    // The refused attempt of the other process must leave our own lock as it was.
    QVERIFY(lock.isLocked());
}

void TstInstanceLock::lockOfKilledProcessTakenOver()
{
    QTemporaryDir dir;
    Child child;
    QVERIFY(startChild(child, dir.path()));
    QCOMPARE(child.said, QStringLiteral("locked"));
    child.process.kill(); // no chance to remove its lock file
    QVERIFY(child.process.waitForFinished(10000));
    // The file must still be there, or the attempt below would only show that a free folder can be
    // locked.
    QVERIFY(QFile::exists(dir.filePath(InstanceLock::LockFileName())));

    InstanceLock lock;
    QVERIFY(lock.tryLock(dir.path()));
}

void TstInstanceLock::oldLockOfRunningProcessKept()
{
    // A copy that has been running for hours still holds its folder.
    QTemporaryDir dir;
    InstanceLock first;
    QVERIFY(first.tryLock(dir.path()));
    // Three hours, 10800 seconds: age alone must not make a lock stale while the process it names
    // is running.
    age(first.lockFilePath(), 3 * 3600);
    InstanceLock second;
    QVERIFY(!second.tryLock(dir.path()));
    QCOMPARE(second.failure(), InstanceLock::Failure::HeldElsewhere);
}

void TstInstanceLock::unreadableLockFile()
{
    // An empty lock file names no process: refused while it may still be being written,
    // taken over once it is clearly left over.
    QTemporaryDir dir;
    const QString file = dir.filePath(InstanceLock::LockFileName());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    InstanceLock lock;
    QVERIFY(!lock.tryLock(dir.path()));
    QCOMPARE(lock.failure(), InstanceLock::Failure::HeldElsewhere);
    // With no process named in the file, the holder is reported as 0.
    QCOMPARE(lock.holderPid(), qint64(0));
    QVERIFY(lock.refusalText().contains(QStringLiteral("already running")));

    // A minute counts as clearly left over, whereas the file made a moment ago was respected.
    age(file, 60);
    QVERIFY(lock.tryLock(dir.path()));
    QCOMPARE(lock.failure(), InstanceLock::Failure::None);
}

void TstInstanceLock::unwritableFolder()
{
    // The "folder" is a plain file: no lock file can be made there, and nobody holds it.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("file");
    QFile f(notAFolder);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    InstanceLock lock;
    QVERIFY(!lock.tryLock(notAFolder));
    QCOMPARE(lock.failure(), InstanceLock::Failure::CannotLock);
    QVERIFY(!lock.isLocked());
    QVERIFY(lock.refusalText().contains(QStringLiteral("cannot be written")));
    // The system's own reason, not a guess at one.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    QVERIFY2(lock.refusalText().contains(reason), qPrintable(lock.refusalText()));
    // A folder nobody holds is not "in use by another copy".
    QCOMPARE(lock.refusalStatus(), int(ExitFailure));
}

void TstInstanceLock::raiseSocketOnlyInAPrivateFolder_data()
{
    QTest::addColumn<int>("mode"); // of the runtime folder; -1: XDG_RUNTIME_DIR unset
    QTest::addColumn<bool>("socket");
    QTest::newRow("0700") << 0700 << true;
    // Reading rights for the group are already enough to withhold the socket path.
    QTest::newRow("0750") << 0750 << false;
    QTest::newRow("0777") << 0777 << false;
    QTest::newRow("unset") << -1 << false;
}

void TstInstanceLock::raiseSocketOnlyInAPrivateFolder()
{
    QFETCH(int, mode);
    QFETCH(bool, socket);
    QTemporaryDir dir;
    const QString runtime = dir.filePath("runtime");
    QVERIFY(QDir().mkdir(runtime));
    // chmod sets the exact mode, which mkdir leaves to the umask. In the unset case the folder is
    // private, so only the missing name can be the reason for an empty path.
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), mode < 0 ? 0700 : mode) == 0);
    // The data folder was not created: a path is given for it all the same.
    const QString path = InstanceLock::RaiseSocketPath(dir.filePath("data"), mode < 0 ? QString() : runtime);
    QCOMPARE(!path.isEmpty(), socket);
    if (socket)
        QCOMPARE(QFileInfo(path).path(), runtime);
}

void TstInstanceLock::raiseSocketNamedAfterTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkdir(dir.filePath("a")));
    QVERIFY(QDir().mkdir(dir.filePath("b")));
    const QString runtime = dir.path();
    // Owner-only rights, the 0700 of the table above; otherwise the path would come back empty.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString a = InstanceLock::RaiseSocketPath(dir.filePath("a"), runtime);
    QVERIFY(!a.isEmpty());
    // Another spelling of the same folder must lead to the same socket, or two copies would not
    // meet there.
    QCOMPARE(InstanceLock::RaiseSocketPath(dir.filePath("b/../a/"), runtime), a);
    QVERIFY(InstanceLock::RaiseSocketPath(dir.filePath("b"), runtime) != a);
    // Unix sockets have room for about 107 bytes of path.
    QVERIFY(QFileInfo(a).fileName().size() < 40);
}

// The helper role is picked out before QTest reads the arguments, since --hold-lock is not one of
// its options. The application object comes first because startChild asks it for the program's own
// path.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0)
        return holdLock(argv[2]);
    TstInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"
