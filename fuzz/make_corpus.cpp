// Writes the seed corpus of every fuzz target with the program's own writers:
//   build-fuzz/fuzz/make_corpus fuzz/corpus
// Each target's folder gets the files of a few ordinary cases and of damaged ones. The seeds are
// checked in; run this again when a file format or a target's input layout changes.

#include "core/interchange/uddfwriter.h"
#include "core/storage/diversfile.h"
#include "core/storage/logfiles.h"
#include "logfilesinput.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringEncoder>

#include <cstdio>

using namespace pelorin;

namespace {

int failures = 0;

void writeSeed(const QString &root, const char *target, const char *name, const QByteArray &bytes)
{
    const QString folder = root + u'/' + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + u'/' + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        ++failures;
    }
}

QByteArray le16(int value) { return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char((value >> 8) & 0xFF)); }

DiverRecord diver(const QString &name, int number)
{
    const QString n = QString::number(number);
    return {name,
            {"log" + n + ".pel", "loc" + n + ".pel", "type" + n + ".pel", "bud" + n + ".pel", "gear" + n + ".pel",
             "prof" + n + ".pel"}};
}

void diversSeeds(const QString &root)
{
    const char *t = "fuzz_diversfile";
    writeSeed(root, t, "one-diver", EncodeDivers({diver("Default", 1)}));
    DiverRecord cid = diver(QStringLiteral("Cid Müller"), 3);
    cid.Files.LocationFile = "loc1.pel"; // shares Ann's lists
    cid.Files.BuddyFile = "bud1.pel";
    const QByteArray three = EncodeDivers({diver("Ann", 1), diver(QStringLiteral("Bob €"), 2), cid});
    writeSeed(root, t, "three-divers", three);
    writeSeed(root, t, "longer-than-its-count", EncodeDivers({diver("Ann", 1)}) + three.mid(2));
    writeSeed(root, t, "count-past-the-end", le16(5) + three.mid(2));
    writeSeed(root, t, "negative-count", le16(-2) + three.mid(2));
    writeSeed(root, t, "cut-inside-a-record", three.left(three.size() - 5));
    DiverRecord outside = diver("Eve", 4);
    outside.Files.GearFile = "../gear4.pel";
    writeSeed(root, t, "name-outside-the-folder", EncodeDivers({diver("Ann", 1), outside}));
}

// A small log: three dives with comments, two entries per list, two profiles, one of them unused.
DiverLog smallLog()
{
    DiverLog log;
    CreateDefaultLog(log);
    log.Locations.append({QStringLiteral("Blue Hole"), QStringLiteral("deep"), QStringLiteral("hole.bmp")});
    log.DiveTypes.append({QStringLiteral("Night"), QString()});
    log.Buddies.append({QStringLiteral("Zoë"), QStringLiteral("instructor")});
    log.GearList.append({QStringLiteral("Dry suit"), QString()});
    ProfileRecord profile;
    profile.Times[1] = 5;
    profile.Depths[1] = 20;
    profile.Texts[0] = QStringLiteral("A");
    log.Profiles = {ProfileRecord{}, profile, profile};
    for (int i = 1; i <= 3; ++i) {
        DiveRecord d;
        d.AData = {qint16(i), 15, 2003, 9, 30, 10, 15};
        d.BData[BottomTime] = qint16(40 + i);
        d.CData = {qint16(i % 2), qint16(i % 2), 1, 0};
        d.Comments = QStringLiteral("Dive %1\r\n€").arg(i);
        d.ProfileIndex = qint16(i == 1 ? 2 : 0);
        log.Dives.append(d);
    }
    return log;
}

