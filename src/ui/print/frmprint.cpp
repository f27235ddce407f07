/*
 * Runs the print dialog: the option boxes pick the dives and the target, and the buttons preview,
 * print or export them. The preview engine holds the built document, and m_documentReady says
 * whether it still matches the options. A change of dives or comments clears both, and the next
 * preview or print builds the document again; an export bypasses it and works from the dive list
 * directly. The window has a narrow and a wide form, the wide one showing the preview, and its
 * wide size is remembered between uses. A successful print or export closes the window.
 */
#include "ui/print/frmprint.h"

#include "core/logbook/numbers.h"
#include "core/print/exportfile.h"
#include "core/print/exportname.h"
#include "core/print/htmlexport.h"
#include "core/print/printeddive.h"
#include "core/print/textexport.h"
#include "ui/app/accessiblefigure.h"
#include "ui/app/appstyle.h"
#include "ui/app/artwork.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/twips.h"
#include "ui/app/windowcolours.h"
#include "ui/app/windowmemory.h"
#include "ui/print/diveexport.h"
#include "ui/print/exportpictures.h"
#include "ui/print/printpreviewengine.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <algorithm>

namespace pelorin {

namespace {

QString PrintCaption() { return QCoreApplication::translate("pelorin::FrmPrint", "Print"); }
QString CreateCaption() { return QCoreApplication::translate("pelorin::FrmPrint", "Create"); }
// The caption on cmdPreview doubles as its state: togglePreview and choiceChanged compare the
// button's text with these two strings to learn whether the preview is open. Put no other text on
// that button, or the comparison stops working.
QString OpenPreviewCaption() { return QCoreApplication::translate("pelorin::FrmPrint", "Print Preview"); }
QString ClosePreviewCaption() { return QCoreApplication::translate("pelorin::FrmPrint", "Close Preview"); }
const QString WindowName = QCoreApplication::translate("pelorin::FrmPrint", "Print");

// The previewing window may be resized; the narrow one keeps its size, so no fixed-size hint.
constexpr Qt::WindowFlags PrintWindowFlags = FixedDialogFlags & ~Qt::MSWindowsFixedSizeDialogHint;

// The folder of the last export of this run; the user's documents folder before the first.
QString &lastExportFolder()
{
    static QString folder;
    return folder;
}

QString suggestedFolder()
{
    // The remembered folder may have been deleted or unmounted since the last export, so it is
    // checked each time. Without a usable documents folder either, the home folder is offered.
    if (!lastExportFolder().isEmpty() && QFileInfo(lastExportFolder()).isDir())
        return lastExportFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The page count goes with the page number, as "at least" while the pages are still laid out.
QString pageCountText(int count, bool exact)
{
    // The translated prefix ends in a space because the number follows it directly: 12 pages give
    // "12" when exact and "at least 12" otherwise.
    return (exact ? QString() : QCoreApplication::translate("pelorin::FrmPrint", "at least ")) + Decimal(count);
}

// The hourglass while a document is built or a file written.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

FrmPrint::FrmPrint(AppState &state, UiServices &services, QWidget *parent)
    : FrmPrint(state, services, services.printing, parent)
{}

FrmPrint::FrmPrint(AppState &state, UiServices &services, PrintDialogs &dialogs, QWidget *parent)
    : QDialog(parent, PrintWindowFlags), m_state(state), m_services(services), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(PrintCaption());
    // Closing hides the window without deleting it; whoever created it stays its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window's sizes are in twips and were drawn for 8-point type beside a 9-point default:
    // keep that ratio to the application's font, so a large font enlarges this window too.
    QFont small = font();
    // pointSizeF() is -1 for a font whose size was set in pixels, and such a font is left as it
    // is. With a design size of 9, a 9-point font becomes 8 and an 18-point one becomes 16.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 8 / DesignFontPointSize);
    // The font has to be set before the controls are made and placed, since their minimum sizes
    // are worked out from the font they inherit.
    setFont(small);

    createControls();
    placeControls();

    // Centred as the wide window would stand, at the size the diver last gave it, then narrow.
    m_wideSize = RememberedSize(WindowName);
    if (!m_wideSize.isValid())
        m_wideSize = QSize(TwipsToPixelsX(this, DefaultWideWidth), TwipsToPixelsY(this, DefaultWideHeight));
    setMinimumSize(TwipsToPixelsX(this, WideWidth), TwipsToPixelsY(this, WindowHeight));
    resize(m_wideSize.expandedTo(minimumSize()));
    CentreOnScreen(this); // shrinks it to the screen where it must
    // Read back after centring, because the screen may have forced a smaller size than the one
    // asked for. m_wide is still false when setWide(false) runs next, so this starting size is not
    // stored as one the diver chose.
    m_wideSize = size();
    setWide(false);

    optSelected->setEnabled(m_state.PrintSelectionReady);
    m_exportName = ExportNameForDiver(m_state.DiverName);
    lblFName->setText(m_exportName);
    // The boxes hold dive numbers, not positions in the log: if the first dive carries number 101,
    // the start box shows 101.
    txtStart->setText(Decimal(m_state.DiveNumber(1)));
    txtEnd->setText(Decimal(m_state.DiveNumber(m_state.TotalDives())));
    m_documentReady = false; // setting the boxes above counts as no change of choice
}

FrmPrint::~FrmPrint() = default;

void FrmPrint::createControls()
{
    // Radio buttons with the same parent exclude each other. The dive options and the output
    // options therefore need their own group boxes as parents; under one parent, choosing
    // "Printer" would uncheck "Print All Dives".
    const auto option = [](QWidget *parent, const char *name, const QString &caption) {
        auto *button = new QRadioButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false); // Enter in a range box must not print or create
        SizeToCaption(b);
        return b;
    };
    const auto label = [this](QWidget *parent, const char *name, const QString &caption) {
        auto *l = new QLabel(caption, parent ? parent : this);
        l->setObjectName(QLatin1String(name));
        return l;
    };

