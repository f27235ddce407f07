#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace pelorin {

class HelpWindow;

// The help page and its viewer window. InitHelp names the help file beside the program;
// ShowHelpContents opens (or raises) the viewer at the contents; QuitHelp closes it.
class HelpModule {
public:
    HelpModule();
    ~HelpModule(); // closes the viewer

    // Sets the owner window and the help file path: the program's folder and "Pelorin.html".
    void InitHelp(QWidget *owner);
    // The same with another folder standing for the program's (tests).
    void InitHelp(QWidget *owner, const QString &programFolder);
    void ShowHelpContents();
    void QuitHelp();

    // The path InitHelp built: the file beside the program.
    QString helpFilePath() const { return m_path; }
    // The file ShowHelpContents shows: the one beside the program, else the installed one
    // (<prefix>/share/pelorin, also found beside a moved bin/), else the copy compiled into
    // the program, so that help is always there. The page in the default locale's language
    // is looked for first in all of these, then the English page.
    QString resolvedHelpFile() const;
    HelpWindow *window() const; // the open viewer, or null

private:
    QPointer<QWidget> m_owner;
    QString m_programFolder;
    QString m_path;
    QPointer<HelpWindow> m_window;
};

} // namespace pelorin
