// The start-up sequence: the window placed, the diver chosen, the log loaded and shown.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/title.h"
#include "core/storage/datafolder.h"
#include "core/storage/logfiles.h"
#include "core/storage/settingsstore.h"
#include "core/units/units.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/uiservices.h"
#include "ui/divers/frmmulti.h"
#include "ui/divers/frmnewname.h"
#include "ui/help/frmsplash.h"
#include "ui/logwindow/unitcaptions.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QThread>

namespace pelorin {

void FormLog::Load()
{
    placeWindow();
    if (!m_state.SplashShown)
        ShowSplashOnce();
    m_help.InitHelp(this);
    recoverDataFolder();
    // From here until the chosen diver's log is loaded, the tables in memory belong to no file
    // name the state holds: nothing may save them.
    m_logInMemory = false;
    m_state.MultiDiver = m_settings.MultiFlag();
    if (m_state.MultiDiver == 0)
        ChooseSingleDiver();
    if (m_state.MultiDiver == 1)
        ChooseMultiDiver();
    if (m_terminating || !diverFilesUsable())
        return;
    m_state.NumberOffset = m_settings.Offset();
    loadDiverLog();
    m_logInMemory = true;
    FillCombos();
    ShowDive();
    // The scroll bar may not have moved (a reload onto the same count): the figures must follow.
    refreshFigures();
    setWindowTitle(LogWindowTitle(m_state.DiverName));
}

void FormLog::placeWindow()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    fitToPage();
    const QSize frame = isVisible() ? frameGeometry().size() : size();
    // Flush right and centred, but never with its menus above or left of the screen.
    MoveInsideScreen(this, {area.x() + area.width() - frame.width(), area.y() + (area.height() - frame.height()) / 2});
    if (!isVisible())
        new KeepInsideWhenShown(this);
}

void FormLog::fitToPage()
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
    readDefaultDiver();
}

void FormLog::ChooseMultiDiver()
{
    if (m_settings.DefName() == u"Default")
        AskDefaultName();
    m_ui.mnuChDiver->setEnabled(true);
    readDefaultDiver();
    runDiverWindow();
}

void FormLog::runDiverWindow()
{
    FrmMulti divers(m_state, m_settings, m_folder, m_services, this);
    divers.exec();
}

void FormLog::AskDefaultName()
{
    FrmNewName name(m_state, m_settings, this);
    name.exec();
}

void FormLog::readDefaultDiver()
{
    const DefaultDiverSettings d = m_settings.DefaultDiver();
    m_state.Files = d.diver.Files;
    m_state.DiverName = d.diver.DiverName;
    m_state.DefaultDiver = d.number;
}

void FormLog::loadDiverLog()
{
    ShowUnits();
    const LoadReport report = LoadLog(m_folder, m_state.Files, m_state);
    m_document->LogLoaded();
    if (report.error) {
        // The storage keeps what it could not read: it is never overwritten without a copy.
        m_services.messages.show(this,
                                 tr("The file %1 could not be read: %2").arg(report.error->file, report.error->reason),
                                 tr("Error"), MessageStyle::Exclamation);
    }
    tellDamagedFiles(report);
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
    setDiveCount();
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    m_ui.vsbDNum->setValue(m_state.CurrentDive);
}

void FormLog::setDiveCount()
{
    m_ui.vsbDNum->setMaximum(m_state.TotalDives());
    m_ui.lblTotal->setText(QString::number(m_state.TotalDives()));
}

} // namespace pelorin
