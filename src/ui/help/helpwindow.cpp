#include "ui/help/helpwindow.h"

#include "ui/app/artwork.h"
#include "ui/app/closekeys.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace pelorin {

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Pelorin Help"));
    setWindowIcon(AppIcon());
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setAccessibleName(QStringLiteral("Help text"));
    m_browser->setOpenExternalLinks(true); // web and mail links go to the desktop's programs
    m_browser->document()->setDocumentMargin(12);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 720);
    AddCloseKeys(this, true);
}

void HelpWindow::ShowContents(const QString &file)
{
    const QUrl url = file.startsWith(QStringLiteral(":/")) ? QUrl(QStringLiteral("qrc") + file) : QUrl::fromLocalFile(file);
    if (file != m_file || m_browser->source().adjusted(QUrl::RemoveFragment) != url) {
        m_file = file;
        m_browser->setSource(url);
    }
    m_browser->verticalScrollBar()->setValue(0);
}

} // namespace pelorin
