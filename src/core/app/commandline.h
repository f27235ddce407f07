#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;

namespace pelorin {

// The program's exit statuses, one table for every way it can end (README and man page).
enum ExitStatus : int {
    ExitDone = 0,        // done
    ExitFailure = 1,     // a usage error or a failure
    ExitFolderInUse = 2, // the data folder is in use by another copy
    ExitDamaged = 3,     // an export of a damaged log: written from what could be read
};

// What the command line asks for. Parsed before any window exists, so that the actions that
// print or write files work in a terminal without a display.
struct CommandLine {
    enum class Action {
        OpenWindow,   // the log window (the default)
        PrintHelp,    // --help: `output` holds the text
        PrintVersion, // --version: `output` holds the text
        UsageError,   // `output` holds the message for standard error
        ExportUddf,   // --export-uddf FILE: the diver's dated dives as UDDF
        ImportUddf,   // --import-uddf FILE: appends a UDDF file's dives and saves
        ExportText,   // --export-text FILE: every dive with its comments, as the print window writes it
        ExportHtml,   // --export-html FILE: the same as a web page, its pictures beside it
        ExportCsv,    // --export-csv FILE: one line per dive
        ImportCsv,    // --import-csv FILE: appends a CSV file's dives and saves
    };

    Action action = Action::OpenWindow;
    QString output;            // what to print for PrintHelp, PrintVersion and UsageError, ending in a line feed
    QString dataDir;           // --data-dir DIR; empty means the per-user data folder
    QString file;              // the file an export writes or an import reads
    QString platform;          // the toolkit's -platform NAME, if given
    QString diver;             // --diver NAME: whose log, in several-diver mode; empty means the default diver
    bool acceptDamage = false; // --accept-damage: an import goes on into a log read with damage

    // True when the action shows a window, so that a QApplication (and a display) is needed.
    bool needsWindow() const { return action == Action::OpenWindow; }
    // True for the exports and the import, which run without a window and end.
    bool isFileAction() const { return action >= Action::ExportUddf; }
    bool isImport() const { return action == Action::ImportUddf || action == Action::ImportCsv; }
    // Only the web page draws (its pictures): an offscreen graphics context, never a display.
    bool needsGraphics() const { return action == Action::ExportHtml; }
    // The status for the actions that end at once (help, version, usage error).
    int exitStatus() const { return action == Action::UsageError ? ExitFailure : ExitDone; }
};

// Parses `arguments` (the program's name first, as QCoreApplication::arguments() gives them).
// Never exits and never prints: a bad command line comes back as UsageError with its message.
// The toolkit's own window options (-platform, -style, -session, ...) are accepted and ignored
// here; the QApplication made afterwards reads them.
CommandLine ParseCommandLine(const QStringList &arguments);

// What --version prints: "Pelorin 1.5.1", the copyright line, the licence and the no-warranty line.
QString VersionText();

// True when the window can be shown: a display server is named (DISPLAY, WAYLAND_DISPLAY) or the
// platform chosen (-platform, QT_QPA_PLATFORM) draws without one.
bool HasDisplay(const CommandLine &command, const QProcessEnvironment &environment);
// What a start without a display says on standard error.
QString NoDisplayText();

} // namespace pelorin
