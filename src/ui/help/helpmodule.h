#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace pelorin {

// The help pages and their viewer window. Placeholder until the help change lands.
class HelpModule {
public:
    void InitHelp(QWidget *owner);
    void ShowHelpContents();
    void QuitHelp();
    QString helpFilePath() const { return m_path; }

private:
    QPointer<QWidget> m_owner;
    QString m_path;
};

} // namespace pelorin
