#include "ui/lists/frmlocation.h"

#include "core/logbook/appstate.h"
#include "ui/app/appstyle.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <set>

namespace pelorin {

namespace {

// The BMP filter first, then every picture format this Qt can read.
QStringList PictureFilters()
{
    std::set<QString> patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.insert(QStringLiteral("*.") + QString::fromLatin1(format).toLower());
    QStringList all(patterns.begin(), patterns.end());
    return {QCoreApplication::translate("pelorin::FrmLocation", "BMP Files (*.bmp)"),
            QCoreApplication::translate("pelorin::FrmLocation", "Pictures (%1)").arg(all.join(QLatin1Char(' ')))};
}

} // namespace

FrmLocation::FrmLocation(LogDocument &document, UiServices &services, QWidget *parent, const DataFolder *folder)
    : ListEditorWindow(document, services, LocationSlot, parent, folder),
      m_cmdPict(MakeListButton(this, "cmdPict", tr("Picture"))), m_picMap(new QLabel(this))
{
    setObjectName(QStringLiteral("frmLocation"));

    m_picMap->setObjectName(QStringLiteral("picMap"));
    m_picMap->setAccessibleName(tr("Location picture"));
    m_picMap->setFixedSize(TwipsToPixelsX(this, 4035), TwipsToPixelsY(this, 3375));
    m_picMap->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Drawn at its own size from the top left; a larger picture is cut off at the edges.
    m_picMap->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picMap->setAutoFillBackground(true);
    QPalette white = m_picMap->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_picMap->setPalette(white);

    m_txtInfo->setFixedWidth(TwipsToPixelsX(this, 3000));

    // The buttons share the picture box's width where their captions allow; with Rename they
    // may make the left column a little wider than the box.
    auto *buttons = new QHBoxLayout;
    const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    for (QPushButton *button : {m_cmdAdd, m_cmdPict, m_cmdDelete, m_cmdRename, m_cmdClose}) {
        SizeToCaption(button);
        button->setFixedWidth(qMax(button->sizeHint().width(), (m_picMap->width() - 4 * gap) / 5));
        buttons->addWidget(button);
    }

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_cboData, 0, 0);
    layout->addLayout(buttons, 1, 0);
    layout->addWidget(m_picMap, 2, 0);
    layout->addWidget(m_txtInfo, 0, 1, 3, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdPict, &QPushButton::clicked, this, &FrmLocation::choosePicture);
    loadEntries();
}

void FrmLocation::showEntry(int position) { ShowMap(position); }

void FrmLocation::ShowMap(int position)
{
    // An empty path, a file that is gone or one that is no picture all show the plain white box;
    // the stored path is left as it is.
    QImage picture;
    if (m_copy.contains(position) && !m_copy.row(position).PictureFile.isEmpty())
        picture = QImageReader(m_copy.row(position).PictureFile).read();
    if (picture.isNull()) {
        m_picMap->clear();
        m_picMap->setAccessibleDescription(tr("No picture"));
    } else {
        m_picMap->setPixmap(QPixmap::fromImage(picture));
        m_picMap->setAccessibleDescription(tr("The picture %1").arg(m_copy.row(position).PictureFile));
    }
}

void FrmLocation::choosePicture()
{
    const int position = selected();
    if (!m_copy.contains(position))
        return;
    const QString path = m_services.files.openFile(this, tr("Open Location Picture or Map"), PictureFilters(),
                                                   QStringLiteral("bmp"));
    if (path.isEmpty())
        return; // cancelled: the picture stays as it was
    m_copy.setPicture(position, path);
    ShowMap(position);
}

void FrmLocation::keyPressEvent(QKeyEvent *event)
{
    // Close is no cancel button here: Esc leaves the window open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    ListEditorWindow::keyPressEvent(event);
}

} // namespace pelorin
