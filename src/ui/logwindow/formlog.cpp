#include "ui/logwindow/formlog.h"

#include "core/app/version.h"
#include "core/document/logdocument.h"
#include "core/interchange/importreport.h"
#include "core/logbook/appstate.h"
#include "core/logbook/duplicate.h"
#include "core/logbook/entries.h"
#include "core/logbook/fieldrules.h"
#include "core/logbook/numbers.h"
#include "core/logbook/thumbnail.h"
#include "core/logbook/title.h"
#include "core/storage/datafolder.h"
#include "core/storage/logfiles.h"
#include "core/storage/settingsstore.h"
#include "core/units/units.h"
#include "core/units/unitschange.h"
#include "pelorin_build.h"
#include "ui/app/artwork.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/uiservices.h"
#include "ui/divelist/logdivelist.h"
#include "ui/divers/frmmulti.h"
#include "ui/divers/frmnewname.h"
#include "ui/divers/frmoptions.h"
#include "ui/help/frmabout.h"
#include "ui/help/frmsplash.h"
#include "ui/lists/frmdata.h"
#include "ui/lists/frmlocation.h"
#include "ui/logwindow/listcompletion.h"
#include "ui/logwindow/loghistory.h"
#include "ui/logwindow/logkeys.h"
#include "ui/logwindow/logstatistics.h"
#include "ui/logwindow/profilethumbnail.h"
#include "ui/logwindow/unitcaptions.h"
#include "ui/print/frmprint.h"
#include "ui/profile/frmprofile.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace pelorin {

namespace {
QString saveFailureText(const StorageError &error);
} // namespace

