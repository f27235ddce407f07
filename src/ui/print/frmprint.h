#pragma once

#include "core/logbook/appstate.h"
#include "core/print/chosendives.h"
#include "ui/app/uiservices.h"
#include "ui/print/printdialogs.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pelorin {

class PrintPreviewEngine;

// The print window: chooses which dives to output, to the printer (with a preview), a text file
// or an HTML page, and whether comments go with them; then prints or writes and closes.
// Modal (exec()); it reads the state and changes none of it.
//
// The export files are named after the diver (ExportName + ".txt" or ".htm"). Since the data
// folder is no place a user looks for them, "Create" offers that name in the user's documents
// folder (or the folder of the last export) and writes where the user confirms; the HTML page's
// five pictures go beside it.
class FrmPrint final : public QDialog {
    Q_OBJECT

public:
    // Window sizes in twips: narrow without the preview, wide with it; one height.
    static constexpr int NarrowWidth = 4245;
    static constexpr int WideWidth = 8460;
    static constexpr int WindowHeight = 3405;
    // The previewing window until the diver sizes it: a page at a zoom that reads (12-point
    // table text of 8 pixels or more at 96 DPI). The least is the two widths' height and width.
    static constexpr int DefaultWideWidth = 14400;
    static constexpr int DefaultWideHeight = 9000;

    FrmPrint(AppState &state, UiServices &services, QWidget *parent = nullptr);
    // With the printer and export-file questions answered through `dialogs` (tests).
    FrmPrint(AppState &state, UiServices &services, PrintDialogs &dialogs, QWidget *parent = nullptr);
    ~FrmPrint() override;

    QString exportName() const { return m_exportName; }
    bool documentReady() const { return m_documentReady; }
    PrintPreviewEngine *engine() const { return vsp; }

    // The dive indexes the "Select Dives" option stands for, in output order.
    QList<int> ChosenDives(RangeCount count = RangeCount::WholeNumbers) const;

    // How long printing runs before its progress shows, in milliseconds (tests show it at once).
    void setProgressDelay(int ms) { m_progressDelay = ms; }

    // Styled paragraphs for the document; the window's own building does not use them.
    void SetTitle(const QString &text);
    void SetSubTitle(const QString &text);
    void SetNormal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createControls();
    void placeControls();
    void choiceChanged();
    void targetChanged();
    void togglePreview();
    void setWide(bool wide);
    void keepWideSize();
    void placePreview();
    void showPageNumber();
    void go();
    bool print();
    bool exportFile(bool html);
    void BuildPrintDocument();
    void checkStartBox();
    void checkEndBox();
    double startNumber() const;
    double endNumber() const;

    AppState &m_state;
    UiServices &m_services;
    PrintDialogs &m_dialogs;
    bool m_documentReady = false;
    QString m_exportName;
    int m_progressDelay = 1000;
    bool m_wide = false;
    QSize m_wideSize; // the previewing size, kept while the window is narrow

    QGroupBox *fraSelectDive = nullptr;
    QRadioButton *optAll = nullptr;
    QRadioButton *optSelected = nullptr;
    QRadioButton *optThis = nullptr;
    QRadioButton *optRange = nullptr;
    QLineEdit *txtStart = nullptr;
    QLabel *lblGap = nullptr;
    QLineEdit *txtEnd = nullptr;
    QGroupBox *frmOutput = nullptr;
    QRadioButton *optPrinter = nullptr;
    QRadioButton *optHTML = nullptr;
    QRadioButton *optFile = nullptr;
    QLabel *lblFileName = nullptr;
    QLabel *lblFName = nullptr;
    QCheckBox *chkComments = nullptr;
    QPushButton *cmdGo = nullptr;
    QPushButton *cmdPreview = nullptr;
    QPushButton *cmdCxl = nullptr;
    QLabel *lblPageNumHdr = nullptr;
    QLabel *lblPageNum = nullptr;
    QPushButton *cmdPrevPage = nullptr;
    QPushButton *cmdZoomIn = nullptr;
    QPushButton *cmdZoomOut = nullptr;
    QPushButton *cmdNextPage = nullptr;
    PrintPreviewEngine *vsp = nullptr;
    QLabel *imgHFace = nullptr;
    QLabel *imgAFace = nullptr;
    QLabel *imgSFace = nullptr;
};

} // namespace pelorin
