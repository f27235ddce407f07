/*
 * Builds the tabbed window for searching the dive log, gathers the entries into a SearchCriteria
 * and leaves the matches in the shared AppState. The constructor makes the pages through the Make
 * methods, which also fill the member pointers, and resets the matches of an earlier search.
 * Criteria and SetCriteria copy between those widgets and the plain struct, while signals from the
 * option buttons and check boxes enable the boxes that belong to them. Go! runs the search and
 * accepts the dialog; Close rejects it, with the matches still reset.
 */
#include "ui/search/frmchart.h"

#include "core/logbook/appstate.h"
#include "core/print/divetexts.h"
#include "core/search/searchmatching.h"
#include "ui/app/artwork.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/digitwidth.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pelorin {

namespace {

// The position of a caption is the range index shared by chkData, txtMin, txtMax and
// SearchCriteria::Ranges, so a new order here would put the wrong label on a range. The texts are
// translated on each call, with the translator installed at that time.
std::array<QString, SearchRangeCount> RangeCaptions()
{
    return {QCoreApplication::translate("pelorin::FrmChart", "Tank Size"),
            QCoreApplication::translate("pelorin::FrmChart", "Bottom Time"),
            QCoreApplication::translate("pelorin::FrmChart", "Maximum Depth")};
}
// The position is the index of a date box: dateRow speaks DateParts()[i] for box i.
std::array<QString, DateBoxCount> DateParts()
{
    return {QCoreApplication::translate("pelorin::FrmChart", "month"),
            QCoreApplication::translate("pelorin::FrmChart", "day"),
            QCoreApplication::translate("pelorin::FrmChart", "year")};
}

// chkData(3..5): the rating boxes, beside the ranges' chkData(0..2).
constexpr int GoodBox = 3;
// The three rating boxes must stay consecutive, since MakeGeneralPage reaches them as GoodBox + r
// while Criteria and SetCriteria use the names.
constexpr int AverageBox = 4;
constexpr int PoorBox = 5;

QString Indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// A text box that starts disabled, wide enough for `chars` digits.
QLineEdit *MakeBox(QWidget *parent, const QString &objectName, const QString &spoken, int chars)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(spoken);
    box->setEnabled(false);
    SetDigitWidth(box, chars);
    return box;
}

// Returns the pointer in its own type, so a widget can be made, named and assigned in one
// expression. The spoken name is passed separately from the widget's text because the text may
// hold a mnemonic mark, as in "Match &all criteria".
template <typename T> T *Named(T *widget, const QString &objectName, const QString &caption)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(caption);
    return widget;
}

QLabel *Caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // These labels are not made buddies of the boxes beside them; the boxes carry spoken names of
    // their own instead.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

FrmChart::FrmChart(AppState &state, UiServices &services, QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(tr("Chart Dives"));
    setModal(true);

    m_tabChart = new QTabWidget(this);
    m_tabChart->setObjectName(QStringLiteral("tabChart"));
    m_tabChart->addTab(MakeGeneralPage(), tr("General"));
    m_tabChart->addTab(
        MakeListPage(LocationSlot, "chkLocation", tr("Use Location Selections"), "lstLocation", tr("Locations")),
        tr("Location"));
    m_tabChart->addTab(MakeListPage(GearSlot, "chkGear", tr("Use Gear Selections"), "lstGear", tr("Gear")), tr("Gear"));
    m_tabChart->addTab(MakeListPage(BuddySlot, "chkBud", tr("Use Buddy Selections"), "lstBud", tr("Buddies")),
                       tr("Buddies"));
    m_tabChart->addTab(MakeListPage(TypeSlot, "chkType", tr("Use Type Selections"), "lstType", tr("Dive types")),
                       tr("Type"));
    m_tabChart->addTab(MakeOtherPage(), tr("Other"));

    m_cmdGo = Named(new QPushButton(tr("Go!"), this), QStringLiteral("cmdGo"), tr("Go!"));
    m_cmdClose = Named(new QPushButton(tr("Close"), this), QStringLiteral("cmdClose"), tr("Close"));
    // A push button in a dialog takes Enter when it has the focus or is the default. Turning that
    // off for Close and making Go! the default lets Enter in a text box start the search.
    m_cmdClose->setAutoDefault(false);
    m_cmdGo->setDefault(true);
    connect(m_cmdGo, &QPushButton::clicked, this, &FrmChart::cmdGoClick);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdGo);
    buttons->addWidget(m_cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabChart);
    layout->addLayout(buttons);
    // The window keeps to the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each opening starts a new search: no matches until Go!.
    m_state.SearchMatches = {0};
    // This reaches into the date and number boxes, so the general page has to be built by now.
    SetSelectMode(SelectAllDives);
}