    fraSelectDive = new QGroupBox(tr("Select Dives"), this);
    fraSelectDive->setObjectName(QStringLiteral("fraSelectDive"));
    optAll = option(fraSelectDive, "optAll", tr("Print All Dives"));
    optSelected = option(fraSelectDive, "optSelected", tr("Print Selected Dives"));
    optThis = option(fraSelectDive, "optThis", tr("Print Displayed Dive"));
    optRange = option(fraSelectDive, "optRange", tr("Print Range"));
    optAll->setChecked(true);
    optSelected->setEnabled(false);
    txtStart = new QLineEdit(fraSelectDive);
    txtStart->setObjectName(QStringLiteral("txtStart"));
    txtStart->setAccessibleName(tr("Print Range: start"));
    lblGap = label(fraSelectDive, "lblGap", tr("To"));
    lblGap->setAlignment(Qt::AlignCenter);
    txtEnd = new QLineEdit(fraSelectDive);
    txtEnd->setObjectName(QStringLiteral("txtEnd"));
    txtEnd->setAccessibleName(tr("Print Range: end"));
    txtStart->setEnabled(false);
    txtEnd->setEnabled(false);
    // The filter lets eventFilter see these boxes lose the focus, which is when a range end is
    // checked. Checking at each keystroke would replace a number while it is still being typed.
    txtStart->installEventFilter(this);
    txtEnd->installEventFilter(this);

    frmOutput = new QGroupBox(tr("Print To"), this);
    frmOutput->setObjectName(QStringLiteral("frmOutput"));
    optPrinter = option(frmOutput, "optPrinter", tr("Printer"));
    optHTML = option(frmOutput, "optHTML", tr("HTML File (*.htm)"));
    optFile = option(frmOutput, "optFile", tr("Text File (*.txt)"));
    optPrinter->setChecked(true);

    lblFileName = label(nullptr, "lblFileName", tr("File:"));
    lblFName = label(nullptr, "lblFName", QString());
    MarkAsFigure(lblFName, tr("File"));
    lblFName->setFrameShape(QFrame::Box);
    PaintAsBox(lblFName, ColoursFor(this));
    lblFName->setIndent(3);
    lblFileName->setBuddy(lblFName);

    chkComments = new QCheckBox(tr("Print Comments"), this);
    chkComments->setObjectName(QStringLiteral("chkComments"));
    chkComments->setChecked(true);

    cmdGo = button("cmdGo", PrintCaption());
    cmdPreview = button("cmdPreview", OpenPreviewCaption());
    cmdCxl = button("cmdCxl", tr("Close"));

