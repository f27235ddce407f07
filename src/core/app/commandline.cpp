/*
 * Turns the program's arguments into a CommandLine value and supplies the texts for the version
 * and for a start without a display. ParseCommandLine declares the options, parses, and then
 * settles the result in stages: malformed or stray arguments, help, version, the one file action,
 * and last the options that qualify it. The later stages ask result.isFileAction() and isImport(),
 * so the file action has to be settled before them. The toolkit's options are declared just so
 * that they are accepted; of these only the platform is kept, for HasDisplay to judge whether a
 * display server is needed.
 */
#include "core/app/commandline.h"

#include "core/app/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace pelorin {

namespace {

// Options that QGuiApplication and QApplication take from the command line themselves.
const char *const ToolkitValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "name",
    "title",
};
// Declared without a value, so the argument after one of these is still read as an argument of its
// own.
const char *const ToolkitFlagOptions[] = {"reverse", "nograb", "dograb", "sync"};

// The name that opens the error messages: "/usr/bin/pelorin" gives "pelorin". An empty list, or a
// first argument with no file name in it, falls back to the fixed name.
QString programName(const QStringList &arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("pelorin") : name;
}

} // namespace

QString VersionText()
{
    // The lines GNU programs print, so that a packager or user sees the licence at a glance.
    return QStringLiteral("Pelorin ") + VersionNumber() + u'\n' + CopyrightLine()
           + QCoreApplication::translate(
               "CommandLine", "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                              "This is free software: you are free to change and redistribute it.\n"
                              "There is NO WARRANTY, to the extent permitted by law.");
}

