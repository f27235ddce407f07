/*
 * Carries out the import or export that a command line asks for, with no window. RunFileAction
 * calls run(), which settles the folder and the diver, fills an AppState and branches: an import
 * loads the log, adds the file's dives and saves, while an export loads a snapshot and writes the
 * file. Trouble that ends the work is thrown as a Failure, so later steps such as the save are not
 * reached, and RunFileAction turns it into a status and a message. Damage in the log that does not
 * end the work travels as text to the result's `err`.
 */
#include "ui/app/fileactions.h"

#include "core/app/instancelock.h"
#include "core/interchange/csvexport.h"
#include "core/interchange/csvimport.h"
#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/interchange/uddfwriter.h"
#include "core/logbook/appstate.h"
#include "core/print/exportfile.h"
#include "core/storage/datafolder.h"
#include "core/storage/diversfile.h"
#include "core/storage/logfiles.h"
#include "core/storage/logsnapshot.h"
#include "core/storage/settingsstore.h"
#include "core/units/units.h"
#include "ui/print/diveexport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <numeric>

namespace pelorin {

namespace {

// Thrown by the helpers and caught in RunFileAction, which puts "pelorin: " before the message and
// a line end after it. A message therefore carries neither of these at its outer ends.
struct Failure {
    int status;
    QString message;
};

// The diver the command names: the default diver, or in several-diver mode any diver of the
// divers file by exact name.
DiverRecord chooseDiver(const DataFolder &folder, const SettingsStore &settings, const QString &name)
{
    DiverRecord standard = settings.DefaultDiver().diver;
    // The default diver is settled without opening the divers file, so trouble with that file
    // cannot stop a command for this diver.
    if (name.isEmpty() || name == standard.DiverName)
        return standard;
    if (settings.MultiFlag() == 1) {
        QList<DiverRecord> divers;
        // An error does not mean an empty list: with no divers read it ends the command, otherwise
        // it is reported and the search goes on.
        if (const std::optional<StorageError> error = LoadDivers(folder, divers)) {
            if (divers.isEmpty())
                throw Failure{ExitFailure,
                              QCoreApplication::translate("FileActions", "the divers file could not be read: %1")
                                  .arg(error->reason)};
            // The diver is looked for in what could be read, as the diver window shows it.
            QString text = QCoreApplication::translate("FileActions", "pelorin: the list of divers in %1 could not "
                                                                      "be read whole:\n")
                               .arg(error->file);
            for (const QString &line : error->reason.split(u'\n'))
                text += QStringLiteral("pelorin:   ") + line + u'\n';
            // Written at once because this function returns only the diver. The note is thus seen
            // even when the name is then not found and the command fails.
            std::fputs(text.toLocal8Bit().constData(), stderr);
        }
        // The comparison is exact, including upper and lower case, and the first of two equal
        // names wins.
        for (const DiverRecord &d : divers) {
            if (d.DiverName == name)
                return d;
        }
    }
    // Also reached when several-diver mode is off and the name is not the default diver's: the
    // divers file is not looked at then.
    throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "there is no diver named \"%1\"").arg(name)};
}

// The damage a load found, one line a file, as the window names it; empty when there is none.
QString damageLines(const LoadReport &report)
{
    // Callers take the empty text as the sign that the log is whole.
    if (report.damageNotes.isEmpty())
        return {};
    // loadForImport cuts nine characters off the front of this text, the length of "pelorin: ", so
    // a translation has to begin with the same prefix.
    QString text = QCoreApplication::translate("FileActions", "pelorin: some of this log's files are damaged:\n");
    for (const QString &note : report.damageNotes)
        text += QStringLiteral("pelorin:   ") + note + u'\n';
    return text;
}

// Reads the log for an export without touching the folder; the damage it found, as damageLines.
QString loadForExport(const DataFolder &folder, AppState &state)
{
    LogFileBytes bytes;
    // The log is read in two steps, first the bytes of its files and then their decoding from
    // memory. An error in either ends the export, while damage is handed back so that the export
    // can go on with the rest.
    if (const std::optional<StorageError> error = ReadLogSnapshot(folder, state.Files, bytes))
        throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "the file %1 could not be read: %2")
                                       .arg(error->file, error->reason)};
    const LoadReport report = DecodeLog(bytes, state.Files, state);
    if (report.error)
        throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "the file %1 could not be read: %2")
                                       .arg(report.error->file, report.error->reason)};
    return damageLines(report);
}

