#include "core/interchange/uddfwriter.h"

#include "core/interchange/uddfformat.h"
#include "core/print/divetexts.h"
#include "core/units/units.h"

#include <QBuffer>
#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>

#include "pelorin_build.h"

namespace pelorin {

namespace {

// A list position outside its list names the first entry, as everywhere else.
int clampedIndex(int index, qsizetype size) { return index >= 0 && index < size ? index : 0; }

// Characters XML 1.0 cannot hold at all (control characters) would make the file unreadable.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r')
            out.append(c);
    }
    return out;
}

// Fixed-point SI numbers, without trailing zeros: "30.48", "298.705556", "0.010952".
QString number(double value, int decimals = 6)
{
    QString s = QString::number(value, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == u"-0" ? QStringLiteral("0") : s;
}

QStringList paragraphs(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    return text.split(lineBreak);
}

class Writer {
public:
    Writer(const AppState &state, QXmlStreamWriter &xml) : m_state(state), m_xml(xml) {}

    void write(const QList<int> &dives, const QDateTime &generated)
    {
        for (int k : dives) {
            const DiveRecord &d = m_state.Dives.at(k);
            m_sites.insert(clampedIndex(d.CData[LocationSlot], m_state.Locations.size()));
            m_buddies.insert(clampedIndex(d.CData[BuddySlot], m_state.Buddies.size()));
            m_gear.insert(clampedIndex(d.CData[GearSlot], m_state.GearList.size()));
        }
        m_xml.writeStartDocument();
        m_xml.writeDefaultNamespace(QLatin1String(UddfNamespace));
        m_xml.writeStartElement(QStringLiteral("uddf"));
        m_xml.writeAttribute(QStringLiteral("version"), QLatin1String(UddfVersion));
        writeGenerator(generated);
        writeDiver();
        writeSites();
        writeProfiles(dives);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void text(const QString &name, const QString &value) { m_xml.writeTextElement(name, xmlText(value)); }

    void link(const QString &ref)
    {
        m_xml.writeEmptyElement(QStringLiteral("link"));
        m_xml.writeAttribute(QStringLiteral("ref"), ref);
    }

    void notes(const QStringList &paras)
    {
        if (paras.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("notes"));
        for (const QString &p : paras)
            text(QStringLiteral("para"), p);
        m_xml.writeEndElement();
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
        m_xml.writeStartElement(QStringLiteral("personal"));
        text(QStringLiteral("firstname"), first);
        text(QStringLiteral("lastname"), last);
        m_xml.writeEndElement();
    }

    void writeGenerator(const QDateTime &generated)
    {
        m_xml.writeStartElement(QStringLiteral("generator"));
        text(QStringLiteral("name"), QStringLiteral("Pelorin"));
        text(QStringLiteral("type"), QStringLiteral("logbook"));
        text(QStringLiteral("version"), QStringLiteral("%1.%2.%3").arg(build::VersionMajor).arg(build::VersionMinor).arg(build::VersionPatch));
        text(QStringLiteral("datetime"), generated.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        m_xml.writeEndElement();
    }

    void writeDiver()
    {
        m_xml.writeStartElement(QStringLiteral("diver"));
        m_xml.writeStartElement(QStringLiteral("owner"));
        m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("owner"));
        personal(m_state.DiverName);
        if (!m_gear.isEmpty()) {
            m_xml.writeStartElement(QStringLiteral("equipment"));
            for (int g : sorted(m_gear)) {
                const ListRecord &gear = m_state.GearList.at(g);
                m_xml.writeStartElement(QStringLiteral("variouspieces"));
                m_xml.writeAttribute(QStringLiteral("id"), gearId(g));
                text(QStringLiteral("name"), gear.Name);
                entryNotes(gear.Notes);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement(); // owner
        for (int b : sorted(m_buddies)) {
            const ListRecord &buddy = m_state.Buddies.at(b);
            m_xml.writeStartElement(QStringLiteral("buddy"));
            m_xml.writeAttribute(QStringLiteral("id"), buddyId(b));
            personal(buddy.Name);
            entryNotes(buddy.Notes);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement(); // diver
    }

    void writeSites()
    {
        if (m_sites.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("divesite"));
        for (int s : sorted(m_sites)) {
            const LocationRecord &site = m_state.Locations.at(s);
            m_xml.writeStartElement(QStringLiteral("site"));
            m_xml.writeAttribute(QStringLiteral("id"), siteId(s));
            text(QStringLiteral("name"), site.Name);
            entryNotes(site.Notes);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void writeProfiles(const QList<int> &dives)
    {
        if (dives.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("profiledata"));
        // Dives of one day form one repetition group.
        QDate groupDate;
        int group = 0;
        for (int k : dives) {
            const DiveRecord &d = m_state.Dives.at(k);
            const QDate date(d.AData[Year], d.AData[Month], d.AData[Day]);
            if (group == 0 || date != groupDate) {
                if (group > 0)
                    m_xml.writeEndElement();
                m_xml.writeStartElement(QStringLiteral("repetitiongroup"));
                m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("group_%1").arg(++group));
                groupDate = date;
            }
            writeDive(k);
        }
        m_xml.writeEndElement(); // repetitiongroup
        m_xml.writeEndElement(); // profiledata
    }

    void writeDive(int k)
    {
        const DiveRecord &d = m_state.Dives.at(k);
        const auto &a = d.AData;
        const auto &b = d.BData;
        const UnitSystem u = m_state.Units;
        const auto si = [&](int slot) { return ToSi(QuantityOf(slot), u, b[slot]); };

        m_xml.writeStartElement(QStringLiteral("dive"));
        m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("dive_%1").arg(k));

        m_xml.writeStartElement(QStringLiteral("informationbeforedive"));
        link(siteId(clampedIndex(d.CData[LocationSlot], m_state.Locations.size())));
        link(buddyId(clampedIndex(d.CData[BuddySlot], m_state.Buddies.size())));
        if (m_state.DiveNumber(k) > 0)
            text(QStringLiteral("divenumber"), QString::number(m_state.DiveNumber(k)));
        // An entry time the clock does not have (24:00, -3:00) stays on the day and is kept in a note.
        const bool clockTime = a[EntryHour] >= 0 && a[EntryHour] < 24 && a[EntryMinute] >= 0 && a[EntryMinute] < 60;
        const QTime entry = clockTime ? QTime(a[EntryHour], a[EntryMinute]) : QTime(0, 0);
        text(QStringLiteral("datetime"), QDate(a[Year], a[Month], a[Day]).toString(QStringLiteral("yyyy-MM-dd"))
                                             + u'T' + entry.toString(QStringLiteral("HH:mm:ss")));
        if (b[AirTemp] != 0)
            text(QStringLiteral("airtemperature"), number(si(AirTemp)));
        m_xml.writeStartElement(QStringLiteral("equipmentused"));
        if (b[Weight] != 0)
            text(QStringLiteral("leadquantity"), number(si(Weight)));
        link(gearId(clampedIndex(d.CData[GearSlot], m_state.GearList.size())));
        m_xml.writeEndElement();
        m_xml.writeEndElement(); // informationbeforedive

        const std::optional<double> litres = TankWaterLitres(u, b[TankSize], b[PressureIn]);
        if (b[PressureIn] != 0 || b[PressureOut] != 0 || litres) {
            m_xml.writeStartElement(QStringLiteral("tankdata"));
            if (litres)
                text(QStringLiteral("tankvolume"), number(*litres / 1000.0, 9));
            text(QStringLiteral("tankpressurebegin"), number(si(PressureIn)));
            if (b[PressureOut] != 0)
                text(QStringLiteral("tankpressureend"), number(si(PressureOut)));
            m_xml.writeEndElement();
        }

        const ProfileRecord *profile =
            d.ProfileIndex > 0 && d.ProfileIndex < m_state.Profiles.size() ? &m_state.Profiles.at(d.ProfileIndex) : nullptr;
        if (profile && profile->Times[1] > 0) {
            m_xml.writeStartElement(QStringLiteral("samples"));
            writeWaypoint(0, 0);
            for (int i = 1; i < ProfileEntries && profile->Times[i] != 0; ++i)
                writeWaypoint(profile->Times[i], profile->Depths[i]);
            m_xml.writeEndElement();
        }

        m_xml.writeStartElement(QStringLiteral("informationafterdive"));
        if (b[BottomTemp] != 0)
            text(QStringLiteral("lowesttemperature"), number(si(BottomTemp)));
        text(QStringLiteral("greatestdepth"), number(si(MaxDepth)));
        if (b[Visibility] != 0)
            text(QStringLiteral("visibility"), number(si(Visibility)));
        notes(diveNotes(d, profile, clockTime));
        if (d.Rating >= RatingPoor && d.Rating <= RatingGood) {
            m_xml.writeStartElement(QStringLiteral("rating"));
            static const int values[3] = {2, 5, 8};
            text(QStringLiteral("ratingvalue"), QString::number(values[d.Rating]));
            m_xml.writeEndElement();
        }
        text(QStringLiteral("diveduration"), number(si(BottomTime)));
        m_xml.writeEndElement(); // informationafterdive
        m_xml.writeEndElement(); // dive
    }

    void writeWaypoint(int minute, int depth)
    {
        m_xml.writeStartElement(QStringLiteral("waypoint"));
        text(QStringLiteral("depth"), number(ToSi(Quantity::Depth, m_state.Units, depth)));
        text(QStringLiteral("divetime"), QString::number(minute * 60));
        m_xml.writeEndElement();
    }

    // The comments, one paragraph per line, then the marked paragraphs of what has no element.
    QStringList diveNotes(const DiveRecord &d, const ProfileRecord *profile, bool clockTime) const
    {
        QStringList paras;
        if (!d.Comments.isEmpty())
            paras = paragraphs(d.Comments);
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
    QXmlStreamWriter &m_xml;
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

UddfExport WriteUddf(const AppState &state, const QDateTime &generated)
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
    QBuffer buffer(&result.bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    Writer(state, xml).write(dives, generated);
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
