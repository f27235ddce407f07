#include "core/app/commandline.h"

#include "core/app/version.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace pelorin {

namespace {

// Options that QGuiApplication and QApplication take from the command line themselves.
const char *const ToolkitValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "name", "title",
};
const char *const ToolkitFlagOptions[] = {"reverse", "nograb", "dograb", "sync"};

QString programName(const QStringList &arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("pelorin") : name;
}

} // namespace

QString VersionText() { return QStringLiteral("Pelorin ") + VersionNumber(); }

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // One dash or two, as the toolkit's own options are written with one ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("A log book for scuba divers."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Display help on the command line and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Display the version and exit."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the logs in DIR instead of the per-user data folder."),
                                     QStringLiteral("DIR"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(dataDir);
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

    CommandLine result;
    const QString program = programName(arguments);
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments)) {
        result.action = CommandLine::Action::UsageError;
        result.output = program + QStringLiteral(": ") + parser.errorText()
                        + QStringLiteral("\nTry '%1 --help' for the options.\n").arg(program);
        return result;
    }
    // The log window opens no file named on the command line.
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::UsageError;
        result.output = program
                        + QStringLiteral(": unexpected argument '%1'.\nTry '%2 --help' for the options.\n")
                              .arg(parser.positionalArguments().first(), program);
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintHelp;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        result.output = VersionText() + u'\n';
        return result;
    }
    if (parser.isSet(dataDir)) {
        result.dataDir = parser.value(dataDir);
        if (result.dataDir.isEmpty()) {
            result.action = CommandLine::Action::UsageError;
            result.output = program
                            + QStringLiteral(": --data-dir needs a folder.\nTry '%1 --help' for the options.\n")
                                  .arg(program);
        }
    }
    return result;
}

} // namespace pelorin