namespace {

template <typename T> bool refillNeeded(QList<T> &shown, const QList<T> &current)
{
    if (shown.isSharedWith(current))
        return false;
    shown = current;
    return true;
}

// The page grew or shrank (a caption, a larger font): the window follows it.
class PageSizeWatcher final : public QObject {
public:
    PageSizeWatcher(QWidget *page, std::function<void()> changed) : QObject(page), m_changed(std::move(changed))
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

FormLog::FormLog(AppState &state, SettingsStore &settings, const DataFolder &folder, UiServices &services,
                 QWidget *parent)
    : QMainWindow(parent), m_state(state), m_settings(settings), m_folder(folder), m_services(services)
{
    setObjectName(QStringLiteral("FormLog"));
    setWindowIcon(AppIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    m_ui.build(this);
    m_document = new LogDocument(m_state, this);
    m_history = new LogHistory(*m_document, this);
    FollowDocument();
    AddHistoryMenu();
    // The results window's Go shows its dive through Reset; its Print has set the selection.
    m_search = new SearchWindows(
        m_state, m_services, this, [this](int dive) { GoToDive(dive); }, [this] { RunPrintWindow(); },
        [this] { return StorePendingEdit(); });
    connectControls();
    for (int slot = LocationSlot; slot <= GearSlot; ++slot)
        m_completions[slot] = new ListCompletion(m_ui.cboCData[slot]);
    new LogKeys(*this, m_ui);                                     // a child of the window
    statusBar()->setSizeGripEnabled(false);                       // refused dates and times are told here
    new LogStatistics(*this, *m_document, m_services, *m_search); // a child of the window
    new LogDiveList(*this, *m_document, *m_search);               // a child of the window

    new PageSizeWatcher(static_cast<QScrollArea *>(centralWidget())->widget(), [this] {
        centralWidget()->updateGeometry();
        // Only a change of the page's size: a diver who sized the window on a small screen keeps it.
        if (sizeHint() != m_pageSize)
            FitToPage();
    });
    FitToPage();
}

FormLog::~FormLog() = default;

void FormLog::FollowDocument()
{
    // The running totals follow every change of the bottom times and depths, whoever made it.
    connect(m_document, &LogDocument::diveChanged, this, [this](int dive, DiveField field) {
        if (field == DiveField::measurement(BottomTime) || field == DiveField::measurement(MaxDepth))
            m_totals.invalidateFrom(dive);
    });
    const auto fromFirst = [this](int first, int) { m_totals.invalidateFrom(first); };
    connect(m_document, &LogDocument::divesInserted, this, fromFirst);
    connect(m_document, &LogDocument::divesRemoved, this, fromFirst);
    const auto all = [this] { m_totals.invalidateAll(); };
    connect(m_document, &LogDocument::divesChanged, this, all);
    connect(m_document, &LogDocument::logReset, this, all);
    connect(m_document, &LogDocument::unitsChanged, this, all);
    // An undone conversion puts the units back, and the setting that says what they are: saved at
    // once with the files, in one journal, so that the files and the setting never disagree.
    connect(m_document, &LogDocument::unitsChanged, this, [this] {
        if (!m_document->replaying())
            return;
        ApplyUnitCaptions(m_ui, m_state.Units);
        if (m_state.Files.LogFile.isEmpty() || !m_logInMemory)
            return;
        QStringList kept;
        SaveGuard guard = ChangedOnDiskGuard(&kept);
        guard.settings = UnitsKeyIfChanged(m_settings, m_state.Files.LogFile, m_state.Units);
        if (const std::optional<StorageError> error = pelorin::SaveLog(m_folder, m_state.Files, m_state, {}, {},
                                                                       guard)) {
            if (!error->cancelled)
                m_services.messages.show(
                    this, saveFailureText(*error) + QStringLiteral("\n\nThe units are saved with the log's next save."),
                    QStringLiteral("Error"), MessageStyle::Exclamation);
            return;
        }
        TellConflictCopies(kept);
        emit LogSaved();
    });
    connect(m_history, &LogHistory::replayed, this, &FormLog::ShowReplayed);
}

void FormLog::AddHistoryMenu()
{
    QAction *first = m_ui.mnuEntry->actions().value(0);
    m_ui.mnuEntry->insertAction(first, m_history->undoAction());
    m_ui.mnuEntry->insertAction(first, m_history->redoAction());
    m_ui.mnuEntry->insertSeparator(first);
    // A box typed into and not yet stored is a step the menu can already take back.
    connect(m_ui.mnuEntry, &QMenu::aboutToShow, this, [this] {
        const QString pending = PendingStepName();
        if (pending.isEmpty())
            return;
        m_history->undoAction()->setEnabled(true);
        m_history->undoAction()->setText(QStringLiteral("&Undo ") + pending);
    });
    // After the entry's own triggering, which follows the menu's closing.
    connect(m_ui.mnuEntry, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, m_history, &LogHistory::ShowStackState); });
    connect(m_history->undoAction(), &QAction::triggered, this, &FormLog::UndoStep);
    connect(m_history->redoAction(), &QAction::triggered, this, &FormLog::RedoStep);
}

void FormLog::UndoStep()
{
    if (!StorePendingEdit())
        return;
    m_document->EndVisit();
    m_history->Undo();
}

void FormLog::RedoStep()
{
    if (!StorePendingEdit())
        return;
    m_document->EndVisit();
    m_history->Redo();
}

void FormLog::ShowReplayed(int dive)
{
    if (dive < 1 || dive > m_state.TotalDives())
        dive = qBound(1, int(m_state.CurrentDive), m_state.TotalDives());
    m_state.CurrentDive = qint16(dive);
    SetDiveCount();
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(dive)));
    m_ui.vsbDNum->setValue(dive);
    ShowAt(dive);
    // The boxes show the step's values afresh: further typing is a new visit.
    m_document->EndVisit();
}