QWidget *FrmChart::MakeGeneralPage()
{
    // The page has no parent yet; addTab gives it to the tab widget, which then owns it together
    // with the controls on it.
    auto *page = new QWidget;

    // Which dives are examined.
    auto *fraDives = Named(new QGroupBox(tr("Select Dives"), page), QStringLiteral("FraDives"), tr("Select Dives"));
    m_optAll = Named(new QRadioButton(tr("All Dives"), fraDives), QStringLiteral("optAll"), tr("All Dives"));
    m_optDate = Named(new QRadioButton(tr("by Date(s)"), fraDives), QStringLiteral("optDate"), tr("by Date(s)"));
    m_optNum = Named(new QRadioButton(tr("By Number(s)"), fraDives), QStringLiteral("optNum"), tr("By Number(s)"));
    // Checked before the toggled handlers are connected below, so none of them runs; the
    // constructor sets the mode itself at its end.
    m_optAll->setChecked(true);
    m_chkAllInRange = Named(new QCheckBox(tr("All Dives within Range"), fraDives), QStringLiteral("chkAllInRange"),
                            tr("All Dives within Range"));
    m_chkMatchAll = Named(new QCheckBox(tr("Match &all criteria"), fraDives), QStringLiteral("chkMatchAll"),
                          tr("Match all criteria"));

    // Fills the member array it is given and returns the finished row. With "txtDateFrom" and
    // "From", box 0 is named txtDateFrom(0) and spoken as "From date: month".
    auto dateRow = [&](std::array<QLineEdit *, DateBoxCount> &boxes, const char *name, const QString &end) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        for (int i = 0; i < DateBoxCount; ++i) {
            boxes[i] = MakeBox(fraDives, Indexed(name, i), tr("%1 date: %2").arg(end, DateParts()[i]),
                               i == Year ? 4 : 2);
            // A slash goes before each box but the first, which gives three boxes and two slashes.
            if (i > 0)
                row->addWidget(new QLabel(QStringLiteral("/"), fraDives));
            row->addWidget(boxes[i]);
        }
        row->addStretch();
        return row;
    };
    m_txtNumFrom = MakeBox(fraDives, QStringLiteral("txtNumFrom"), tr("From dive number"), 5);
    m_txtNumTo = MakeBox(fraDives, QStringLiteral("txtNumTo"), tr("To dive number"), 5);
    auto *numRow = new QHBoxLayout;
    numRow->setSpacing(4);
    numRow->addWidget(m_txtNumFrom);
    numRow->addWidget(Caption(tr("To"), fraDives));
    numRow->addWidget(m_txtNumTo);
    numRow->addStretch();

    auto *dives = new QGridLayout(fraDives);
    dives->addWidget(m_optAll, 0, 0, 1, 3);
    dives->addWidget(m_optDate, 1, 0);
    dives->addWidget(Caption(tr("From"), fraDives), 1, 1);
    dives->addLayout(dateRow(m_txtDateFrom, "txtDateFrom", tr("From")), 1, 2);
    dives->addWidget(Caption(tr("To"), fraDives), 2, 1);
    dives->addLayout(dateRow(m_txtDateTo, "txtDateTo", tr("To")), 2, 2);
    dives->addWidget(m_optNum, 3, 0);
    dives->addWidget(Caption(tr("From"), fraDives), 3, 1);
    dives->addLayout(numRow, 3, 2);
    dives->addWidget(m_chkAllInRange, 4, 0, 1, 3);
    dives->addWidget(m_chkMatchAll, 5, 0, 1, 3);
    dives->setColumnStretch(2, 1);

    // The three buttons share a parent, so Qt lets only one be checked. A change sends toggled
    // from the button going off as well as from the one going on; acting only on the latter sets
    // the mode once for each change.
    connect(m_optAll, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetSelectMode(SelectAllDives);
    });
    connect(m_optDate, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetSelectMode(SelectByDates);
    });
    connect(m_optNum, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetSelectMode(SelectByNumbers);
    });

    // The conditions, two columns of four.
    auto *fraConds = Named(new QGroupBox(tr("Conditions"), page), QStringLiteral("fraConds"), tr("Conditions"));
    auto *conds = new QGridLayout(fraConds);
    for (int c = 0; c < EDataCount; ++c) {
        m_chkEData[c] = Named(new QCheckBox(ConditionCaption(c), fraConds), Indexed("chkEData", c),
                              tr("Condition: %1").arg(ConditionCaption(c)));
        // Filled row by row: condition 5, counted from 0, lands in row 2, column 1.
        conds->addWidget(m_chkEData[c], c / 2, c % 2);
    }

    // The ratings, each beside its face.
    auto *ratings = new QGridLayout;
    const std::array<QString, 3> ratingCaptions{tr("Good Dives"), tr("Average Dive"), tr("Poor Dives")};
    const std::array<const char *, 3> faceNames{"imgGood", "imgAvg", "imgBad"};
    const std::array<int, 3> faces{RatingGood, RatingAverage, RatingPoor};
    for (int r = 0; r < 3; ++r) {
        // The caption, face name and rating arrays run in parallel with the box numbers, so all
        // must keep the order good, average, poor. For r = 2 this gives chkData(5), imgBad and
        // RatingPoor.
        const int box = GoodBox + r;
        m_chkData[box] = Named(new QCheckBox(ratingCaptions[r], page), Indexed("chkData", box), ratingCaptions[r]);
        auto *face = new QLabel(page);
        face->setObjectName(QLatin1String(faceNames[r]));
        face->setPixmap(RatingFace(faces[r], face->devicePixelRatioF()));
        face->setAccessibleName(ratingCaptions[r] + tr(" face"));
        face->setAccessibleDescription(tr("The face the log shows for this rating"));
        face->setFixedSize(RatingFaceSize);
        ratings->addWidget(face, r, 0);
        ratings->addWidget(m_chkData[box], r, 1);
    }
    // The empty third column takes the spare width, so each face stays next to its check box.
    ratings->setColumnStretch(2, 1);

    // The three ranges: From included, To excluded.
    auto *ranges = new QGridLayout;
    for (int q = 0; q < SearchRangeCount; ++q) {
        m_chkData[q] = Named(new QCheckBox(RangeCaptions()[q], page), Indexed("chkData", q), RangeCaptions()[q]);
        m_txtMin[q] = MakeBox(page, Indexed("txtMin", q), tr("%1: from").arg(RangeCaptions()[q]), 5);
        m_txtMax[q] = MakeBox(page, Indexed("txtMax", q), tr("%1: to").arg(RangeCaptions()[q]), 5);
        ranges->addWidget(m_chkData[q], q, 0);
        ranges->addWidget(Caption(tr("From"), page), q, 1);
        ranges->addWidget(m_txtMin[q], q, 2);
        ranges->addWidget(Caption(tr("To"), page), q, 3);
        ranges->addWidget(m_txtMax[q], q, 4);
    }
    // Connected only now, when both loops above have filled m_chkData. The handler does not ask
    // which box changed but sets the From and To boxes of all ranges from their own check boxes,
    // so a rating box toggled here changes nothing.
    for (QCheckBox *box : m_chkData)
        connect(box, &QCheckBox::toggled, this, [this] {
            for (int q = 0; q < SearchRangeCount; ++q) {
                m_txtMin[q]->setEnabled(m_chkData[q]->isChecked());
                m_txtMax[q]->setEnabled(m_chkData[q]->isChecked());
            }
        });

    auto *layout = new QGridLayout(page);
    layout->addWidget(fraDives, 0, 0);
    layout->addWidget(fraConds, 0, 1);
    layout->addLayout(ratings, 1, 0);
    layout->addLayout(ranges, 1, 1);
    // The empty row at the bottom takes the spare height when another tab's page is taller.
    layout->setRowStretch(2, 1);
    return page;
}

