#include "ui/help/helpwindow.h"

#include "ui/app/artwork.h"
#include "ui/app/closekeys.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/windowcolours.h"
#include "ui/app/windowmemory.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace pelorin {

namespace {

// The help page's own colours suit a browser's white page; in the window its headings, table
// headers and tips take the palette's, so a dark desktop shows no white on white.
class PaletteBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource)
            return loaded;
        QString html = loaded.typeId() == QMetaType::QByteArray ? QString::fromUtf8(loaded.toByteArray())
                                                                : loaded.toString();
        const WindowColours c = ColoursFor(palette());
        const QString style = QStringLiteral(
                                  "<style>body h1, body h2 { color: %1; } body th { background-color: %2; color: %3; } "
                                  "body .tip { background-color: %4; color: %5; }</style>")
                                  .arg(c.heading.name(), c.tableHead.name(), c.tableHeadText.name(), c.note.name(),
                                       c.noteText.name());
        const qsizetype head = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
        html.insert(head < 0 ? 0 : head, style);
        return html;
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Pelorin Help"));
    setWindowIcon(AppIcon());
    RememberPlace(this, QStringLiteral("Help"));
    m_browser = new PaletteBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setAccessibleName(tr("Help text"));
    m_browser->setOpenExternalLinks(true); // web and mail links go to the desktop's programs
    m_browser->document()->setDocumentMargin(12);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // Never taller or wider than the screen's free area (a small screen, a large scale).
    const QRect area = AvailableArea(this);
    resize(area.isEmpty() ? QSize(640, 720) : QSize(640, 720).boundedTo(area.size() - QSize(16, 48)));
    AddCloseKeys(this, true);
}

void HelpWindow::ShowContents(const QString &file)
{
    const QUrl url = file.startsWith(QStringLiteral(":/")) ? QUrl(QStringLiteral("qrc") + file)
                                                           : QUrl::fromLocalFile(file);
    if (file != m_file || m_browser->source().adjusted(QUrl::RemoveFragment) != url) {
        m_file = file;
        m_browser->setSource(url);
    }
    m_browser->verticalScrollBar()->setValue(0);
}

} // namespace pelorin
