/*
 * Runs OffsetRule over a table of typed texts and checks both parts of its answer, the kind and
 * the value. Qt Test calls rule_data() first and then rule() once for each row. By this table,
 * numbers from 0 to 30000 are set, numbers beyond either end are out of range, and text that is no
 * number keeps the last offset.
 */
#include "core/divers/offsetrule.h"

#include <QTest>

using namespace pelorin;

class TstOffsetRule : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
};

void TstOffsetRule::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");

    // Plain ints, so that the kind fits an int column and the enum needs no metatype.
    const int keep = OffsetChange::Keep, set = OffsetChange::Set, out = OffsetChange::OutOfRange;
    QTest::newRow("highest") << "30000" << set << 30000;
    QTest::newRow("one above") << "30001" << out << 0;
    QTest::newRow("zero") << "0" << set << 0;
    QTest::newRow("empty keeps the last") << "" << keep << 0;
    // A half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    QTest::newRow("2.5 to even") << "2.5" << set << 2;
    QTest::newRow("3.5 to even") << "3.5" << set << 4;
    QTest::newRow("499") << "499" << set << 499;
    QTest::newRow("blanks around") << " 12 " << set << 12;
    QTest::newRow("exponent") << "1e3" << set << 1000;
    QTest::newRow("exponent too large") << "1e5" << out << 0;
    // The range is tested on the number as typed: 30000.4 would round to 30000 and -0.4 to 0, yet
    // both are refused.
    QTest::newRow("just above, before rounding") << "30000.4" << out << 0;
    QTest::newRow("rounds up to the highest") << "29999.5" << set << 30000;
    QTest::newRow("negative") << "-1" << out << 0;
    QTest::newRow("small negative") << "-0.4" << out << 0;
    QTest::newRow("minus zero") << "-0" << set << 0;
    QTest::newRow("far beyond 16 bits") << "99999999999" << out << 0;
    // Not (yet) a number: the last offset stays until the text becomes one.
    QTest::newRow("letters") << "abc" << keep << 0;
    QTest::newRow("lone minus") << "-" << keep << 0;
    QTest::newRow("lone point") << "." << keep << 0;
    QTest::newRow("number then letters") << "12abc" << keep << 0;
    QTest::newRow("half-typed exponent") << "1e" << keep << 0;
    QTest::newRow("hexadecimal") << "&H10" << keep << 0;
}

void TstOffsetRule::rule()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, value);
    const OffsetChange change = OffsetRule(text);
    QCOMPARE(int(change.kind), kind);
    QCOMPARE(int(change.value), value);
}

QTEST_GUILESS_MAIN(TstOffsetRule)
#include "tst_offsetrule.moc"
