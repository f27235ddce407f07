/*
 * Keeps at most one help viewer and decides which help file it shows. InitHelp stores the owner
 * and program folder, and ShowHelpContents resolves the file and reuses or creates the viewer. The
 * viewer deletes itself on closing, so it is held in a QPointer that then turns null.
 */
#include "ui/help/helpmodule.h"

#include "core/app/helpfile.h"
#include "pelorin_build.h"
#include "ui/help/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QWidget>

namespace pelorin {

HelpModule::HelpModule() = default;

// The pointer is null if the viewer is already gone, and deleting null does nothing.
HelpModule::~HelpModule() { delete m_window.data(); }

HelpWindow *HelpModule::window() const { return m_window.data(); }

void HelpModule::InitHelp(QWidget *owner) { InitHelp(owner, QCoreApplication::applicationDirPath()); }

void HelpModule::InitHelp(QWidget *owner, const QString &programFolder)
{
    m_owner = owner;
    m_programFolder = programFolder;
    m_path = HelpFilePath(programFolder, QString::fromLatin1(HelpFileName));
}

QString HelpModule::resolvedHelpFile() const
{
    // An empty path means InitHelp has not run, so the running program's own folder stands in.
    const QString programFolder = m_path.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    // An installation keeps bin/ and share/pelorin/ side by side, also when moved to another prefix.
    const QString relocated = QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/pelorin")));
    // With the program in /opt/x/bin, the second folder is /opt/x/share/pelorin.
    const QStringList folders = {programFolder, relocated, QString::fromUtf8(build::InstalledDataDir),
                                 QString::fromLatin1(BuiltInHelpFolder)};
    // The window language is set as the default locale at start-up.
    const QString found = FindHelpFile(folders, HelpFileNames(QLocale().language()));
    return found.isEmpty() ? QString::fromLatin1(BuiltInHelpFile) : found;
}

void HelpModule::ShowHelpContents()
{
    if (!m_window) {
        m_window = new HelpWindow(m_owner);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Resolved anew on each call, so an open viewer also follows a changed default locale.
    m_window->ShowContents(resolvedHelpFile());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HelpModule::QuitHelp()
{
    if (m_window)
        m_window->close();
}

} // namespace pelorin
