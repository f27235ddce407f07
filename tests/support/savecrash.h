#pragma once

// Kills a child process while it saves a large log, then starts afresh as the program does
// (recovery, then load) and checks what it finds: the whole old log or the whole new one, every
// dive with its own profile, and nothing of the save left behind. The crash test and the
// bench/storage tool share it.

#include "core/storage/datafolder.h"
#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"
#include "core/storage/recordcodec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace pelorin::test {

// A log of `dives` dives (`changed`: the same log edited, to be saved over the first); every other
// dive has a profile, and each dive's comment names the profile it shows, so that a dive
// pointing at another's profile is seen. The edit drops dive 2's profile, so every later
// profile is renumbered, and changes four of the six files.
inline DiverLog TwoSavesLog(int dives, bool changed)
{
    DiverLog log;
    CreateDefaultLog(log);
    for (int i = 0; i < 40; ++i) {
        log.Locations.append({QStringLiteral("Site %1").arg(i), changed ? QStringLiteral("new") : QString(), {}});
        log.Buddies.append({QStringLiteral("Buddy %1").arg(i), {}});
    }
    log.DiveTypes.append({QStringLiteral("Night"), {}});
    if (changed)
        log.GearList.append({QStringLiteral("Dry suit"), {}});
    log.Dives.resize(1);
    for (int i = 1; i <= dives; ++i) {
        DiveRecord d;
        d.AData = {qint16(1 + i % 12), qint16(1 + i % 28), 2003, 9, 30, 10, 15};
        d.BData[BottomTime] = qint16(i % 90);
        d.CData[LocationSlot] = qint16(i % 41);
        // The new log drops dive 2's profile, so every later profile moves down by one.
        int shows = 0;
        if (i % 2 == 0 && !(changed && i == 2)) {
            ProfileRecord p;
            for (int k = 0; k < ProfileEntries; ++k)
                p.Depths[k] = qint16((i + k) % 60);
            p.Texts[0] = QStringLiteral("of dive %1").arg(i);
            log.Profiles.append(p);
            shows = int(log.Profiles.size()) - 1;
            d.Comments = QStringLiteral("shows of dive %1").arg(i);
        } else {
            d.Comments = QStringLiteral("shows none");
        }
        if (changed)
            d.Comments += QStringLiteral(", saved again");
        d.ProfileIndex = qint16(shows);
        log.Dives.append(d);
    }
    return log;
}

// The six files' bytes in the order of FileNames.
inline QList<QByteArray> SetBytes(const LogFileBytes &files)
{
    QList<QByteArray> out;
    for (const FileBytes *f : files.all())
        out.append(f->bytes);
    return out;
}

inline const DiverFiles TwoSavesFiles{QStringLiteral("log1.pel"),  QStringLiteral("loc1.pel"),
                                      QStringLiteral("type1.pel"), QStringLiteral("bud1.pel"),
                                      QStringLiteral("gear1.pel"), QStringLiteral("prof1.pel")};

