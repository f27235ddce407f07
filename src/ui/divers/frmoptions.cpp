/*
 * Edits the dive-number offset, the diver mode and the units of the open log. The offset and the
 * mode go into AppState as soon as the user types or clicks, while the units buttons are only read
 * on closing, by ChangeUnits. cmdCloseClick runs ChangeUnits first and writes the settings only if
 * that succeeds; otherwise the dialog stays open. reject() takes the same path, so there is no way
 * to leave that drops the changes.
 */
#include "ui/divers/frmoptions.h"

#include "core/divers/offsetrule.h"
#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/numbers.h"
#include "core/storage/settingsstore.h"
#include "core/units/units.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"
#include "ui/divers/buttons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelorin {

FrmOptions::FrmOptions(LogDocument &document, SettingsStore &settings, UiServices &services, QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_document(document), m_state(document.state()), m_settings(settings),
      m_services(services)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setModal(true);

    lblOffset = new QLabel(tr("Offset Dive Numbers by:"), this);
    lblOffset->setObjectName(QStringLiteral("lblOffset"));
    txtOffset = new QLineEdit(QStringLiteral("0"), this);
    txtOffset->setObjectName(QStringLiteral("txtOffset"));
    txtOffset->setAccessibleName(tr("Offset dive numbers by"));
    txtOffset->setFixedWidth(TwipsToPixelsX(this, 900));
    lblOffset->setBuddy(txtOffset);

    lblExplain = new QLabel(tr("This will allow you to start a log at a different number than 1.  For "
                               "example, if you want to start numbering at 500, you would enter 499 in "
                               "the above box."),
                            this);
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    lblExplain->setWordWrap(true);
    lblExplain->setFixedWidth(TwipsToPixelsX(this, 4800));
    txtOffset->setAccessibleDescription(lblExplain->text());

    optSingle = new QRadioButton(tr("Single Diver Only"), this);
    optSingle->setObjectName(QStringLiteral("optSingle"));
    optSingle->setAccessibleName(optSingle->text());
    optSingle->setChecked(true);
    optMulti = new QRadioButton(tr("Multiple Divers"), this);
    optMulti->setObjectName(QStringLiteral("optMulti"));
    optMulti->setAccessibleName(optMulti->text());

    // Radio buttons exclude each other within one parent. The units pair belongs to this box and
    // the diver pair to the dialog, so choosing in one pair leaves the other alone.
    fraUnits = new QGroupBox(tr("Units"), this);
    fraUnits->setObjectName(QStringLiteral("fraUnits"));
    optImperial = new QRadioButton(tr("&Imperial (PSI, cu ft, ft, lb, °F)"), fraUnits);
    optImperial->setObjectName(QStringLiteral("optImperial"));
    optImperial->setAccessibleName(tr("Units: imperial"));
    optMetric = new QRadioButton(tr("M&etric (bar, l, m, kg, °C)"), fraUnits);
    optMetric->setObjectName(QStringLiteral("optMetric"));
    optMetric->setAccessibleName(tr("Units: metric"));
    auto *unitsLayout = new QVBoxLayout(fraUnits);
    unitsLayout->addWidget(optImperial);
    unitsLayout->addWidget(optMetric);
    (m_state.Units == UnitSystem::Metric ? optMetric : optImperial)->setChecked(true);

    cmdClose = MakeDiverButton(this, "cmdClose", tr("Close"));
    cmdClose->setDefault(true);

    auto *offsetLine = new QHBoxLayout;
    offsetLine->addWidget(lblOffset);
    offsetLine->addWidget(txtOffset);
    offsetLine->addStretch(1);
    auto *bottom = new QGridLayout;
    bottom->addWidget(optSingle, 0, 0);
    bottom->addWidget(optMulti, 1, 0);
    bottom->setColumnStretch(1, 1);
    bottom->addWidget(cmdClose, 1, 2, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(offsetLine);
    layout->addWidget(lblExplain);
    layout->addSpacing(TwipsToPixelsY(this, 120));
    layout->addWidget(fraUnits);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtOffset, cmdClose);
    setTabOrder(cmdClose, optSingle);
    setTabOrder(optSingle, optMulti);
    setTabOrder(optMulti, optImperial);
    setTabOrder(optImperial, optMetric);

    connect(txtOffset, &QLineEdit::textChanged, this, &FrmOptions::txtOffsetChange);
    // A switch makes both buttons of the pair emit toggled; testing `on` lets only the newly
    // checked one write the mode.
    connect(optSingle, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_state.MultiDiver = 0;
    });
    connect(optMulti, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_state.MultiDiver = 1;
    });
    connect(cmdClose, &QPushButton::clicked, this, &FrmOptions::cmdCloseClick);

    // Set after the connections, so a stored offset goes through txtOffsetChange like a typed one.
    // For offset 0 the text does not change and no signal comes, which is fine as the state
    // already holds 0.
    txtOffset->setText(Decimal(m_state.NumberOffset));
    // Any mode other than 1 is single-diver mode.
    (m_state.MultiDiver == 1 ? optMulti : optSingle)->setChecked(true);
    // Written by hand because optSingle is already checked, and checking it again emits nothing: a
    // stored mode of 5, say, would otherwise remain in the state and be saved again.
    m_state.MultiDiver = optMulti->isChecked() ? 1 : 0;
    txtOffset->setFocus();
}

void FrmOptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void FrmOptions::txtOffsetChange(const QString &text)
{
    // Runs at every change of the text: typing 499 into an empty box comes here with 4, 49 and
    // 499. On Keep the text stays in the box while the state holds the last offset that was set,
    // and that one is saved on closing.
    const OffsetChange change = OffsetRule(text);
    switch (change.kind) {
    case OffsetChange::Keep:
        return;
    case OffsetChange::OutOfRange:
        m_services.messages.show(this, tr("Value out of range"), tr("Error"), MessageStyle::Exclamation);
        txtOffset->setText(QStringLiteral("0")); // runs this check again, which sets the offset to 0
        txtOffset->setFocus();
        return;
    case OffsetChange::Set:
        m_state.NumberOffset = change.value;
        return;
    }
}

void FrmOptions::cmdCloseClick()
{
    // Comes first because it can refuse, after Cancel or a failed conversion, and because
    // m_state.Units, written below, is only up to date after it. The offset and the mode are in
    // the state already and stay there on a refusal.
    if (!ChangeUnits())
        return;
    m_settings.WriteOptions(m_state.NumberOffset, m_state.MultiDiver);
    // The units are stored under the log file's name, so there is nothing to store them under
    // without one.
    if (!m_state.Files.LogFile.isEmpty())
        WriteUnitsOf(m_settings, m_state.Files.LogFile, m_state.Units);
    QDialog::accept();
}

// Brings the log to the units chosen in the dialog and returns whether the dialog may close.
// Unchanged units pass at once and a log without measurements switches without a question;
// otherwise the diver chooses between converting, relabelling and cancelling.
bool FrmOptions::ChangeUnits()
{
    const UnitSystem chosen = optMetric->isChecked() ? UnitSystem::Metric : UnitSystem::Imperial;
    if (chosen == m_state.Units)
        return true;
    if (HasMeasurements(m_state)) {
        const QString from = m_state.Units == UnitSystem::Metric ? tr("metric") : tr("imperial");
        const QString to = chosen == UnitSystem::Metric ? tr("metric") : tr("imperial");
        QString question = tr("The numbers of this log are in %1 units. Convert them into %2 units, or only "
                              "relabel them because they were typed in %2 units all along?")
                               .arg(from, to);
        // What Convert cannot carry over is said before the diver chooses it.
        const QStringList losses = ConversionLosses(m_state, m_state.Units, chosen, m_state.NumberOffset);
        if (!losses.isEmpty()) {
            // Keeps the message box to a readable height: 15 losses show 12 lines and "... and 3
            // more", while exactly 12 show no last line.
            constexpr int Listed = 12;
            QString list = losses.mid(0, Listed).join(u'\n');
            if (losses.size() > Listed)
                list += tr("\n... and %1 more").arg(losses.size() - Listed);
            // Appended after arg() has filled the question, so a % sign in the list is not taken
            // for a placeholder.
            question += tr("\n\nConvert cannot carry these over:\n\n") + list;
        }
        const MessageAnswer answer = m_services.messages.show(this, question, tr("Units"),
                                                              MessageStyle::ConvertOrRelabel);
        // Unlike stay() below, this leaves the new units checked, so pressing Close again asks the
        // same question.
        if (answer == MessageAnswer::Cancel)
            return false;
        // Any answer other than Convert and Cancel is a relabel and falls through to the last
        // ChangeUnits call.
        if (answer == MessageAnswer::Convert) {
            UnitsChange change;
            // Saved first, with the units key in the same journal; only then does the log in
            // memory take the conversion, as a step that can be undone.
            if (m_saveConversion)
                change = m_saveConversion(m_state.Units, chosen);
            // Shared ending of both failures: m_state.Units still holds the old units at that
            // point, so the buttons go back to them, and the false result keeps the dialog open.
            auto stay = [&] {
                (m_state.Units == UnitSystem::Metric ? optMetric : optImperial)->setChecked(true);
                return false;
            };
            if (change.error) {
                // A cancelled save ends without a message but still counts as not converted.
                if (!change.error->cancelled)
                    m_services.messages.show(this,
                                             tr("The converted log could not be saved: the file %1 could "
                                                "not be written (%2). Nothing was converted and the units "
                                                "stay %3.")
                                                 .arg(change.error->file, change.error->reason, from),
                                             tr("Units"), MessageStyle::Exclamation);
                return stay();
            }
            // Skipped when the save has already met a number it could not convert. Otherwise the
            // log in memory is converted here, and a failure lands in the same variable, so one
            // message serves both. With no m_saveConversion set, this is the only conversion step.
            if (!change.unconvertible)
                change.unconvertible = m_document.ChangeUnits(chosen, true);
            if (const std::optional<int> dive = change.unconvertible) {
                // A value above 0 is a dive's place in the log, turned into its dive number for
                // the message; any other value stands for a dive profile and is named without a
                // number.
                const QString which = *dive > 0 ? tr("Dive %1").arg(m_state.DiveNumber(*dive)) : tr("A dive profile");
                m_services.messages.show(this,
                                         tr("%1 holds a number too large for %2 units. Nothing was "
                                            "converted and the units stay %3.")
                                             .arg(which, to, from),
                                         tr("Units"), MessageStyle::Exclamation);
                return stay();
            }
        }
    }
    // With false the numbers stay as they are and only their units change: after a relabel from
    // imperial to metric, a pressure of 200 is still 200 but now means bar.
    m_document.ChangeUnits(chosen, false); // a conversion above has set them already
    return true;
}

// Esc can therefore bring up the units question, and the dialog stays open if that is cancelled.
void FrmOptions::reject() { cmdCloseClick(); }

} // namespace pelorin
