/*
 * Builds the texts that tell the user about trouble with the log's files: at start-up, on loading
 * and around a save. The functions only turn reports and name lists into translated strings;
 * showing them and acting on the answer is the caller's part. File names from those reports and
 * lists go through ShownFileName, so that one very long name cannot swell a message box.
 * RecoveryText and DamagedFilesText return an empty string when there is nothing to tell, which a
 * caller can test before it opens a box.
 */
#include "ui/app/storagemessages.h"

#include <QCoreApplication>

namespace pelorin {

QString ShownFileName(const QString &name)
{
    constexpr int Longest = 60;
    if (name.size() <= Longest)
        return name;
    // Keeps 30 characters from the front and 29 from the end, 60 with the ellipsis, so the file's
    // extension stays visible. A name of 300 characters is followed by " (300 characters)". arg()
    // applies to the translated suffix alone, so a "%1" within the name is left as it is.
    return name.left(Longest / 2) + QStringLiteral("…") + name.right(Longest / 2 - 1)
           + QCoreApplication::translate("StorageMessages", " (%1 characters)").arg(name.size());
}

QString UncreatableFilesText(const QString &diverName, const StorageError &error)
{
    // One arg() call with all three values fills the markers in a single pass. Chained calls would
    // also replace a "%3" that happens to stand in a diver's or file's name.
    return QCoreApplication::translate(
               "StorageMessages", "The log of %1 cannot be kept in the data folder: the file \"%2\" cannot be created "
                                  "there (%3).")
        .arg(diverName, ShownFileName(error.file), error.reason);
}

QString RecoveryText(const RecoveryReport &report)
{
    // The outcome and the error are separate: the switch writes the first part, and the error adds
    // its own paragraph after whatever is there.
    QString text;
    QStringList shown;
    for (const QString &file : report.files)
        shown.append(ShownFileName(file));
    switch (report.outcome) {
    case RecoveryReport::Nothing:
        break;
    case RecoveryReport::Completed:
        text = QCoreApplication::translate(
                   "StorageMessages", "Pelorin was stopped while it saved. That save has now been completed, so these "
                                      "files hold what was saved last:\n\n%1")
                   .arg(shown.join(u'\n'));
        break;
    // The names in `shown` are not used here; this text speaks of the files as a whole.
    case RecoveryReport::Undone:
        text = QCoreApplication::translate(
            "StorageMessages",
            "Pelorin was stopped while it saved, before the new files were complete. That save "
            "was undone: the files hold what was saved before it, and the changes it held are lost.");
        break;
    case RecoveryReport::RolledBack:
        text = QCoreApplication::translate(
                   "StorageMessages",
                   "Pelorin was stopped while it saved, and the disk did not keep the new copy of these "
                   "files whole:\n\n%1\n\nThat save was undone where it could be: the files hold what "
                   "was saved before it, and the changes it held are lost.")
                   .arg(shown.join(u'\n'));
        break;
    }
    if (report.error) {
        // With the outcome Nothing the error stands alone, so it gets no blank lines before it.
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        text += QCoreApplication::translate(
                    "StorageMessages",
                    "The file %1 could not be put in place (%2). Pelorin tries again at the next start.")
                    .arg(ShownFileName(report.error->file), report.error->reason);
    }
    return text;
}

QString DamagedFilesText(const LoadReport &report)
{
    // The notes decide, not damagedFiles: with notes but no file names the message still appears,
    // with the placeholder name as its example.
    if (report.damageNotes.isEmpty())
        return {};
    // A real name reads better to a diver than a placeholder.
    const QString example = ShownFileName(report.damagedFiles.value(0, QStringLiteral("log1.pel")));
    // Both places of %2 take the same name, so "log1.pel" reads as log1.pel.bak and
    // log1.pel.bak.1.
    return QCoreApplication::translate(
               "StorageMessages",
               "Some of this log's files are damaged:\n\n%1\n\nWhat could be read is shown. Before the "
               "next save changes any of this diver's files, a whole copy of each is kept beside it with "
               ".bak added to its name (%2.bak, or %2.bak.1 and so on when that name is taken).")
        .arg(report.damageNotes.join(u'\n'), example);
}

// An empty list still gives the full question, with a gap where the names belong, so check for
// changes before asking.
QString ChangedOnDiskQuestion(const QStringList &changed)
{
    QStringList shown;
    for (const QString &file : changed)
        shown.append(ShownFileName(file));
    return QCoreApplication::translate(
               "StorageMessages",
               "These files of the log were changed or deleted on disk since Pelorin read them, perhaps "
               "by another program or a folder synced from another computer:\n\n%1\n\nKeep Both keeps "
               "each of them whole under a new name (NAME.conflict-DATE) and saves this log. Cancel "
               "writes nothing.")
        .arg(shown.join(u'\n'));
}

QString ConflictCopiesText(const QStringList &copies, bool atStart)
{
    QStringList shown;
    for (const QString &file : copies)
        shown.append(ShownFileName(file));
    // The lead-in chosen by `atStart` fills %1 and runs on into the rest: "The log was saved, and
    // the other versions were kept whole...". A translation has to keep the two halves fitting
    // together.
    return QCoreApplication::translate("StorageMessages",
                                       "%1 the other versions were kept whole in the data folder as:\n\n%2")
        .arg(atStart ? QCoreApplication::translate("StorageMessages",
                                                   "When Pelorin was last ended, files of the log had changed on disk; "
                                                   "the log was saved and")
                     : QCoreApplication::translate("StorageMessages", "The log was saved, and"),
             shown.join(u'\n'));
}

} // namespace pelorin
