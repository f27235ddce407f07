#include "core/interchange/uddfwriter.h"

#include "core/interchange/uddfformat.h"
#include "core/interchange/xmlcheck.h"
#include "core/print/divetexts.h"
#include "core/print/exportfile.h"
#include "core/units/units.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>
#include <vector>

#include "pelorin_build.h"

namespace pelorin {

namespace {

// A list position outside its list names the first entry, as everywhere else.
int clampedIndex(int index, qsizetype size) { return index >= 0 && index < size ? index : 0; }

// What XML 1.0 cannot hold, or another program would choke on: control characters (dropped), a
// lone half of a surrogate pair and the non-characters (U+FFFE, U+FDD0 and the like, both become
// U+FFFD). Most texts hold none of them and are passed on as they are.
bool isNonCharacter(char32_t u) { return (u >= 0xFDD0 && u <= 0xFDEF) || (u & 0xFFFE) == 0xFFFE; }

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
            if (u == u'\t' || u == u'\n' || u == u'\r')
                out.append(QChar(u));
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t code = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            if (isNonCharacter(code)) {
                out.append(QChar::ReplacementCharacter);
            } else {
                out.append(text[i]);
                out.append(text[i + 1]);
            }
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

// Fixed-point SI numbers, without trailing zeros: "30.48", "298.705556", "0.010952". Written
// into a small buffer of their own, as a file holds hundreds of thousands of them.
class Number {
public:
    explicit Number(double value, int decimals = 6)
    {
        char *end = std::to_chars(m_digits, m_digits + sizeof m_digits, value, std::chars_format::fixed, decimals).ptr;
        if (std::string_view(m_digits, size_t(end - m_digits)).find('.') != std::string_view::npos) {
            while (end[-1] == '0')
                --end;
            if (end[-1] == '.')
                --end;
        }
        m_size = size_t(end - m_digits);
        if (view() == "-0") {
            m_digits[0] = '0';
            m_size = 1;
        }
    }
    explicit Number(qint64 whole) : m_size(size_t(std::to_chars(m_digits, m_digits + sizeof m_digits, whole).ptr - m_digits)) {}
    std::string_view view() const { return {m_digits, m_size}; }

private:
    // A double in fixed notation with nine decimals needs at most 309 + 1 + 9 digits and a sign.
    char m_digits[330];
    size_t m_size = 0;
};

QString number(double value, int decimals = 6) { return QString::fromLatin1(Number(value, decimals).view()); }

// The XML of the file, written straight into the export writer as QXmlStreamWriter would indent it
// (one blank a level), so that a large log streams to disk instead of growing a buffer.
class XmlOut {
public:
    explicit XmlOut(ExportWriter &out) : m_out(out) { m_out.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"); }

    void start(std::string_view name)
    {
        closeStartTag();
        if (!m_open.empty())
            m_open.back().children = true;
        newLine();
        m_out.add('<');
        m_out.add(name);
        m_open.push_back({name, false});
        m_startTagOpen = true;
    }
    void attribute(std::string_view name, QStringView value)
    {
        Q_ASSERT(m_startTagOpen);
        m_out.add(' ');
        m_out.add(name);
        m_out.add("=\"");
        characters(value);
        m_out.add('"');
    }
    void end()
    {
        const Open top = m_open.back();
        m_open.pop_back();
        if (m_startTagOpen) {
            m_out.add("/>");
            m_startTagOpen = false;
            return;
        }
        if (top.children)
            newLine();
        m_out.add("</");
        m_out.add(top.name);
        m_out.add('>');
    }
    void text(std::string_view name, QStringView value)
    {
        start(name);
        m_out.add('>');
        m_startTagOpen = false;
        characters(value);
        m_out.add("</");
        m_out.add(name);
        m_out.add('>');
        m_open.pop_back();
    }
    // ASCII that needs no escaping: numbers, dates and ids.
    void text(std::string_view name, const Number &value)
    {
        start(name);
        m_out.add('>');
        m_startTagOpen = false;
        m_out.add(value.view());
        m_out.add("</");
        m_out.add(name);
        m_out.add('>');
        m_open.pop_back();
    }
    void empty(std::string_view name, std::string_view attributeName, QStringView value)
    {
        start(name);
        attribute(attributeName, value);
        end();
    }
    // True when every element was closed.
    bool finish()
    {
        m_out.add('\n');
        return m_open.empty();
    }

private:
    struct Open {
        std::string_view name;
        bool children;
    };

    void closeStartTag()
    {
        if (m_startTagOpen) {
            m_out.add('>');
            m_startTagOpen = false;
        }
    }
    void newLine()
    {
        static constexpr std::string_view Indent = "\n                                ";
        m_out.add(Indent.substr(0, std::min(Indent.size(), 1 + m_open.size())));
    }
    // A text escaped for XML. A line break of the box (CR LF) becomes the LF that XML reads; a
    // lone CR is written as a reference, as a reader would otherwise turn it into LF too.
    void characters(QStringView value)
    {
        if (!needsCleaning(value)) {
            m_out.addEscaped(value);
            return;
        }
        const QString clean = XmlSafeText(value);
        QStringView rest(clean);
        for (qsizetype cr = rest.indexOf(u'\r'); cr >= 0; cr = rest.indexOf(u'\r')) {
            m_out.addEscaped(rest.left(cr));
            if (cr + 1 < rest.size() && rest[cr + 1] == u'\n')
                m_out.add('\n');
            else
                m_out.add("&#13;");
            rest = rest.mid(cr + 1 + (cr + 1 < rest.size() && rest[cr + 1] == u'\n' ? 1 : 0));
        }
        m_out.addEscaped(rest);
    }

    ExportWriter &m_out;
    std::vector<Open> m_open;
    bool m_startTagOpen = false;
};

QStringList paragraphs(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    return text.split(lineBreak);
}

class Writer {
public:
    Writer(const AppState &state, XmlOut &xml) : m_state(state), m_xml(xml) {}

