// The log window: its page made and wired to the document; a dive shown in every part of it.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/fieldrules.h"
#include "core/logbook/thumbnail.h"
#include "ui/app/artwork.h"
#include "ui/divelist/logdivelist.h"
#include "ui/logwindow/listcompletion.h"
#include "ui/logwindow/loghistory.h"
#include "ui/logwindow/logkeys.h"
#include "ui/logwindow/logstatistics.h"
#include "ui/logwindow/profilethumbnail.h"
#include "ui/search/searchwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <functional>

namespace pelorin {

namespace {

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
    followDocument();
    addHistoryMenu();
    // The results window's Go shows its dive through Reset; its Print has set the selection.
    m_search = new SearchWindows(
        m_state, m_services, this, [this](int dive) { GoToDive(dive); }, [this] { RunPrintWindow(); },
        [this] { return StorePendingEdit(); });
    connectControls();
    connectCommands();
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
            fitToPage();
    });
    fitToPage();
}

FormLog::~FormLog() = default;

void FormLog::followDocument()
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
    connect(m_document, &LogDocument::unitsChanged, this, &FormLog::saveReplayedUnits);
    connect(m_history, &LogHistory::replayed, this, &FormLog::showReplayed);
}

void FormLog::connectControls()
{
    connect(m_ui.vsbDNum, &QScrollBar::valueChanged, this, &FormLog::onDiveBarChanged);
    m_ui.vsbDNum->installEventFilter(this);
    connect(m_ui.txtDNum, &QLineEdit::returnPressed, this, &FormLog::CommitDiveNumber);
    m_ui.txtDNum->installEventFilter(this);

    for (int i = 0; i < ADataCount; ++i)
        m_ui.txtAData[i]->installEventFilter(this);
    for (int i = 0; i < BDataCount; ++i) {
        connect(m_ui.txtBData[i], &QLineEdit::textChanged, this, [this, i] { onMeasurementChanged(i); });
        m_ui.txtBData[i]->installEventFilter(this);
    }
    for (QComboBox *c : m_ui.cboCData)
        c->installEventFilter(this);
    connect(m_ui.hsbViz, &QScrollBar::valueChanged, this, &FormLog::onVisibilityBarChanged);
    connect(m_ui.txtDData, &QPlainTextEdit::textChanged, this, &FormLog::onCommentsChanged);
    m_ui.txtDData->installEventFilter(this);
    for (int i = 0; i < EDataCount; ++i)
        connect(m_ui.chkEData[i], &QCheckBox::toggled, this, [this, i](bool on) { onConditionToggled(i, on); });
    for (int i = 0; i < 3; ++i) {
        connect(m_ui.optRate[i], &QRadioButton::toggled, this, [this, i](bool on) { onRatingToggled(i, on); });
        m_ui.imgRate[i]->installEventFilter(this);
    }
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
    rebaseFocusedBox();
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

} // namespace pelorin