// Reads the log an import adds to. A damaged log is refused unless the command accepts the
// damage: the import's save would make what could be read the log. The damage goes to `err`.
void loadForImport(const CommandLine &command, const DataFolder &folder, AppState &state, QString &err)
{
    const LoadReport loaded = LoadLog(folder, state.Files, state);
    if (loaded.error)
        throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "the file %1 could not be read: %2")
                                       .arg(loaded.error->file, loaded.error->reason)};
    const QString damage = damageLines(loaded);
    // Thrown before the importer runs, so a refused log is neither added to nor saved.
    if (!damage.isEmpty() && !command.acceptDamage) {
        // The damage lines carry their own "pelorin: ", and the failure gets one more.
        throw Failure{ExitFailure,
                      damage.mid(9)
                          + QCoreApplication::translate(
                              "FileActions", "pelorin: nothing was added. With --accept-damage the dives are "
                                             "added to what could be read, and each damaged file is kept "
                                             "first as NAME.bak.")};
    }
    // Appended rather than printed, so finishImport can put it before its own warning.
    err += damage;
}

void writeFile(const QString &path, const std::function<void(ExportWriter &)> &write)
{
    // An empty optional means that the file was written; a text is the reason why not.
    if (const std::optional<QString> error = WriteExportFile(path, write))
        throw Failure{ExitFailure,
                      QCoreApplication::translate("FileActions", "%1 could not be written: %2").arg(path, *error)};
}

// By now the new dives are in `state`, so a failed save has to end the command: the throw discards
// that state and no success is reported.
void saveImported(const DataFolder &folder, AppState &state)
{
    if (const std::optional<StorageError> error = SaveLog(folder, state.Files, state))
        throw Failure{ExitFailure,
                      QCoreApplication::translate("FileActions",
                                                  "the log could not be saved: the file %1 could not be written (%2). "
                                                  "Nothing was added.")
                          .arg(error->file, error->reason)};
}

// Saves what an import added and gives its report, or the refusal.
FileActionResult finishImport(const CommandLine &command, const DataFolder &folder, AppState &state,
                              const ImportReport &report, QString err)
{
    // This comes first, so that a refused file causes neither the warning nor a save.
    if (report.refusal)
        throw Failure{ExitFailure, QStringLiteral("%1: %2").arg(command.file, report.text())};
    // The terminal cannot ask: the texts are named on standard error before the save, which
    // stores them with "?", so the diver knows even when the save does not end.
    if (!report.unstorable.isEmpty()) {
        const QString warning = QStringLiteral("pelorin: ")
                                + UnstorableWarning(report.unstorable,
                                                    QCoreApplication::translate("FileActions", "read"));
        // Damage lines gathered earlier go out together with the warning, which keeps their order.
        // `err` is then cleared, or the result would carry them a second time.
        std::fputs((err + warning + u'\n').toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        err.clear();
    }
    // With no dives added the log is left unwritten, and the command still ends with ExitDone and
    // the report.
    if (report.added > 0)
        saveImported(folder, state);
    return {ExitDone, report.text() + u'\n', err};
}

FileActionResult importUddf(const CommandLine &command, const DataFolder &folder, AppState &state)
{
    QFile file(command.file);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "%1 could not be read: %2")
                                       .arg(command.file, file.errorString())};
    // The file is parsed before the log is loaded, so an unreadable one is reported without the
    // log being looked at.
    const std::variant<UddfFile, UddfError> read = ReadUddf(file);
    if (const UddfError *error = std::get_if<UddfError>(&read))
        throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "%1: %2. Nothing was added.")
                                       .arg(command.file, error->message())};

    QString err;
    loadForImport(command, folder, state, err);
    // The dives are added to `state` in memory; finishImport then decides whether they are saved.
    const UddfImport result = ImportUddf(state, state.Units, std::get<UddfFile>(read), state.NumberOffset);
    return finishImport(command, folder, state, result.report, err);
}

