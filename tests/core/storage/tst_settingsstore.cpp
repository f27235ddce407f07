/*
 * Runs SettingsStore over real INI files and checks both directions: what it makes of missing,
 * written and hand-edited values, and what its writes leave on disk. Most tests open a QSettings
 * on m_path, wrap it in a store and compare the getters. init() gives them a new path each time,
 * so no test sees another's keys. The last test uses its own folders, because it looks at the file
 * itself, its permissions and a link to it.
 */
#include "core/storage/settingsstore.h"

#include "filebytes.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelorin;
using namespace pelorin::test;

class TestSettingsStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // Opens whatever m_path names at the moment of the call. Callers declare the result before the
    // store built on it, so the store is destroyed first.
    std::unique_ptr<QSettings> openSettings() { return std::make_unique<QSettings>(m_path, QSettings::IniFormat); }

private slots:
    // Runs once before the tests. The redirection has to come before any QSettings is constructed,
    // since setPath does not affect objects that already exist.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Nothing here may reach the user's own store, even by mistake.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("user"));
    }

    // Qt Test calls this before every test function and every data row. The static counter keeps
    // rising, giving store1.ini, store2.ini and so on, so each row starts without a file.
    void init()
    {
        static int n = 0;
        m_path = m_dir.filePath(QStringLiteral("store%1.ini").arg(++n));
    }

    void emptyStoreGivesDefaults()
    {
        auto settings = openSettings();
        SettingsStore store(*settings);
        QCOMPARE(int(store.MultiFlag()), 0);
        QCOMPARE(int(store.Offset()), 0);
        QCOMPARE(store.DefName(), QStringLiteral("Default"));
        const DefaultDiverSettings d = store.DefaultDiver();
        QCOMPARE(d.diver.DiverName, QStringLiteral("Default"));
        QCOMPARE(d.diver.Files,
                 (DiverFiles{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"}));
        QCOMPARE(int(d.number), 1);
        QVERIFY(settings->allKeys().isEmpty()); // reading creates no key
    }

    void writtenValuesReadBack()
    {
        // The name holds a non-ASCII letter, which must survive the way through the INI file. The
        // sites file keeps its default name while the others change.
        const DiverRecord bob{"Bob Ünal", {"log2.pel", "loc1.pel", "type2.pel", "bud2.pel", "gear2.pel", "prof2.pel"}};
        {
            // The block ends the writing store and its QSettings, so the checks below go through
            // newly opened ones.
            auto settings = openSettings();
            SettingsStore store(*settings);
            // The offset comes first, the flag second.
            store.WriteOptions(1234, 1);
            store.WriteDefaultDiver(bob, 2);
            QVERIFY(store.sync());
        }
        auto settings = openSettings();
        // The sections and keys other installations of the program read.
        QCOMPARE(settings->value("Startup/Offset").toString(), QStringLiteral("1234"));
        QCOMPARE(settings->value("Startup/MultiFlag").toString(), QStringLiteral("1"));
        QCOMPARE(settings->value("Multi/DefLog").toString(), QStringLiteral("log2.pel"));
        QCOMPARE(settings->value("Multi/DefNumber").toString(), QStringLiteral("2"));

        SettingsStore store(*settings);
        QCOMPARE(int(store.Offset()), 1234);
        QCOMPARE(int(store.MultiFlag()), 1);
        QCOMPARE(store.DefaultDiver().diver, bob);
        QCOMPARE(int(store.DefaultDiver().number), 2);

        // These values are read back through the same store without a sync(). Writing the name and
        // the number must leave the file names alone: LogFile is still log2.pel from the first
        // block.
        store.WriteDefName("Ann, the diver");
        store.WriteDefNumber(5);
        store.WriteOptions(0, 0);
        QCOMPARE(store.DefName(), QStringLiteral("Ann, the diver"));
        QCOMPARE(int(store.DefaultDiver().number), 5);
        QCOMPARE(store.DefaultDiver().diver.Files.LogFile, QStringLiteral("log2.pel"));
        QCOMPARE(int(store.MultiFlag()), 0);
    }

    // A value as someone typed it into the file with an editor.
    void editedValues_data()
    {
        // Each row sets a single key; the columns for the other values hold what an absent key
        // gives: 0, 0, 1 and "Default".
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("multiFlag");
        QTest::addColumn<int>("defNumber");
        QTest::addColumn<QString>("defName");

        const QString dflt = QStringLiteral("Default");
        QTest::newRow("offset in range") << QByteArray("[Startup]\nOffset=30000") << 30000 << 0 << 1 << dflt;
        QTest::newRow("offset with blanks") << QByteArray("[Startup]\nOffset=\" 12 \"") << 12 << 0 << 1 << dflt;
        QTest::newRow("offset not a number") << QByteArray("[Startup]\nOffset=abc") << 0 << 0 << 1 << dflt;
        QTest::newRow("offset with trailing text") << QByteArray("[Startup]\nOffset=12abc") << 0 << 0 << 1 << dflt;
        // INI's octal escape \0 puts a NUL into the value; the number before it is no number.
        QTest::newRow("offset with a NUL inside") << QByteArray("[Startup]\nOffset=12\\0x") << 0 << 0 << 1 << dflt;
        QTest::newRow("offset empty") << QByteArray("[Startup]\nOffset=") << 0 << 0 << 1 << dflt;
        QTest::newRow("offset negative") << QByteArray("[Startup]\nOffset=-1") << 0 << 0 << 1 << dflt;
        // One past the 30000 accepted above. The result is 0, not 30000: a value out of range is
        // dropped, not moved to the nearest limit.
        QTest::newRow("offset too large") << QByteArray("[Startup]\nOffset=30001") << 0 << 0 << 1 << dflt;
        // 65537 is 65536 + 1, so cut to 16 bits it would pass as offset 1. Getting 0 shows the
        // range is checked on the full number.
        QTest::newRow("offset past 16 bits") << QByteArray("[Startup]\nOffset=65537") << 0 << 0 << 1 << dflt;
        QTest::newRow("multi flag 1") << QByteArray("[Startup]\nMultiFlag=1") << 0 << 1 << 1 << dflt;
        QTest::newRow("multi flag 2") << QByteArray("[Startup]\nMultiFlag=2") << 0 << 0 << 1 << dflt;
        // As a number this would be 1, but the flag counts as set only when the text matches
        // exactly.
        QTest::newRow("multi flag 01") << QByteArray("[Startup]\nMultiFlag=01") << 0 << 0 << 1 << dflt;
        QTest::newRow("multi flag word") << QByteArray("[Startup]\nMultiFlag=yes") << 0 << 0 << 1 << dflt;
        QTest::newRow("default number 3") << QByteArray("[Multi]\nDefNumber=3") << 0 << 0 << 3 << dflt;
        QTest::newRow("default number 0") << QByteArray("[Multi]\nDefNumber=0") << 0 << 0 << 1 << dflt;
        QTest::newRow("default number negative") << QByteArray("[Multi]\nDefNumber=-2") << 0 << 0 << 1 << dflt;
        // 40000 does not fit a signed 16-bit number; it must give the default 1, not a wrapped
        // negative value.
        QTest::newRow("default number past 16 bits") << QByteArray("[Multi]\nDefNumber=40000") << 0 << 0 << 1 << dflt;
        QTest::newRow("default number with a NUL inside")
            << QByteArray("[Multi]\nDefNumber=3\\0") << 0 << 0 << 1 << dflt;
        QTest::newRow("default number not a number") << QByteArray("[Multi]\nDefNumber=two") << 0 << 0 << 1 << dflt;
        // QSettings reads an unquoted comma as a list, here "Smith" and "John", and a list of two
        // has no plain string value. The store has to give back the one name that was typed.
        QTest::newRow("name with an unquoted comma")
            << QByteArray("[Multi]\nDefName=Smith, John") << 0 << 0 << 1 << QStringLiteral("Smith, John");
        // A key that is present but empty gives an empty name; "Default" is only for a missing
        // key.
        QTest::newRow("empty name") << QByteArray("[Multi]\nDefName=") << 0 << 0 << 1 << QString();
    }

    void editedValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, offset);
        QFETCH(int, multiFlag);
        QFETCH(int, defNumber);
        QFETCH(QString, defName);
        // The file must be complete before openSettings(), so that QSettings parses the edited
        // line.
        QVERIFY(writeFile(m_path, line + "\n"));
        auto settings = openSettings();
        SettingsStore store(*settings);
        QCOMPARE(int(store.Offset()), offset);
        QCOMPARE(int(store.MultiFlag()), multiFlag);
        QCOMPARE(int(store.DefaultDiver().number), defNumber);
        QCOMPARE(store.DefName(), defName);
    }

    void settingsFileKeepsModeAndLink_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a chmod 600 file") << false;
        QTest::newRow("a link to the diver's own file") << true;
    }

    // The settings file as the diver set it up: its permissions and a link survive a write.
    void settingsFileKeepsModeAndLink()
    {
        QFETCH(bool, link);
        // The real file lies in another folder than the link, so a write that replaced the link
        // with a new file would leave the real one unchanged.
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath("Pelorin.ini");
        // Without a link both names are the same file, and the checks on real below serve both
        // rows.
        const QString real = link ? elsewhere.filePath("real.ini") : path;
        QVERIFY(writeFile(real, "[Startup]\nOffset=5\n"));
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
        if (link)
            QVERIFY(QFile::link(real, path));
        {
            QSettings qs(path, QSettings::IniFormat);
            SettingsStore store(qs);
            store.WriteOptions(7, 0);
            QVERIFY(store.sync());
        }
        QCOMPARE(QFileInfo(path).isSymLink(), link);
        // Group and others may read nothing, as before.
        QCOMPARE(QFile::permissions(real) & 0x00FF, QFileDevice::Permissions());
        // The mask above covers only the group and other bits, so a file stripped of all
        // permissions would pass it too. This makes sure the owner can still write.
        QVERIFY(QFile::permissions(real) & QFile::WriteOwner);
        // Finding the new value in the real file shows that the write went through the link.
        QVERIFY(readFile(real).contains("Offset=7"));
    }
};

// The guiless main needs no display. The class with Q_OBJECT is defined in this source file, so
// moc's output is included after it.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