    lblPageNumHdr = label(nullptr, "lblPageNumHdr", tr("Page Number:"));
    lblPageNum = label(nullptr, "lblPageNum", QString());
    MarkAsFigure(lblPageNum, tr("Page Number"));
    lblPageNum->setFrameShape(QFrame::Box);
    lblPageNum->setAlignment(Qt::AlignCenter);

    cmdPrevPage = button("cmdPrevPage", tr("Previous"));
    cmdZoomIn = button("cmdZoomIn", tr("Zoom In"));
    cmdZoomOut = button("cmdZoomOut", tr("Zoom Out"));
    cmdNextPage = button("cmdNextPage", tr("Next"));
    vsp = new PrintPreviewEngine(this);

    // The faces the printed dives show; hidden, the document takes its pictures from them.
    const auto face = [&](const char *name, int rating) {
        QLabel *img = label(nullptr, name, QString());
        img->setPixmap(RatingFace(rating, img->devicePixelRatioF()));
        img->setFixedSize(RatingFaceSize);
        img->hide();
        return img;
    };
    imgHFace = face("imgHFace", RatingGood);
    imgAFace = face("imgAFace", RatingAverage);
    imgSFace = face("imgSFace", RatingPoor);
    // The engine looks pictures up by name, so these names have to be the ones the document's
    // picture items carry. Images are handed over here, once, before any document is built.
    vsp->setPictures({{SadFacePicture, imgSFace->pixmap().toImage()},
                      {AverageFacePicture, imgAFace->pixmap().toImage()},
                      {HappyFacePicture, imgHFace->pixmap().toImage()}});

    // clicked is sent for the user's clicks and not for setChecked(), so the defaults set above
    // cause no rebuild. The range boxes take input only while "Print Range" is chosen.
    for (QRadioButton *o : {optAll, optSelected, optThis, optRange})
        connect(o, &QRadioButton::clicked, this, [this, o] {
            txtStart->setEnabled(o == optRange);
            txtEnd->setEnabled(o == optRange);
            choiceChanged();
        });
    connect(chkComments, &QCheckBox::clicked, this, &FrmPrint::choiceChanged);
    // textChanged is also sent when code sets the text. A number corrected by checkStartBox or
    // checkEndBox thus discards the old document just as typing does.
    connect(txtStart, &QLineEdit::textChanged, this, &FrmPrint::choiceChanged);
    connect(txtEnd, &QLineEdit::textChanged, this, &FrmPrint::choiceChanged);
    for (QRadioButton *o : {optPrinter, optHTML, optFile})
        connect(o, &QRadioButton::clicked, this, &FrmPrint::targetChanged);

    connect(cmdPreview, &QPushButton::clicked, this, &FrmPrint::togglePreview);
    connect(cmdGo, &QPushButton::clicked, this, &FrmPrint::go);
    connect(cmdCxl, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl and the wheel step as the two buttons do.
    connect(vsp, &PrintPreviewEngine::zoomStepRequested, this,
            [this](int direction) { (direction > 0 ? cmdZoomIn : cmdZoomOut)->click(); });
    // Zoom moves in steps of five. From a multiple of five the last step in goes from 190 to 195
    // and the last step out from 10 to 5; beyond those the click does nothing.
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] {
        if (vsp->ZoomPercent() < 195)
            vsp->setZoomPercent(vsp->ZoomPercent() + 5);
    });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] {
        if (vsp->ZoomPercent() > 5)
            vsp->setZoomPercent(vsp->ZoomPercent() - 5);
    });
    // The page box is filled from what the engine reports after the move, not from the number
    // asked for, so the two cannot disagree.
    connect(cmdPrevPage, &QPushButton::clicked, this, [this] {
        vsp->setShownPage(vsp->ShownPage() - 1);
        showPageNumber();
    });
    connect(cmdNextPage, &QPushButton::clicked, this, [this] {
        vsp->setShownPage(vsp->ShownPage() + 1);
        showPageNumber();
    });
    // Layout can go on after the document is shown. Each report refreshes the tooltip's page
    // count, which drops its "at least" once the layout is complete.
    connect(vsp, &PrintPreviewEngine::pagesLaidOut, this, &FrmPrint::showPageNumber);
}