    void write(const QList<int> &dives, const QDateTime &generated)
    {
        for (int k : dives) {
            const DiveRecord &d = m_state.Dives.at(k);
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
    void text(std::string_view name, const Number &value) { m_xml.text(name, value); }

    void link(const QString &ref) { m_xml.empty("link", "ref", ref); }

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
        text("version", QStringLiteral("%1.%2.%3").arg(build::VersionMajor).arg(build::VersionMinor).arg(build::VersionPatch));
        text("datetime", generated.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        m_xml.end();
    }

    void writeDiver()
    {
        m_xml.start("diver");
        m_xml.start("owner");
        m_xml.attribute("id", QStringLiteral("owner"));
        personal(m_state.DiverName);
        if (!m_gear.isEmpty()) {
            m_xml.start("equipment");
            for (int g : sorted(m_gear)) {
                const ListRecord &gear = m_state.GearList.at(g);
                m_xml.start("variouspieces");
                m_xml.attribute("id", gearId(g));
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
            m_xml.attribute("id", buddyId(b));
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
            m_xml.attribute("id", siteId(s));
            text("name", site.Name);
            entryNotes(site.Notes);
            m_xml.end();
        }
        m_xml.end();
    }

    void writeProfiles(const QList<int> &dives)
    {
        if (dives.isEmpty())
            return;
        m_xml.start("profiledata");
        // Dives of one day form one repetition group.
        QDate groupDate;
        int group = 0;
        for (int k : dives) {
            const DiveRecord &d = m_state.Dives.at(k);
            const QDate date(d.AData[Year], d.AData[Month], d.AData[Day]);
            if (group == 0 || date != groupDate) {
                if (group > 0)
                    m_xml.end();
                m_xml.start("repetitiongroup");
                m_xml.attribute("id", QStringLiteral("group_%1").arg(++group));
                groupDate = date;
            }
            writeDive(k);
        }
        m_xml.end(); // repetitiongroup
        m_xml.end(); // profiledata
    }

    void writeDive(int k)
    {
        const DiveRecord &d = m_state.Dives.at(k);
        const auto &a = d.AData;
        const auto &b = d.BData;
        const UnitSystem u = m_state.Units;
        const auto si = [&](int slot) { return ToSi(QuantityOf(slot), u, b[slot]); };

        m_xml.start("dive");
        m_xml.attribute("id", QStringLiteral("dive_%1").arg(k));

        m_xml.start("informationbeforedive");
        // The buddy first: a program that shows the first link as the buddy and the second as
        // the site still gets both right.
        link(buddyId(clampedIndex(d.CData[BuddySlot], m_state.Buddies.size())));
        link(siteId(clampedIndex(d.CData[LocationSlot], m_state.Locations.size())));
        if (m_state.DiveNumber(k) > 0)
            text("divenumber", Number(qint64(m_state.DiveNumber(k))));
        // An entry time the clock does not have (24:00, -3:00) stays on the day and is kept in a note.
        const bool clockTime = a[EntryHour] >= 0 && a[EntryHour] < 24 && a[EntryMinute] >= 0 && a[EntryMinute] < 60;
        const QTime entry = clockTime ? QTime(a[EntryHour], a[EntryMinute]) : QTime(0, 0);
        text("datetime", QString(QDate(a[Year], a[Month], a[Day]).toString(QStringLiteral("yyyy-MM-dd")) + u'T'
                                 + entry.toString(QStringLiteral("HH:mm:ss"))));
        if (b[AirTemp] != 0)
            text("airtemperature", Number(si(AirTemp)));
        m_xml.start("equipmentused");
        if (b[Weight] != 0)
            text("leadquantity", Number(si(Weight)));
        link(gearId(clampedIndex(d.CData[GearSlot], m_state.GearList.size())));
        m_xml.end();
        m_xml.end(); // informationbeforedive

        const std::optional<double> litres = TankWaterLitres(u, b[TankSize], b[PressureIn]);
        if (b[PressureIn] != 0 || b[PressureOut] != 0 || litres) {
            m_xml.start("tankdata");
            if (litres)
                text("tankvolume", Number(*litres / 1000.0, 9));
            text("tankpressurebegin", Number(si(PressureIn)));
            if (b[PressureOut] != 0)
                text("tankpressureend", Number(si(PressureOut)));
            m_xml.end();
        }

        const ProfileRecord *profile =
            d.ProfileIndex > 0 && d.ProfileIndex < m_state.Profiles.size() ? &m_state.Profiles.at(d.ProfileIndex) : nullptr;
        if (profile && profile->Times[1] > 0) {
            m_xml.start("samples");
            writeWaypoint(0, 0);
            for (int i = 1; i < ProfileEntries && profile->Times[i] != 0; ++i)
                writeWaypoint(profile->Times[i], profile->Depths[i]);
            m_xml.end();
        }

        m_xml.start("informationafterdive");
        if (b[BottomTemp] != 0)
            text("lowesttemperature", Number(si(BottomTemp)));
        text("greatestdepth", Number(si(MaxDepth)));
        if (b[Visibility] != 0)
            text("visibility", Number(si(Visibility)));
        notes(diveNotes(d, profile, clockTime));
        if (d.Rating >= RatingPoor && d.Rating <= RatingGood) {
            m_xml.start("rating");
            static const int values[3] = {2, 5, 8};
            text("ratingvalue", Number(qint64(values[d.Rating])));
            m_xml.end();
        }
        text("diveduration", Number(si(BottomTime)));
        m_xml.end(); // informationafterdive
        m_xml.end(); // dive
    }

    void writeWaypoint(int minute, int depth)
    {
        m_xml.start("waypoint");
        text("depth", Number(ToSi(Quantity::Depth, m_state.Units, depth)));
        text("divetime", Number(qint64(minute) * 60));
        m_xml.end();
    }

    // The whole comments as the first paragraph (other programs show only the first one), then
    // the marked paragraphs of what has no element.
    QStringList diveNotes(const DiveRecord &d, const ProfileRecord *profile, bool clockTime) const
    {
        QStringList paras;
        if (!d.Comments.isEmpty())
            paras.append(d.Comments);
        const auto mark = [&](const char *label, const QString &value) {
            paras.append(MarkedParagraphText(QLatin1String(label), value));
        };
        mark(UddfMark::DiveType, m_state.DiveTypes.isEmpty()
                                     ? QString()
                                     : m_state.DiveTypes.at(clampedIndex(d.CData[TypeSlot], m_state.DiveTypes.size())).Name);
        if (!clockTime)
            mark(UddfMark::EntryTime, ClockText(d.AData[EntryHour], d.AData[EntryMinute]));
        mark(UddfMark::ExitTime, ClockText(d.AData[ExitHour], d.AData[ExitMinute]));
        if (d.BData[SurfaceTemp] != 0)
            mark(UddfMark::SurfaceTemperature,
                 number(ToSi(Quantity::Temperature, m_state.Units, d.BData[SurfaceTemp])) + QStringLiteral(" K"));
        QStringList conditions;
        for (int slot : ConditionOrder) {
            if (d.EData[slot] != 0)
                conditions.append(ConditionName(slot));
        }
        if (!conditions.isEmpty())
            mark(UddfMark::Conditions, conditions.join(QStringLiteral(", ")));
        if (profile) {
            for (int i = 0; i < 5; ++i) {
                if (!profile->Texts[i].isEmpty())
                    paras.append(MarkedParagraphText(QLatin1String(UddfMark::Worksheet) + QString::number(i + 1),
                                                     profile->Texts[i]));
            }
        }
        return paras;
    }

    static QList<int> sorted(const QSet<int> &set)
    {
        QList<int> list(set.begin(), set.end());
        std::sort(list.begin(), list.end());
        return list;
    }
    static QString siteId(int i) { return QStringLiteral("site_%1").arg(i); }
    static QString buddyId(int i) { return QStringLiteral("buddy_%1").arg(i); }
    static QString gearId(int i) { return QStringLiteral("gear_%1").arg(i); }

    const AppState &m_state;
    XmlOut &m_xml;
    QSet<int> m_sites;
    QSet<int> m_buddies;
    QSet<int> m_gear;
};

} // namespace

bool HasRealDate(const DiveRecord &dive)
{
    return dive.AData[Month] >= 1 && QDate(dive.AData[Year], dive.AData[Month], dive.AData[Day]).isValid()
           && dive.AData[Year] >= 1;
}

UddfExport WriteUddf(ExportWriter &out, const AppState &state, const QDateTime &generated)
{
    UddfExport result;
    QList<int> dives;
    for (int k = 1; k <= state.TotalDives(); ++k) {
        if (HasRealDate(state.Dives.at(k)))
            dives.append(k);
        else
            ++result.leftOut;
    }
    result.written = int(dives.size());
    XmlOut xml(out);
    Writer(state, xml).write(dives, generated);
    if (!xml.finish())
        result.error = QStringLiteral("the UDDF file came out incomplete");
    return result;
}

UddfExport WriteUddf(const AppState &state, const QDateTime &generated)
{
    ExportWriter out;
    UddfExport result = WriteUddf(out, state, generated);
    result.bytes = out.take();
    if (!result.error)
        result.error = CheckWellFormed(result.bytes);
    return result;
}

std::optional<QString> CheckWellFormed(QByteArrayView bytes)
{
    XmlWellFormedCheck check;
    check.feed(bytes);
    if (std::optional<QString> error = check.finish())
        return QStringLiteral("the UDDF file came out malformed (%1)").arg(*error);
    return std::nullopt;
}

UddfExport WriteUddfFile(const QString &path, const AppState &state, const QDateTime &generated, DiskAccess *disk)
{
    UddfExport result;
    // The file is checked piece by piece as it is written, so that a file another program could
    // not read is never reported as exported, and never replaces an older one.
    XmlWellFormedCheck check;
    const auto write = [&](ExportWriter &out) {
        out.watchPieces([&check](QByteArrayView piece) { check.feed(piece); });
        result = WriteUddf(out, state, generated);
    };
    const auto verdict = [&]() -> std::optional<QString> {
        if (result.error)
            return result.error;
        if (std::optional<QString> error = check.finish())
            return QStringLiteral("the UDDF file came out malformed (%1)").arg(*error);
        return std::nullopt;
    };
    result.error = WriteExportFile(path, write, disk, verdict);
    return result;
}

QString LeftOutText(const UddfExport &out)
{
    if (out.leftOut <= 0)
        return {};
    return out.leftOut == 1 ? QStringLiteral("1 dive without a date was left out.")
                            : QStringLiteral("%1 dives without a date were left out.").arg(out.leftOut);
}

} // namespace pelorin
