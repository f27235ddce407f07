/*
 * Tests the dialog that changes the default diver's name, where Okay, Enter, Esc and closing the
 * window must all store what the box holds. Each test gets a new AppState and a settings store
 * over an INI file in its own temporary directory. The name is followed from the box into the
 * state, the store and the file, and an empty box must yield "Default". The settings chain is
 * built from directory to store and has to be taken down in reverse.
 */
#include "ui/divers/frmnewname.h"

#include "core/logbook/appstate.h"
#include "core/storage/settingsstore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

class TstFrmNewName : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, with cleanup after each, so no row sees
    // the settings of another.
    void init();
    void cleanup();
    void windowContents();
    void openingSelectsCurrentName();
    void waysOut_data();
    void waysOut();
    void writesNothingElse();

private:
    // Declared in order of dependence: the settings file lies in the directory and the store is
    // built on the settings. Destruction in reverse order therefore suits them too.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<SettingsStore> m_store;
    AppState m_state;
};

void TstFrmNewName::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // An explicit path and the INI format keep the test away from the settings of the user who
    // runs it.
    m_settings = std::make_unique<QSettings>(m_dir->filePath("Pelorin.ini"), QSettings::IniFormat);
    m_store = std::make_unique<SettingsStore>(*m_settings);
    m_state = AppState();
}

void TstFrmNewName::cleanup()
{
    // The order matters. The store goes before the settings it was built on, and QSettings writes
    // pending changes when destroyed, so it must be gone before its directory is removed.
    m_store.reset();
    m_settings.reset();
    m_dir.reset();
}