void FormLog::connectControls()
{
    connect(m_ui.vsbDNum, &QScrollBar::valueChanged, this, &FormLog::OnDiveBarChanged);
    m_ui.vsbDNum->installEventFilter(this);
    connect(m_ui.txtDNum, &QLineEdit::returnPressed, this, &FormLog::CommitDiveNumber);
    m_ui.txtDNum->installEventFilter(this);

    for (int i = 0; i < ADataCount; ++i)
        m_ui.txtAData[i]->installEventFilter(this);
    for (int i = 0; i < BDataCount; ++i) {
        connect(m_ui.txtBData[i], &QLineEdit::textChanged, this, [this, i] { OnMeasurementChanged(i); });
        m_ui.txtBData[i]->installEventFilter(this);
    }
    for (QComboBox *c : m_ui.cboCData)
        c->installEventFilter(this);
    connect(m_ui.hsbViz, &QScrollBar::valueChanged, this, &FormLog::OnVisibilityBarChanged);
    connect(m_ui.txtDData, &QPlainTextEdit::textChanged, this, &FormLog::OnCommentsChanged);
    m_ui.txtDData->installEventFilter(this);
    for (int i = 0; i < EDataCount; ++i)
        connect(m_ui.chkEData[i], &QCheckBox::toggled, this, [this, i](bool on) { OnConditionToggled(i, on); });
    for (int i = 0; i < 3; ++i) {
        connect(m_ui.optRate[i], &QRadioButton::toggled, this, [this, i](bool on) { OnRatingToggled(i, on); });
        m_ui.imgRate[i]->installEventFilter(this);
    }

    connect(m_ui.cmdNew, &QPushButton::clicked, this, &FormLog::NewEntry);
    connect(m_ui.mnuNew, &QAction::triggered, this, &FormLog::NewEntry);
    connect(m_ui.mnuDuplicate, &QAction::triggered, this, &FormLog::DuplicateEntry);
    connect(m_ui.cmdClear, &QPushButton::clicked, this, &FormLog::ClearEntry);
    connect(m_ui.mnuClear, &QAction::triggered, this, &FormLog::ClearEntry);
    connect(m_ui.mnuDelete, &QAction::triggered, this, &FormLog::DeleteEntry);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, &FormLog::Exit);
    connect(m_ui.mnuExit, &QAction::triggered, this, &FormLog::Exit);
    connect(m_ui.mnuChDiver, &QAction::triggered, this, &FormLog::ChangeDiver);
    connect(m_ui.mnuOptions, &QAction::triggered, this, &FormLog::Options);
    connect(m_ui.mnuImportUddf, &QAction::triggered, this, &FormLog::ImportUddf);
    connect(m_ui.mnuExportUddf, &QAction::triggered, this, &FormLog::ExportUddf);
    connect(m_ui.mnuImportCsv, &QAction::triggered, this, &FormLog::ImportCsv);

    const std::array<std::pair<QPushButton *, QAction *>, 4> lists{{{m_ui.cmdLoc, m_ui.mnuLoc},
                                                                    {m_ui.cmdType, m_ui.mnuType},
                                                                    {m_ui.cmdBuddy, m_ui.mnuBud},
                                                                    {m_ui.cmdGear, m_ui.mnuGear}}};
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        connect(lists[slot].first, &QPushButton::clicked, this, [this, slot] { OpenListEditor(slot); });
        connect(lists[slot].second, &QAction::triggered, this, [this, slot] { OpenListEditor(slot); });
    }
    const auto openSearch = [this] { m_search->OpenSearch(); };
    connect(m_ui.cmdChart, &QPushButton::clicked, this, openSearch);
    connect(m_ui.mnuChart, &QAction::triggered, this, openSearch);
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &FormLog::Print);
    connect(m_ui.mnuPrint, &QAction::triggered, this, &FormLog::Print);
    connect(m_ui.cmdProfile, &QPushButton::clicked, this, &FormLog::DiveProfile);
    connect(m_ui.mnuProfile, &QAction::triggered, this, &FormLog::DiveProfile);
    connect(m_ui.picProfile, &ProfileThumbnail::clicked, this, &FormLog::DiveProfile);

    connect(m_ui.mnuCont, &QAction::triggered, this, [this] {
        if (StorePendingEdit())
            m_help.ShowHelpContents();
    });
    connect(m_ui.mnuAbout, &QAction::triggered, this, [this] {
        if (!StorePendingEdit())
            return;
        FrmAbout about(m_state, m_services, this);
        about.exec();
    });
    connect(m_ui.mnuEmail, &QAction::triggered, this,
            [this] { OpenUrl(QStringLiteral("mailto:") + QLatin1String(build::SupportAddress)); });
    m_ui.mnuWebPage->setEnabled(!ProductWebPage().isEmpty());
    connect(m_ui.mnuWebPage, &QAction::triggered, this, [this] { OpenUrl(ProductWebPage()); });
}

// --- Start-up -----------------------------------------------------------------------------

