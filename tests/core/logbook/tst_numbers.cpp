/*
 * Checks how a number is read from the front of a text, rounded half to even and fitted into 16
 * bits, and a division that rounds down. Reading and rounding must not depend on settings of the
 * whole process, so two tests change the default locale and the floating-point rounding mode. Both
 * put the setting back before they compare, because a failed QCOMPARE leaves the slot at once and
 * later tests would run with the changed setting.
 */
#include "core/logbook/numbers.h"

#include <QTest>

#include <cfenv>
#include <cmath>

using namespace pelorin;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("plain") << "42" << 42.0;
        // Blanks are skipped between digits too, so the two digits join to 12.
        QTest::newRow("blanks anywhere") << " 1 2" << 12.0;
        QTest::newRow("tab and line feed skipped") << "\t3\n4" << 34.0;
        // A carriage return is not skipped like the tab and line feed above: it ends the number,
        // and the 4 is lost.
        QTest::newRow("carriage return stops") << "3\r4" << 3.0;
        QTest::newRow("negative exponent and trailing text") << "-3.5e1x" << -35.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("sign then blank") << "- 3" << -3.0;
        // The prefix &H switches to base 16: 15 * 16 + 15 = 255.
        QTest::newRow("hex") << "&HFF" << 255.0;
        QTest::newRow("hex lower case") << "&hff" << 255.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // 8 is no octal digit and ends the number, which leaves 1 * 8 + 7 = 15.
        QTest::newRow("octal stops at 8") << "&O178" << 15.0;
        QTest::newRow("hex without digits") << "&H" << 0.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;
        // D marks an exponent just as E does, so this is 1 * 10^2.
        QTest::newRow("D exponent") << "1D2" << 100.0;
        QTest::newRow("exponent sign") << "25E-1" << 2.5;
        // An exponent without digits is dropped as a whole, and the 4 in front of it still counts.
        QTest::newRow("exponent without digits") << "4e" << 4.0;
        QTest::newRow("exponent sign without digits") << "4e+z" << 4.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("number then letter") << "12 b" << 12.0;
        QTest::newRow("letter first") << "b12" << 0.0;
        // Too large a number gives infinity and no error, so a caller has to check the range
        // before narrowing it to an integer.
        QTest::newRow("huge") << "1e999" << qInf();
        QTest::newRow("tiny") << "1e-999" << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(LeadingNumber(text), expected);
    }

    void leadingNumberIgnoresLocale()
    {
        // The program's locale must not turn the full stop into a thousands separator.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        const double v = LeadingNumber(u"2.5");
        QLocale::setDefault(saved);
        QCOMPARE(v, 2.5);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");

        // Ties go to the even neighbour on both sides of zero: 2.5 to 2, 3.5 to 4, -2.5 to -2.
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-3.5") << -3.5 << -4.0;
        QTest::newRow("12.5") << 12.5 << 12.0;
        QTest::newRow("13.5") << 13.5 << 14.0;
        QTest::newRow("7.5") << 7.5 << 8.0;
        QTest::newRow("6.5") << 6.5 << 6.0;
        // Just above the half is no tie, so this goes to the nearer 3 although 3 is odd.
        QTest::newRow("2.51") << 2.51 << 3.0;
        QTest::newRow("-0.4") << -0.4 << 0.0;
    }

    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(RoundHalfEven(value), expected);
        // Whatever rounding mode a library left behind, and it stays in force afterwards.
        for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            // Functions such as std::nearbyint follow the mode set here: under FE_UPWARD 2.5 would
            // become 3. The expected value stays the same for all three modes.
            std::fesetround(mode);
            const double r = RoundHalfEven(value);
            // Read before the reset below, since it has to show the mode that RoundHalfEven left
            // behind.
            const int after = std::fegetround();
            std::fesetround(FE_TONEAREST);
            QCOMPARE(r, expected);
            QCOMPARE(after, mode);
        }
    }

    void toInt16_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        // Means nothing in rows that do not fit: the test compares it only when fits is true, so
        // their 0 is a filler.
        QTest::addColumn<int>("expected");

        QTest::newRow("2.5") << "2.5" << true << 2;
        QTest::newRow("3.5") << "3.5" << true << 4;
        QTest::newRow("-2.5") << "-2.5" << true << -2;
        QTest::newRow("top") << "32767" << true << 32767;
        QTest::newRow("rounds to top") << "32767.4" << true << 32767;
        // The range is checked after rounding: 32767.4 rounds to 32767 and fits, while the tie
        // 32767.5 goes to the even 32768 and does not.
        QTest::newRow("rounds past top") << "32767.5" << false << 0;
        QTest::newRow("bottom") << "-32768" << true << -32768;
        QTest::newRow("below bottom") << "-32769" << false << 0;
        QTest::newRow("9e9") << "9e9" << false << 0;
        QTest::newRow("infinite") << "1e999" << false << 0;
        // Text without a number is a valid 0, so the result does not tell it from a typed 0.
        QTest::newRow("no number") << "abc" << true << 0;
    }

    void toInt16()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QFETCH(int, expected);
        const std::optional<qint16> v = TextToInt16(text);
        QCOMPARE(v.has_value(), fits);
        if (fits)
            QCOMPARE(int(*v), expected);
    }

    void floorDivide_data()
    {
        QTest::addColumn<qint64>("dividend");
        QTest::addColumn<qint64>("divisor");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("exact") << qint64(133) << qint64(3) << qint64(44);
        QTest::newRow("positive rounds down") << qint64(7) << qint64(2) << qint64(3);
        // -7 / 2 is -3.5 and rounds down to -4, where the division built into C++ cuts off to -3.
        QTest::newRow("negative rounds down") << qint64(-7) << qint64(2) << qint64(-4);
        // Without a remainder nothing is taken off, so the result must not slip to -5.
        QTest::newRow("negative exact") << qint64(-8) << qint64(2) << qint64(-4);
        // Rounding down depends on the sign of the quotient, not of the dividend: 7 / -2 is -3.5
        // and gives -4 too.
        QTest::newRow("negative divisor") << qint64(7) << qint64(-2) << qint64(-4);
    }

    void floorDivide()
    {
        QFETCH(qint64, dividend);
        QFETCH(qint64, divisor);
        QFETCH(qint64, expected);
        QCOMPARE(FloorDivide(dividend, divisor), expected);
    }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
