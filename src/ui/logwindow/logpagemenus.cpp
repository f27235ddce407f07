// The log window's menu bar: File, Entry, Data and Help.

#include "ui/logwindow/logpage.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace pelorin {

namespace {

// Adds one action to the menu, which owns it; the returned pointer is for the caller to keep, not
// to delete. With the default empty key the action gets no shortcut.
QAction *entry(QMenu *menu, const char *objectName, const QString &caption, const QKeySequence &key = {})
{
    QAction *a = menu->addAction(caption);
    // QLatin1String reads the name byte by byte as Latin-1, so object names must stay within that
    // set.
    a->setObjectName(QLatin1String(objectName));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

} // namespace

// Fills the action fields, which are null until this has run, so signals can be connected to them
// only afterwards, as LogStatistics does with mnuStatistics. The order of the calls is the order
// on screen.
void LogPage::createMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    // The letter after & is the entry's keyboard mnemonic. No two entries of the same menu share
    // one, which a new or renamed caption has to respect.
    mnuImportUddf = entry(file, "mnuImportUddf", QStringLiteral("&Import UDDF..."));
    mnuExportUddf = entry(file, "mnuExportUddf", QStringLiteral("Ex&port UDDF..."));
    mnuImportCsv = entry(file, "mnuImportCsv", QStringLiteral("Import &CSV..."));
    file->addSeparator();
    mnuOptions = entry(file, "mnuOptions", QStringLiteral("&Options"));
    mnuChDiver = entry(file, "mnuChDiver", QStringLiteral("Change Dive&r"));
    // Starts greyed out: a disabled action emits no triggered signal, so the entry does nothing
    // until it is enabled.
    mnuChDiver->setEnabled(false);
    mnuExit = entry(file, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu *entries = bar->addMenu(QStringLiteral("&Entry"));
    mnuEntry = entries;
    mnuNew = entry(entries, "mnuNew", QStringLiteral("&New"), Qt::Key_F2);
    mnuDuplicate = entry(entries, "mnuDuplicate", QStringLiteral("Dupl&icate"), QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuClear = entry(entries, "mnuClear", QStringLiteral("&Clear"));
    mnuDelete = entry(entries, "mnuDelete", QStringLiteral("&Delete"));
    entries->addSeparator();
    mnuChart = entry(entries, "mnuChart", QStringLiteral("C&harting"), Qt::Key_F3);
    mnuStatistics = entry(entries, "mnuStatistics", QStringLiteral("S&tatistics"), Qt::Key_F5);
    mnuDiveList = entry(entries, "mnuDiveList", QStringLiteral("Dive &List"), Qt::Key_F6);
    mnuPrint = entry(entries, "mnuPrint", QStringLiteral("&Print"), Qt::Key_F4);
    // The desktop's usual keys beside the log book's own; the menus show the first.
    mnuNew->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // setShortcuts replaces the whole list, including the key given to entry(), so F3 has to be
    // repeated here and stay first.
    mnuChart->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_F)});
    mnuPrint->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_P)});
    QMenu *data = bar->addMenu(QStringLiteral("Da&ta"));
    mnuLoc = entry(data, "mnuLoc", QStringLiteral("&Location"));
    mnuType = entry(data, "mnuType", QStringLiteral("T&ype"));
    mnuBud = entry(data, "mnuBud", QStringLiteral("&Buddies"));
    mnuGear = entry(data, "mnuGear", QStringLiteral("&Gear"));
    mnuProfile = entry(data, "mnuProfile", QStringLiteral("P&rofile"));
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    mnuCont = entry(help, "mnuCont", QStringLiteral("C&ontents"), Qt::Key_F1);
    // F1 opens the help whichever control has the focus, the comment box included.
    mnuCont->setShortcutContext(Qt::WindowShortcut);
    mnuAbout = entry(help, "mnuAbout", QStringLiteral("&About"));
    mnuContact = help->addMenu(QStringLiteral("&Internet"));
    // A submenu comes from addMenu and not from entry(), so its object name is set by hand.
    mnuContact->setObjectName(QStringLiteral("mnuContact"));
    mnuEmail = entry(mnuContact, "mnuEmail", QStringLiteral("E&mail comments and questions"));
    mnuWebPage = entry(mnuContact, "mnuWebPage", QStringLiteral("Go to the Pelorin &Web Page"));
}

} // namespace pelorin