// The slot picks the place in m_chkList and m_lstList, the table the entries come from and, in
// Criteria, the selection they are read into.
QWidget *FrmChart::MakeListPage(int slot, const char *checkName, const QString &checkCaption, const char *listName,
                                const QString &spokenName)
{
    auto *page = new QWidget;
    m_chkList[slot] = Named(new QCheckBox(checkCaption, page), QLatin1String(checkName), checkCaption);
    auto *list = Named(new QListWidget(page), QLatin1String(listName), spokenName);
    m_lstList[slot] = list;
    // Each click toggles one entry; list position p is table index p.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    // Starts disabled to match the unchecked box, because toggled is sent only when the state
    // changes.
    list->setEnabled(false);
    // Locations have a record type of their own, while the other slots share ListRecord through
    // SimpleList. Every record gets an item, in table order: leaving one out or sorting the list
    // would shift the positions that Criteria reports.
    if (slot == LocationSlot) {
        for (const LocationRecord &r : m_state.Locations)
            list->addItem(r.Name);
    } else {
        for (const ListRecord &r : SimpleList(m_state, slot))
            list->addItem(r.Name);
    }
    // Disabling the list does not clear its selection, so entries chosen earlier are back when the
    // box is checked again.
    connect(m_chkList[slot], &QCheckBox::toggled, list, &QWidget::setEnabled);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_chkList[slot]);
    layout->addWidget(list);
    return page;
}

