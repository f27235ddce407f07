/*
 * Builds a fixed-size modal dialog in its constructor, from version helpers, translated strings
 * and artwork; nothing is read from AppState or UiServices. Two centred titles span the top, with
 * the picture at lower left and the credits and button beside it. The widgets are children of the
 * dialog and are deleted with it. Closing carries no data back, so the only later step is centring
 * the window when it is shown.
 */
#include "ui/help/frmabout.h"

#include "core/app/version.h"
#include "ui/app/artwork.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/twips.h"
#include "ui/app/windowcolours.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelorin {

namespace {
// Blue under a light palette, the palette's link colour under others.
void makeBlue(QLabel *label)
{
    QPalette palette = label->palette();
    const QColor title = ColoursFor(palette).title;
    // Both groups are set so that the title keeps its colour when the window loses the focus; the
    // disabled colour is left alone.
    palette.setColor(QPalette::Active, QPalette::WindowText, title);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, title);
    label->setPalette(palette);
}
} // namespace

FrmAbout::FrmAbout(AppState &, UiServices &, QWidget *parent) : QDialog(parent, FixedDialogFlags)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Pelorin"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // 12 points beside the 9-point default, and as much larger as the application's font is.
    QFont titleFont(QStringLiteral("Sans Serif"));
    // With FontScale() at 1.5 the title is 18 points.
    titleFont.setPointSizeF(12 * FontScale());
    titleFont.setStyleHint(QFont::SansSerif);
    Label1->setFont(titleFont);
    Label1->setAlignment(Qt::AlignCenter);
    makeBlue(Label1);

    Label4 = new QLabel(VersionLine(), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    makeBlue(Label4);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(AboutLogo(devicePixelRatioF()));
    Image1->setFrameShape(QFrame::Box);
    Image1->setLineWidth(1);
    // The one-pixel frame takes a pixel on each side, so the label is two larger each way and the
    // logo is not cut. A change of line width must change this too.
    Image1->setFixedSize(AboutLogoSize + QSize(2, 2));
    Image1->setAccessibleName(tr("Pelorin logo"));
    Image1->setAccessibleDescription(tr("A float with its dive flag at sea"));

    Label5 = new QLabel(tr("Printing and preview built with Qt"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setWordWrap(true);
    // A wrapping label can shrink to a narrow column; the minimum keeps its lines readable.
    Label5->setMinimumWidth(150);

    // The licence, as --version names it.
    auto *licence = new QLabel(tr("Free software under the GNU GPL, version 3 or later (%1)").arg(LicenceId()), this);
    licence->setObjectName(QStringLiteral("lblLicence"));
    licence->setAlignment(Qt::AlignCenter);
    licence->setWordWrap(true);
    licence->setMinimumWidth(150);

    Command1 = new QPushButton(tr("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *right = new QVBoxLayout;
    right->addStretch(1);
    right->addWidget(Label5);
    right->addWidget(licence);
    right->addStretch(1);
    right->addWidget(Command1, 0, Qt::AlignRight);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label4, 1, 0, 1, 2);
    // Row 2 holds no widget: it is only the gap between the titles and the picture.
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(Image1, 3, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addLayout(right, 3, 1);
    grid->setHorizontalSpacing(16);
    // The dialog follows its layout's size hint, so longer translations or a larger font widen it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

} // namespace pelorin