void FrmPrint::placeControls()
{
    // Left, top, width, height in twips, converted at this window's DPI.
    // A control never gets less than the style needs to show it whole.
    const auto place = [this](QWidget *w, int left, int top, int width, int height) {
        const QSize wanted = w->minimumSizeHint();
        w->setGeometry(TwipsToPixelsX(this, left), TwipsToPixelsY(this, top),
                       std::max(TwipsToPixelsX(this, width), wanted.width()),
                       std::max(TwipsToPixelsY(this, height), wanted.height()));
    };
    place(fraSelectDive, 60, 30, 2640, 1710);
    place(optAll, 120, 270, 2460, 270);
    place(optSelected, 120, 540, 2460, 270);
    place(optThis, 120, 810, 2460, 270);
    place(optRange, 120, 1080, 2460, 270);
    place(txtStart, 360, 1365, 840, 285);
    place(lblGap, 1200, 1365, 360, 285);
    place(txtEnd, 1560, 1365, 840, 285);

    place(frmOutput, 60, 1800, 2640, 1110);
    place(optPrinter, 120, 255, 2460, 270);
    place(optHTML, 120, 525, 2460, 270);
    place(optFile, 120, 795, 2460, 270);

    place(chkComments, 120, 2985, 2460, 300);

    place(cmdGo, 2790, 105, 1365, 360);
    place(cmdPreview, 2790, 540, 1365, 360);
    place(cmdCxl, 2790, 975, 1365, 360);
    place(lblFileName, 2790, 1530, 1365, 240);
    place(lblFName, 2790, 1770, 1365, 300);
    place(lblPageNumHdr, 2790, 2460, 1365, 240);
    place(lblPageNum, 2790, 2700, 705, 300);

    // This column starts at 4335 twips, past the narrow width of 4245, so it comes into view only
    // when the window is widened.
    place(cmdPrevPage, 4335, 105, 1005, 360);
    place(cmdZoomIn, 4335, 540, 1005, 360);
    place(cmdZoomOut, 4335, 975, 1005, 360);
    place(cmdNextPage, 4335, 1410, 1005, 360);
    placePreview();
}

// Stores the size only while the window is wide; otherwise the fixed narrow size would overwrite
// the one the diver chose. Callers must therefore run it before m_wide changes.
void FrmPrint::keepWideSize()
{
    if (!m_wide)
        return;
    m_wideSize = size();
    RememberSize(WindowName, m_wideSize);
}

void FrmPrint::setWide(bool wide)
{
    // Must come first: m_wide still tells the old form here, so a window about to become narrow
    // has its wide size saved before setFixedSize replaces it.
    keepWideSize();
    m_wide = wide;
    const QSize narrow(TwipsToPixelsX(this, NarrowWidth), TwipsToPixelsY(this, WindowHeight));
    if (wide) {
        // Widened from where the narrow window stands, kept inside the screen.
        const QPoint at = frameGeometry().topLeft();
        setMinimumSize(TwipsToPixelsX(this, WideWidth), TwipsToPixelsY(this, WindowHeight));
        // setFixedSize has pinned the maximum to the narrow size. Without lifting it the resize
        // below could not widen the window.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(m_wideSize.expandedTo(minimumSize()));
        if (isVisible())
            MoveInsideScreen(this, at);
    } else {
        setFixedSize(narrow);
    }
    // The preview's side stands beyond the narrow window's edge: hidden, so that Tab and a screen
    // reader do not reach controls nobody can see.
    for (QWidget *w :
         {static_cast<QWidget *>(cmdPrevPage), static_cast<QWidget *>(cmdZoomIn), static_cast<QWidget *>(cmdZoomOut),
          static_cast<QWidget *>(cmdNextPage), static_cast<QWidget *>(vsp)})
        w->setVisible(wide);
}

void FrmPrint::placePreview()
{
    // The preview area takes the room right of its column, whatever size the window is given.
    const int left = TwipsToPixelsX(this, 5430);
    const int top = TwipsToPixelsY(this, 60);
    // In the narrow window the sum is negative: at 96 DPI 283 - 362 - 4 gives -83, and the lower
    // bound of 1 keeps the geometry valid. At the default wide size the preview gets 960 - 362 - 4
    // = 594 pixels of width.
    vsp->setGeometry(left, top, std::max(1, width() - left - TwipsToPixelsX(this, 60)),
                     std::max(1, height() - top - TwipsToPixelsY(this, 60)));
}

