#pragma once

#include "core/storage/records.h"

#include <array>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace pelorin {

class ProfileThumbnail;

// The controls and menu entries of the log window, each named as the log book names it.
struct LogPage {
    std::array<QLabel *, 17> lblData{};
    QLineEdit *txtDNum = nullptr;
    QScrollBar *vsbDNum = nullptr;
    std::array<QLineEdit *, ADataCount> txtAData{};
    std::array<QLineEdit *, BDataCount> txtBData{};
    std::array<QComboBox *, CDataCount> cboCData{};
    QPushButton *cmdLoc = nullptr;
    QPushButton *cmdType = nullptr;
    QPushButton *cmdBuddy = nullptr;
    QPushButton *cmdGear = nullptr;
    QPushButton *cmdProfile = nullptr;
    QScrollBar *hsbViz = nullptr;
    std::array<QCheckBox *, EDataCount> chkEData{};
    std::array<QRadioButton *, 3> optRate{}; // indexed by rating: 0 poor, 1 average, 2 good
    std::array<QLabel *, 3> imgRate{};
    QPlainTextEdit *txtDData = nullptr;
    ProfileThumbnail *picProfile = nullptr;
    QLabel *lblTime = nullptr;
    QLabel *lblAvgTime = nullptr;
    QLabel *lblAvgDepth = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdChart = nullptr;
    QPushButton *cmdClose = nullptr;

    QAction *mnuImportUddf = nullptr;
    QAction *mnuExportUddf = nullptr;
    QAction *mnuImportCsv = nullptr;
    QAction *mnuOptions = nullptr;
    QAction *mnuChDiver = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuEntry = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuDuplicate = nullptr;
    QAction *mnuClear = nullptr;
    QAction *mnuDelete = nullptr;
    QAction *mnuChart = nullptr;
    QAction *mnuStatistics = nullptr;
    QAction *mnuDiveList = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuLoc = nullptr;
    QAction *mnuType = nullptr;
    QAction *mnuBud = nullptr;
    QAction *mnuGear = nullptr;
    QAction *mnuProfile = nullptr;
    QAction *mnuCont = nullptr;
    QAction *mnuAbout = nullptr;
    QMenu *mnuContact = nullptr;
    QAction *mnuEmail = nullptr;
    QAction *mnuWebPage = nullptr;

    // Creates every control in its initial state inside `window`, with the menus and keyboard order.
    void build(QMainWindow *window);

private:
    // The controls of each part of the page, parentless until the page lays them out.
    void createCaptions();
    void createHeader();
    void createMeasurements();
    void createLists();
    void createConditions();
    void createFoot();
    void setCaptionBuddies();

    // The page's parts in their places, top to bottom; the scroll area that holds them.
    QWidget *layOutPage();
    QLayout *layOutHeader();
    QLayout *layOutLists();
    QLayout *layOutMeasurements();
    QLayout *layOutConditions();
    void layOutFoot(QBoxLayout *page);

    void setKeyboardOrder();
    // Defined in logpagemenus.cpp.
    void createMenus(QMainWindow *window);
};

} // namespace pelorin