QWidget *FrmChart::MakeOtherPage()
{
    auto *page = new QWidget;
    m_chkComm = Named(new QCheckBox(tr("Search comments for:"), page), QStringLiteral("chkComm"),
                      tr("Search comments for:"));
    m_txtComm = Named(new QLineEdit(page), QStringLiteral("txtComm"), tr("Search comments for"));
    // Disabled until its check box is set, like the lists on the other pages; a text typed before
    // stays in it when the box is cleared.
    m_txtComm->setEnabled(false);
    connect(m_chkComm, &QCheckBox::toggled, m_txtComm, &QWidget::setEnabled);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_chkComm);
    layout->addWidget(m_txtComm);
    layout->addStretch();
    return page;
}

void FrmChart::SetSelectMode(qint16 mode)
{
    // The mode is kept for Criteria, and the boxes follow from comparing with it: dates open only
    // the date boxes, numbers only the number boxes, and All Dives neither. The texts are not
    // cleared, so going back to a mode finds them again.
    m_selectMode = mode;
    for (int i = 0; i < DateBoxCount; ++i) {
        m_txtDateFrom[i]->setEnabled(mode == SelectByDates);
        m_txtDateTo[i]->setEnabled(mode == SelectByDates);
    }
    m_txtNumFrom->setEnabled(mode == SelectByNumbers);
    m_txtNumTo->setEnabled(mode == SelectByNumbers);
}

// Copies the texts as typed, without parsing or checking them. Disabled boxes are read too, so a
// range or list can arrive filled in but not chosen; SelectMode and the Checked flags tell which
// entries count.
SearchCriteria FrmChart::Criteria() const
{
    SearchCriteria c;
    c.SelectMode = m_selectMode;
    for (int i = 0; i < DateBoxCount; ++i) {
        c.DateFrom[i] = m_txtDateFrom[i]->text();
        c.DateTo[i] = m_txtDateTo[i]->text();
    }
    c.NumFrom = m_txtNumFrom->text();
    c.NumTo = m_txtNumTo->text();
    c.AllInRange = m_chkAllInRange->isChecked();
    c.MatchAll = m_chkMatchAll->isChecked();
    c.Good = m_chkData[GoodBox]->isChecked();
    c.Average = m_chkData[AverageBox]->isChecked();
    c.Poor = m_chkData[PoorBox]->isChecked();
    for (int e = 0; e < EDataCount; ++e)
        c.Conditions[e] = m_chkEData[e]->isChecked();
    for (int q = 0; q < SearchRangeCount; ++q)
        c.Ranges[q] = {m_chkData[q]->isChecked(), m_txtMin[q]->text(), m_txtMax[q]->text()};
    for (int slot = 0; slot < CDataCount; ++slot) {
        SearchSelection &s = c.Selections[slot];
        s.Checked = m_chkList[slot]->isChecked();
        const QListWidget *list = m_lstList[slot];
        // One flag for each list entry, so position p is again table index p. In a list of four
        // with entries 1 and 3 selected, the flags are false, true, false, true.
        s.Selected.resize(list->count());
        for (int p = 0; p < list->count(); ++p)
            s.Selected[p] = list->item(p)->isSelected();
    }
    c.SearchComments = m_chkComm->isChecked();
    c.CommentText = m_txtComm->text();
    return c;
}