void FrmPrint::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placePreview();
}

void FrmPrint::hideEvent(QHideEvent *event)
{
    // Covers the window being closed with the preview open, when setWide is not called and the
    // size would be lost.
    keepWideSize();
    QDialog::hideEvent(event);
}

void FrmPrint::choiceChanged()
{
    // The flag is cleared before the document, so a page report arriving from the engine meanwhile
    // is ignored by showPageNumber. An open preview then closes, since its pages no longer match
    // the options; the caption test makes sure togglePreview closes here and never opens.
    m_documentReady = false;
    vsp->ClearDocument();
    if (cmdPreview->text() == ClosePreviewCaption())
        togglePreview();
}

void FrmPrint::targetChanged()
{
    // One handler serves all three targets by asking which is checked. The built document stays
    // ready, as the target changes neither the dives nor the comments.
    const bool printer = optPrinter->isChecked();
    cmdPreview->setEnabled(printer);
    cmdGo->setText(printer ? PrintCaption() : CreateCaption());
}

void FrmPrint::togglePreview()
{
    if (cmdPreview->text() == OpenPreviewCaption()) {
        // A document that still matches the options is reused, so closing and reopening the
        // preview does not build it again.
        if (!m_documentReady)
            BuildPrintDocument();
        setWide(true);
        cmdPreview->setText(ClosePreviewCaption());
    } else {
        setWide(false);
        cmdPreview->setText(OpenPreviewCaption());
    }
}

void FrmPrint::showPageNumber()
{
    if (!m_documentReady)
        return;
    lblPageNum->setText(Decimal(vsp->ShownPage()));
    lblPageNum->setToolTip(
        tr("Page %1 of %2").arg(Decimal(vsp->ShownPage()), pageCountText(vsp->pageCount(), vsp->isLayoutComplete())));
}

double FrmPrint::startNumber() const { return LeadingNumber(txtStart->text()); }

double FrmPrint::endNumber() const { return LeadingNumber(txtEnd->text()); }

void FrmPrint::checkStartBox()
{
    const double s = startNumber();
    // A start before the first dive or after the range's end falls back to the first dive's
    // number. In a log numbered 1 to 50 with the end at 20, a start of 30 becomes 1, while 20 is
    // kept.
    if (s < m_state.DiveNumber(1) || s > endNumber())
        txtStart->setText(Decimal(m_state.DiveNumber(1)));
}

void FrmPrint::checkEndBox()
{
    const double e = endNumber();
    // The mirror of the start check: with dives 1 to 50 and a start of 30, an end of 20 or of 60
    // becomes 50.
    if (e > m_state.DiveNumber(m_state.TotalDives()) || e < startNumber())
        txtEnd->setText(Decimal(m_state.DiveNumber(m_state.TotalDives())));
}

bool FrmPrint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtStart)
            checkStartBox();
        else if (watched == txtEnd)
            checkEndBox();
    }
    // The event is passed on, so the box still handles losing the focus itself.
    return QDialog::eventFilter(watched, event);
}

QList<int> FrmPrint::ChosenDives(RangeCount count) const
{
    DiveChoice choice = DiveChoice::All;
    if (optSelected->isChecked())
        choice = DiveChoice::Selected;
    else if (optThis->isChecked())
        choice = DiveChoice::Displayed;
    else if (optRange->isChecked())
        choice = DiveChoice::Range;
    // The namespace is spelled out because this method hides the free function of the same name.
    // The range numbers go along whichever option is checked.
    return pelorin::ChosenDives(m_state, choice, startNumber(), endNumber(), count);
}

void FrmPrint::BuildPrintDocument()
{
    WaitCursor wait;
    // Preview and paper count a range by StepsFromStart, whereas exportFile asks for WholeNumbers;
    // a change to one does not reach the other.
    vsp->ShowDives(m_state, ChosenDives(RangeCount::StepsFromStart), chkComments->isChecked());
    // Has to precede showPageNumber, which does nothing while the flag is false.
    m_documentReady = true;
    showPageNumber();
}

