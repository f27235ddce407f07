/*
 * Turns the logbook state into a UDDF document and reports how many dives went in, how many were
 * left out and what failed. WriteUddf picks the dives with a real date and hands them to Writer,
 * which first collects the sites, buddies and gear they name, then streams the document from top
 * to bottom. Declarations and links agree because both build their ids from the same clamped list
 * index. The stream ends up in memory, where the bytes are parsed once more, or in a file, where
 * the check made during writing decides.
 */
#include "core/interchange/uddfwriter.h"

#include "core/interchange/uddfformat.h"
#include "core/interchange/xmlcheck.h"
#include "core/interchange/xmlout.h"
#include "core/print/divetexts.h"
#include "core/print/exportfile.h"
#include "core/units/units.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "pelorin_build.h"

namespace pelorin {

namespace {

// A list position outside its list names the first entry, as everywhere else.
int clampedIndex(int index, qsizetype size) { return index >= 0 && index < size ? index : 0; }

// What XML 1.0 cannot hold, or another program would choke on: control characters (dropped), a
// lone half of a surrogate pair and the non-characters (U+FFFE, U+FDD0 and the like, both become
// U+FFFD). Most texts hold none of them and are passed on as they are.
bool isNonCharacter(char32_t u) { return (u >= 0xFDD0 && u <= 0xFDEF) || (u & 0xFFFE) == 0xFFFE; }

// Only a cheap first test: true means "look closer", not "will change". A carriage return, an
// emoji or a private-use character trips it and still leaves XmlSafeText unchanged. Whatever
// XmlSafeText alters must trip it, or the shortcut there would let it through.
bool needsCleaning(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n') || u >= 0xD800)
            return true;
    }
    return false;
}

} // namespace

QString XmlSafeText(QStringView text)
{
    if (!needsCleaning(text))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x20) {
            // These three are the only characters below 0x20 that XML 1.0 permits; the others
            // vanish without a replacement.
            if (u == u'\t' || u == u'\n' || u == u'\r')
                out.append(QChar(u));
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            // The halves are joined before the test because non-characters exist beyond the first
            // plane too: D83F DFFE is U+1FFFE and becomes a single U+FFFD.
            const char32_t code = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            if (isNonCharacter(code)) {
                out.append(QChar::ReplacementCharacter);
            } else {
                out.append(text[i]);
                out.append(text[i + 1]);
            }
            // The low half went out with the high one; visiting it again would take it for a lone
            // half and add a U+FFFD.
            ++i;
        } else if (QChar::isSurrogate(u) || isNonCharacter(u)) {
            out.append(QChar::ReplacementCharacter);
        } else {
            out.append(QChar(u));
        }
    }
    return out;
}

namespace {

// A date and time as "yyyy-MM-ddTHH:mm:ss", written by hand: QDate::toString reads its format
// anew for every one of the file's dives.
class Stamp {
public:
    Stamp(const QDate &date, const QTime &time)
    {
        // Four digits hold only the years 1 to 9999. HasRealDate lets later years through, so they
        // take the slower route, cut to the size of the buffer if need be.
        if (date.year() < 1 || date.year() > 9999) {
            const QByteArray text = (date.toString(QStringLiteral("yyyy-MM-dd")) + u'T'
                                     + time.toString(QStringLiteral("HH:mm:ss")))
                                        .toLatin1();
            m_size = std::min(sizeof m_text, size_t(text.size()));
            std::memcpy(m_text, text.constData(), m_size);
            return;
        }
        char *p = m_text;
        // Fills the field from its last digit backwards, which pads with zeros: 7 in width 2 sets
        // '7', then '0'. Digits beyond the width would be lost, hence the year check above.
        const auto digits = [&p](int value, int width) {
            for (int i = width - 1; i >= 0; --i, value /= 10)
                p[i] = char('0' + value % 10);
            p += width;
        };
        digits(date.year(), 4);
        *p++ = '-';
        digits(date.month(), 2);
        *p++ = '-';
        digits(date.day(), 2);
        *p++ = 'T';
        digits(time.hour(), 2);
        *p++ = ':';
        digits(time.minute(), 2);
        *p++ = ':';
        digits(time.second(), 2);
        m_size = size_t(p - m_text);
    }
    std::string_view view() const { return {m_text, m_size}; }

private:
    // Not null-terminated, so it is read through view(), whose result lasts no longer than this
    // object. The usual form takes 19 characters.
    char m_text[40];
    size_t m_size = 0;
};

// Blank lines survive as empty paragraphs: "a\r\n\r\nb" gives "a", "" and "b". An empty text would
// give one empty paragraph, which is why entryNotes tests for it first.
QStringList paragraphs(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    return text.split(lineBreak);
}

// Good for one document: write() adds to the index sets and nothing clears them. Every start()
// needs its own end(), which names no element, so an early return between the two would shift all
// the nesting that follows.
class Writer {
public:
    Writer(const AppState &state, XmlOut &xml) : m_state(state), m_xml(xml) {}

