// The log window's menu bar: File, Entry, Data and Help.

#include "ui/logwindow/logpage.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace pelorin {

namespace {

QAction *entry(QMenu *menu, const char *objectName, const QString &caption, const QKeySequence &key = {})
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(objectName));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

} // namespace

void LogPage::createMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    QMenu *file = bar->addMenu(QCoreApplication::translate("LogPage", "&File"));
    mnuImportUddf = entry(file, "mnuImportUddf", QCoreApplication::translate("LogPage", "&Import UDDF..."));
    mnuExportUddf = entry(file, "mnuExportUddf", QCoreApplication::translate("LogPage", "Ex&port UDDF..."));
    mnuImportCsv = entry(file, "mnuImportCsv", QCoreApplication::translate("LogPage", "Import &CSV..."));
    file->addSeparator();
    mnuOptions = entry(file, "mnuOptions", QCoreApplication::translate("LogPage", "&Options"));
    mnuChDiver = entry(file, "mnuChDiver", QCoreApplication::translate("LogPage", "Change Dive&r"));
    mnuChDiver->setEnabled(false);
    mnuExit = entry(file, "mnuExit", QCoreApplication::translate("LogPage", "E&xit"),
                    QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu *entries = bar->addMenu(QCoreApplication::translate("LogPage", "&Entry"));
    mnuEntry = entries;
    mnuNew = entry(entries, "mnuNew", QCoreApplication::translate("LogPage", "&New"), Qt::Key_F2);
    mnuDuplicate = entry(entries, "mnuDuplicate", QCoreApplication::translate("LogPage", "Dupl&icate"),
                         QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuClear = entry(entries, "mnuClear", QCoreApplication::translate("LogPage", "&Clear"));
    mnuDelete = entry(entries, "mnuDelete", QCoreApplication::translate("LogPage", "&Delete"));
    entries->addSeparator();
    mnuChart = entry(entries, "mnuChart", QCoreApplication::translate("LogPage", "C&harting"), Qt::Key_F3);
    mnuStatistics = entry(entries, "mnuStatistics", QCoreApplication::translate("LogPage", "S&tatistics"), Qt::Key_F5);
    mnuDiveList = entry(entries, "mnuDiveList", QCoreApplication::translate("LogPage", "Dive &List"), Qt::Key_F6);
    mnuPrint = entry(entries, "mnuPrint", QCoreApplication::translate("LogPage", "&Print"), Qt::Key_F4);
    // The desktop's usual keys beside the log book's own; the menus show the first.
    mnuNew->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    mnuChart->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_F)});
    mnuPrint->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_P)});
    QMenu *data = bar->addMenu(QCoreApplication::translate("LogPage", "Da&ta"));
    mnuLoc = entry(data, "mnuLoc", QCoreApplication::translate("LogPage", "&Location"));
    mnuType = entry(data, "mnuType", QCoreApplication::translate("LogPage", "T&ype"));
    mnuBud = entry(data, "mnuBud", QCoreApplication::translate("LogPage", "&Buddies"));
    mnuGear = entry(data, "mnuGear", QCoreApplication::translate("LogPage", "&Gear"));
    mnuProfile = entry(data, "mnuProfile", QCoreApplication::translate("LogPage", "P&rofile"));
    QMenu *help = bar->addMenu(QCoreApplication::translate("LogPage", "&Help"));
    mnuCont = entry(help, "mnuCont", QCoreApplication::translate("LogPage", "C&ontents"), Qt::Key_F1);
    // F1 opens the help whichever control has the focus, the comment box included.
    mnuCont->setShortcutContext(Qt::WindowShortcut);
    mnuAbout = entry(help, "mnuAbout", QCoreApplication::translate("LogPage", "&About"));
    mnuContact = help->addMenu(QCoreApplication::translate("LogPage", "&Internet"));
    mnuContact->setObjectName(QStringLiteral("mnuContact"));
    mnuEmail = entry(mnuContact, "mnuEmail", QCoreApplication::translate("LogPage", "E&mail comments and questions"));
    mnuWebPage = entry(mnuContact, "mnuWebPage", QCoreApplication::translate("LogPage", "Go to the Pelorin &Web Page"));
}

} // namespace pelorin
