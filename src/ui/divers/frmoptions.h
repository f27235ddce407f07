#pragma once

#include "core/units/unitschange.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pelorin {

struct AppState;
class LogDocument;
struct UiServices;
class SettingsStore;

// "Options": the dive-number offset, single or multiple divers and the current diver's units. The
// state follows the offset and mode controls while the user edits; every way out (Close, Enter, Esc,
// the window manager's close) stores the options in the settings, "Offset" first. A change of units
// on a log with numbers in it first asks whether to convert them or only relabel them; Cancel there
// keeps the window open.
class FrmOptions : public QDialog {
    Q_OBJECT
public:
    FrmOptions(LogDocument &document, SettingsStore &settings, UiServices &services, QWidget *parent = nullptr);

    // How a conversion is saved at once (with the units key, in one journal); unset, the numbers
    // are converted in memory only and saved with the log.
    using ConversionSave = std::function<UnitsChange(UnitSystem from, UnitSystem to)>;
    void setConversionSave(ConversionSave save) { m_saveConversion = std::move(save); }

public slots:
    void reject() override; // Esc and the window manager's close: the same as Close

protected:
    void showEvent(QShowEvent *event) override;

private:
    void txtOffsetChange(const QString &text);
    void cmdCloseClick();
    bool ChangeUnits(); // false: the units stay, the window stays open

    LogDocument &m_document;
    AppState &m_state;
    SettingsStore &m_settings;
    UiServices &m_services;
    ConversionSave m_saveConversion;

    QLabel *lblOffset;
    QLineEdit *txtOffset;
    QLabel *lblExplain;
    QRadioButton *optSingle;
    QRadioButton *optMulti;
    QGroupBox *fraUnits;
    QRadioButton *optImperial;
    QRadioButton *optMetric;
    QPushButton *cmdClose;
};

} // namespace pelorin