// The next start as the program makes it, recovery then the load, on the files of a save of
// `oldSet` by `newSet`: an empty text when it finds one set whole (`newSet` when `mustBeNew`),
// nothing else in the folder and every dive with its own profile, else what is wrong.
inline QString CheckFreshStart(const QString &path, const QList<QByteArray> &oldSet, const QList<QByteArray> &newSet,
                               bool mustBeNew)
{
    const DataFolder folder(path);
    const RecoveryReport recovered = RecoverInterruptedSave(folder);
    if (recovered.error)
        return QStringLiteral("recovery failed: ") + recovered.error->reason;
    QList<QByteArray> found;
    for (const QString *name : FileNames(TwoSavesFiles)) {
        QFile file(QDir(path).filePath(*name));
        found.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    if (found != oldSet && found != newSet)
        return QStringLiteral("the files are neither the old set nor the new one");
    if (mustBeNew && found != newSet)
        return QStringLiteral("a finished save left the old set");
    QStringList left;
    for (const QString &name : QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        bool ours = false;
        for (const QString *n : FileNames(TwoSavesFiles))
            ours = ours || *n == name;
        if (!ours)
            left.append(name);
    }
    if (!left.isEmpty())
        return QStringLiteral("left behind: ") + left.join(QStringLiteral(", "));
    DiverLog loaded;
    const LoadReport report = LoadLog(folder, TwoSavesFiles, loaded);
    if (report.error || !report.damagedFiles.isEmpty())
        return QStringLiteral("the load found damage: ") + report.damageNotes.join(QStringLiteral("; "));
    for (int i = 1; i <= loaded.TotalDives(); ++i) {
        const DiveRecord &d = loaded.Dives[i];
        const QString shows = d.ProfileIndex == 0 ? QStringLiteral("none") : loaded.Profiles[d.ProfileIndex].Texts[0];
        if (d.Comments.section(u',', 0, 0) != QStringLiteral("shows ") + shows)
            return QStringLiteral("dive %1 shows the profile %2 but says \"%3\"").arg(i).arg(shows, d.Comments);
    }
    return {};
}

class SaveCrasher {
public:
    explicit SaveCrasher(int dives = 3000)
    {
        m_old = TwoSavesLog(dives, false);
        m_new = TwoSavesLog(dives, true);
        DiverLog copy = m_old;
        m_oldBytes = SetBytes(EncodeLog(copy));
        copy = m_new;
        m_newBytes = SetBytes(EncodeLog(copy));
    }

    // The steps one save takes ("write .pelorin-save-1.tmp", ...), counted by a save in this
    // process.
    QStringList steps()
    {
        if (!m_steps.isEmpty())
            return m_steps;
        QTemporaryDir dir;
        writeOldSet(dir.path());
        DiverLog log = m_new;
        SaveLog(DataFolder(dir.path()), TwoSavesFiles, log, [&](SaveStep step, const QString &path) {
            m_steps.append(SaveStepName(step) + u' ' + QFileInfo(path).fileName());
        });
        return m_steps;
    }
    // How long the child's save takes from its first step to its end (the longest of three).
    qint64 saveMicroseconds()
    {
        if (m_childMicroseconds == 0) {
            for (int i = 0; i < 3; ++i)
                m_childMicroseconds = qMax(m_childMicroseconds, run(-1, -1).microseconds);
        }
        return m_childMicroseconds;
    }

    struct Outcome {
        QString hit;             // the last step the child began before it died, or "before the first step"
        bool finished = false;   // the save was complete before the kill
        QString problem;         // empty when the fresh start found a sound log
        qint64 microseconds = 0; // from the first step to the kill (or the end)
    };

    // The child stops just before step `step` and is killed there.
    Outcome killAtStep(int step) { return run(step, -1); }
    // The child is killed `microseconds` after its first step, wherever it is then.
    Outcome killAfter(qint64 microseconds) { return run(-1, microseconds); }

private:
    void writeOldSet(const QString &dir) const
    {
        const auto names = FileNames(TwoSavesFiles);
        for (int f = 0; f < 6; ++f) {
            QFile file(QDir(dir).filePath(*names[f]));
            if (file.open(QIODevice::WriteOnly))
                file.write(m_oldBytes[f]);
        }
    }

    Outcome run(int stopAt, qint64 microseconds)
    {
        Outcome outcome;
        QTemporaryDir dir;
        writeOldSet(dir.path());
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            outcome.problem = QStringLiteral("no pipe");
            return outcome;
        }
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // Each step goes to the parent before it is taken; at `stopAt` the child waits for its end.
            ::close(pipeFds[0]);
            int index = 0;
            DiverLog log = m_new;
            SaveLog(DataFolder(dir.path()), TwoSavesFiles, log, [&](SaveStep, const QString &) {
                const QByteArray line = QByteArray::number(index) + '\n';
                (void)!::write(pipeFds[1], line.constData(), size_t(line.size()));
                if (index == stopAt)
                    for (;;)
                        pause();
                ++index;
            });
            (void)!::write(pipeFds[1], "done\n", 5);
            _exit(0);
        }
        ::close(pipeFds[1]);
        if (child < 0) {
            ::close(pipeFds[0]);
            outcome.problem = QStringLiteral("no child process");
            return outcome;
        }
        QByteArray reported;
        auto readSome = [&] {
            char buffer[256];
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n > 0)
                reported.append(buffer, n);
            return n > 0;
        };
        const QByteArray waitFor = QByteArray::number(stopAt >= 0 ? stopAt : 0) + '\n';
        while (!(reported.startsWith(waitFor) || reported.contains('\n' + waitFor)) && readSome()) {}
        QElapsedTimer sinceFirstStep;
        sinceFirstStep.start();
        if (stopAt < 0 && microseconds >= 0)
            usleep(useconds_t(microseconds));
        if (stopAt < 0 && microseconds < 0) {
            while (readSome()) {}
        }
        outcome.microseconds = sinceFirstStep.nsecsElapsed() / 1000;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readSome()) {}
        ::close(pipeFds[0]);

        const QList<QByteArray> lines = reported.split('\n');
        QByteArray last;
        for (const QByteArray &l : lines)
            if (!l.isEmpty())
                last = l;
        outcome.finished = last == "done";
        const QStringList names = steps();
        if (last.isEmpty())
            outcome.hit = QStringLiteral("before the first step");
        else if (outcome.finished)
            outcome.hit = QStringLiteral("after the save");
        else
            outcome.hit = names.value(last.toInt(), QString::fromLatin1(last));
        outcome.problem = CheckFreshStart(dir.path(), m_oldBytes, m_newBytes, outcome.finished);
        return outcome;
    }

    DiverLog m_old;
    DiverLog m_new;
    QList<QByteArray> m_oldBytes;
    QList<QByteArray> m_newBytes;
    QStringList m_steps;
    qint64 m_childMicroseconds = 0;
};

} // namespace pelorin::test
