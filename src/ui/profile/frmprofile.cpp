/*
 * Builds the dive profile window and passes its events to a ProfileEditor, which keeps the points
 * and the worksheet texts. A press on the canvas reaches the editor in twips, and the strokes the
 * editor returns go back to the canvas for painting; a mouse move only updates the two reading
 * boxes. The worksheet boxes are filled from the editor once, in the constructor, and read back
 * only when the window closes. The Close button and reject both end in cmdCloseClick, which stores
 * the profile before it ends the dialog.
 */
#include "ui/profile/frmprofile.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/numbers.h"
#include "ui/app/accessiblefigure.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"
#include "ui/app/windowcolours.h"
#include "ui/profile/profilecanvas.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pelorin {

namespace {

// "txtProf" and 3 give "txtProf(3)".
QString Indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// The index only goes into the object name, such as lblProf(3); where the label stands is decided
// by the layout the caller adds it to.
QLabel *Caption(QWidget *parent, int index, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(Indexed("lblProf", index));
    return label;
}

// A white bordered box that shows a number.
QLabel *InfoBox(QWidget *parent, int index, const QString &accessibleName)
{
    auto *box = new QLabel(parent);
    box->setObjectName(Indexed("lblInfo", index));
    MarkAsFigure(box, accessibleName);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(TwipsToPixelsX(box, 735), TwipsToPixelsY(box, 285));
    PaintAsBox(box);
    return box;
}

QFrame *Rule(QWidget *parent, const char *name)
{
    auto *rule = new QFrame(parent);
    rule->setObjectName(QLatin1String(name));
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return rule;
}

// Yellow with black text while the pointer is on a point, the box colours otherwise.
void MarkBox(QLabel *box, bool marked)
{
    // The colours are taken afresh from the parent on each call, so an unmarked call restores the
    // box without anything being remembered between calls.
    WindowColours colours = ColoursFor(box->parentWidget());
    if (marked) {
        colours.box = colours.marked;
        colours.boxText = colours.markedText;
    }
    PaintAsBox(box, colours);
}

} // namespace