// The platform from the command line wins over QT_QPA_PLATFORM, and the display variables are
// looked at only when the platform turns out to need a server. An empty variable counts the same
// as an unset one.
bool HasDisplay(const CommandLine &command, const QProcessEnvironment &environment)
{
    // A platform that draws elsewhere (offscreen, vnc, a framebuffer) needs no display server.
    const QString platform = !command.platform.isEmpty() ? command.platform
                                                         : environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // No platform named is treated as a window system. The prefix test also takes in longer names
    // such as "wayland-egl", while "offscreen" matches neither prefix and returns true below.
    const bool windowSystem = platform.isEmpty() || platform.startsWith(QLatin1String("xcb"))
                              || platform.startsWith(QLatin1String("wayland"));
    if (!windowSystem)
        return true;
    return !environment.value(QStringLiteral("DISPLAY")).isEmpty()
           || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

QString NoDisplayText()
{
    return QCoreApplication::translate(
        "CommandLine", "pelorin: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset); the command-line "
                       "actions in pelorin --help need none");
}

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // One dash or two, as the toolkit's own options are written with one ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "A log book for scuba divers."));
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Display help on the command line and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Display the version and exit."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QCoreApplication::translate("CommandLine", "Keep the logs in DIR instead of the per-user data folder."),
        QStringLiteral("DIR"));
    const QCommandLineOption diver(
        QStringLiteral("diver"),
        QCoreApplication::translate("CommandLine",
                                    "With an export or import: the log of diver NAME (several-diver mode)."),
        QStringLiteral("NAME"));
    // Ties each file option to its action, so that declaring the options and reading them back run
    // over the same table. An action added here must stand at or after ExportUddf in the enum,
    // because isFileAction() compares by order.
    struct FileOption {
        QCommandLineOption option;
        CommandLine::Action action;
    };
    const FileOption fileOptions[] = {
        {{QStringLiteral("export-uddf"),
          QCoreApplication::translate("CommandLine", "Write the dated dives to FILE as UDDF and exit."),
          QStringLiteral("FILE")},
         CommandLine::Action::ExportUddf},
        {{QStringLiteral("import-uddf"),
          QCoreApplication::translate("CommandLine", "Add the dives of the UDDF file FILE to the log and exit."),
          QStringLiteral("FILE")},
         CommandLine::Action::ImportUddf},
        {{QStringLiteral("export-text"),
          QCoreApplication::translate("CommandLine", "Write every dive to the text file FILE and exit."),
          QStringLiteral("FILE")},
         CommandLine::Action::ExportText},
        {{QStringLiteral("export-html"),
          QCoreApplication::translate("CommandLine",
                                      "Write every dive to the web page FILE, its pictures beside it, and exit."),
          QStringLiteral("FILE")},
         CommandLine::Action::ExportHtml},
        {{QStringLiteral("export-csv"),
          QCoreApplication::translate("CommandLine", "Write one line per dive to the CSV file FILE and exit."),
          QStringLiteral("FILE")},
         CommandLine::Action::ExportCsv},
        {{QStringLiteral("import-csv"),
          QCoreApplication::translate("CommandLine", "Add the dives of the CSV file FILE to the log and exit."),
          QStringLiteral("FILE")},
         CommandLine::Action::ImportCsv},
    };
    const QCommandLineOption acceptDamage(
        QStringLiteral("accept-damage"),
        QCoreApplication::translate(
            "CommandLine", "With an import: add to a log whose files are damaged, keeping what could be read."));
    // The help text lists options in the order they are added here.
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(dataDir);
    for (const FileOption &f : fileOptions)
        parser.addOption(f.option);
    parser.addOption(diver);
    parser.addOption(acceptDamage);
    // The value name makes the parser take the next argument as the option's value. Without it,
    // the "xcb" of "-platform xcb" would be left over as a positional argument and be refused
    // below.
    for (const char *name : ToolkitValueOptions) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char *name : ToolkitFlagOptions) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    // Starts as OpenWindow, which stays the answer when no option below changes it.
    CommandLine result;
    const QString program = programName(arguments);
    // parse() reports failure by its return value, where process() would print and exit by itself.
    // It expects the program's name as the first entry, so an empty list is given one and parses
    // as a start without options.
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments)) {
        result.action = CommandLine::Action::UsageError;
        result.output = program + QStringLiteral(": ") + parser.errorText()
                        + QCoreApplication::translate("CommandLine", "\nTry '%1 --help' for the options.\n")
                              .arg(program);
        return result;
    }
    // The log window opens no file named on the command line.
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::UsageError;
        // Both values go into one arg() call, so a "%2" inside the user's argument is printed as
        // typed and not replaced by the program's name.
        result.output = program
                        + QCoreApplication::translate("CommandLine",
                                                      ": unexpected argument '%1'.\nTry '%2 --help' for the options.\n")
                              .arg(parser.positionalArguments().constFirst(), program);
        return result;
    }
    // Help comes before version and the file actions: "--help --export-csv a.csv" prints the help
    // and writes nothing. A malformed command line has already returned, so "--help extra" is a
    // usage error.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintHelp;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        // VersionText() has no line feed at its end, and output must end in one.
        result.output = VersionText() + u'\n';
        return result;
    }
    // Turns the result into a usage error and returns it, for use as "return usage(...)". The
    // arg() applies to the hint alone, so a percent sign in the message is left as it is.
    const auto usage = [&](const QString &message) {
        result.action = CommandLine::Action::UsageError;
        result.output = program + QStringLiteral(": ") + message
                        + QCoreApplication::translate("CommandLine", "\nTry '%1 --help' for the options.\n")
                              .arg(program);
        return result;
    };
    for (const FileOption &f : fileOptions) {
        if (!parser.isSet(f.option))
            continue;
        // An action other than OpenWindow means an earlier table entry was also given, as in
        // "--export-csv a --import-csv b". The same option given twice passes, and value() then
        // returns the last one.
        if (result.action != CommandLine::Action::OpenWindow)
            return usage(QCoreApplication::translate("CommandLine", "one export or import at a time."));
        result.action = f.action;
        result.file = parser.value(f.option);
        // A missing value already fails in parse(); this catches an empty one, as in
        // "--export-csv=".
        if (result.file.isEmpty())
            return usage(
                QCoreApplication::translate("CommandLine", "--%1 needs a file.").arg(f.option.names().constFirst()));
    }
    if (parser.isSet(diver)) {
        result.diver = parser.value(diver);
        // Relies on the loop above having set the action; "--diver Ann" alone still has OpenWindow
        // here and is refused.
        if (!result.isFileAction())
            return usage(QCoreApplication::translate("CommandLine", "--diver goes with an export or an import."));
        if (result.diver.isEmpty())
            return usage(QCoreApplication::translate("CommandLine", "--diver needs a name."));
    }
    result.platform = parser.value(QStringLiteral("platform"));
    if (parser.isSet(acceptDamage)) {
        // Narrower than the test for --diver: an export is refused here too.
        if (!result.isImport())
            return usage(QCoreApplication::translate("CommandLine", "--accept-damage goes with an import."));
        result.acceptDamage = true;
    }
    if (parser.isSet(dataDir)) {
        result.dataDir = parser.value(dataDir);
        // An empty dataDir stands for the per-user folder, so "--data-dir=" must be an error or it
        // would quietly select that folder.
        if (result.dataDir.isEmpty()) {
            result.action = CommandLine::Action::UsageError;
            result.output = program
                            + QCoreApplication::translate(
                                  "CommandLine", ": --data-dir needs a folder.\nTry '%1 --help' for the options.\n")
                                  .arg(program);
        }
    }
    return result;
}

} // namespace pelorin
