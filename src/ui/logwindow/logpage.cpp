/*
 * Builds the log window's page: it creates the controls, arranges them in nested layouts inside a
 * scroll area and chains their Tab order. The create methods make widgets without a parent and
 * keep them in LogPage's fields; the layout methods then place them on the page, which gives them
 * their parent. Captions and boxes are matched by index, so the text tables, the enumerators and
 * the numbers used for buddies and layouts must stay in step. A control has to exist before it is
 * laid out, made a buddy or put in the Tab order, and build keeps to that sequence.
 */
#include "ui/logwindow/logpage.h"

#include "ui/app/accessiblecombo.h"
#include "ui/app/accessiblefigure.h"
#include "ui/app/artwork.h"
#include "ui/app/digitwidth.h"
#include "ui/app/twips.h"
#include "ui/app/windowcolours.h"
#include "ui/logwindow/profilethumbnail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pelorin {

namespace {

// Gives a control of an array its object name: indexed("txtAData", 3) is "txtAData(3)".
QString indexed(const char *name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Returns the pointer it was given, so a widget can be created, named and stored in one
// expression. An empty accessible name is not set, which leaves Qt to derive one, for instance
// from a button's text.
template <typename W> W *named(W *w, const QString &objectName, const QString &accessible = {})
{
    w->setObjectName(objectName);
    if (!accessible.isEmpty())
        w->setAccessibleName(accessible);
    return w;
}

QLineEdit *box(const QString &objectName, const QString &accessible, int chars, bool rightAligned = false)
{
    auto *e = named(new QLineEdit, objectName, accessible);
    // The width is counted in digits. It limits what the box shows at once, and no validator or
    // maximum length is set here.
    SetDigitWidth(e, chars);
    if (rightAligned)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// A white bordered figure under the dive.
QLabel *figure(const char *objectName, const QString &accessible)
{
    auto *l = named(new QLabel, QLatin1String(objectName), QString());
    // The accessible name goes through MarkAsFigure, which is why named gets an empty one above.
    MarkAsFigure(l, accessible);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    PaintAsBox(l);
    // The width is reserved for a figure as long as 00000:00 plus 8 pixels, so that changing
    // totals of up to that length do not shift the row. It is measured once, with the font the
    // label has now.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000:00")) + 8);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The page's own size is the window's natural size; QScrollArea's hint would cap it at a few
// dozen characters. Below that size (a small screen, a large font) the page scrolls.
class PageScroller final : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        // The frame takes room on both sides of the page, hence twice its width. Without a page
        // there is nothing to measure and Qt's own hint serves.
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

} // namespace

// The create methods come first, because the later steps use the pointers they store. The keyboard
// order comes after setCentralWidget: QWidget::setTabOrder needs both widgets in the same window,
// and until they are laid out each of these is a window of its own.
void LogPage::build(QMainWindow *window)
{
    createCaptions();
    createHeader();
    createMeasurements();
    createLists();
    createConditions();
    createFoot();
    setCaptionBuddies();
    window->setCentralWidget(layOutPage());
    createMenus(window);
    setKeyboardOrder();
}

void LogPage::createCaptions()
{
    // The position in this table is the caption's index in the rest of the class: 0 to 3 the head
    // of the page, 4 to 6 the tank, 7 to 9 the measurements, 10 to 12 the temperatures and 13 to
    // 16 the running figures. QT_TRANSLATE_NOOP only marks the texts for translation; they are
    // looked up in the loop below. The spaces before Out belong to the lookup key.
    static const char *const labels[17] = {
        QT_TRANSLATE_NOOP("LogPage", "Current Dive"),  QT_TRANSLATE_NOOP("LogPage", "Date"),
        QT_TRANSLATE_NOOP("LogPage", "Entry"),         QT_TRANSLATE_NOOP("LogPage", "Exit"),
        QT_TRANSLATE_NOOP("LogPage", "PSI In"),        QT_TRANSLATE_NOOP("LogPage", "    Out"),
        QT_TRANSLATE_NOOP("LogPage", "Tank Sz."),      QT_TRANSLATE_NOOP("LogPage", "Bottom Time (Mins.)"),
        QT_TRANSLATE_NOOP("LogPage", "Maximum Depth"), QT_TRANSLATE_NOOP("LogPage", "Weight"),
        QT_TRANSLATE_NOOP("LogPage", "Air"),           QT_TRANSLATE_NOOP("LogPage", "Surface"),
        QT_TRANSLATE_NOOP("LogPage", "Bottom"),        QT_TRANSLATE_NOOP("LogPage", "Time to Date"),
        QT_TRANSLATE_NOOP("LogPage", "Total Dives"),   QT_TRANSLATE_NOOP("LogPage", "Avg. Time"),
        QT_TRANSLATE_NOOP("LogPage", "Avg. Depth")};
    for (int i = 0; i < 17; ++i)
        lblData[i] = named(new QLabel(QCoreApplication::translate("LogPage", labels[i])), indexed("lblData", i));
}

void LogPage::createHeader()
{
    txtDNum = box(QStringLiteral("txtDNum"), QCoreApplication::translate("LogPage", "Current Dive"), 6, true);
    vsbDNum = named(new QScrollBar(Qt::Vertical), QStringLiteral("vsbDNum"),
                    QCoreApplication::translate("LogPage", "Current Dive: scroll"));
    // The bar starts as a log of one dive. LogKeys reads its value as the dive shown and its
    // maximum as the last dive, so the range has to follow the log.
    vsbDNum->setRange(1, 1);
    vsbDNum->setSingleStep(1);
    vsbDNum->setPageStep(3);
    vsbDNum->setValue(1);
    // The bar is twice as high as the number box, which must therefore be created first.
    vsbDNum->setFixedHeight(txtDNum->sizeHint().height() * 2);

    // Names and widths are matched to the boxes by position, in the order month, day, year, entry
    // hour and minute, exit hour and minute. A new enumerator needs an entry in both tables.
    static const char *const aNames[ADataCount] = {
        QT_TRANSLATE_NOOP("LogPage", "Date: month"),   QT_TRANSLATE_NOOP("LogPage", "Date: day"),
        QT_TRANSLATE_NOOP("LogPage", "Date: year"),    QT_TRANSLATE_NOOP("LogPage", "Entry: hour"),
        QT_TRANSLATE_NOOP("LogPage", "Entry: minute"), QT_TRANSLATE_NOOP("LogPage", "Exit: hour"),
        QT_TRANSLATE_NOOP("LogPage", "Exit: minute")};
    static const int aChars[ADataCount] = {2, 2, 4, 2, 2, 2, 2};
    // The minutes alone are left-aligned, so that hour and minute both sit close against the colon
    // between them.
    for (int i = 0; i < ADataCount; ++i)
        txtAData[i] = box(indexed("txtAData", i), QCoreApplication::translate("LogPage", aNames[i]), aChars[i],
                          i != EntryMinute && i != ExitMinute);
}

void LogPage::createMeasurements()
{
    // The order is that of the txtBData enumerators. setCaptionBuddies and the layout methods
    // count through runs of it, so entries cannot be moved here alone.
    static const char *const bNames[BDataCount] = {QT_TRANSLATE_NOOP("LogPage", "PSI In"),
                                                   QT_TRANSLATE_NOOP("LogPage", "PSI Out"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Tank size"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Bottom time in minutes"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Maximum depth"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Weight"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Temperature: air"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Temperature: surface"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Temperature: bottom"),
                                                   QT_TRANSLATE_NOOP("LogPage", "Visibility")};
    for (int i = 0; i < BDataCount; ++i)
        txtBData[i] = box(indexed("txtBData", i), QCoreApplication::translate("LogPage", bNames[i]), 5);

    hsbViz = named(new QScrollBar(Qt::Horizontal), QStringLiteral("hsbViz"),
                   QCoreApplication::translate("LogPage", "Visibility: scroll"));
    // The bar covers 0 to 200, moves by 5 for a click beside the slider and starts at 30. This
    // sets the bar alone: the Visibility box next to it gets no text here.
    hsbViz->setRange(0, 200);
    hsbViz->setPageStep(5);
    hsbViz->setValue(30);
    hsbViz->setMinimumWidth(120);
}

void LogPage::createLists()
{
    static const char *const cNames[CDataCount] = {
        QT_TRANSLATE_NOOP("LogPage", "Location"), QT_TRANSLATE_NOOP("LogPage", "Type"),
        QT_TRANSLATE_NOOP("LogPage", "Buddies"), QT_TRANSLATE_NOOP("LogPage", "Gear")};
    for (int i = 0; i < CDataCount; ++i) {
        QComboBox *c = named(new QComboBox, indexed("cboCData", i));
        // This creates the line edit, along with a completer of Qt's own. It has to come before
        // setCompleter, which does nothing on a box that cannot be edited.
        c->setEditable(true);
        NameCombo(c, QCoreApplication::translate("LogPage", cNames[i]));
        // The typed name is matched and added by the window itself, exactly as typed.
        c->setInsertPolicy(QComboBox::NoInsert);
        // Qt's built-in completer would finish names by its own rules while the user types, so it
        // is removed.
        c->setCompleter(nullptr);
        c->setMinimumContentsLength(22);
        // A wheel turned over the box while passing never picks the dive's entry (LogKeys).
        c->setFocusPolicy(Qt::StrongFocus);
        // The width follows the 22 characters set above and not the longest entry, so a long name
        // in the list cannot widen the page.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboCData[i] = c;
    }
    cmdLoc = named(new QPushButton(QCoreApplication::translate("LogPage", "Location")), QStringLiteral("cmdLoc"));
    cmdType = named(new QPushButton(QCoreApplication::translate("LogPage", "Type")), QStringLiteral("cmdType"));
    cmdBuddy = named(new QPushButton(QCoreApplication::translate("LogPage", "Buddies")), QStringLiteral("cmdBuddy"));
    cmdGear = named(new QPushButton(QCoreApplication::translate("LogPage", "Gear")), QStringLiteral("cmdGear"));
    cmdProfile = named(new QPushButton(QCoreApplication::translate("LogPage", "Dive Profile")),
                       QStringLiteral("cmdProfile"));
}

void LogPage::createConditions()
{
    static const char *const eNames[EDataCount] = {
        QT_TRANSLATE_NOOP("LogPage", "Freshwater"), QT_TRANSLATE_NOOP("LogPage", "Saltwater"),
        QT_TRANSLATE_NOOP("LogPage", "Boat"),       QT_TRANSLATE_NOOP("LogPage", "Shore"),
        QT_TRANSLATE_NOOP("LogPage", "Waves"),      QT_TRANSLATE_NOOP("LogPage", "Current"),
        QT_TRANSLATE_NOOP("LogPage", "Surf"),       QT_TRANSLATE_NOOP("LogPage", "Surge")};
    // The prefix tells a screen reader's user what kind of box this is: the sixth one is announced
    // as "Condition: Current", which keeps it apart from the Current Dive box.
    for (int i = 0; i < EDataCount; ++i)
        chkEData[i] = named(new QCheckBox(QCoreApplication::translate("LogPage", eNames[i])), indexed("chkEData", i),
                            QCoreApplication::translate("LogPage", "Condition: ")
                                + QCoreApplication::translate("LogPage", eNames[i]));

    // The index is the rating itself, from 0 for poor to 2 for good, and the radio button, the
    // picture and both tables share it. The layout shows them in reverse.
    static const char *const rNames[3] = {QT_TRANSLATE_NOOP("LogPage", "poor"), QT_TRANSLATE_NOOP("LogPage", "average"),
                                          QT_TRANSLATE_NOOP("LogPage", "good")};
    static const char *const faceNames[3] = {QT_TRANSLATE_NOOP("LogPage", "Frowning face"),
                                             QT_TRANSLATE_NOOP("LogPage", "Straight face"),
                                             QT_TRANSLATE_NOOP("LogPage", "Smiling face")};
    for (int i = 0; i < 3; ++i) {
        optRate[i] = named(new QRadioButton, indexed("optRate", i),
                           QCoreApplication::translate("LogPage", "Rating: ")
                               + QCoreApplication::translate("LogPage", rNames[i]));
        imgRate[i] = named(new QLabel, indexed("imgRate", i), QCoreApplication::translate("LogPage", faceNames[i]));
        // The picture is drawn for the label's pixel ratio at this moment, so that it stays sharp
        // on a dense screen. The fixed 16 by 16 below is in logical pixels.
        imgRate[i]->setPixmap(RatingFace(i, imgRate[i]->devicePixelRatioF()));
        imgRate[i]->setAccessibleDescription(QCoreApplication::translate("LogPage", "Click to rate the dive %1")
                                                 .arg(QCoreApplication::translate("LogPage", rNames[i])));
        imgRate[i]->setFixedSize(16, 16);
        imgRate[i]->setCursor(Qt::PointingHandCursor);
    }
}

// The comments and the profile thumbnail, the running totals and the commands under the dive.
void LogPage::createFoot()
{
    txtDData = named(new QPlainTextEdit, QStringLiteral("txtDData"),
                     QCoreApplication::translate("LogPage", "Comments"));
    txtDData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the comments for the next control instead of typing a tab character.
    txtDData->setTabChangesFocus(true);
    PaintAsBox(txtDData);
    // This is real text and not a placeholder: reading the box gives it back, line break included,
    // until something replaces it.
    txtDData->setPlainText(QStringLiteral("[Comments]\n"));

    picProfile = named(new ProfileThumbnail, QStringLiteral("picProfile"),
                       QCoreApplication::translate("LogPage", "Profile thumbnail"));
    picProfile->setAccessibleDescription(QCoreApplication::translate(
        "LogPage", "The shown dive's depth over time, drawn in the profile editor; empty without a profile"));
    // A twip is 1/1440 inch, so at 96 dots per inch the picture is 149 by 90 pixels. The frame is
    // added on both sides to keep that area free for the drawing. layOutFoot takes the height of
    // the comments from this size.
    picProfile->setFixedSize(TwipsToPixelsX(picProfile, 2235) + 2 * picProfile->frameWidth(),
                             TwipsToPixelsY(picProfile, 1350) + 2 * picProfile->frameWidth());

    lblTime = figure("lblTime", QCoreApplication::translate("LogPage", "Time to Date"));
    lblAvgTime = figure("lblAvgTime", QCoreApplication::translate("LogPage", "Avg. Time"));
    lblAvgDepth = figure("lblAvgDepth", QCoreApplication::translate("LogPage", "Avg. Depth"));
    lblTotal = figure("lblTotal", QCoreApplication::translate("LogPage", "Total Dives"));

    cmdNew = named(new QPushButton(QCoreApplication::translate("LogPage", "New Entry")), QStringLiteral("cmdNew"));
    cmdClear = named(new QPushButton(QCoreApplication::translate("LogPage", "Clear")), QStringLiteral("cmdClear"));
    cmdPrint = named(new QPushButton(QCoreApplication::translate("LogPage", "Print")), QStringLiteral("cmdPrint"));
    cmdChart = named(new QPushButton(QCoreApplication::translate("LogPage", "Charting")), QStringLiteral("cmdChart"));
    // The third argument sets this Exit apart from the caption of the exit time, which has the
    // same source text, so that the two can be translated differently.
    cmdClose = named(
        new QPushButton(QCoreApplication::translate("LogPage", "Exit", "the button that ends the program")),
        QStringLiteral("cmdClose"));
}

void LogPage::setCaptionBuddies()
{
    // Labels speak for the box beside them.
    lblData[0]->setBuddy(txtDNum);
    lblData[1]->setBuddy(txtAData[Month]);
    lblData[2]->setBuddy(txtAData[EntryHour]);
    lblData[3]->setBuddy(txtAData[ExitHour]);
    // Captions 4, 5 and 6 belong to the first three boxes: pressure in, pressure out and tank
    // size.
    for (int i = 0; i <= TankSize; ++i)
        lblData[4 + i]->setBuddy(txtBData[i]);
    // BottomTime takes caption 7 and the five boxes after it take 8 to 12, up to BottomTemp.
    // Visibility is left out because its group box carries the title.
    for (int i = BottomTime; i <= BottomTemp; ++i)
        lblData[7 + i - BottomTime]->setBuddy(txtBData[i]);
}

// Returns the scroll area for the caller to install. The outer layout is created on `central`, so
// the widgets in the layouts added to it become children of the page, and the page in turn belongs
// to the scroll area.
QWidget *LogPage::layOutPage()
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("logPage"));
    auto *page = new QVBoxLayout(central);
    // There is no top margin, so the rule drawn first touches the upper edge.
    page->setContentsMargins(10, 0, 10, 10);
    page->setSpacing(8);

    auto *topLine = new QFrame;
    topLine->setFixedHeight(2);
    {
        QPalette p = topLine->palette();
        p.setColor(QPalette::Window, ColoursFor(topLine).rule);
        topLine->setPalette(p);
        // A plain child widget does not paint its palette's window colour by itself; without this
        // the rule would not be seen. The colour is taken once, when the page is built.
        topLine->setAutoFillBackground(true);
    }
    page->addWidget(topLine);
    page->addLayout(layOutHeader());

    // Tank, lists, measurements and conditions.
    auto *body = new QHBoxLayout;
    body->setSpacing(14);
    body->addLayout(layOutLists());
    body->addLayout(layOutMeasurements());
    body->addLayout(layOutConditions());
    page->addLayout(body);

    // The foot adds three rows of its own, so it is handed the page's layout instead of returning
    // one.
    layOutFoot(page);

    auto *scroller = new PageScroller;
    scroller->setObjectName(QStringLiteral("logScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The page grows with the window. Without this it would keep its own size and leave the rest
    // of a larger window blank.
    scroller->setWidgetResizable(true);
    // A click on a control that takes no focus (the dive bar) must not hand it to the scroll area.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(central);
    return scroller;
}

// Number, date and times across the head of the page.
QLayout *LogPage::layOutHeader()
{
    // Each call makes a new label, since a widget can stand in one place only.
    auto colon = [] { return new QLabel(QStringLiteral(":")); };
    auto *head = new QHBoxLayout;
    head->addWidget(lblData[0]);
    head->addWidget(txtDNum);
    head->addWidget(vsbDNum);
    head->addSpacing(18);
    head->addWidget(lblData[1]);
    head->addWidget(txtAData[Month]);
    head->addWidget(txtAData[Day]);
    head->addWidget(txtAData[Year]);
    head->addSpacing(18);
    head->addWidget(lblData[2]);
    head->addWidget(txtAData[EntryHour]);
    head->addWidget(colon());
    head->addWidget(txtAData[EntryMinute]);
    head->addSpacing(18);
    head->addWidget(lblData[3]);
    head->addWidget(txtAData[ExitHour]);
    head->addWidget(colon());
    head->addWidget(txtAData[ExitMinute]);
    // The stretch takes the spare width, which keeps the row together at the left.
    head->addStretch();
    return head;
}

// The tank, the four lists with their editors' buttons, and the visibility.
QLayout *LogPage::layOutLists()
{
    auto *left = new QGridLayout;
    left->setVerticalSpacing(6);
    // The button that opens a list's editor goes in column 0 and the list in column 1. The tank
    // and the visibility span both columns, so their widths do not have to fit this division.
    auto addRow = [left](int row, QWidget *a, QWidget *b) {
        left->addWidget(a, row, 0);
        left->addWidget(b, row, 1);
    };
    auto *tank = new QHBoxLayout;
    tank->setSpacing(4);
    tank->addWidget(lblData[4]);
    tank->addWidget(txtBData[PressureIn]);
    tank->addSpacing(6);
    tank->addWidget(lblData[5]);
    tank->addWidget(txtBData[PressureOut]);
    tank->addSpacing(10);
    tank->addWidget(lblData[6]);
    tank->addWidget(txtBData[TankSize]);
    tank->addStretch();
    left->addLayout(tank, 0, 0, 1, 2);
    addRow(1, cmdLoc, cboCData[LocationSlot]);
    addRow(2, cmdType, cboCData[TypeSlot]);
    addRow(3, cmdBuddy, cboCData[BuddySlot]);
    addRow(4, cmdGear, cboCData[GearSlot]);
    left->addWidget(cmdProfile, 5, 0);
    auto *fraViz = named(new QGroupBox(QCoreApplication::translate("LogPage", "Visibility")), QStringLiteral("fraViz"));
    auto *viz = new QHBoxLayout(fraViz);
    viz->addWidget(hsbViz, 1);
    viz->addWidget(txtBData[Visibility]);
    left->addWidget(fraViz, 6, 0, 1, 2);
    // Row 7 is empty and takes the spare height, so the rows above stay together at the top.
    left->setRowStretch(7, 1);
    return left;
}

// Bottom time, depth and weight, and the three temperatures.
QLayout *LogPage::layOutMeasurements()
{
    auto *middle = new QVBoxLayout;
    auto *measures = new QGridLayout;
    // Rows 0 to 2 pair captions 7 to 9 with the boxes from BottomTime on, which relies on bottom
    // time, depth and weight being consecutive enumerators.
    for (int i = 0; i < 3; ++i) {
        measures->addWidget(lblData[7 + i], i, 0);
        measures->addWidget(txtBData[BottomTime + i], i, 1);
    }
    middle->addLayout(measures);
    auto *fraTemp = named(new QGroupBox(QCoreApplication::translate("LogPage", "Temperature")),
                          QStringLiteral("fraTemp"));
    auto *temps = new QGridLayout(fraTemp);
    // The same pairing for captions 10 to 12 and the boxes from AirTemp on: air, surface, bottom.
    for (int i = 0; i < 3; ++i) {
        temps->addWidget(lblData[10 + i], i, 0);
        temps->addWidget(txtBData[AirTemp + i], i, 1);
    }
    middle->addWidget(fraTemp);
    middle->addStretch();
    return middle;
}

QLayout *LogPage::layOutConditions()
{
    auto *right = new QVBoxLayout;
    auto *fraConds = named(new QGroupBox(QCoreApplication::translate("LogPage", "Conditions")),
                           QStringLiteral("fraConds"));
    auto *conds = new QGridLayout(fraConds);
    // Fills two columns row by row: box 5 goes to row 2, column 1. This puts neighbours in the
    // table side by side, such as Freshwater and Saltwater or Boat and Shore.
    for (int i = 0; i < EDataCount; ++i)
        conds->addWidget(chkEData[i], i / 2, i % 2);
    right->addWidget(fraConds);
    // The radio buttons exclude each other because they share a parent, the page itself. Another
    // radio button placed directly on the page would join their group.
    auto *rating = new QGridLayout;
    rating->setHorizontalSpacing(4);
    for (int row = 0; row < 3; ++row) {
        const int r = 2 - row; // good at the top
        rating->addWidget(optRate[r], row, 0);
        rating->addWidget(imgRate[r], row, 1);
    }
    // The empty third column takes the spare width, so each face stays next to its button.
    rating->setColumnStretch(2, 1);
    right->addLayout(rating);
    right->addStretch();
    return right;
}

// Comments beside the profile picture, then the running figures and the commands.
void LogPage::layOutFoot(QBoxLayout *page)
{
    auto *foot = new QHBoxLayout;
    // The comments are made as high as the picture beside them, so the picture must have its fixed
    // size by now.
    txtDData->setFixedHeight(picProfile->height());
    foot->addWidget(txtDData, 1);
    foot->addWidget(picProfile);
    page->addLayout(foot);

    auto *figures = new QHBoxLayout;
    // The screen order differs from the caption indexes: Total Dives, caption 14, comes last. Each
    // value is therefore paired with its caption by hand.
    const std::array<std::pair<QLabel *, QLabel *>, 4> pairs{
        {{lblData[13], lblTime}, {lblData[15], lblAvgTime}, {lblData[16], lblAvgDepth}, {lblData[14], lblTotal}}};
    for (const auto &[caption, value] : pairs) {
        figures->addWidget(caption);
        figures->addWidget(value);
        figures->addSpacing(12);
    }
    figures->addStretch();
    page->addLayout(figures);

    auto *commands = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdClear, cmdPrint, cmdChart})
        commands->addWidget(b);
    // The stretch pushes the Exit button to the right edge, away from the other commands.
    commands->addStretch();
    commands->addWidget(cmdClose);
    page->addLayout(commands);
}

void LogPage::setKeyboardOrder()
{
    // The scroll bars and pictures take no Tab focus.
    vsbDNum->setFocusPolicy(Qt::NoFocus);
    hsbViz->setFocusPolicy(Qt::NoFocus);
    picProfile->setFocusPolicy(Qt::NoFocus);
    QList<QWidget *> order{txtDNum};
    for (QLineEdit *e : txtAData)
        order.append(e);
    // The order follows the columns on the page and not the index of txtBData: the tank's boxes
    // come before the lists, and the measurements, temperatures and visibility after them.
    for (int i = PressureIn; i <= TankSize; ++i)
        order.append(txtBData[i]);
    for (QComboBox *c : cboCData)
        order.append(c);
    for (int i = BottomTime; i <= Visibility; ++i)
        order.append(txtBData[i]);
    for (QCheckBox *c : chkEData)
        order.append(c);
    // The faces run from top to bottom, between the last condition and the comments. LogKeys moves
    // to those same two neighbours on Shift+Tab and Tab, so a change here has to be made in
    // RatingKey too.
    order << optRate[2] << optRate[1] << optRate[0] << txtDData << cmdLoc << cmdType << cmdBuddy << cmdGear
          << cmdProfile << cmdNew << cmdClear << cmdPrint << cmdChart << cmdClose;
    // Each call places the second widget after the first, so the pairs have to be linked from
    // front to back to form one chain.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace pelorin
