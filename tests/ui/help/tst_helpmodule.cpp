/*
 * Checks how the help finds its page and how its window behaves. InitHelp() sets the owner and the
 * program's folder, ShowHelpContents() picks the page for the default locale and opens the window
 * or reuses it, and QuitHelp() closes it. A page beside the program comes first, then an installed
 * copy, then the compiled-in one; many tests pass an empty folder to rule out the first. The
 * default locale is shared by the whole process, so it is set before each test and put back
 * afterwards. Other tests read the page sources and compare links, markup and structure.
 */
#include "core/app/helpfile.h"
#include "ui/help/helpmodule.h"
#include "ui/help/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using namespace pelorin;

class TstHelpModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pathBesideProgram();
    void opensAndQuits();
    void secondRequestReusesWindowAtContents();
    void fileBesideProgramWins();
    void installedCopyBesideMovedProgram();
    void buildTreeCopyIsFound_data();
    void buildTreeCopyIsFound();
    void ownerClosingTakesViewerAlong();
    void builtInPageLinksResolve_data();
    void builtInPageLinksResolve();
    // Qt Test finds the rows by the name of the test, so sharing them takes a forwarding slot.
    void builtInPageShowsNoMarkup_data() { builtInPageLinksResolve_data(); }
    void builtInPageShowsNoMarkup();
    void germanPageKeepsTheStructure();
    void pageFollowsWindowLanguage_data();
    void pageFollowsWindowLanguage();
    void languageChangeShowsOtherPage();
    void germanPageBesideProgramWins();
    void escAndCtrlWClose_data();
    void escAndCtrlWClose();

private:
    static QString readAll(const QString &file);
    // A window closed with deleteLater() exists until its DeferredDelete event is delivered. The
    // test has no running event loop to do that, so the events are sent by hand; the null receiver
    // means all objects.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The window language reaches the help as the default locale; every test starts in English.
void TstHelpModule::init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

// Qt Test also runs this after a failed test, so a German locale does not carry over.
void TstHelpModule::cleanup() { QLocale::setDefault(QLocale::system()); }

// A file that cannot be opened gives an empty string. Two unreadable files would compare equal, so
// callers first check that there is enough text.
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
    // Without a folder argument the help uses the folder of the running program, here the test
    // itself.
    QCOMPARE(help.helpFilePath(), QCoreApplication::applicationDirPath() + "/Pelorin.html");
}

void TstHelpModule::opensAndQuits()
{
    QTemporaryDir emptyFolder; // no help file beside this "program": the installed or built-in page shows
    HelpModule help;
    QWidget owner;
    help.InitHelp(&owner, emptyFolder.path());
    // InitHelp() only prepares; the window is made on the first request.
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
    // The pointer may still be used here because the deletion is deferred. After flushDeletes() it
    // must not be touched, and the module itself reports no window.
    QVERIFY(!window->isVisible());
    flushDeletes();
    QVERIFY(!help.window());

    help.QuitHelp(); // nothing open: nothing happens
    // Quitting is not final: the next request opens a window again.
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
    // The page has to be longer than the window, or the value 0 at the end would prove nothing.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    help.ShowHelpContents();
    // The window is the same one, so the scroll bar fetched earlier is still valid.
    QCOMPARE(help.window(), window);
    QCOMPARE(bar->value(), 0);
}

void TstHelpModule::fileBesideProgramWins()
{
    QTemporaryDir folder;
    QFile page(folder.filePath(QString::fromLatin1(HelpFileName)));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Local page</title></head><body><p>Beside the program.</p></body></html>");
    // QFile buffers its writes; closing puts the text on disk before the help reads it.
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
    // helpFilePath() names the place beside the program even though no file is there, while
    // resolvedHelpFile() gives the file that was found, reached from bin through ../share/pelorin.
    QCOMPARE(help.helpFilePath(), prefix.filePath("bin/Pelorin.html"));
    QCOMPARE(help.resolvedHelpFile(), page.fileName());
    help.ShowHelpContents();
    QCOMPARE(help.window()->browser()->documentTitle(), QStringLiteral("Installed page"));
}

void TstHelpModule::buildTreeCopyIsFound_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << int(QLocale::English) << QStringLiteral("Pelorin.html");
    QTest::newRow("German") << int(QLocale::German) << QStringLiteral("Pelorin_de.html");
}