void FormLog::Load()
{
    PlaceWindow();
    if (!m_state.SplashShown)
        ShowSplashOnce();
    m_help.InitHelp(this);
    RecoverDataFolder();
    // From here until the chosen diver's log is loaded, the tables in memory belong to no file
    // name the state holds: nothing may save them.
    m_logInMemory = false;
    m_state.MultiDiver = m_settings.MultiFlag();
    if (m_state.MultiDiver == 0)
        ChooseSingleDiver();
    if (m_state.MultiDiver == 1)
        ChooseMultiDiver();
    if (m_terminating || !DiverFilesUsable())
        return;
    m_state.NumberOffset = m_settings.Offset();
    LoadDiverLog();
    m_logInMemory = true;
    FillCombos();
    ShowDive();
    // The scroll bar may not have moved (a reload onto the same count): the figures must follow.
    RefreshFigures();
    setWindowTitle(LogWindowTitle(m_state.DiverName));
}

void FormLog::PlaceWindow()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    FitToPage();
    const QSize frame = isVisible() ? frameGeometry().size() : size();
    // Flush right and centred, but never with its menus above or left of the screen.
    MoveInsideScreen(this, {area.x() + area.width() - frame.width(), area.y() + (area.height() - frame.height()) / 2});
    if (!isVisible())
        new KeepInsideWhenShown(this);
}

void FormLog::FitToPage()
{
    // The page's size, as the window always had; where the screen has less room the window takes
    // what there is and its page scrolls under the menus.
    const QSize natural = sizeHint();
    m_pageSize = natural;
    const QRect area = AvailableArea(this);
    const QSize border = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QSize room = area.isEmpty() ? natural : area.size() - border;
    const bool fits = natural.width() <= room.width() && natural.height() <= room.height();
    setMaximumSize(natural);
    setMinimumSize(fits ? natural : minimumSizeHint().boundedTo(room));
    resize(natural.boundedTo(room));
}

void FormLog::ShowSplashOnce()
{
    FrmSplash splash;
    // The picture is on the screen before the wait blocks the program.
    splash.showAndPaint();
    m_state.SplashShown = true;
    QThread::msleep(ulong(qMax(0, m_splashWaitMs)));
    splash.close();
}

void FormLog::ChooseSingleDiver()
{
    if (m_settings.DefName() == u"Default")
        AskDefaultName();
    ReadDefaultDiver();
}

void FormLog::ChooseMultiDiver()
{
    if (m_settings.DefName() == u"Default")
        AskDefaultName();
    m_ui.mnuChDiver->setEnabled(true);
    ReadDefaultDiver();
    RunDiverWindow();
}

void FormLog::AskDefaultName()
{
    FrmNewName name(m_state, m_settings, this);
    name.exec();
}

void FormLog::ReadDefaultDiver()
{
    const DefaultDiverSettings d = m_settings.DefaultDiver();
    m_state.Files = d.diver.Files;
    m_state.DiverName = d.diver.DiverName;
    m_state.DefaultDiver = d.number;
}

void FormLog::LoadDiverLog()
{
    ShowUnits();
    const LoadReport report = LoadLog(m_folder, m_state.Files, m_state);
    m_document->LogLoaded();
    if (report.error) {
        // The storage keeps what it could not read: it is never overwritten without a copy.
        m_services.messages.show(
            this, QStringLiteral("The file %1 could not be read: %2").arg(report.error->file, report.error->reason),
            QStringLiteral("Error"), MessageStyle::Exclamation);
    }
    TellDamagedFiles(report);
    if (m_state.TotalDives() < 1)
        CreateDefaultLog(m_state);
    TakeLoadedLog();
}

void FormLog::ShowUnits()
{
    m_state.Units = UnitsOf(m_settings, m_state.Files.LogFile);
    ApplyUnitCaptions(m_ui, m_state.Units);
}

void FormLog::UnitsChanged()
{
    // The numbers may have been converted: the captions, the dive and its figures are shown afresh.
    ApplyUnitCaptions(m_ui, m_state.Units);
    m_totals.invalidateAll();
    ShowDive();
}

void FormLog::TakeLoadedLog()
{
    m_totals.invalidateAll();
    m_combosFilled = false;
    m_state.CurrentDive = qint16(m_state.TotalDives());
    SetDiveCount();
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    m_ui.vsbDNum->setValue(m_state.CurrentDive);
}

