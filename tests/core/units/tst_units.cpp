/*
 * Checks the unit rules of a dive log from the bottom up: which stored text makes a log metric,
 * how one slot is converted and rounded into a qint16, the tank size rule, the SI factors, and
 * last a whole DiverLog with its profiles. In the table-driven cases a _data slot fills the rows
 * and the slot of the same name fetches them by column name, so the names must match. Enums pass
 * through the tables as ints and are cast back. The cases share only the temporary folder, where
 * the settings cases write under different file names.
 */
#include "core/storage/diverlog.h"
#include "core/storage/settingsstore.h"
#include "core/units/units.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

namespace {

// Builds a dive from (slot, value) pairs. Slots not listed keep what a default DiveRecord holds,
// and a slot listed twice keeps its last value.
DiveRecord diveWith(std::initializer_list<std::pair<int, qint16>> values)
{
    DiveRecord d;
    for (auto [slot, v] : values)
        d.BData[slot] = v;
    return d;
}

} // namespace

class TestUnits : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this once before the first case. It sends user-scope ini settings into the
    // temporary folder, so that a QSettings opened by scope would not touch the real settings of
    // whoever runs the tests.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("user"));
    }

    // Only the exact text "1" makes a log metric. Anything else, even "1.0", reads as imperial
    // (0), as does a missing key.
    void settingPerLog_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing") << QVariant() << 0;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << 1;
        QTest::newRow("2") << QVariant(QStringLiteral("2")) << 0;
        QTest::newRow("word") << QVariant(QStringLiteral("metric")) << 0;
        QTest::newRow("empty") << QVariant(QString()) << 0;
        QTest::newRow("1.0") << QVariant(QStringLiteral("1.0")) << 0;
    }
    void settingPerLog()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        // The folder outlives a row, so each row gets an ini file named after its tag and cannot
        // see a key that another row stored.
        QSettings qs(m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentDataTag())), QSettings::IniFormat);
        // Only the "missing" row has an invalid QVariant and writes no key. The "empty" row holds
        // a valid, empty string, so its key does exist.
        if (stored.isValid())
            qs.setValue(QStringLiteral("Units/log2.pel"), stored);
        SettingsStore store(qs);
        QCOMPARE(int(UnitsOf(store, QStringLiteral("log2.pel"))), expected);
        // Another diver in the same installation keeps his own units.
        QCOMPARE(UnitsOf(store, QStringLiteral("log1.pel")), UnitSystem::Imperial);
    }

    // The order matters: imperial on a fresh log must leave no key, while imperial after metric
    // must overwrite the "1" with "0".
    void settingWrittenAsDigit()
    {
        QSettings qs(m_dir.filePath(QStringLiteral("write.ini")), QSettings::IniFormat);
        SettingsStore store(qs);
        // A log that never was metric gets no key at all.
        WriteUnitsOf(store, QStringLiteral("log1.pel"), UnitSystem::Imperial);
        QVERIFY(!qs.contains(QStringLiteral("Units/log1.pel")));
        // Stronger than the check before it: the key was not written into some other group either.
        QVERIFY(qs.childGroups().isEmpty());
        WriteUnitsOf(store, QStringLiteral("log1.pel"), UnitSystem::Metric);
        QCOMPARE(qs.value(QStringLiteral("Units/log1.pel")).toString(), QStringLiteral("1"));
        QCOMPARE(UnitsOf(store, QStringLiteral("log1.pel")), UnitSystem::Metric);
        WriteUnitsOf(store, QStringLiteral("log1.pel"), UnitSystem::Imperial);
        QCOMPARE(qs.value(QStringLiteral("Units/log1.pel")).toString(), QStringLiteral("0"));
    }

    // Stored imperial numbers into metric and metric into imperial, each rounded as the field holds it.
    void convertMeasurement_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("value");
        // The start pressure of the same dive, in the unit system converted from. It decides the
        // result in the tank size rows.
        QTest::addColumn<int>("pressureIn");
        QTest::addColumn<int>("expected"); // -99999: cannot be held
        const int imp = int(UnitSystem::Imperial), met = int(UnitSystem::Metric);
        QTest::newRow("3000 psi") << int(PressureIn) << imp << 3000 << 3000 << 207;
        QTest::newRow("500 psi out") << int(PressureOut) << imp << 500 << 3000 << 34;
        QTest::newRow("200 bar") << int(PressureIn) << met << 200 << 200 << 2901;
        QTest::newRow("100 ft") << int(MaxDepth) << imp << 100 << 0 << 30;
        QTest::newRow("30 m") << int(MaxDepth) << met << 30 << 0 << 98;
        // Rounding goes to the nearest whole number for negatives too: -5 ft is -1.524 m and
        // becomes -2, where cutting off the fraction would give -1.
        QTest::newRow("-5 ft") << int(MaxDepth) << imp << -5 << 0 << -2;
        QTest::newRow("16 lb") << int(Weight) << imp << 16 << 0 << 7;
        QTest::newRow("7 kg") << int(Weight) << met << 7 << 0 << 15;
        QTest::newRow("78 F") << int(AirTemp) << imp << 78 << 0 << 26;
        QTest::newRow("-4 F") << int(SurfaceTemp) << imp << -4 << 0 << -20;
        QTest::newRow("25 C") << int(BottomTemp) << met << 25 << 0 << 77;
        // Zero means that no temperature was entered, so it stays 0 in both directions. Run
        // through the formula, 0 °F would turn into -18 °C and 0 °C into 32 °F.
        QTest::newRow("0 F never entered") << int(AirTemp) << imp << 0 << 0 << 0;
        QTest::newRow("0 C never entered") << int(AirTemp) << met << 0 << 0 << 0;
        QTest::newRow("half to even 4.5 m") << int(MaxDepth) << imp << 15 << 0 << 5; // 4.572 -> 5
        QTest::newRow("50 ft visibility") << int(Visibility) << imp << 50 << 0 << 15;
        // 70 m is about 230 ft. Past 200 ft the visibility becomes 0 and is not refused, unlike
        // the depth that does not fit below.
        QTest::newRow("70 m visibility past 200 ft") << int(Visibility) << met << 70 << 0 << 0;
        QTest::newRow("bottom time stays") << int(BottomTime) << imp << 45 << 0 << 45;
        // 10000 m is about 32808 ft, more than the 32767 a qint16 can hold, so the conversion
        // returns no value.
        QTest::newRow("depth beyond 32000 ft") << int(MaxDepth) << met << 10000 << 0 << -99999;
        QTest::newRow("80 cu ft at 3000 psi") << int(TankSize) << imp << 80 << 3000 << 11;
        // The way back multiplies by the pressure: 12 l x 200 bar / 28.317 is 84.75, rounded to 85
        // cu ft.
        QTest::newRow("12 l at 200 bar") << int(TankSize) << met << 12 << 200 << 85;
        // Without a positive start pressure there is nothing to convert by, so the number is kept
        // as it is.
        QTest::newRow("tank without start pressure") << int(TankSize) << imp << 80 << 0 << 80;
        QTest::newRow("tank with negative start pressure") << int(TankSize) << met << 12 << -5 << 12;
    }
    void convertMeasurement()
    {
        QFETCH(int, slot);
        QFETCH(int, from);
        QFETCH(int, value);
        QFETCH(int, pressureIn);
        QFETCH(int, expected);
        // The pressure goes in first, because in the PressureIn rows the value under test then
        // overwrites the same slot.
        DiveRecord dive = diveWith({{PressureIn, qint16(pressureIn)}});
        dive.BData[slot] = qint16(value);
        const auto f = UnitSystem(from);
        const auto t = f == UnitSystem::Metric ? UnitSystem::Imperial : UnitSystem::Metric;
        const std::optional<qint16> got = ConvertMeasurement(dive, slot, f, t);
        QCOMPARE(got ? int(*got) : -99999, expected);
    }

    // Water volume, never cubic feet x 0.0283: an 80 cu ft tank filled to 3000 psi holds about 11 l of water.
    void tankRule()
    {
        const std::optional<double> litres = TankWaterLitres(UnitSystem::Imperial, 80, 3000);
        QVERIFY(litres);
        QVERIFY(qAbs(*litres - 80 * 28.317 / 206.8427) < 1e-3);
        // A metric size is already in litres of water, so a missing pressure does not matter here.
        // The imperial size below needs one, and a size of 0 gives no value even with a pressure.
        QCOMPARE(TankWaterLitres(UnitSystem::Metric, 12, 0), std::optional<double>(12));
        QVERIFY(!TankWaterLitres(UnitSystem::Imperial, 80, 0));
        QVERIFY(!TankWaterLitres(UnitSystem::Metric, 0, 200));
        // The pressure is passed in bar even when the size asked for is imperial: 206.8427 bar is
        // the 3000 psi used above.
        const std::optional<double> back = TankSizeFromLitres(UnitSystem::Imperial, *litres, 206.8427);
        QVERIFY(back && qAbs(*back - 80) < 1e-3);
        QVERIFY(!TankSizeFromLitres(UnitSystem::Imperial, 11, 0));
    }

    // The SI side is in pascals, metres, kilograms, kelvins and seconds. Temperature needs an
    // offset besides its factor: 212 °F is 100 °C, or 373.15 K.
    void siValues_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("si");
        QTest::newRow("psi") << int(Quantity::Pressure) << int(UnitSystem::Imperial) << 1.0 << 6894.757;
        QTest::newRow("bar") << int(Quantity::Pressure) << int(UnitSystem::Metric) << 200.0 << 2e7;
        QTest::newRow("ft") << int(Quantity::Depth) << int(UnitSystem::Imperial) << 100.0 << 30.48;
        QTest::newRow("lb") << int(Quantity::Weight) << int(UnitSystem::Imperial) << 10.0 << 4.5359237;
        QTest::newRow("F") << int(Quantity::Temperature) << int(UnitSystem::Imperial) << 212.0 << 373.15;
        QTest::newRow("C") << int(Quantity::Temperature) << int(UnitSystem::Metric) << -10.0 << 263.15;
        QTest::newRow("min") << int(Quantity::Minutes) << int(UnitSystem::Metric) << 45.0 << 2700.0;
    }
    void siValues()
    {
        QFETCH(int, quantity);
        QFETCH(int, units);
        QFETCH(double, value);
        QFETCH(double, si);
        const auto q = Quantity(quantity);
        const auto u = UnitSystem(units);
        QVERIFY2(qAbs(ToSi(q, u, value) - si) < 1e-3, qPrintable(QString::number(ToSi(q, u, value))));
        // The same row run backwards, so that the two directions cannot drift apart.
        QVERIFY(qAbs(FromSi(q, u, si) - value) < 1e-3);
    }

    void labels()
    {
        QCOMPARE(PressureWord(UnitSystem::Imperial), QStringLiteral("PSI"));
        QCOMPARE(PressureWord(UnitSystem::Metric), QStringLiteral("Bar"));
        QCOMPARE(UnitLabel(Quantity::TankSize, UnitSystem::Metric), QStringLiteral("l"));
        QCOMPARE(UnitLabel(Quantity::Temperature, UnitSystem::Imperial), QStringLiteral("°F"));
        QCOMPARE(UnitLabel(QuantityOf(Visibility), UnitSystem::Metric), QStringLiteral("m"));
    }

    // One value that cannot be held leaves the whole log as it was.
    void convertLogAllOrNothing()
    {
        DiverLog log;
        log.Dives.append(diveWith({{MaxDepth, 100}, {PressureIn, 3000}, {TankSize, 80}}));
        log.Dives.append(diveWith({{MaxDepth, 10000}}));
        const DiverLog before = log;
        // Read as metric, 3000 bar would be about 43511 psi and 10000 m about 32808 ft, both too
        // large for a qint16. ConvertLog reports a refusal with a value and success with nullopt,
        // the reverse of ConvertMeasurement.
        QCOMPARE(ConvertLog(log, UnitSystem::Metric, UnitSystem::Imperial), std::optional<int>(1));
        QCOMPARE(log, before);

        // A fresh log already has an entry at index 0, so the two appended dives are 1 and 2. With
        // 20 in place of 10000 the whole log fits.
        log.Dives[2].BData[MaxDepth] = 20;
        QCOMPARE(ConvertLog(log, UnitSystem::Imperial, UnitSystem::Metric), std::nullopt);
        QCOMPARE(int(log.Dives[1].BData[MaxDepth]), 30);
        QCOMPARE(int(log.Dives[1].BData[PressureIn]), 207);
        // The tank must be converted by the start pressure as it was in psi. Taking the new 207
        // for psi would give about 159 l and not 11.
        QCOMPARE(int(log.Dives[1].BData[TankSize]), 11);
        QCOMPARE(int(log.Dives[2].BData[MaxDepth]), 6);
        // Entry 0 is no dive and has to come through unchanged.
        QCOMPARE(log.Dives[0], DiveRecord{});
    }

    // A drawn profile's depths are in the log's depth unit too; its minutes are not.
    void convertLogTakesProfiles()
    {
        DiverLog log;
        DiveRecord d = diveWith({{MaxDepth, 100}, {BottomTime, 40}});
        ProfileRecord p;
        p.Times = {0, 5, 30, 40};
        p.Depths = {0, 100, 50, 0};
        log.Profiles.append(p);
        // As with the dives, the first appended profile lands at index 1.
        d.ProfileIndex = 1;
        log.Dives.append(d);
        QVERIFY(HasMeasurements(log));
        QCOMPARE(ConvertLog(log, UnitSystem::Imperial, UnitSystem::Metric), std::nullopt);
        QCOMPARE(log.Profiles[1].Times, p.Times);
        QCOMPARE(int(log.Profiles[1].Depths[1]), 30);
        QCOMPARE(int(log.Profiles[1].Depths[2]), 15);
        QCOMPARE(int(log.Profiles[1].Depths[3]), 0);

        DiverLog empty;
        empty.Dives.append(DiveRecord{});
        // A dive on which nothing was entered does not count as a measurement.
        QVERIFY(!HasMeasurements(empty));
    }
};

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