void TstHelpModule::buildTreeCopyIsFound()
{
    // The build puts the pages beside the program; they are the same pages as the compiled-in ones.
    QFETCH(int, language);
    QFETCH(QString, name);
    QLocale::setDefault(QLocale(QLocale::Language(language)));
    HelpModule help;
    help.InitHelp(nullptr, QStringLiteral(PELORIN_PROGRAM_DIR));
    QCOMPARE(help.resolvedHelpFile(), QStringLiteral(PELORIN_PROGRAM_DIR "/") + name);
    const QString copy = readAll(help.resolvedHelpFile());
    QVERIFY(!copy.isEmpty());
    // The ":/help/" prefix reads the page from the program's resources, so a stale copy in the
    // build folder shows up here.
    QCOMPARE(copy, readAll(QStringLiteral(":/help/") + name));
}

void TstHelpModule::ownerClosingTakesViewerAlong()
{
    HelpModule help;
    // On the heap, so that it can be deleted while the help module lives on.
    auto *owner = new QWidget;
    help.InitHelp(owner);
    help.ShowHelpContents();
    QVERIFY(help.window());
    delete owner;
    // No flushDeletes() is needed: the window goes at once with its owner, and the module must
    // notice. The QuitHelp() that follows then has no window to close.
    QVERIFY(!help.window());
    help.QuitHelp();
}

void TstHelpModule::builtInPageLinksResolve_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QString::fromLatin1(BuiltInHelpFile);
    QTest::newRow("German") << QStringLiteral(":/help/Pelorin_de.html");
}

void TstHelpModule::builtInPageLinksResolve()
{
    // Every "#name" link of the page has its anchor, so no contents entry leads nowhere.
    QFETCH(QString, file);
    const QString page = readAll(file);
    QVERIFY(!page.isEmpty());
    // The anchors are collected in a first pass because a contents entry links to a section
    // further down the page.
    QSet<QString> anchors;
    for (const auto &m : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(page))
        anchors.insert(m.captured(1));
    int links = 0;
    for (const auto &m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(page)) {
        // The captured part leaves out the "#": for href="#dives" the set is searched for "dives".
        QVERIFY2(anchors.contains(m.captured(1)), qPrintable(m.captured(1)));
        ++links;
    }
    // Guards the loop above, which would pass without checking anything if the pattern matched no
    // link.
    QVERIFY(links >= 10);
}

void TstHelpModule::builtInPageShowsNoMarkup()
{
    // A broken tag shows as text ("/li>" once stood in the page); the only ">" a reader sees is the
    // one of a menu path, "File > Options".
    QFETCH(QString, file);
    QTextDocument shown;
    // Rendering drops valid tags and turns entities into characters, so a "<" or ">" left in the
    // plain text is one the reader sees.
    shown.setHtml(readAll(file));
    const QString text = shown.toPlainText();
    // An unreadable file gives an empty text, which would pass the checks below.
    QVERIFY(text.size() > 1000);
    QVERIFY2(!text.contains(u'<'), qPrintable(text.mid(text.indexOf(u'<') - 40, 80)));
    // Each ">" needs a space on both sides: "File > Options" passes, "/li>" fails because of the
    // "i". The position is tested before the neighbours are read, so a ">" at either end fails
    // without reading outside the text.
    for (qsizetype at = text.indexOf(u'>'); at >= 0; at = text.indexOf(u'>', at + 1))
        QVERIFY2(at > 0 && text[at - 1] == u' ' && at + 1 < text.size() && text[at + 1] == u' ',
                 qPrintable(text.mid(at - 40, 80)));
}

void TstHelpModule::germanPageKeepsTheStructure()
{
    // The translation has the English page's anchors, links, headings, tables and styled parts in the
    // same order, so a link into either page lands alike and the palette styles reach the same parts.
    const QRegularExpression skeleton(
        QStringLiteral("name=\"[^\"]+\"|href=\"#[^\"]+\"|<h[1-3]|<table|<tr|<th|<ul|<li|class=\"[^\"]+\"|<style"));
    // Lists the matches in page order, so a missing, extra or swapped part makes the lists differ.
    // Heading and cell texts are not captured and are free to be translated.
    const auto shape = [&skeleton](const QString &page) {
        QStringList parts;
        for (const auto &m : skeleton.globalMatch(page))
            parts.append(m.captured());
        return parts;
    };
    const QStringList english = shape(readAll(QString::fromLatin1(BuiltInHelpFile)));
    // Keeps two empty lists from passing as equal.
    QVERIFY(english.size() > 100);
    QCOMPARE(shape(readAll(QStringLiteral(":/help/Pelorin_de.html"))), english);
}