// The reverse of Criteria, setting each widget that Criteria reads. An option button that is
// already checked sends no signal, but then m_selectMode already has its mode. A mode that is
// neither dates nor numbers falls to All Dives.
void FrmChart::SetCriteria(const SearchCriteria &c)
{
    // The option buttons and check boxes enable their boxes through their own handlers.
    (c.SelectMode == SelectByDates     ? m_optDate
     : c.SelectMode == SelectByNumbers ? m_optNum
                                       : m_optAll)
        ->setChecked(true);
    for (int i = 0; i < DateBoxCount; ++i) {
        m_txtDateFrom[i]->setText(c.DateFrom[i]);
        m_txtDateTo[i]->setText(c.DateTo[i]);
    }
    m_txtNumFrom->setText(c.NumFrom);
    m_txtNumTo->setText(c.NumTo);
    m_chkAllInRange->setChecked(c.AllInRange);
    m_chkMatchAll->setChecked(c.MatchAll);
    m_chkData[GoodBox]->setChecked(c.Good);
    m_chkData[AverageBox]->setChecked(c.Average);
    m_chkData[PoorBox]->setChecked(c.Poor);
    for (int e = 0; e < EDataCount; ++e)
        m_chkEData[e]->setChecked(c.Conditions[e]);
    for (int q = 0; q < SearchRangeCount; ++q) {
        m_chkData[q]->setChecked(c.Ranges[q].Checked);
        m_txtMin[q]->setText(c.Ranges[q].From);
        m_txtMax[q]->setText(c.Ranges[q].To);
    }
    for (int slot = 0; slot < CDataCount; ++slot) {
        m_chkList[slot]->setChecked(c.Selections[slot].Checked);
        QListWidget *list = m_lstList[slot];
        // The criteria may come from a list of another length: value gives false past the end of
        // the flags, and flags past the end of the list are not read. With three flags and five
        // entries, entries 3 and 4 end up unselected.
        for (int p = 0; p < list->count(); ++p)
            list->item(p)->setSelected(c.Selections[slot].Selected.value(p, false));
    }
    m_chkComm->setChecked(c.SearchComments);
    m_txtComm->setText(c.CommentText);
}

void FrmChart::showEvent(QShowEvent *event)
{
    // The base handler positions the dialog first; centring before it would be overridden.
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void FrmChart::cmdGoClick()
{
    // Override cursors form a stack, so this call needs its matching restoreOverrideCursor below,
    // and a return added in between would leave the wait cursor standing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SearchCriteria criteria = Criteria();
    // The year boxes show the four-digit years the search used.
    ExpandYears(criteria);
    // ExpandYears worked on the local copy only, so the years are written back to their boxes by
    // hand; month and day boxes keep what was typed.
    m_txtDateFrom[Year]->setText(criteria.DateFrom[Year]);
    m_txtDateTo[Year]->setText(criteria.DateTo[Year]);
    // The search uses the expanded copy rather than reading the widgets again, and its result
    // replaces the matches reset by the constructor.
    m_state.SearchMatches = SearchDives(m_state, criteria);
    QApplication::restoreOverrideCursor();
    // Accepted whatever the search found, so the result is to be read from SearchMatches, which is
    // set before the dialog closes.
    accept();
}

} // namespace pelorin