void FrmPrint::SetTitle(const QString &text)
{
    PagedDocument &doc = vsp->document();
    doc.TextPointSize(20);
    doc.TextBold(true);
    doc.TextUnderline(true);
    doc.WriteParagraph(text);
    SetNormal();
}

void FrmPrint::SetSubTitle(const QString &text)
{
    PagedDocument &doc = vsp->document();
    // The blank spacing line is written before the style changes, so it has the height of the text
    // in use. The heading is then 1.5 times that size: 10-point text gives 15, and 11-point gives
    // 16.5, rounded to 17.
    doc.WriteParagraph(QString());
    doc.TextPointSize(qRound(doc.textStyle().PointSize * 1.5));
    doc.TextBold(true);
    doc.TextItalic(true);
    doc.TextUnderline(true);
    doc.TextColorRGB(0x000080); // navy
    doc.WriteParagraph(text);
    SetNormal();
}

// Sets the style for what is written next; paragraphs already in the document keep theirs. The
// headings end with it so that their style does not run on into the text below.
void FrmPrint::SetNormal()
{
    PagedDocument &doc = vsp->document();
    doc.TextPointSize(10);
    doc.TextBold(false);
    doc.TextItalic(false);
    doc.TextUnderline(false);
    doc.TextColorRGB(0x000000);
}

bool FrmPrint::print()
{
    // The printer first: the pages are laid out as they are printed, not before the question.
    QPrinter printer(QPrinter::HighResolution);
    // Set before the printer question, so Letter is what it starts from.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setDocName(tr("Dive Log of ") + m_state.DiverName);
    if (!m_dialogs.setUpPrinter(this, printer))
        return false;
    if (!m_documentReady)
        BuildPrintDocument();

    QProgressDialog progress(this);
    progress.setWindowTitle(PrintCaption());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(m_progressDelay);
    // By default the dialog resets and hides itself when the value reaches the maximum. The total
    // can still be growing, so after page 3 of "at least 3" it would vanish in the middle of
    // printing.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setCancelButtonText(tr("Cancel"));
    // Called with the pages done and the total known so far. Returning false, once Cancel was
    // pressed, tells the engine to stop.
    const PrintResult result = vsp->PrintDocument(printer, [&progress](int done, int total, bool exact) {
        progress.setLabelText(tr("Printing: %1 of %2 pages").arg(Decimal(done), pageCountText(total, exact)));
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.close();

    if (result == PrintResult::Cancelled) {
        m_services.messages.show(this, tr("Printing was cancelled. Nothing in your log is lost."), PrintCaption(),
                                 MessageStyle::Exclamation);
    } else if (result == PrintResult::Failed) {
        m_services.messages.show(this, tr("The document could not be printed."), tr("Error"),
                                 MessageStyle::Exclamation);
    }
    return result == PrintResult::Printed;
}

bool FrmPrint::exportFile(bool html)
{
    const QString suffix = html ? QStringLiteral("htm") : QStringLiteral("txt");
    const QString suggested = QDir(suggestedFolder()).filePath(m_exportName + QLatin1Char('.') + suffix);
    const QString path = m_dialogs.chooseExportFile(this, html ? tr("Create HTML File") : tr("Create Text File"),
                                                    html ? tr("HTML File (*.htm)") : tr("Text File (*.txt)"),
                                                    suggested);
    // An empty path means the question was cancelled: no message, and the window stays open.
    if (path.isEmpty())
        return false;

    std::optional<QString> error;
    {
        WaitCursor wait;
        const QList<int> dives = ChosenDives(RangeCount::WholeNumbers);
        error = WriteDiveExport(m_state, dives, html, chkComments->isChecked(), path);
        if (!error)
            lastExportFolder() = QFileInfo(path).absolutePath();
    }
    if (error) {
        m_services.messages.show(
            this, tr("Could not write ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + *error, tr("Error"),
            MessageStyle::Exclamation);
        return false;
    }
    return true;
}

void FrmPrint::go()
{
    bool done = false;
    if (optPrinter->isChecked())
        done = print();
    else if (optHTML->isChecked())
        done = exportFile(true);
    else if (optFile->isChecked())
        done = exportFile(false);
    // A cancelled question or a failed write leaves the window open to try again.
    if (done)
        accept();
}

} // namespace pelorin