FrmProfile::FrmProfile(LogDocument &document, UiServices &services, QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_document(document), m_state(document.state()), m_services(services)
{
    setObjectName(QStringLiteral("frmProfile"));
    setWindowTitle(tr("Dive Profile"));

    // At 96 dots per inch a pixel is 15 twips, which makes the canvas 256 by 163 pixels.
    m_picProfile = new ProfileCanvas(3840, 2445, this);
    m_picProfile->setObjectName(QStringLiteral("picProfile"));
    m_picProfile->setAccessibleName(tr("Profile drawing"));
    m_picProfile->setAccessibleDescription(tr("Click to set a point: across is the minute, down is the depth"));

    // Below the drawing: what the mouse is over, and the dive's own figures.
    m_lblInfo[0] = InfoBox(this, 0, tr("Max Depth"));
    m_lblInfo[1] = InfoBox(this, 1, tr("Bottom Time"));
    m_lblInfo[2] = InfoBox(this, 2, tr("Depth"));
    m_lblInfo[3] = InfoBox(this, 3, tr("Time"));
    m_lblInfo[4] = InfoBox(this, 4, QStringLiteral("ABT"));

    auto *readings = new QGridLayout;
    // The index in m_lblInfo is not the order on screen: the mouse readings, 2 and 3, stand above
    // the dive's own figures, 0 and 1. The empty column 2 takes the spare width and keeps the two
    // pairs apart.
    readings->addWidget(Caption(this, 0, tr("Depth:")), 0, 0);
    readings->addWidget(m_lblInfo[2], 0, 1);
    readings->addWidget(Caption(this, 1, tr("Time:")), 0, 3);
    readings->addWidget(m_lblInfo[3], 0, 4);
    readings->addWidget(Caption(this, 8, tr("Max Depth")), 1, 0);
    readings->addWidget(m_lblInfo[0], 1, 1);
    readings->addWidget(Caption(this, 9, tr("Bottom Time")), 1, 3);
    readings->addWidget(m_lblInfo[1], 1, 4);
    readings->setColumnStretch(2, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(m_picProfile);
    left->addLayout(readings);
    left->addStretch(1);

    // The worksheet rows, in the order of the dive table.
    static const char *const boxNames[ProfileBoxCount] = {
        QT_TRANSLATE_NOOP("pelorin::FrmProfile", "Surface Interval"),
        QT_TRANSLATE_NOOP("pelorin::FrmProfile", "Pressure Group: before the dive"),
        QT_TRANSLATE_NOOP("pelorin::FrmProfile", "RNT"), QT_TRANSLATE_NOOP("pelorin::FrmProfile", "TBT"),
        QT_TRANSLATE_NOOP("pelorin::FrmProfile", "Pressure Group: after the dive")};
    for (int i = 0; i < ProfileBoxCount; ++i) {
        m_txtProf[i] = new QLineEdit(this);
        m_txtProf[i]->setObjectName(Indexed("txtProf", i));
        // QT_TRANSLATE_NOOP only marks the names for translation; the lookup happens here and must
        // use the same context string, or the translation is not found.
        m_txtProf[i]->setAccessibleName(QCoreApplication::translate("pelorin::FrmProfile", boxNames[i]));
        m_txtProf[i]->setFixedWidth(TwipsToPixelsX(m_txtProf[i], 975));
    }
    auto *sheet = new QGridLayout;
    int row = 0;
    // Both helpers advance the shared row counter, so the order of the calls below is the order of
    // the rows on screen.
    auto addRow = [&](int caption, const QString &text, QWidget *field) {
        QLabel *label = Caption(this, caption, text);
        label->setBuddy(field);
        sheet->addWidget(label, row, 0);
        sheet->addWidget(field, row, 1, Qt::AlignLeft);
        ++row;
    };
    auto addRule = [&](const char *name) { sheet->addWidget(Rule(this, name), row++, 0, 1, 2); };
    addRow(2, tr("Surface Interval"), m_txtProf[0]);
    addRow(3, tr("Pressure Group"), m_txtProf[1]);
    addRule("Line2");
    addRow(4, QStringLiteral("RNT"), m_txtProf[2]);
    // ABT is a read-only label, not one of the edit boxes, so it uses no m_txtProf index and the
    // TBT row after it goes on with m_txtProf[3].
    addRow(5, QStringLiteral("ABT"), m_lblInfo[4]);
    addRule("Line1");
    addRow(6, QStringLiteral("TBT"), m_txtProf[3]);
    addRow(7, tr("Pressure Group"), m_txtProf[4]);

    m_cmdClear = new QPushButton(tr("Clear"), this);
    m_cmdClear->setObjectName(QStringLiteral("cmdClear"));
    m_cmdClose = new QPushButton(tr("Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter in a worksheet box must not press Clear and wipe the drawing.
    m_cmdClear->setAutoDefault(false);
    m_cmdClose->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdClear);
    buttons->addWidget(m_cmdClose);

    auto *right = new QVBoxLayout;
    right->addLayout(sheet);
    right->addStretch(1);
    right->addLayout(buttons);

    auto *top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addSpacing(TwipsToPixelsX(this, 180));
    top->addLayout(right);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the dive's figures and its stored profile, if any.
    m_editor.emplace(ProfileEditor::forDive(m_state, m_state.CurrentDive, m_picProfile->area()));
    // The editor could only be made once the canvas existed, as it takes the canvas's area. Bottom
    // time and ABT both start as one less than its TimeRange: a range of 46 shows 45.
    m_lblInfo[0]->setText(Decimal(m_editor->MaxDepth()));
    m_lblInfo[1]->setText(Decimal(m_editor->TimeRange() - 1));
    m_lblInfo[4]->setText(Decimal(m_editor->TimeRange() - 1));
    for (int i = 0; i < ProfileBoxCount; ++i)
        m_txtProf[i]->setText(m_editor->Texts[i]);
    DrawProfile();

    connect(m_picProfile, &ProfileCanvas::mouseDown, this, &FrmProfile::picProfileMouseDown);
    connect(m_picProfile, &ProfileCanvas::mouseMoved, this, &FrmProfile::picProfileMouseMove);
    connect(m_cmdClear, &QPushButton::clicked, this, &FrmProfile::cmdClearClick);
    connect(m_cmdClose, &QPushButton::clicked, this, &FrmProfile::cmdCloseClick);
}

// Takes no position, because the editor itself remembers the latest click. The redraw also runs
// after a refusal, where it just shows the editor's strokes again.
void FrmProfile::AddPoint()
{
    if (m_editor->AddPoint() == ClickOutcome::Refused)
        showFullMessage();
    DrawProfile();
}

// QDialog calls this for Esc and for a close by the window manager. The base version is left out
// on purpose of the result: cmdCloseClick ends the dialog as Accepted, whichever way it was
// closed.
void FrmProfile::reject() { cmdCloseClick(); }

void FrmProfile::showEvent(QShowEvent *event)
{
    // The base handler places the dialog relative to its parent, so the centring has to come after
    // it to have the last word.
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void FrmProfile::picProfileMouseDown(QPointF twips)
{
    if (m_editor->click(twips.x(), twips.y()) == ClickOutcome::Refused)
        showFullMessage();
    DrawProfile();
}

void FrmProfile::picProfileMouseMove(QPointF twips)
{
    // This runs for moves without a button held too, as the canvas tracks the mouse. It asks the
    // editor for a reading and leaves the strokes alone.
    const ProfileHover hover = m_editor->hoverAt(twips.x(), twips.y());
    m_lblInfo[2]->setText(Decimal(hover.depth));
    m_lblInfo[3]->setText(Decimal(hover.minute));
    HighlightInfo(hover.onPoint);
}

void FrmProfile::HighlightInfo(bool onPoint)
{
    MarkBox(m_lblInfo[2], onPoint);
    MarkBox(m_lblInfo[3], onPoint);
}

void FrmProfile::cmdClearClick()
{
    // The worksheet boxes are not refilled here: they keep what they show, and StoreProfile takes
    // the texts from them.
    m_editor->Clear();
    DrawProfile();
}

void FrmProfile::cmdCloseClick()
{
    // Storing comes first, while the dialog is still open; done then ends it and reports the
    // result to the caller.
    StoreProfile();
    done(QDialog::Accepted);
}

void FrmProfile::DrawProfile() { m_picProfile->setStrokes(m_editor->DrawProfile()); }

void FrmProfile::StoreProfile()
{
    // The editor does not follow the typing, so the box texts are copied into it first; without
    // this the texts loaded at the start would be stored again.
    for (int i = 0; i < ProfileBoxCount; ++i)
        m_editor->Texts[i] = m_txtProf[i]->text();
    m_document.StoreProfile(m_state.CurrentDive, *m_editor);
}

void FrmProfile::showFullMessage()
{
    // The 150 is only wording here. The editor decides when a point is refused, so a changed limit
    // needs this text changed too.
    m_services.messages.show(this, tr("Maximum of 150 entries in profile."), tr("Sorry"), MessageStyle::Exclamation);
}

} // namespace pelorin
