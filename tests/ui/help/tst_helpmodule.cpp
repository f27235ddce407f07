#include "core/app/helpfile.h"
#include "ui/help/helpmodule.h"
#include "ui/help/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace pelorin;

class TstHelpModule : public QObject {
    Q_OBJECT
private slots:
    void pathBesideProgram();
    void opensAndQuits();
    void secondRequestReusesWindowAtContents();
    void fileBesideProgramWins();
    void installedCopyBesideMovedProgram();
    void buildTreeCopyIsFound();
    void ownerClosingTakesViewerAlong();
    void builtInPageLinksResolve();
    void escAndCtrlWClose_data();
    void escAndCtrlWClose();

private:
    static QString readAll(const QString &file);
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

QString TstHelpModule::readAll(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void TstHelpModule::pathBesideProgram()
{
    HelpModule help;
    QWidget owner;
    help.InitHelp(&owner);
    QCOMPARE(help.helpFilePath(), QCoreApplication::applicationDirPath() + "/Pelorin.html");
}

void TstHelpModule::opensAndQuits()
{
    QTemporaryDir emptyFolder; // no help file beside this "program": the installed or built-in page shows
    HelpModule help;
    QWidget owner;
    help.InitHelp(&owner, emptyFolder.path());
    QVERIFY(!help.window());

    help.ShowHelpContents();
    HelpWindow *window = help.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelorin Help"));
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Pelorin Help"));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Moving through the log")));
    QCOMPARE(window->shownFile(), help.resolvedHelpFile());

    help.QuitHelp();
    QVERIFY(!window->isVisible());
    flushDeletes();
    QVERIFY(!help.window());

    help.QuitHelp(); // nothing open: nothing happens
    help.ShowHelpContents();
    QVERIFY(help.window());
    QVERIFY(help.window()->isVisible());
}

void TstHelpModule::secondRequestReusesWindowAtContents()
{
    QTemporaryDir emptyFolder;
    HelpModule help;
    help.InitHelp(nullptr, emptyFolder.path());
    help.ShowHelpContents();
    HelpWindow *window = help.window();
    QScrollBar *bar = window->browser()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    help.ShowHelpContents();
    QCOMPARE(help.window(), window);
    QCOMPARE(bar->value(), 0);
}

void TstHelpModule::fileBesideProgramWins()
{
    QTemporaryDir folder;
    QFile page(folder.filePath(QString::fromLatin1(HelpFileName)));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Local page</title></head><body><p>Beside the program.</p></body></html>");
    page.close();

    HelpModule help;
    help.InitHelp(nullptr, folder.path() + "/"); // a trailing separator does not double
    QCOMPARE(help.helpFilePath(), page.fileName());
    QCOMPARE(help.resolvedHelpFile(), page.fileName());
    help.ShowHelpContents();
    QCOMPARE(help.window()->browser()->documentTitle(), QStringLiteral("Local page"));
}

void TstHelpModule::installedCopyBesideMovedProgram()
{
    // An installation under another prefix: <prefix>/bin/pelorin and <prefix>/share/pelorin/.
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath("bin")));
    QVERIFY(QDir().mkpath(prefix.filePath("share/pelorin")));
    QFile page(prefix.filePath("share/pelorin/Pelorin.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Installed page</title></head></html>");
    page.close();

    HelpModule help;
    help.InitHelp(nullptr, prefix.filePath("bin"));
    QCOMPARE(help.helpFilePath(), prefix.filePath("bin/Pelorin.html"));
    QCOMPARE(help.resolvedHelpFile(), page.fileName());
    help.ShowHelpContents();
    QCOMPARE(help.window()->browser()->documentTitle(), QStringLiteral("Installed page"));
}

void TstHelpModule::buildTreeCopyIsFound()
{
    // The build puts the page beside the program; it is the same page as the compiled-in one.
    HelpModule help;
    help.InitHelp(nullptr, QStringLiteral(PELORIN_PROGRAM_DIR));
    QCOMPARE(help.resolvedHelpFile(), QStringLiteral(PELORIN_PROGRAM_DIR "/Pelorin.html"));
    const QString copy = readAll(help.resolvedHelpFile());
    QVERIFY(!copy.isEmpty());
    QCOMPARE(copy, readAll(QString::fromLatin1(BuiltInHelpFile)));
}

void TstHelpModule::ownerClosingTakesViewerAlong()
{
    HelpModule help;
    auto *owner = new QWidget;
    help.InitHelp(owner);
    help.ShowHelpContents();
    QVERIFY(help.window());
    delete owner;
    QVERIFY(!help.window());
    help.QuitHelp();
}

void TstHelpModule::builtInPageLinksResolve()
{
    // Every "#name" link of the page has its anchor, so no contents entry leads nowhere.
    const QString page = readAll(QString::fromLatin1(BuiltInHelpFile));
    QVERIFY(!page.isEmpty());
    QSet<QString> anchors;
    for (const auto &m : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(page))
        anchors.insert(m.captured(1));
    int links = 0;
    for (const auto &m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(page)) {
        QVERIFY2(anchors.contains(m.captured(1)), qPrintable(m.captured(1)));
        ++links;
    }
    QVERIFY(links >= 10);
}

void TstHelpModule::escAndCtrlWClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void TstHelpModule::escAndCtrlWClose()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QTemporaryDir emptyFolder;
    HelpModule help;
    QWidget owner;
    help.InitHelp(&owner, emptyFolder.path());
    help.ShowHelpContents();
    HelpWindow *window = help.window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->browser(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TstHelpModule)
#include "tst_helpmodule.moc"