void TstFrmNewName::windowContents()
{
    FrmNewName window(m_state, *m_store);
    QCOMPARE(window.windowTitle(), QStringLiteral("Change Default Diver Name"));
    QVERIFY(window.isModal());
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

    auto *text = window.findChild<QLabel *>(QStringLiteral("lblText"));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("The Current diver is named 'Default'.  If you would like to change this "
                                          "to your own name, please enter it in the box below."));
    auto *okay = window.findChild<QPushButton *>(QStringLiteral("cmdOkay"));
    QVERIFY(okay);
    QCOMPARE(okay->text(), QStringLiteral("Okay"));
    QVERIFY(okay->isDefault());
    QCOMPARE(window.findChildren<QPushButton *>().size(), 1); // no Cancel

    // Top to bottom: the text, the box, the button.
    window.show();
    // Layouts settle positions when the window is shown, so the geometry checks below wait for
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    QVERIFY(text->geometry().bottom() < name->geometry().top());
    QVERIFY(name->geometry().bottom() < okay->geometry().top());
    QVERIFY(!name->accessibleName().isEmpty());
    const QRect screen = window.screen()->geometry();
    // One pixel of slack, because QRect::center() rounds to whole pixels: a width of 100 from 0
    // runs to 99 and has its centre at 49. The frame is measured, so the title bar counts.
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TstFrmNewName::openingSelectsCurrentName()
{
    // Set before the window is built, since the box must open with this name.
    m_state.DiverName = QStringLiteral("Ann Smith");
    FrmNewName window(m_state, *m_store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    QCOMPARE(name->text(), QStringLiteral("Ann Smith"));
    // The whole name is selected at opening, which is what lets the first key press below replace
    // it.
    QCOMPARE(name->selectedText(), QStringLiteral("Ann Smith"));
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(name, QStringLiteral("Bob")); // typing replaces the whole name
    QCOMPARE(name->text(), QStringLiteral("Bob"));
}

void TstFrmNewName::waysOut_data()
{
    // "current" is the diver name before opening, "typed" the keys sent to the box, with empty
    // meaning none, and "stored" the name expected everywhere afterwards.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("stored");

    // No name in the state and none typed: "Default" is stored in place of an empty string.
    QTest::newRow("first start, empty box") << ""
                                            << ""
                                            << "okay"
                                            << "Default";
    QTest::newRow("first start, a name") << ""
                                         << "Ann"
                                         << "okay"
                                         << "Ann";
    // The old name is selected at opening, so the result is "Bob" and not "DefaultBob".
    QTest::newRow("typing replaces the old name") << "Default"
                                                  << "Bob"
                                                  << "enter"
                                                  << "Bob";
    // Nothing is typed, so the box still holds the current name and confirming stores it again.
    QTest::newRow("name kept as it was") << "Dora"
                                         << ""
                                         << "okay"
                                         << "Dora";
    // Blanks at either end are kept, not trimmed.
    QTest::newRow("name as typed, blanks and all") << ""
                                                   << " Eve  "
                                                   << "okay"
                                                   << " Eve  ";
    // Comes from the state, not from key presses; what is checked is that the letter survives
    // being written to the INI file and read back.
    QTest::newRow("non-ASCII name") << "Zoë"
                                    << ""
                                    << "okay"
                                    << "Zoë";
    // No Cancel: Esc and the window manager's close store like Okay.
    QTest::newRow("Esc stores the name") << ""
                                         << "Cid"
                                         << "esc"
                                         << "Cid";
    QTest::newRow("Esc on an empty box") << ""
                                         << ""
                                         << "esc"
                                         << "Default";
    QTest::newRow("window closed") << "Default"
                                   << "Finn"
                                   << "close"
                                   << "Finn";
    QTest::newRow("window closed, empty box") << ""
                                              << ""
                                              << "close"
                                              << "Default";
}

void TstFrmNewName::waysOut()
{
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QString, stored);

    // Goes in before the window is built, as the row's starting point.
    m_state.DiverName = current;
    FrmNewName window(m_state, *m_store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    // Without typed text the box is left just as it opened, with its selection untouched.
    if (!typed.isEmpty())
        QTest::keyClicks(name, typed);

    // Any value other than "okay", "enter" and "esc" closes the window; close() returns true only
    // if the window accepted it.
    if (way == "okay")
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdOkay")), Qt::LeftButton);
    else if (way == "enter")
        QTest::keyClick(name, Qt::Key_Return);
    else if (way == "esc")
        QTest::keyClick(name, Qt::Key_Escape);
    else
        QVERIFY(window.close());

    QVERIFY(!window.isVisible());
    // Holds for Esc and close as well, which a plain QDialog would report as Rejected.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(m_state.DiverName, stored);
    QCOMPARE(m_store->DefName(), stored);
    // The box shows the stored name too, so after confirming an empty box it reads "Default".
    QCOMPARE(name->text(), stored);

    // The stored name reaches the file and reads back.
    m_settings->sync();
    // A second QSettings on the same path, opened after sync() so that pending changes are already
    // written.
    QSettings reread(m_dir->filePath("Pelorin.ini"), QSettings::IniFormat);
    QCOMPARE(reread.value("Multi/DefName").toString(), stored);
}

void TstFrmNewName::writesNothingElse()
{
    // Two foreign keys, one in the same section as the name and one in another, to show that both
    // survive.
    m_settings->setValue("Multi/DefLog", "log7.pel");
    m_settings->setValue("Startup/Offset", "499");
    m_state.DiverName = QStringLiteral("Ann");
    m_state.Files.LogFile = QStringLiteral("log7.pel");
    FrmNewName window(m_state, *m_store);
    window.show();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdOkay")), Qt::LeftButton);

    // The two keys set above plus Multi/DefName; one more key written by the dialog would make it
    // four.
    QCOMPARE(m_settings->allKeys().size(), 3);
    QCOMPARE(m_settings->value("Multi/DefLog").toString(), QStringLiteral("log7.pel"));
    QCOMPARE(m_settings->value("Startup/Offset").toString(), QStringLiteral("499"));
    // Changing the name must leave the current diver's files in the state alone.
    QCOMPARE(m_state.Files.LogFile, QStringLiteral("log7.pel"));
}

QTEST_MAIN(TstFrmNewName)
#include "tst_frmnewname.moc"