FileActionResult importCsv(const CommandLine &command, const DataFolder &folder, AppState &state)
{
    QFile file(command.file);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "%1 could not be read: %2")
                                       .arg(command.file, file.errorString())};
    const QByteArray bytes = file.readAll();
    QString err;
    loadForImport(command, folder, state, err);
    // Unlike the UDDF reader, this gets the raw bytes after the log is loaded. Content it rejects
    // comes back as the report's refusal, which finishImport throws.
    const CsvImport result = ImportCsv(state, state.Units, bytes, state.NumberOffset);
    return finishImport(command, folder, state, result.report, err);
}

FileActionResult run(const CommandLine &command, SettingsStore &settings)
{
    const DataFolder folder(command.dataDir.isEmpty() ? DataFolder::DefaultPath() : command.dataDir);
    const bool import = command.isImport();
    // Declared outside the branch so that it lives until run() returns or throws. Inside the if it
    // would be gone before the log is read and saved. An export leaves it unlocked.
    InstanceLock lock;
    if (import) {
        // A folder held elsewhere gets its own status, so a calling script can tell "try again
        // later" from other failures.
        if (!lock.tryLock(folder.path()))
            throw Failure{lock.failure() == InstanceLock::Failure::HeldElsewhere ? int(ExitFolderInUse)
                                                                                 : int(ExitFailure),
                          lock.refusalText()};
        // A save that was cut off is finished or undone before the log is read, as at start-up.
        RecoverInterruptedSave(folder, &settings);
    } else if (!QFileInfo(folder.path()).isDir()) {
        throw Failure{ExitFailure,
                      QCoreApplication::translate("FileActions", "there is no log in %1").arg(folder.path())};
    }

    // The settings are first read here, after the recovery, which is handed them as well.
    const DiverRecord diver = chooseDiver(folder, settings, command.diver);
    AppState state;
    state.DiverName = diver.DiverName;
    // The file names must be in place before either load, since both take them from `state`.
    state.Files = diver.Files;
    state.NumberOffset = settings.Offset();
    state.Units = UnitsOf(settings, diver.Files.LogFile);
    if (command.action == CommandLine::Action::ImportUddf)
        return importUddf(command, folder, state);
    if (command.action == CommandLine::Action::ImportCsv)
        return importCsv(command, folder, state);

    // Both imports have returned by now, so what follows deals with exports only.
    const QString damage = loadForExport(folder, state);
    FileActionResult result;
    switch (command.action) {
    case CommandLine::Action::ExportUddf: {
        const UddfExport out = WriteUddfFile(command.file, state, QDateTime::currentDateTime());
        if (out.error)
            throw Failure{ExitFailure, QCoreApplication::translate("FileActions", "%1 could not be written: %2")
                                           .arg(command.file, *out.error)};
        // Dives left out are mentioned in `err` but do not change the status.
        if (out.leftOut > 0)
            result.err = LeftOutText(out) + u'\n';
        break;
    }
    case CommandLine::Action::ExportCsv:
        writeFile(command.file, [&state](ExportWriter &out) { WriteCsvExport(out, state); });
        break;
    case CommandLine::Action::ExportText:
    case CommandLine::Action::ExportHtml: {
        // "Print All Dives" with the comments, as the print window's Create writes them.
        QList<int> dives(state.TotalDives());
        // Dives are numbered from 1: a log of three gives 1, 2, 3, and an empty log gives an empty
        // list.
        std::iota(dives.begin(), dives.end(), 1);
        const bool html = command.action == CommandLine::Action::ExportHtml;
        if (const std::optional<QString> error = WriteDiveExport(state, dives, html, true, command.file))
            throw Failure{
                ExitFailure,
                QCoreApplication::translate("FileActions", "%1 could not be written: %2").arg(command.file, *error)};
        break;
    }
    default:
        break;
    }
    // The export has been written at this point. The separate status tells a script that the file
    // exists but may lack dives, and the damage follows any note on dives left out.
    if (!damage.isEmpty()) {
        result.status = ExitDamaged;
        result.err += damage
                      + QCoreApplication::translate("FileActions", "pelorin: the export holds what could be read.\n");
    }
    return result;
}

} // namespace

// Only a Failure is turned into a result here; any other exception passes on to the caller. A
// failed command has an empty output text and its message in `err`.
FileActionResult RunFileAction(const CommandLine &command, SettingsStore &settings)
{
    try {
        return run(command, settings);
    } catch (const Failure &f) {
        return {f.status, {}, QStringLiteral("pelorin: ") + f.message + u'\n'};
    }
}

} // namespace pelorin