void FormLog::SetDiveCount()
{
    m_ui.vsbDNum->setMaximum(m_state.TotalDives());
    m_ui.lblTotal->setText(QString::number(m_state.TotalDives()));
}

// --- Display ------------------------------------------------------------------------------

void FormLog::FillCombos()
{
    // Navigation calls this at every step: refill only the lists that changed since they were shown.
    const bool all = !m_combosFilled;
    m_combosFilled = true;
    const bool locations = refillNeeded(m_shownLocations, m_state.Locations) || all;
    const bool types = refillNeeded(m_shownTypes, m_state.DiveTypes) || all;
    const bool buddies = refillNeeded(m_shownBuddies, m_state.Buddies) || all;
    const bool gear = refillNeeded(m_shownGear, m_state.GearList) || all;
    const std::array<bool, CDataCount> refill{locations, types, buddies, gear};
    for (int slot = LocationSlot; slot <= GearSlot; ++slot)
        if (refill[slot])
            m_ui.cboCData[slot]->clear();
    for (int slot = LocationSlot; slot <= GearSlot; ++slot)
        if (refill[slot])
            m_ui.cboCData[slot]->addItems(ListNames(m_state, slot));
}

void FormLog::RefillCombos()
{
    m_combosFilled = false;
    FillCombos();
}

void FormLog::ShowDive()
{
    const QScopedValueRollback showing(m_showing, true);
    const DiveRecord d = m_state.Current();
    for (int i = 0; i < ADataCount; ++i)
        m_ui.txtAData[i]->setText(DateTimeText(i, d.AData[i]));
    for (int i = 0; i < BDataCount; ++i)
        m_ui.txtBData[i]->setText(QString::number(d.BData[i]));
    for (int i = 0; i < CDataCount; ++i)
        m_ui.cboCData[i]->setCurrentIndex(d.CData[i]);
    m_ui.txtDData->setPlainText(CommentsForBox(d.Comments));
    for (int i = 0; i < EDataCount; ++i)
        m_ui.chkEData[i]->setChecked(d.EData[i] != 0);
    if (d.Rating >= RatingPoor && d.Rating <= RatingGood) {
        m_ui.optRate[d.Rating]->setChecked(true);
    } else {
        // A rating no button stands for (a damaged file): show none and keep it.
        for (QRadioButton *r : m_ui.optRate)
            r->setAutoExclusive(false);
        for (QRadioButton *r : m_ui.optRate)
            r->setChecked(false);
        for (QRadioButton *r : m_ui.optRate)
            r->setAutoExclusive(true);
    }
    m_ui.lblTotal->setText(QString::number(m_state.TotalDives()));
    if (d.ProfileIndex != 0)
        DrawThumbnail();
    else
        m_ui.picProfile->clearDrawing();
    m_shownDive = m_state.CurrentDive;
    RebaseFocusedBox();
}

void FormLog::ShowTimeTotals()
{
    m_ui.lblTime->clear();
    const RunningTotals::Sums s = m_totals.sumsUpTo(m_state.Dives, m_state.CurrentDive);
    m_ui.lblTime->setText(TimeToDateText(s.bottomTime));
    m_ui.lblAvgTime->setText(AverageText(s.bottomTime, m_state.CurrentDive));
}

void FormLog::ShowAverageDepth()
{
    const RunningTotals::Sums s = m_totals.sumsUpTo(m_state.Dives, m_state.CurrentDive);
    m_ui.lblAvgDepth->setText(AverageText(s.maxDepth, m_state.CurrentDive));
}

void FormLog::RefreshFigures()
{
    ShowTimeTotals();
    ShowAverageDepth();
}

void FormLog::DrawThumbnail()
{
    m_ui.picProfile->clearDrawing();
    const DiveRecord &d = m_state.Current();
    if (d.ProfileIndex <= 0 || d.ProfileIndex >= m_state.Profiles.size())
        return;
    const QSize inner = m_ui.picProfile->innerSizeTwips();
    m_ui.picProfile->setLines(ThumbnailLines(m_state.Profiles[d.ProfileIndex], d.BData[BottomTime], d.BData[MaxDepth],
                                             inner.width(), inner.height()));
}

// --- Navigation ---------------------------------------------------------------------------

void FormLog::OnDiveBarChanged(int value)
{
    m_state.CurrentDive = qint16(value);
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(value)));
    ShowAt(value);
}

