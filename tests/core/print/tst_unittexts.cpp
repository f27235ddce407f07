/*
 * Checks that the unit system held in the application state changes one word, PSI or Bar, in the
 * pressure texts and leaves the rest alone. Each table row sets the units on a small log, then
 * follows the same two texts from MakeDiveTexts into the text export and the HTML export. A second
 * test compares whole text exports byte for byte.
 */
#include "core/print/divetexts.h"
#include "core/print/exportfile.h"
#include "core/print/htmlexport.h"
#include "core/print/textexport.h"
#include "core/units/units.h"

#include "core/print/printfixture.h"

#include <QTest>

using namespace pelorin;

Q_DECLARE_METATYPE(pelorin::UnitSystem)

// Only the texts that name a unit change with the diver's units; in imperial they stay as they were.
class TestUnitTexts : public QObject {
    Q_OBJECT

private slots:
    // The numbers are the same in both rows: 3000 stays 3000, so a metric diver gets another word
    // and no conversion.
    void texts_data()
    {
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<QString>("psiIn");
        QTest::addColumn<QString>("psiOut");
        QTest::addColumn<QString>("caption");
        QTest::newRow("imperial") << UnitSystem::Imperial << "PSI In: 3000"
                                  << "PSI Out: 500"
                                  << "PSI";
        QTest::newRow("metric") << UnitSystem::Metric << "Bar In: 3000"
                                << "Bar Out: 500"
                                << "Bar";
    }
    void texts()
    {
        QFETCH(UnitSystem, units);
        QFETCH(QString, psiIn);
        QFETCH(QString, psiOut);
        QFETCH(QString, caption);
        AppState state = test::SmallLog();
        state.Units = units;
        const DiveTexts t = MakeDiveTexts(state, 1);
        QCOMPARE(t.PsiInText, psiIn);
        QCOMPARE(t.PsiOutText, psiOut);
        QCOMPARE(PressureWord(units), caption);
        // No other label carries a unit.
        QCOMPARE(t.TankSizeText, QStringLiteral("Tank Sz.: 80"));
        QCOMPARE(t.MaxDepthText, QStringLiteral("Max. Depth: 10"));

        const QStringList text = test::LinesOf(TextExportBytes(state, {1}, false));
        // The pressure texts are looked up by position, counted from 0, so a line added above them
        // in the text format breaks these two checks.
        QCOMPARE(text.at(5), psiIn + QStringLiteral("\t\t\tTime In:9:05"));
        QVERIFY(text.at(6).startsWith(psiOut + u'\t'));
        const QStringList html = test::LinesOf(HtmlExportBytes(state, {1}, false));
        QVERIFY(html.contains(QStringLiteral("<td>") + psiIn + QStringLiteral("</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>") + psiOut + QStringLiteral("</td>")));
    }

    // The whole text file of an imperial diver is the same whether his units were ever set or not.
    void imperialBytesUnchanged()
    {
        AppState fresh = test::SmallLog();
        AppState set = test::SmallLog();
        set.Units = UnitSystem::Imperial;
        QCOMPARE(TextExportBytes(set, {1, 2, 3}, true), TextExportBytes(fresh, {1, 2, 3}, true));
        set.Units = UnitSystem::Metric;
        QByteArray metric = TextExportBytes(set, {1, 2, 3}, true);
        QVERIFY(metric != TextExportBytes(fresh, {1, 2, 3}, true));
        // replace() edits metric in place. Turning each "Bar " back into "PSI " must restore the
        // imperial file exactly, which shows that no other byte depends on the units.
        QCOMPARE(metric.replace("Bar ", "PSI "), TextExportBytes(fresh, {1, 2, 3}, true));
    }
};

QTEST_GUILESS_MAIN(TestUnitTexts)
#include "tst_unittexts.moc"
