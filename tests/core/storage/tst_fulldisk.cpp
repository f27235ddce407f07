// Saves on a real, small file system: a 256 KB tmpfs mounted in a mount namespace of a child
// process, so nothing outside the test sees it. The disk is filled, then the save must fail with
// the system's reason and leave the old files byte for byte; freeing too little fails the same
// way; freeing enough lets the next save through. Skipped, with the reason, where the machine
// allows no mount.

#include "support/savecrash.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pelorin;
using namespace pelorin::test;

namespace {

constexpr int SkipStatus = 77;

// Root needs only a mount namespace; anyone else maps himself to root in a user namespace first.
QString enterOwnMountNamespace()
{
    if (unshare(CLONE_NEWNS) == 0)
        return {};
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    auto write = [](const char *path, const QByteArray &text) {
        QFile f(QString::fromLatin1(path));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
        || !write("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
        return QStringLiteral("the user namespace takes no id map");
    return {};
}

// Fills the file system with one file; true when it is full.
bool fill(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

QList<QByteArray> folderSet(const QString &dir)
{
    QList<QByteArray> set;
    for (const QString *name : FileNames(TwoSavesFiles)) {
        QFile f(QDir(dir).filePath(*name));
        set.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return set;
}

// The scenario, run in the child on the mounted file system; an empty text when it went right.
QString fullDiskScenario(const QString &mountPoint)
{
    const QString data = mountPoint + QStringLiteral("/data");
    const QString filler = mountPoint + QStringLiteral("/filler");
    QDir().mkpath(data);
    const DataFolder folder(data);
    DiverLog oldLog = TwoSavesLog(40, false);
    if (auto error = SaveLog(folder, TwoSavesFiles, oldLog))
        return QStringLiteral("the first save failed: ") + error->reason;
    const QList<QByteArray> oldSet = folderSet(data);
    DiverLog copy = TwoSavesLog(40, true);
    const QList<QByteArray> newSet = SetBytes(EncodeLog(copy));
    if (!fill(filler))
        return QStringLiteral("the disk did not fill up");

    auto failingSave = [&](const char *when) -> QString {
        DiverLog log = TwoSavesLog(40, true);
        const auto error = SaveLog(folder, TwoSavesFiles, log);
        if (!error)
            return QStringLiteral("%1: the save reported success").arg(QLatin1String(when));
        const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
        if (!error->reason.contains(noSpace))
            return QStringLiteral("%1: the reason is \"%2\", not \"%3\"")
                .arg(QLatin1String(when), error->reason, noSpace);
        if (folderSet(data) != oldSet)
            return QStringLiteral("%1: the old files changed").arg(QLatin1String(when));
        return CheckFreshStart(data, oldSet, newSet, false);
    };
    if (QString problem = failingSave("full disk"); !problem.isEmpty())
        return problem;
    // Too little room: one page, where the changed files need a page each.
    if (::truncate(QFile::encodeName(filler).constData(), QFileInfo(filler).size() - 4096) != 0)
        return QStringLiteral("the filler could not be cut");
    if (QString problem = failingSave("one page freed"); !problem.isEmpty())
        return problem;
    QFile::remove(filler);
    DiverLog log = TwoSavesLog(40, true);
    if (auto error = SaveLog(folder, TwoSavesFiles, log))
        return QStringLiteral("the save after freeing the disk failed: ") + error->reason;
    return CheckFreshStart(data, oldSet, newSet, true);
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    void smallFileSystem()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        int fds[2];
        QVERIFY(pipe(fds) == 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(fds[0]);
            auto report = [&](const QString &text, int status) {
                const QByteArray bytes = text.toUtf8();
                (void)!::write(fds[1], bytes.constData(), size_t(bytes.size()));
                _exit(status);
            };
            if (QString refused = enterOwnMountNamespace(); !refused.isEmpty())
                report(refused, SkipStatus);
            // The mount stays in this namespace: nothing of it reaches the rest of the machine.
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
            if (mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0, "size=256k") != 0)
                report(QStringLiteral("no tmpfs mount: ") + QString::fromLocal8Bit(std::strerror(errno)), SkipStatus);
            const QString problem = fullDiskScenario(mountPoint.path());
            report(problem, problem.isEmpty() ? 0 : 1);
        }
        ::close(fds[1]);
        QByteArray said;
        char buffer[512];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(fds[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the child died");
        if (WEXITSTATUS(status) == SkipStatus)
            QSKIP(qPrintable(
                QStringLiteral("no small file system can be mounted here (%1)").arg(QString::fromUtf8(said))));
        QVERIFY2(WEXITSTATUS(status) == 0, said.constData());
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