void FormLog::ShowAt(int index)
{
    m_state.CurrentDive = qint16(index);
    FillCombos();
    ShowDive();
    RefreshFigures();
}

void FormLog::CommitDiveNumber()
{
    // Nothing to store first: the box being typed into was left when the focus came here.
    const int n = DiveIndexForText(m_ui.txtDNum->text(), m_state.NumberOffset, m_ui.vsbDNum->value(),
                                   m_state.TotalDives());
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(n)));
    m_ui.vsbDNum->setValue(n);
    ShowAt(n);
}

// --- Field handlers (when a box stores: pendingedit.cpp) ----------------------------------

void FormLog::OnMeasurementChanged(int i)
{
    QLineEdit *box = m_ui.txtBData[i];
    // Typed values beyond the limit give way to the previous dive's; a dive being shown keeps
    // whatever its record holds.
    if (!m_showing && !MeasurementValue(box->text())) {
        box->setText(QString::number(m_state.Dives[m_state.CurrentDive - 1].BData[i]));
        return;
    }
    if (i == Visibility)
        SyncVisibility();
    if (!m_showing) {
        if (const std::optional<qint16> v = MeasurementValue(box->text()))
            m_document->StoreField(m_state.CurrentDive, DiveField::measurement(i), *v);
    }
    if (i == BottomTime)
        ShowTimeTotals();
    if (i == MaxDepth)
        ShowAverageDepth();
}

void FormLog::SyncVisibility()
{
    const VisibilitySync sync = VisibilityFor(m_ui.txtBData[Visibility]->text());
    if (sync.emptyBox)
        m_ui.txtBData[Visibility]->clear();
    m_ui.hsbViz->setValue(sync.barValue);
}

void FormLog::OnVisibilityBarChanged(int value) { m_ui.txtBData[Visibility]->setText(QString::number(value)); }

void FormLog::OnCommentsChanged()
{
    if (m_showing)
        return;
    m_document->StoreField(m_state.CurrentDive, DiveField::comments(),
                           CommentsAfterEdit(m_state.Current().Comments, m_ui.txtDData->toPlainText()));
}

void FormLog::OnConditionToggled(int i, bool checked)
{
    if (!m_showing)
        m_document->StoreField(m_state.CurrentDive, DiveField::condition(i), qint16(checked ? 1 : 0));
}

void FormLog::OnRatingToggled(int i, bool checked)
{
    if (checked && !m_showing)
        m_document->StoreField(m_state.CurrentDive, DiveField::rating(), qint16(i));
}

int FormLog::AddListItem(int slot)
{
    const std::optional<int> index = m_document->AppendListEntry(slot, m_ui.cboCData[slot]->currentText());
    if (!index) {
        ++m_messagesAsked;
        m_services.messages.show(
            this, QStringLiteral("This list is full: it cannot hold more than %1 entries.").arg(MaxTableEntries),
            QStringLiteral("Error"), MessageStyle::Exclamation);
        return -1;
    }
    FillCombos();
    return *index;
}

void FormLog::SelectListPositions()
{
    const DiveRecord &d = m_state.Current();
    for (int j = 0; j < CDataCount; ++j)
        m_ui.cboCData[j]->setCurrentIndex(d.CData[j]);
}

// --- Entries ------------------------------------------------------------------------------

void FormLog::NewEntry()
{
    if (!StorePendingEdit())
        return;
    if (!m_document->AppendDive()) {
        TellLogFull();
        return;
    }
    ShowAppendedDive();
    m_ui.txtDNum->setFocus(Qt::OtherFocusReason);
    m_ui.txtDNum->selectAll(); // also when the box had the focus already
}

void FormLog::DuplicateEntry()
{
    if (!StorePendingEdit())
        return;
    if (!m_document->DuplicateDive(m_state.CurrentDive)) {
        TellLogFull();
        return;
    }
    ShowAppendedDive();
    // The date and the lists are there already: the diver goes on with the times.
    m_ui.txtAData[EntryHour]->setFocus(Qt::OtherFocusReason);
    m_ui.txtAData[EntryHour]->selectAll();
}