    void write(const QList<int> &dives, const QDateTime &generated)
    {
        // The sets must be complete before the first element goes out, since gear, buddies and
        // sites are declared ahead of the dives that link to them. Entries no exported dive uses
        // are not declared.
        for (int k : dives) {
            const DiveRecord &d = m_state.Dives.at(k);
            // Clamped just as writeDive does it: index 9 in a list of 4 is declared as site_0 and
            // linked as site_0. Clamping in only one of the two places would leave a link to an id
            // that does not exist.
            m_sites.insert(clampedIndex(d.CData[LocationSlot], m_state.Locations.size()));
            m_buddies.insert(clampedIndex(d.CData[BuddySlot], m_state.Buddies.size()));
            m_gear.insert(clampedIndex(d.CData[GearSlot], m_state.GearList.size()));
        }
        m_xml.start("uddf");
        m_xml.attribute("xmlns", QString::fromLatin1(UddfNamespace));
        m_xml.attribute("version", QString::fromLatin1(UddfVersion));
        writeGenerator(generated);
        writeDiver();
        writeSites();
        writeProfiles(dives);
        m_xml.end();
    }

private:
    void text(std::string_view name, QStringView value) { m_xml.text(name, value); }
    void text(std::string_view name, const XmlNumber &value) { m_xml.text(name, value); }
    void text(std::string_view name, std::string_view ascii) { m_xml.text(name, ascii); }

    // Prefix and index must together spell an id declared in the same document, such as site_3.
    void link(std::string_view prefix, int index)
    {
        m_xml.start("link");
        m_xml.attribute("ref", prefix, index);
        m_xml.end();
    }

    // An empty list writes no element at all, but an empty string inside the list still gets its
    // para.
    void notes(const QStringList &paras)
    {
        if (paras.isEmpty())
            return;
        m_xml.start("notes");
        for (const QString &p : paras)
            text("para", p);
        m_xml.end();
    }

    // Free notes of a list entry; nothing when empty.
    void entryNotes(const QString &notesText)
    {
        if (!notesText.isEmpty())
            notes(paragraphs(notesText));
    }

    void personal(const QString &name)
    {
        const auto [first, last] = SplitPersonName(name);
        m_xml.start("personal");
        text("firstname", first);
        text("lastname", last);
        m_xml.end();
    }

