/*
 * Checks how text and 16-bit numbers become the bytes of a data file and come back. The first
 * tests take the Windows-1252 conversion alone, in both directions; the later ones go through
 * ByteReader and ByteWriter, which put a 16-bit length before each string. Most expected bytes are
 * spelt out by hand with le16 and str, so an error made alike in reading and writing still shows.
 * A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
 * then runs once per row, fetching the columns by name.
 */
#include "core/storage/bytecodec.h"
#include "core/storage/textcodec.h"

#include "filebytes.h"

#include <QBuffer>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

class TestByteCodec : public QObject {
    Q_OBJECT

private slots:
    // Only 0x80 to 0x9F differ from Latin-1. The five bytes there without a character decode to
    // the code point of the same number, so 0x81 gives U+0081 and nothing is dropped.
    void decodeByte_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");

        QTest::newRow("ASCII") << 0x41 << 0x41;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("undefined 81") << 0x81 << 0x81;
        QTest::newRow("S caron") << 0x8A << 0x160;
        QTest::newRow("undefined 8D") << 0x8D << 0x8D;
        QTest::newRow("undefined 8F") << 0x8F << 0x8F;
        QTest::newRow("undefined 90") << 0x90 << 0x90;
        QTest::newRow("left single quote") << 0x91 << 0x2018;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("undefined 9D") << 0x9D << 0x9D;
        QTest::newRow("Y diaeresis") << 0x9F << 0x178;
        QTest::newRow("no-break space") << 0xA0 << 0xA0;
        QTest::newRow("e acute") << 0xE9 << 0xE9;
        QTest::newRow("y diaeresis") << 0xFF << 0xFF;
    }

    void decodeByte()
    {
        QFETCH(int, byte);
        QFETCH(int, character);
        const QString text = DecodeWindows1252(QByteArray(1, char(byte)));
        QCOMPARE(text.size(), 1);
        QCOMPARE(int(text[0].unicode()), character);
    }

    // This holds only because the undefined bytes have code points of their own: were two bytes
    // decoded to one character, encoding could not tell them apart again.
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        bool lossless = false;
        QCOMPARE(EncodeWindows1252(DecodeWindows1252(all), &lossless), all);
        QVERIFY(lossless);
    }

    // Long texts go through in blocks: a special character at every place of texts of lengths
    // around the block sizes is coded as it is alone.
    void specialCharacterAtEveryPlace()
    {
        struct Special {
            QString text;
            char byte;
            bool storable;
        };
        // U+0080 is not storable although U+0081 is: byte 0x80 already means the euro sign, while
        // byte 0x81 has no other meaning. The emoji is two UTF-16 units but must give a single
        // question mark.
        const Special specials[] = {{QStringLiteral("€"), '\x80', true},       {QStringLiteral("Ÿ"), '\x9F', true},
                                    {QString(QChar(0x81)), '\x81', true},      {QStringLiteral("é"), '\xE9', true},
                                    {QString(QChar(0x80)), '?', false},        {QStringLiteral("Ж"), '?', false},
                                    {QStringLiteral("\U0001F420"), '?', false}};
        for (int length : {1, 5, 8, 9, 15, 16, 17, 24, 31, 32, 33, 40, 47, 48}) {
            for (int at = 0; at < length; ++at) {
                for (const Special &special : specials) {
                    // With length 5 and at 2 this is "aa", the special character, "bb". The length
                    // counts encoded bytes, so a text with the emoji is one UTF-16 unit longer
                    // than its bytes.
                    const QString text = QString(at, u'a') + special.text + QString(length - at - 1, u'b');
                    const QByteArray bytes = QByteArray(at, 'a') + special.byte + QByteArray(length - at - 1, 'b');
                    // Names the failing case by its first UTF-16 unit, so the emoji shows up as
                    // its high surrogate, d83d.
                    const QString where = QStringLiteral("length %1, at %2, U+%3")
                                              .arg(length)
                                              .arg(at)
                                              .arg(special.text.at(0).unicode(), 4, 16, QLatin1Char('0'));
                    // Starts as the opposite of the expected answer, so an encoder that never sets
                    // the flag fails too.
                    bool lossless = !special.storable;
                    QVERIFY2(EncodeWindows1252(text, &lossless) == bytes, qPrintable(where));
                    QVERIFY2(lossless == special.storable, qPrintable(where));
                    QVERIFY2(IsWindows1252(text) == special.storable, qPrintable(where));
                    // A replaced character can't come back, as its byte now reads as a plain
                    // question mark.
                    if (special.storable)
                        QVERIFY2(DecodeWindows1252(bytes) == text, qPrintable(where));
                }
            }
        }
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lossless");

        QTest::newRow("plain") << QStringLiteral("Pool") << QByteArray("Pool") << true;
        // The space after \xE9 also ends the escape: a hex digit right behind it would be taken as
        // part of the number.
        QTest::newRow("accents and euro") << QStringLiteral("Café 5€") << QByteArray("Caf\xE9 5\x80") << true;
        QTest::newRow("line breaks kept") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb") << true;
        QTest::newRow("Cyrillic") << QStringLiteral("aЖb") << QByteArray("a?b") << false;
        QTest::newRow("one mark per emoji") << QStringLiteral("x\U0001F420y") << QByteArray("x?y") << false;
        // Half of a surrogate pair on its own still counts as one character and gets one mark.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?") << false;
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lossless);
        bool kept = !lossless;
        QCOMPARE(EncodeWindows1252(text, &kept), bytes);
        QCOMPARE(kept, lossless);
        QCOMPARE(IsWindows1252(text), lossless);
    }

    // One number, then one string, from the given bytes.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ranShort");

        QTest::newRow("sound") << le16(-2) + str("ab") << -2 << QStringLiteral("ab") << false;
        QTest::newRow("little-endian") << le16(0x1234) + str("") << 0x1234 << QString() << false;
        QTest::newRow("empty") << QByteArray() << 0 << QString() << true;
        QTest::newRow("half a number") << QByteArray("\x05", 1) << 0 << QString() << true;
        QTest::newRow("half a string length") << le16(3) + QByteArray("\x02", 1) << 3 << QString() << true;
        // Ten bytes are announced and three are there: the reader hands over those three and
        // reports the shortfall.
        QTest::newRow("string length past the end") << le16(7) + le16(10) + "abc" << 7 << QStringLiteral("abc") << true;
        // 0x8000 is 32768; read as a signed number it would be -32768 and the text would be lost.
        QTest::newRow("length above 32767 is unsigned")
            << le16(1) + le16(0x8000) + QByteArray(0x8000, 'x') << 1 << QString(0x8000, u'x') << false;
        QTest::newRow("bytes after the string are left")
            << le16(1) + str("a") + "zz" << 1 << QStringLiteral("a") << false;
    }

    void reader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(bool, ranShort);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        ByteReader in(buffer);
        // The order matters: both reads move through the same buffer, and ranShort tells about
        // everything read so far.
        QCOMPARE(int(in.readInt16()), number);
        QCOMPARE(in.readString(), text);
        QCOMPARE(in.ranShort(), ranShort);
        // Further reads past the end stay harmless.
        if (ranShort) {
            QCOMPARE(int(in.readInt16()), 0);
            QCOMPARE(in.readString(), QString());
        }
    }

    // Short texts read before come back shared: many texts in few slots, texts that differ only
    // by trailing NUL bytes, the longest shared length and one past it all read back as written.
    void repeatedShortTextsReadBack()
    {
        const QChar nul(0);
        // The last two texts are 15 characters long and differ only in the final one, so a
        // comparison that stops early would mix them up.
        const QStringList alike = {QStringLiteral("A"),
                                   QStringLiteral("A") + nul,
                                   QStringLiteral("A") + nul + nul,
                                   QString(nul),
                                   QStringLiteral("a"),
                                   QString(15, u'x'),
                                   QString(16, u'x'),
                                   QString(14, u'x') + QStringLiteral("€"),
                                   QString(14, u'x') + QStringLiteral("é")};
        QStringList texts;
        for (int round = 0; round < 40; ++round) {
            // The step changes with the round to vary which texts follow each other. Round 0 takes
            // the nine in order, round 1 takes 0, 2, 4, 6, 8, 1, 3, 5, 7, and round 8 takes "A"
            // nine times running.
            for (int i = 0; i < alike.size(); ++i)
                texts.append(alike[(i * (round + 1)) % alike.size()]);
            // The numbers 0 to 1199 come once each, so new texts keep arriving between the
            // repeats.
            for (int n = 0; n < 30; ++n)
                texts.append(QString::number(round * 30 + n));
        }
        ByteWriter out;
        for (const QString &t : texts)
            out.writeString(t);
        ByteReader in(out.data());
        for (const QString &t : texts)
            QCOMPARE(in.readString(), t);
        // Reading must end exactly at the last byte, with none left over and none missing.
        QVERIFY(in.atEnd() && !in.ranShort());
    }

    // Skipping has to pass the two length bytes as well as the five of the text, or the 9 would be
    // read from the wrong place.
    void skipStringLeavesTheNextValue()
    {
        ByteReader in(str("third") + le16(9));
        in.skipString();
        QCOMPARE(int(in.readInt16()), 9);
        QVERIFY(!in.ranShort());
        QVERIFY(in.atEnd());
    }

    void writer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty") << QString() << le16(0);
        QTest::newRow("euro") << QStringLiteral("€") << le16(1) + "\x80";
        QTest::newRow("unstorable becomes a question mark") << QStringLiteral("Ж") << le16(1) + "?";
        QTest::newRow("65535 characters fit") << QString(0xFFFF, u'a') << le16(0xFFFF) + QByteArray(0xFFFF, 'a');
        // The text is cut before its length is written: 70000 in 16 bits would wrap to 4464, and a
        // reader would take the remaining bytes for the next values.
        QTest::newRow("longer is cut to 65535") << QString(70000, u'b') << le16(0xFFFF) + QByteArray(0xFFFF, 'b');
    }

    void writer()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        ByteWriter out;
        // A number goes first to show that the string is appended behind it; -2 is FE FF, low byte
        // first.
        out.writeInt16(-2);
        out.writeString(text);
        QCOMPARE(out.data(), QByteArray("\xFE\xFF", 2) + bytes);

        QByteArray target;
        QBuffer buffer(&target);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(out.writeTo(buffer));
        QCOMPARE(target, out.data());
    }

    void storableText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storable");

        QTest::newRow("empty") << QString() << true;
        QTest::newRow("Windows-1252") << QStringLiteral("Žena „ok“ …") << true;
        QTest::newRow("Greek") << QStringLiteral("Ωmega") << false;
        QTest::newRow("65535 characters") << QString(0xFFFF, u'a') << true;
        // One character past the limit: 65536 would wrap to a length of 0. The writer cuts such a
        // text, while this check refuses it.
        QTest::newRow("65536 characters") << QString(0x10000, u'a') << false;
    }

    void storableText()
    {
        QFETCH(QString, text);
        QFETCH(bool, storable);
        QCOMPARE(IsStorableText(text), storable);
    }
};

QTEST_GUILESS_MAIN(TestByteCodec)
#include "tst_bytecodec.moc"