void FormLog::TellLogFull()
{
    m_services.messages.show(this,
                             QStringLiteral("The log is full: it cannot hold more than %1 dives.").arg(MaxTableEntries),
                             QStringLiteral("Error"), MessageStyle::Exclamation);
}

void FormLog::ShowAppendedDive()
{
    m_ui.vsbDNum->setMaximum(m_state.TotalDives());
    m_ui.vsbDNum->setValue(m_state.CurrentDive);
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    m_ui.lblTotal->setText(QString::number(m_state.TotalDives()));
}

void FormLog::ClearEntry()
{
    if (!StorePendingEdit())
        return;
    // What Clear stores is one step; the emptied date is stored when its box is left.
    m_document->BeginStep(QStringLiteral("Clear"));
    for (int i = Month; i <= Year; ++i)
        m_ui.txtAData[i]->clear();
    for (QLineEdit *b : m_ui.txtBData)
        b->setText(QStringLiteral("0"));
    for (QComboBox *c : m_ui.cboCData)
        c->setCurrentIndex(0);
    m_ui.txtDData->clear();
    for (QCheckBox *c : m_ui.chkEData)
        c->setChecked(false);
    m_ui.optRate[RatingAverage]->setChecked(true);
    m_document->EndStep();
}

void FormLog::DeleteEntry()
{
    if (!StorePendingEdit())
        return;
    if (m_state.TotalDives() == 1) {
        m_services.messages.show(this, QStringLiteral("There must always be at least one entry in a Log"),
                                 QStringLiteral("Error"), MessageStyle::Exclamation);
        return;
    }
    if (m_services.messages.show(this, QStringLiteral("Are you sure you want to delete this entry?"),
                                 QStringLiteral("Delete Confirmation"), MessageStyle::YesNoStop)
        != MessageAnswer::Yes)
        return;
    DeleteData();
    m_ui.lblTotal->setText(QString::number(m_state.TotalDives()));
    m_ui.vsbDNum->setValue(m_state.CurrentDive);
    m_ui.vsbDNum->setMaximum(m_state.TotalDives());
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    ShowDive();
}

void FormLog::DeleteData() { m_document->DeleteDive(m_state.CurrentDive); }

void FormLog::DiveProfile()
{
    if (!StorePendingEdit())
        return;
    const DiveRecord &d = m_state.Current();
    if (d.BData[BottomTime] > 0 && d.BData[MaxDepth] > 0) {
        FrmProfile profile(*m_document, m_services, this);
        profile.exec();
        ShowDive();
        return;
    }
    m_services.messages.show(
        this, QStringLiteral("You must enter a bottom time and a maximum depth to view the dive profile"),
        QStringLiteral("Sorry!"), MessageStyle::Exclamation);
}

void FormLog::OpenListEditor(int slot)
{
    if (!StorePendingEdit())
        return;
    if (slot == LocationSlot) {
        FrmLocation editor(*m_document, m_services, this, &m_folder);
        editor.exec();
    } else {
        m_state.ListKind = qint16(slot);
        FrmData editor(*m_document, m_services, this, &m_folder);
        editor.exec();
    }
    RefillCombos();
    SelectListPositions();
}

void FormLog::Print()
{
    m_state.PrintSelectionReady = false;
    RunPrintWindow();
}

void FormLog::RunPrintWindow()
{
    if (!StorePendingEdit())
        return;
    FrmPrint print(m_state, m_services, this);
    print.exec();
}

void FormLog::OptionsClosed()
{
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    if (m_state.MultiDiver == 1) {
        ChangeDiver();
        m_ui.mnuChDiver->setEnabled(true);
    } else {
        m_ui.mnuChDiver->setEnabled(false);
    }
}

void FormLog::OpenUrl(const QString &url)
{
    if (StorePendingEdit())
        m_services.urls.open(QUrl(url));
}

// --- Ending and changing the diver --------------------------------------------------------

namespace {

QString saveFailureText(const StorageError &error)
{
    return QStringLiteral("The log could not be saved: the file %1 could not be written (%2).")
        .arg(error.file, error.reason);
}

} // namespace