void logSeeds(const QString &root)
{
    const char *t = "fuzz_logfiles";
    DiverLog log;
    CreateDefaultLog(log);
    writeSeed(root, t, "default-set", fuzz::JoinLogInput(EncodeLog(log)));
    writeSeed(root, t, "all-missing", fuzz::JoinLogInput(LogFileBytes{}));
    log = smallLog();
    const LogFileBytes small = EncodeLog(log);
    writeSeed(root, t, "small-log", fuzz::JoinLogInput(small));

    LogFileBytes damaged = small;
    damaged.Log.bytes.replace(0, 2, le16(-3)); // count FD FF over intact records
    writeSeed(root, t, "negative-dive-count", fuzz::JoinLogInput(damaged));
    damaged = small;
    damaged.Log.bytes.truncate(3);
    writeSeed(root, t, "dive-file-cut-to-3-bytes", fuzz::JoinLogInput(damaged));
    damaged = small;
    damaged.Log.bytes.replace(2 + 42, 2, le16(0xFFFF)); // the first comment swallows the later dives
    writeSeed(root, t, "comment-swallows-dives", fuzz::JoinLogInput(damaged));
    damaged = small;
    damaged.Profiles.bytes = le16(0x7FFF); // a two-byte profile file claiming 32768 records
    writeSeed(root, t, "two-byte-profile-file", fuzz::JoinLogInput(damaged));
    damaged = small;
    damaged.Locations.bytes = le16(-1);
    damaged.Gear.bytes.chop(3);
    writeSeed(root, t, "damaged-lists", fuzz::JoinLogInput(damaged));
    damaged = small;
    damaged.Log.bytes[2 + 34] = char(0x30); // a location position far past the list
    writeSeed(root, t, "position-out-of-range", fuzz::JoinLogInput(damaged));
    LogFileBytes shared = small; // a new diver sharing another's lists: no dive or profile file yet
    shared.Log = {};
    shared.Profiles = {};
    writeSeed(root, t, "new-diver-sharing-lists", fuzz::JoinLogInput(shared));
}

// The UDDF target: a first byte for the diver's units (bit 0: metric), then the file.
void uddfSeeds(const QString &root)
{
    const char *t = "fuzz_uddf";
    AppState state;
    static_cast<DiverLog &>(state) = smallLog();
    const QByteArray file = WriteUddf(state, QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC)).bytes;
    writeSeed(root, t, "small-log-imperial", QByteArray(1, '\0') + file);
    writeSeed(root, t, "small-log-metric", QByteArray(1, '\1') + file);
    writeSeed(root, t, "cut-in-half", QByteArray(1, '\1') + file.left(file.size() / 2));
    QByteArray notANumber = file;
    notANumber.replace("<greatestdepth>", "<greatestdepth>x");
    writeSeed(root, t, "depth-not-a-number", QByteArray(1, '\0') + notANumber);
    QByteArray odd = file;
    odd.replace("<visibility>", "<visibility>40 ft").replace("</greatestdepth>", " m</greatestdepth>");
    writeSeed(root, t, "values-with-units", QByteArray(1, '\0') + odd);

    // Shapes written to hurt, near the 1 MB the target is run with: deep, wide and expanding.
    const QByteArray head = "<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\"><profiledata><repetitiongroup><dive>"
                            "<informationbeforedive><datetime>2024-06-30T09:05:00</datetime></informationbeforedive>";
    const QByteArray tail = "</dive></repetitiongroup></profiledata></uddf>";
    writeSeed(root, t, "deep-para",
              QByteArray(1, '\1') + head + "<informationafterdive><notes><para>" + QByteArray("<b>").repeated(100000)
                  + QByteArray("</b>").repeated(100000) + "</para></notes></informationafterdive>" + tail);
    QByteArray wide = head + "<samples>";
    for (int s = 0; s < 10000; ++s)
        wide += "<waypoint><divetime>" + QByteArray::number(s * 2) + "</divetime><depth>"
                + QByteArray::number(s % 400 / 10.0) + "</depth><temperature>29" + QByteArray::number(s % 10)
                + "</temperature></waypoint>";
    writeSeed(root, t, "wide-samples", QByteArray(1, '\0') + wide + "</samples>" + tail);
    writeSeed(root, t, "entity-expansion",
              QByteArray(1, '\1') + "<?xml version=\"1.0\"?><!DOCTYPE uddf [<!ENTITY e \"" + QByteArray(4000, 'a')
                  + "\">]>" + head + "<informationafterdive><notes><para>" + QByteArray("&e;").repeated(1000)
                  + "</para></notes></informationafterdive>" + tail);
    // The same uses in UTF-16, where they are not the bytes "&e;".
    const QString expanding = QString::fromLatin1(
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE uddf [<!ENTITY e \"" + QByteArray(4000, 'a') + "\">]>"
        + head + "<informationafterdive><notes><para>" + QByteArray("&e;").repeated(1000)
        + "</para></notes></informationafterdive>" + tail);
    writeSeed(root, t, "entity-expansion-utf16",
              QByteArray(1, '\1')
                  + QByteArray(QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom)(expanding)));
    writeSeed(root, t, "huge-waypoint-time",
              QByteArray(1, '\0') + head + "<samples><waypoint><divetime>1e308</divetime><depth>10</depth></waypoint>"
                  + "<waypoint><divetime>-1e308</divetime><depth>1e308</depth></waypoint></samples>" + tail);
}

