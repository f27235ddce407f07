/*
 * Brings the files of a log from an old data folder into the new one by renaming them one at a
 * time, with a list file in the new folder as the record of a move under way. A first run locks
 * the old folder, settles any cut-off save, gathers the names, stops at a clash and writes the
 * list before the first rename. When the list is already there, only the lock is taken and the
 * listed names are gone through again. The list is removed after the last rename, so a failure in
 * between leaves it for the next start.
 */
#include "core/app/logmove.h"

#include "core/app/instancelock.h"
#include "core/storage/diversfile.h"
#include "core/storage/filesetsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace pelorin {

namespace {

// A name that several divers share is kept once, at its first mention, so it also appears once in
// the move list and in a clash message.
void addFiles(QStringList &names, const DiverFiles &f)
{
    for (const QString &name : {f.LogFile, f.LocationFile, f.TypeFile, f.BuddyFile, f.GearFile, f.ProfileFile})
        if (IsPlainFileName(name) && !names.contains(name))
            names.append(name);
}

// The names of the old folder's log that exist there, each followed by its .bak copies (NAME.bak,
// NAME.bak.1, ...: a backup never replaces an older one, so there may be several).
QStringList logNames(const DataFolder &old, const DiverFiles &settingsFiles)
{
    QStringList candidates{QString::fromLatin1(DiversFileName)};
    QList<DiverRecord> divers;
    LoadDivers(old, divers); // records with names that are not plain are left out
    for (const DiverRecord &d : divers)
        addFiles(candidates, d.Files);
    // Added even when the divers file is missing or names no files, so a log known only from the
    // settings is still found.
    addFiles(candidates, settingsFiles);

    const QDir folder(old.path());
    QStringList present;
    for (const QString &name : candidates) {
        if (QFileInfo(old.filePath(name)).isFile())
            present.append(name);
        // NAME.bak or NAME.bak.N, nothing else that starts the same way.
        static const QRegularExpression copyNumber(QStringLiteral("^(\\.[0-9]+)?$"));
        const QString bak = name + QStringLiteral(".bak");
        // The wildcard only narrows the listing, since QDir matches it without regard to case by
        // default; the exact start and ending are checked next. For dive.log, dive.log.bak and
        // dive.log.bak.12 stay, while dive.log.bak2 and dive.log.bak.old drop out.
        QStringList copies = folder.entryList({bak + u'*'}, QDir::Files | QDir::Hidden);
        copies.removeIf([&](const QString &n) {
            return !n.startsWith(bak) || !copyNumber.match(QStringView(n).mid(bak.size())).hasMatch();
        });
        std::sort(copies.begin(), copies.end(), [](const QString &a, const QString &b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b; // NAME.bak, NAME.bak.1, ..., NAME.bak.10
        });
        // Copies count even when the file they were made from is gone.
        present += copies;
    }
    return present;
}

// Backups or a gear list alone are not a log: the divers file or the settings' own log file must
// be present for a move to begin.
bool hasLog(const QStringList &names, const DiverFiles &settingsFiles)
{
    return names.contains(QString::fromLatin1(DiversFileName)) || names.contains(settingsFiles.LogFile);
}

// Names are tested again on reading, because each one is joined to both folder paths and then
// renamed.
QStringList readMoveList(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line);
        if (IsPlainFileName(name))
            names.append(name);
    }
    return names;
}

// QSaveFile puts the list in place only at commit, so a crash leaves no half-written list, which
// would make a resumed move forget files. `error` is set only on failure.
bool writeMoveList(const QString &path, const QStringList &names, QString *error)
{
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(names.join(u'\n').toUtf8() + '\n');
        // Qt 6.4 can report a commit as done after its final flush failed.
        if (f.flush() && f.error() == QFileDevice::NoError && f.commit())
            return true;
    }
    *error = f.errorString();
    return false;
}

QString clashText(const QString &oldFolder, const QString &newFolder, const QStringList &clashes)
{
    // The three texts go into one arg() call, so a folder name that itself contains "%3" is not
    // taken for a placeholder.
    return QCoreApplication::translate("LogMove",
                                       "Pelorin found a log in two folders and has moved nothing:\n\n"
                                       "  %1  (used from now on)\n  %2  (left as it is)\n\n"
                                       "Both hold %3.  To keep the older log instead, close Pelorin and move its files "
                                       "from the second folder to the first.")
        .arg(QDir::toNativeSeparators(newFolder), QDir::toNativeSeparators(oldFolder),
             clashes.join(QStringLiteral(", ")));
}

} // namespace