bool FormLog::SaveLog(bool warnUnstorable)
{
    if (!m_logInMemory)
        return true; // the log was saved before the diver choice began, and nothing is loaded yet
    // The encoding tells whether any text lost characters; only then are the texts named.
    auto warn = [&] {
        if (warnUnstorable)
            WarnUnstorableTexts();
        warnUnstorable = false; // once, not again on a retry
    };
    QStringList kept;
    SaveGuard guard = ChangedOnDiskGuard(&kept);
    // The units key goes in the save's own journal whenever it is to change.
    guard.settings = UnitsKeyIfChanged(m_settings, m_state.Files.LogFile, m_state.Units);
    m_saveCancelled = false;
    for (;;) {
        const std::optional<StorageError> error = pelorin::SaveLog(m_folder, m_state.Files, m_state, {}, warn, guard);
        if (!error) {
            m_leaveUnsaved = false;
            TellConflictCopies(kept);
            emit LogSaved();
            return true;
        }
        if (error->cancelled) {
            m_saveCancelled = true;
            return false;
        }
        if (m_leaveUnsaved)
            return false;
        const MessageAnswer answer = m_services.messages.show(
            this,
            saveFailureText(*error)
                + QStringLiteral("\n\nRetry, or quit without saving the changes made since the log was opened?"),
            QStringLiteral("Error"), MessageStyle::RetryOrQuit);
        if (answer != MessageAnswer::Retry) {
            m_leaveUnsaved = true;
            return false;
        }
    }
}

void FormLog::WarnUnstorableTexts()
{
    const QStringList texts = UnstorableTexts(m_state, m_state.NumberOffset);
    if (texts.isEmpty())
        return;
    m_services.messages.show(this, UnstorableWarning(texts, QStringLiteral("typed")), QStringLiteral("Saving the log"),
                             MessageStyle::Exclamation);
}

void FormLog::Exit()
{
    // The closing saves, once; the results close with it.
    close();
}

void FormLog::closeEvent(QCloseEvent *event)
{
    if (!m_closeSequenceRun) {
        StorePendingEdit();
        m_closeSequenceRun = true;
        m_help.QuitHelp();
        // Nobody is there to read a warning when the program is told to end from outside.
        if (!SaveLog(!m_terminating) && m_saveCancelled) {
            // Cancel over files changed on disk: the window stays open, nothing was written.
            m_closeSequenceRun = false;
            event->ignore();
            return;
        }
        m_search->CloseResults();
    }
    event->accept();
}

void FormLog::Terminate()
{
    if (m_terminating)
        return;
    m_terminating = true;
    // Each open modal window writes back what it holds, as its own closing would, before the log
    // is saved; then every event loop, nested ones included, ends.
    for (int open = 0; open < 16; ++open) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        modal->close();
    }
    close();
    QCoreApplication::exit(0);
}

void FormLog::Options()
{
    if (!StorePendingEdit())
        return;
    m_search->CloseResults();
    FrmOptions options(*m_document, m_settings, m_services, this);
    options.setConversionSave([this](UnitSystem from, UnitSystem to) {
        QStringList kept;
        UnitsChange change = ConvertAndSaveLog(m_folder, m_state.Files, m_state, m_settings, from, to,
                                               ChangedOnDiskGuard(&kept));
        if (!change.error && !change.unconvertible) {
            TellConflictCopies(kept);
            emit LogSaved();
        }
        return change;
    });
    const UnitSystem units = m_state.Units;
    options.exec();
    if (m_state.Units != units)
        UnitsChanged();
    OptionsClosed();
}

void FormLog::RunDiverWindow()
{
    FrmMulti divers(m_state, m_settings, m_folder, m_services, this);
    divers.exec();
}

void FormLog::ChangeDiver()
{
    if (!StorePendingEdit())
        return;
    // Another diver's log replaces this one in memory: never without this one on disk.
    QStringList kept;
    if (const std::optional<StorageError> error = pelorin::SaveLog(
            m_folder, m_state.Files, m_state, {}, [this] { WarnUnstorableTexts(); }, ChangedOnDiskGuard(&kept))) {
        if (error->cancelled)
            return;
        m_services.messages.show(this, saveFailureText(*error) + QStringLiteral("\n\nThe diver was not changed."),
                                 QStringLiteral("Error"), MessageStyle::Exclamation);
        return;
    }
    TellConflictCopies(kept);
    emit LogSaved();
    Load();
}

} // namespace pelorin
