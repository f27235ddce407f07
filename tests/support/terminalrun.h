#pragma once

// Runs the built program the way a terminal does: no display of any kind, and HOME and the XDG
// folders inside `home`, so that nothing it writes lands in the user's own folders.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelorin::test {

struct TerminalRun {
    int status = -1; // -1 when the program did not end normally within 30 s
    QString out;
    QString err;
};

// `inChild` runs in the child just before the program starts (a resource limit, say); `language`,
// when given, is the desktop's language (LANGUAGE), otherwise the program speaks English.
inline TerminalRun RunInTerminal(const QString &program, const QString &home, const QStringList &arguments,
                                 const std::function<void()> &inChild = {}, const QString &language = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
    QProcess p;
    p.setProcessEnvironment(env);
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.start(program, arguments);
    TerminalRun r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace pelorin::test