void TstHelpModule::pageFollowsWindowLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("section");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("Pelorin-Hilfe")
                            << QStringLiteral("Im Logbuch blättern");
    // The language decides, not the country. The row also looks for another section than the
    // German one.
    QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << QStringLiteral("Pelorin-Hilfe")
                                     << QStringLiteral("Die Tauchgangsliste");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("Pelorin Help")
                             << QStringLiteral("Moving through the log");
    QTest::newRow("French, no page of its own: English")
        << QLocale(QLocale::French, QLocale::France) << QStringLiteral("Pelorin Help")
        << QStringLiteral("Moving through the log");
}

void TstHelpModule::pageFollowsWindowLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, title);
    QFETCH(QString, section);
    QLocale::setDefault(locale);
    QTemporaryDir emptyFolder;
    HelpModule help;
    QWidget owner;
    help.InitHelp(&owner, emptyFolder.path());
    help.ShowHelpContents();
    QTextBrowser *browser = help.window()->browser();
    QCOMPARE(browser->documentTitle(), title);
    QVERIFY(browser->toPlainText().startsWith(title));
    QVERIFY(browser->toPlainText().contains(section));

    // A click on the section's entry in the contents scrolls to the section of this language's page.
    QVERIFY(QTest::qWaitForWindowExposed(help.window()));
    // find() returns the first match, which has to be the entry in the contents and not the
    // section's heading; the isAnchor() check confirms it.
    QTextCursor link = browser->document()->find(section);
    QVERIFY(!link.isNull());
    QVERIFY(link.charFormat().isAnchor());
    // Clears the selection and puts the cursor two characters into the link, so the click lands
    // inside its text and not on its edge.
    link.setPosition(link.selectionStart() + 2);
    // The page starts at the top, so any later value above 0 comes from the click.
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(link).center());
    // Retries for a while, since the scrolling may need further events.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(!browser->source().fragment().isEmpty());
}

void TstHelpModule::languageChangeShowsOtherPage()
{
    QTemporaryDir emptyFolder;
    HelpModule help;
    help.InitHelp(nullptr, emptyFolder.path());
    help.ShowHelpContents();
    HelpWindow *window = help.window();
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Pelorin Help"));

    // The language is read again at each request; InitHelp() is not repeated, and the open window
    // changes its page.
    QLocale::setDefault(QLocale(QLocale::German));
    help.ShowHelpContents();
    QCOMPARE(help.window(), window);
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Pelorin-Hilfe"));
    QVERIFY(window->shownFile().endsWith(QStringLiteral("Pelorin_de.html")));
    // German quotation marks render, and the stored name a diver sees stays "Default".
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("„Default“")));
}

void TstHelpModule::germanPageBesideProgramWins()
{
    // A German page beside the program is found before the installed and the built-in one, and an
    // English page beside it does not stand in for the German page.
    QTemporaryDir folder;
    // Both pages are present, and each carries its file name in its title, which shows the one
    // that was loaded.
    for (const char *name : {"Pelorin.html", "Pelorin_de.html"}) {
        QFile page(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(QByteArray("<html><head><title>Local ") + name + "</title></head></html>");
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
    HelpModule help;
    help.InitHelp(nullptr, folder.path());
    QCOMPARE(help.resolvedHelpFile(), folder.filePath("Pelorin_de.html"));
    help.ShowHelpContents();
    QCOMPARE(help.window()->browser()->documentTitle(), QStringLiteral("Local Pelorin_de.html"));

    // The search runs anew on each call, so the removal takes effect at once. The result is then a
    // German page from outside this folder, although the English one still lies in it.
    QVERIFY(QFile::remove(folder.filePath("Pelorin_de.html")));
    QVERIFY(help.resolvedHelpFile().endsWith(QStringLiteral("/Pelorin_de.html")));
    QVERIFY(!help.resolvedHelpFile().startsWith(folder.path()));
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
    // Keyboard shortcuts work in the active window, so the key must wait for activation.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Sent to the browser inside the window, where a reader's focus would be, so the key has to
    // work from the child and not just from the window itself.
    QTest::keyClick(window->browser(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TstHelpModule)
#include "tst_helpmodule.moc"