// The settings target reads a 16-bit number and a position, then the text of a key.
void settingsSeeds(const QString &root)
{
    const char *t = "fuzz_settings";
    const char *const texts[] = {"0",     "30000", "30001", " 12 ",     "-1",    "2",     "1",      "&H7FFF",
                                 "&O777", "1.5E3", "2.5",   "-32768.5", "1 2 3", "12abc", "1D-400", "9e999"};
    int i = 0;
    for (const char *text : texts) {
        const QByteArray name = "text-" + QByteArray::number(i);
        writeSeed(root, t, name.constData(), le16(i * 2345) + char(i) + QByteArray(text));
        ++i;
    }
}

// The text-box target: a first byte picks the parser (0 date or time, 1 measurements and comments,
// 2 dive number, 3 search), the rest is that parser's input; texts end at a 0 byte.
void textBoxSeeds(const QString &root)
{
    const char *t = "fuzz_textboxes";
    writeSeed(root, t, "year-97", QByteArray("\x00\x02", 2) + le16(2003) + "97");
    writeSeed(root, t, "minute-5", QByteArray("\x00\x04", 2) + le16(0) + "5");
    writeSeed(root, t, "month-empty", QByteArray("\x00\x00", 2) + le16(7) + QByteArray(1, '\0'));
    writeSeed(root, t, "year-9e9", QByteArray("\x00\x02", 2) + le16(1999) + "9e9");
    writeSeed(root, t, "measurement", QByteArray("\x01", 1) + "32000.4");
    writeSeed(root, t, "comment-lines", QByteArray("\x01", 1) + "line\r\nline\nend\r");
    writeSeed(root, t, "dive-number", QByteArray("\x02", 1) + le16(40) + le16(100) + le16(3) + "105");
    const QByteArray dives = QByteArray("\x03\x03", 2) + le16(6) + le16(15) + le16(1997) + le16(80) + "\x02\x01"
                             + le16(1) + le16(1) + le16(2003) + le16(45) + "\x00\x00" + le16(12) + le16(31) + le16(2099)
                             + le16(30) + "\x01\x02";
    QByteArray byDates = dives + "\x01" + "1" + '\0' + "12" + '\0' + "1" + '\0' + "31" + '\0' + "97" + '\0' + "3"
                         + '\0';
    byDates += QByteArray("1\0\x003\0\x3f", 5) + "50" + '\0' + "0" + '\0' + "40" + '\0' + "60" + '\0' + "100" + '\0'
               + "&H10" + '\0' + "reef";
    writeSeed(root, t, "search-by-dates", byDates);
    writeSeed(root, t, "search-by-numbers",
              dives + "\x02" + QByteArray(6, '\0') + "2" + '\0' + "-1E77" + '\0' + "\x09");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus FOLDER (normally fuzz/corpus)\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    logSeeds(root);
    uddfSeeds(root);
    diversSeeds(root);
    settingsSeeds(root);
    textBoxSeeds(root);
    return failures == 0 ? 0 : 1;
}