    void writeGenerator(const QDateTime &generated)
    {
        m_xml.start("generator");
        text("name", QStringLiteral("Pelorin"));
        text("type", QStringLiteral("logbook"));
        text("version",
             QStringLiteral("%1.%2.%3").arg(build::VersionMajor).arg(build::VersionMinor).arg(build::VersionPatch));
        text("datetime", generated.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        m_xml.end();
    }

    void writeDiver()
    {
        m_xml.start("diver");
        m_xml.start("owner");
        m_xml.attribute("id", QStringLiteral("owner"));
        personal(m_state.DiverName);
        // Each dive puts one index into the set, so it is empty only when no dive is exported.
        if (!m_gear.isEmpty()) {
            m_xml.start("equipment");
            for (int g : sorted(m_gear)) {
                const ListRecord &gear = m_state.GearList.at(g);
                m_xml.start("variouspieces");
                m_xml.attribute("id", GearId, g);
                text("name", gear.Name);
                entryNotes(gear.Notes);
                m_xml.end();
            }
            m_xml.end();
        }
        m_xml.end(); // owner
        for (int b : sorted(m_buddies)) {
            const ListRecord &buddy = m_state.Buddies.at(b);
            m_xml.start("buddy");
            m_xml.attribute("id", BuddyId, b);
            personal(buddy.Name);
            entryNotes(buddy.Notes);
            m_xml.end();
        }
        m_xml.end(); // diver
    }

    void writeSites()
    {
        if (m_sites.isEmpty())
            return;
        m_xml.start("divesite");
        for (int s : sorted(m_sites)) {
            const LocationRecord &site = m_state.Locations.at(s);
            m_xml.start("site");
            m_xml.attribute("id", SiteId, s);
            text("name", site.Name);
            entryNotes(site.Notes);
            m_xml.end();
        }
        m_xml.end();
    }

    void writeProfiles(const QList<int> &dives)
    {
        // Without this return the closing calls at the end would close a repetition group that was
        // never opened.
        if (dives.isEmpty())
            return;
        m_xml.start("profiledata");
        // Dives of one day form one repetition group.
        QDate groupDate;
        int group = 0;
        for (int k : dives) {
            const DiveRecord &d = m_state.Dives.at(k);
            const QDate date(d.AData[Year], d.AData[Month], d.AData[Day]);
            // Compares with the previous dive only, so a group needs its dives side by side: 1
            // May, 1 May, 2 May gives group_1 with two dives and group_2 with one, while a day
            // that comes back later opens another group. The test for 0 opens the first group,
            // before groupDate holds anything.
            if (group == 0 || date != groupDate) {
                if (group > 0)
                    m_xml.end();
                m_xml.start("repetitiongroup");
                m_xml.attribute("id", "group_", ++group);
                groupDate = date;
            }
            writeDive(k);
        }
        m_xml.end(); // repetitiongroup
        m_xml.end(); // profiledata
    }

    // k is the position in the state and also the id, so ids skip the dives that were left out.
    // Optional readings are omitted when 0; greatest depth and duration are written even then.
    void writeDive(int k)
    {
        const DiveRecord &d = m_state.Dives.at(k);
        const auto &a = d.AData;
        const auto &b = d.BData;
        const UnitSystem u = m_state.Units;
        // Takes a BData slot, not a value: the slot decides which quantity is converted from the
        // logbook's units.
        const auto si = [&](int slot) { return ToSi(QuantityOf(slot), u, b[slot]); };

        m_xml.start("dive");
        m_xml.attribute("id", "dive_", k);

        m_xml.start("informationbeforedive");
        // The buddy first: a program that shows the first link as the buddy and the second as
        // the site still gets both right.
        link(BuddyId, clampedIndex(d.CData[BuddySlot], m_state.Buddies.size()));
        link(SiteId, clampedIndex(d.CData[LocationSlot], m_state.Locations.size()));
        if (m_state.DiveNumber(k) > 0)
            text("divenumber", XmlNumber(qint64(m_state.DiveNumber(k))));
        // An entry time the clock does not have (24:00, -3:00) stays on the day and is kept in a note.
        const bool clockTime = a[EntryHour] >= 0 && a[EntryHour] < 24 && a[EntryMinute] >= 0 && a[EntryMinute] < 60;
        const QTime entry = clockTime ? QTime(a[EntryHour], a[EntryMinute]) : QTime(0, 0);
        // The temporary Stamp lives until the end of this statement, so its view is still valid
        // while text() runs; do not store the view.
        text("datetime", Stamp(QDate(a[Year], a[Month], a[Day]), entry).view());
        if (b[AirTemp] != 0)
            text("airtemperature", XmlNumber(si(AirTemp)));
        m_xml.start("equipmentused");
        if (b[Weight] != 0)
            text("leadquantity", XmlNumber(si(Weight)));
        link(GearId, clampedIndex(d.CData[GearSlot], m_state.GearList.size()));
        m_xml.end();
        m_xml.end(); // informationbeforedive

        const std::optional<double> litres = TankWaterLitres(u, b[TankSize], b[PressureIn]);
        // Any one of the three values is enough for the element. The volume goes out in cubic
        // metres, so 12 litres becomes 0.012.
        if (b[PressureIn] != 0 || b[PressureOut] != 0 || litres) {
            m_xml.start("tankdata");
            if (litres)
                text("tankvolume", XmlNumber(*litres / 1000.0, 9));
            // 0 is "never entered", not an empty tank: another program would show 0 bar.
            if (b[PressureIn] != 0)
                text("tankpressurebegin", XmlNumber(si(PressureIn)));
            if (b[PressureOut] != 0)
                text("tankpressureend", XmlNumber(si(PressureOut)));
            m_xml.end();
        }

        // Index 0 stands for "no profile" and is treated like one past the list: the pointer stays
        // null, and both the samples and the worksheet notes test it.
        const ProfileRecord *profile = d.ProfileIndex > 0 && d.ProfileIndex < m_state.Profiles.size()
                                           ? &m_state.Profiles.at(d.ProfileIndex)
                                           : nullptr;
        // Times[0] is not read; the start at the surface is written by hand. The first 0 ends the
        // curve, so times of 3, 10, 0 give waypoints at 0, 180 and 600 seconds.
        if (profile && profile->Times[1] > 0) {
            m_xml.start("samples");
            writeWaypoint(0, 0);
            for (int i = 1; i < ProfileEntries && profile->Times[i] != 0; ++i)
                writeWaypoint(profile->Times[i], profile->Depths[i]);
            m_xml.end();
        }

        m_xml.start("informationafterdive");
        if (b[BottomTemp] != 0)
            text("lowesttemperature", XmlNumber(si(BottomTemp)));
        text("greatestdepth", XmlNumber(si(MaxDepth)));
        if (b[Visibility] != 0)
            text("visibility", XmlNumber(si(Visibility)));
        diveNotes(d, profile, clockTime);
        if (d.Rating >= RatingPoor && d.Rating <= RatingGood) {
            m_xml.start("rating");
            // The rating itself is the index, so RatingPoor to RatingGood must stay within 0 to 2;
            // a rating of 1 is written as 5.
            static const int values[3] = {2, 5, 8};
            text("ratingvalue", XmlNumber(qint64(values[d.Rating])));
            m_xml.end();
        }
        text("diveduration", XmlNumber(si(BottomTime)));
        m_xml.end(); // informationafterdive
        m_xml.end(); // dive
    }

    // Minutes become seconds here, and the depth is still in the logbook's own unit when it comes
    // in.
    void writeWaypoint(int minute, int depth)
    {
        m_xml.start("waypoint");
        text("depth", XmlNumber(ToSi(Quantity::Depth, m_state.Units, depth)));
        text("divetime", XmlNumber(qint64(minute) * 60));
        m_xml.end();
    }

    // The whole comments as the first paragraph (other programs show only the first one), then
    // the marked paragraphs of what has no element. Written in parts, as there is one per dive.
    void diveNotes(const DiveRecord &d, const ProfileRecord *profile, bool clockTime)
    {
        // Opened without a test because the dive type and exit time paragraphs are written for
        // every dive, so it is never empty.
        m_xml.start("notes");
        if (!d.Comments.isEmpty())
            text("para", d.Comments);
        // Leaves the para open for the caller to write the value in pieces; endMark must follow
        // before another paragraph starts.
        const auto startMark = [this](std::string_view label) {
            m_xml.startText("para");
            m_xml.ascii(UddfMarker);
            m_xml.ascii(label);
            m_xml.ascii(": ");
        };
        const auto endMark = [this] { m_xml.endText("para"); };
        // Pads only minutes 0 to 9, so 9 and 5 give "9:05". Values off the clock are kept as they
        // are: 24 and 0 give "24:00".
        const auto clock = [this](int hour, int minute) {
            m_xml.ascii(XmlNumber(qint64(hour)).view());
            m_xml.ascii(minute >= 0 && minute < 10 ? ":0" : ":");
            m_xml.ascii(XmlNumber(qint64(minute)).view());
        };
        startMark(UddfMark::DiveType);
        // With no dive types there is no entry to clamp to, and the paragraph keeps its label with
        // nothing after it.
        if (!m_state.DiveTypes.isEmpty())
            m_xml.characters(m_state.DiveTypes.at(clampedIndex(d.CData[TypeSlot], m_state.DiveTypes.size())).Name);
        endMark();
        if (!clockTime) {
            startMark(UddfMark::EntryTime);
            clock(d.AData[EntryHour], d.AData[EntryMinute]);
            endMark();
        }
        startMark(UddfMark::ExitTime);
        clock(d.AData[ExitHour], d.AData[ExitMinute]);
        endMark();
        if (d.BData[SurfaceTemp] != 0) {
            startMark(UddfMark::SurfaceTemperature);
            m_xml.ascii(XmlNumber(ToSi(Quantity::Temperature, m_state.Units, d.BData[SurfaceTemp])).view());
            m_xml.ascii(" K");
            endMark();
        }
        // The paragraph is opened by the first condition that is set and closed only if one was,
        // so a dive without conditions gets none. Later conditions are joined with ", ".
        bool firstCondition = true;
        for (int slot : ConditionOrder) {
            if (d.EData[slot] == 0)
                continue;
            if (firstCondition)
                startMark(UddfMark::Conditions);
            else
                m_xml.ascii(", ");
            firstCondition = false;
            m_xml.characters(ConditionName(slot));
        }
        if (!firstCondition)
            endMark();
        if (profile) {
            for (int i = 0; i < 5; ++i) {
                if (profile->Texts[i].isEmpty())
                    continue;
                // startMark does not fit here, as the number, 1 to 5, goes between the label and
                // the colon. It is the text's position, so empty texts leave gaps in the
                // numbering.
                m_xml.startText("para");
                m_xml.ascii(UddfMarker);
                m_xml.ascii(UddfMark::Worksheet);
                m_xml.ascii(XmlNumber(qint64(i + 1)).view());
                m_xml.ascii(": ");
                m_xml.characters(profile->Texts[i]);
                m_xml.endText("para");
            }
        }
        m_xml.end();
    }

    // A QSet has no dependable order; sorting keeps the output the same from one export to the
    // next.
    static QList<int> sorted(const QSet<int> &set)
    {
        QList<int> list(set.begin(), set.end());
        std::sort(list.begin(), list.end());
        return list;
    }
    // Shared by declarations and links. Ids must be unique across the whole document, and the
    // prefix keeps site 3 and buddy 3 apart.
    static constexpr std::string_view SiteId = "site_";
    static constexpr std::string_view BuddyId = "buddy_";
    static constexpr std::string_view GearId = "gear_";

    // Both are references and must outlive the Writer. The lists must not change during write(),
    // as the collected indices point into them.
    const AppState &m_state;
    XmlOut &m_xml;
    QSet<int> m_sites;
    QSet<int> m_buddies;
    QSet<int> m_gear;
};

} // namespace

bool HasRealDate(const DiveRecord &dive)
{
    // isValid() turns down days such as 30 February but accepts years before 1, so the year needs
    // a test of its own.
    return dive.AData[Month] >= 1 && QDate(dive.AData[Year], dive.AData[Month], dive.AData[Day]).isValid()
           && dive.AData[Year] >= 1;
}

UddfExport WriteUddf(ExportWriter &out, const AppState &state, const QDateTime &generated)
{
    UddfExport result;
    QList<int> dives;
    // Dives are counted from 1; entry 0 is not exported. Each dive lands in either written or
    // leftOut, so the two add up to TotalDives().
    for (int k = 1; k <= state.TotalDives(); ++k) {
        if (HasRealDate(state.Dives.at(k)))
            dives.append(k);
        else
            ++result.leftOut;
    }
    result.written = int(dives.size());
    XmlOut xml(out);
    Writer(state, xml).write(dives, generated);
    // finish() comes after the last element, and by then the output is already in out. A caller
    // must look at error before using it, since the counts are filled in either way.
    if (std::optional<QString> error = xml.finish())
        result.error = QCoreApplication::translate("UddfWriter", "the UDDF file came out malformed (%1)").arg(*error);
    return result;
}

UddfExport WriteUddf(const AppState &state, const QDateTime &generated)
{
    ExportWriter out;
    UddfExport result = WriteUddf(out, state, generated);
    result.bytes = out.take();
    // The second check reads the finished bytes, and runs only if writing reported nothing, so the
    // first error is kept. The bytes stay in the result even when there is an error.
    if (!result.error)
        result.error = CheckWellFormed(result.bytes);
    return result;
}

// nullopt means well-formed; otherwise the parser's message comes back inside the translated
// sentence.
std::optional<QString> CheckWellFormed(QByteArrayView bytes)
{
    XmlWellFormedCheck check;
    check.feed(bytes);
    if (std::optional<QString> error = check.finish())
        return QCoreApplication::translate("UddfWriter", "the UDDF file came out malformed (%1)").arg(*error);
    return std::nullopt;
}

UddfExport WriteUddfFile(const QString &path, const AppState &state, const QDateTime &generated, DiskAccess *disk)
{
    UddfExport result;
    // The writer checks the document as it writes it, so that a file another program could not
    // read is never reported as exported, and never replaces an older one; reading the bytes
    // back would cost more than writing them.
    const auto write = [&](ExportWriter &out) { result = WriteUddf(out, state, generated); };
    // Reads the error that write stored in result, so it means something only after write has run.
    const auto verdict = [&result] { return result.error; };
    // The counts stay as write stored them, while the error is replaced by whatever
    // WriteExportFile returns. The bytes are not filled in on this route.
    result.error = WriteExportFile(path, write, disk, verdict);
    return result;
}

// Empty when nothing was left out, so the caller can tell that there is nothing to show.
QString LeftOutText(const UddfExport &out)
{
    if (out.leftOut <= 0)
        return {};
    return out.leftOut == 1
               ? QCoreApplication::translate("UddfWriter", "1 dive without a date was left out.")
               : QCoreApplication::translate("UddfWriter", "%1 dives without a date were left out.").arg(out.leftOut);
}

} // namespace pelorin