LogMove MoveOldLog(const QString &oldPath, const DataFolder &newFolder, const DiverFiles &settingsFiles)
{
    LogMove result;
    const DataFolder old(oldPath);
    const QString listPath = newFolder.filePath(QString::fromLatin1(MoveListFileName));
    const bool resuming = QFileInfo::exists(listPath);
    // Without the first test every file would clash with itself. A missing old folder does not end
    // a resumed move: the lock makes the folder again, each name is passed over, and the list is
    // cleared away.
    if (QDir::cleanPath(old.path()) == QDir::cleanPath(newFolder.path()) || (!resuming && !QDir(old.path()).exists()))
        return result;

    // An older copy still running on the old folder would write its log back there at exit.
    InstanceLock oldLock;
    if (!oldLock.tryLock(old.path())) {
        result.outcome = LogMove::Outcome::OldInUse;
        result.message = oldLock.refusalText();
        return result;
    }

    QStringList names;
    if (resuming) {
        names = readMoveList(listPath);
    } else {
        // A save cut off in the old folder is finished (or undone) there first, so what moves is whole.
        const RecoveryReport recovery = RecoverInterruptedSave(old);
        if (recovery.error) {
            result.outcome = LogMove::Outcome::Failed;
            result.message = QCoreApplication::translate("LogMove",
                                                         "Pelorin could not move your log from %1 to %2: %3: %4.")
                                 .arg(QDir::toNativeSeparators(old.path()), QDir::toNativeSeparators(newFolder.path()),
                                      recovery.error->file, recovery.error->reason);
            return result;
        }
        names = logNames(old, settingsFiles);
        if (!hasLog(names, settingsFiles))
            return result;
        QStringList clashes;
        // Every name is checked before the list is written, so one clash among many files still
        // leaves both folders as they were.
        for (const QString &n : names)
            if (QFileInfo::exists(newFolder.filePath(n)))
                clashes.append(n);
        if (!clashes.isEmpty()) {
            result.outcome = LogMove::Outcome::Clash;
            result.message = clashText(old.path(), newFolder.path(), clashes);
            return result;
        }
        QString error;
        if (!writeMoveList(listPath, names, &error)) {
            result.outcome = LogMove::Outcome::Failed;
            result.message = QCoreApplication::translate("LogMove",
                                                         "Pelorin could not move your log from %1 to %2: %3.")
                                 .arg(QDir::toNativeSeparators(old.path()), QDir::toNativeSeparators(newFolder.path()),
                                      error);
            return result;
        }
    }

    // If a move of A, B and C stopped after A, the next run skips A and moves B and C, and `moved`
    // then holds only those two.
    for (const QString &n : names) {
        const QString from = old.filePath(n);
        const QString to = newFolder.filePath(n);
        // This must come before the test of the new folder, where a file that has already moved
        // would look like a clash.
        if (!QFileInfo::exists(from))
            continue; // moved before the interruption
        if (QFileInfo::exists(to)) {
            // Only a hand-made file can stand here while the move is under way.
            result.outcome = LogMove::Outcome::Failed;
            result.message = QCoreApplication::translate(
                                 "LogMove", "Pelorin was moving your log from %1 to %2 and found %3 in both.  "
                                            "Nothing more is moved; remove one of the two and start Pelorin again.")
                                 .arg(QDir::toNativeSeparators(old.path()), QDir::toNativeSeparators(newFolder.path()),
                                      n);
            return result;
        }
        QFile file(from);
        // Files renamed earlier in the loop stay in the new folder; nothing is rolled back.
        if (!file.rename(to)) {
            result.outcome = LogMove::Outcome::Failed;
            result.message = QCoreApplication::translate("LogMove", "Pelorin could not move %1 from %2 to %3: %4.  "
                                                                    "The next start tries again.")
                                 .arg(n, QDir::toNativeSeparators(old.path()),
                                      QDir::toNativeSeparators(newFolder.path()), file.errorString());
            return result;
        }
        result.moved.append(n);
    }
    QFile::remove(listPath);
    // The lock file lies in the old folder, so it has to go first or the folder would not be empty
    // for rmdir.
    oldLock.unlock();
    QDir().rmdir(old.path()); // only when nothing else is left there
    result.outcome = LogMove::Outcome::Moved;
    return result;
}

} // namespace pelorin
