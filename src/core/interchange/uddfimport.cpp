#include "core/interchange/uddfimport.h"

#include "core/interchange/uddfformat.h"
#include "core/logbook/entries.h"
#include "core/logbook/numbers.h"
#include "core/print/divetexts.h"
#include "core/units/units.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace pelorin {

namespace {

struct Candidate {
    int number = 0;
    UddfPlace place;
    QDateTime when;
    DiveRecord dive;
    QString site, buddy, gear, type;
    QStringList siteNotes, buddyNotes, gearNotes;
    std::optional<ProfileRecord> profile;
};

struct Skip {
    QString reason;
};

// "2004-07-04T09:05:00", with or without seconds, fractions or a zone, or a date alone. The log
// keeps the local time the file gives.
std::optional<QDateTime> readDateTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?(?:Z|[+-]\\d{2}:\\d{2})?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

qint16 measurement(int slot, std::optional<double> si, UnitSystem units, const char *what)
{
    if (!si)
        return 0;
    const std::optional<qint16> v = StoredMeasurement(slot, FromSi(QuantityOf(slot), units, *si));
    if (!v)
        throw Skip{QStringLiteral("the %1 cannot be held").arg(QLatin1String(what))};
    return *v;
}

// Paragraphs, and the line breaks inside one (XML reads every break as LF), become the CR LF
// breaks of the comment box.
QString joinLines(const QStringList &paras)
{
    QString text = paras.join(u'\n');
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// The name behind the first reference that names one of `table`.
const UddfNamed *linked(const QStringList &links, const QHash<QString, UddfNamed> &table)
{
    for (const QString &ref : links) {
        const auto it = table.constFind(ref);
        if (it != table.constEnd())
            return &*it;
    }
    return nullptr;
}

Candidate candidate(const UddfFile &file, const UddfDive &d, UnitSystem units)
{
    Candidate c;
    c.place = d.place;
    const std::optional<QDateTime> when = readDateTime(d.datetime);
    if (d.datetime.isEmpty())
        throw Skip{QStringLiteral("it has no date")};
    if (!when)
        throw Skip{QStringLiteral("its date is not a date")};
    if (when->date().year() < 1900 || when->date().year() > 2100)
        throw Skip{QStringLiteral("its year lies outside 1900 to 2100")};
    c.when = *when;
    DiveRecord &r = c.dive;
    auto &a = r.AData;
    auto &b = r.BData;
    a[Month] = qint16(when->date().month());
    a[Day] = qint16(when->date().day());
    a[Year] = qint16(when->date().year());
    a[EntryHour] = qint16(when->time().hour());
    a[EntryMinute] = qint16(when->time().minute());

    b[PressureIn] = measurement(PressureIn, d.pressureBegin, units, "start pressure");
    b[PressureOut] = measurement(PressureOut, d.pressureEnd, units, "end pressure");
    if (d.tankVolume) {
        const double bar = d.pressureBegin ? *d.pressureBegin / 1e5 : 0;
        if (const std::optional<double> size = TankSizeFromLitres(units, *d.tankVolume * 1000.0, bar))
            b[TankSize] = measurement(TankSize, *size, units, "tank size");
    }
    b[BottomTime] = measurement(BottomTime, d.duration, units, "dive time");
    std::optional<double> depth = d.greatestDepth;
    if (!depth && !d.samples.isEmpty())
        depth = std::max_element(d.samples.begin(), d.samples.end(), [](auto &x, auto &y) { return x.depth < y.depth; })->depth;
    b[MaxDepth] = measurement(MaxDepth, depth, units, "greatest depth");
    b[Weight] = measurement(Weight, d.lead, units, "weight");
    b[AirTemp] = measurement(AirTemp, d.airTemperature, units, "air temperature");
    b[BottomTemp] = measurement(BottomTemp, d.lowestTemperature, units, "lowest temperature");
    b[Visibility] = measurement(Visibility, d.visibility, units, "visibility");

    if (!d.rating)
        r.Rating = RatingPoor;
    else
        r.Rating = *d.rating >= 7 ? RatingGood : *d.rating >= 4 ? RatingAverage : RatingPoor;

    // Pelorin's own paragraphs go back into their fields; the others are the comments.
    QStringList comments;
    bool exitGiven = false;
    ProfileRecord profile;
    bool profileTexts = false;
    for (const QString &para : d.notes) {
        const std::optional<MarkedParagraph> m = ReadMarkedParagraph(para);
        if (!m) {
            comments.append(para);
            continue;
        }
        if (m->label == QLatin1String(UddfMark::DiveType)) {
            c.type = m->value;
        } else if (m->label == QLatin1String(UddfMark::EntryTime) || m->label == QLatin1String(UddfMark::ExitTime)) {
            const auto clock = ReadClockText(m->value);
            const bool entry = m->label == QLatin1String(UddfMark::EntryTime);
            if (!clock || !ToInt16(clock->first) || !ToInt16(clock->second)) {
                comments.append(para);
                continue;
            }
            a[entry ? EntryHour : ExitHour] = qint16(clock->first);
            a[entry ? EntryMinute : ExitMinute] = qint16(clock->second);
            exitGiven = exitGiven || !entry;
        } else if (m->label == QLatin1String(UddfMark::SurfaceTemperature)) {
            b[SurfaceTemp] = measurement(SurfaceTemp, LeadingNumber(m->value), units, "surface temperature");
        } else if (m->label == QLatin1String(UddfMark::Conditions)) {
            for (const QString &name : m->value.split(QStringLiteral(", "))) {
                for (int slot = 0; slot < EDataCount; ++slot) {
                    if (ConditionName(slot) == name)
                        r.EData[slot] = 1;
                }
            }
        } else if (m->label.startsWith(QLatin1String(UddfMark::Worksheet))
                   && m->label.size() == qsizetype(qstrlen(UddfMark::Worksheet)) + 1) {
            const int box = m->label.back().digitValue() - 1;
            if (box < 0 || box > 4) {
                comments.append(para);
                continue;
            }
            profile.Texts[box] = m->value;
            profileTexts = true;
        } else {
            comments.append(para);
        }
    }
    r.Comments = joinLines(comments);
    if (!exitGiven) {
        // Another program's dive: it ends its dive time after the entry.
        const QTime exit = when->time().addSecs(int(b[BottomTime]) * 60);
        a[ExitHour] = qint16(exit.hour());
        a[ExitMinute] = qint16(exit.minute());
    }

    if (!d.samples.isEmpty()) {
        const std::optional<ResampledProfile> points = ResampleProfile(d.samples, units);
        if (!points)
            throw Skip{QStringLiteral("a depth of its profile cannot be held")};
        for (int i = 0; i < points->minutes.size(); ++i) {
            profile.Times[i + 1] = points->minutes[i];
            profile.Depths[i + 1] = points->depths[i];
        }
        if (!points->minutes.isEmpty())
            profileTexts = true;
    }
    if (profileTexts)
        c.profile = profile;

    if (const UddfNamed *site = linked(d.links, file.sites)) {
        c.site = site->name;
        c.siteNotes = site->notes;
    }
    if (const UddfNamed *buddy = linked(d.links, file.buddies)) {
        c.buddy = buddy->name;
        c.buddyNotes = buddy->notes;
    }
    if (const UddfNamed *gear = linked(d.gearLinks, file.equipment)) {
        c.gear = gear->name;
        c.gearNotes = gear->notes;
    }
    return c;
}

struct Overflow {
    QString what;
};

// The positions of the names of the four lists, for matching each dive's names without going
// through a whole list for every dive. The last of equal names wins, as when a name is typed.
class ListIndex {
public:
    explicit ListIndex(const DiverLog &log)
    {
        for (int slot = 0; slot < CDataCount; ++slot) {
            const QList<QString> names = ListNames(log, slot);
            for (int i = 0; i < names.size(); ++i)
                m_positions[slot].insert(names[i], i);
        }
    }

    // The position of `name` in the list of `slot`, appended (with its notes) when the list lacks
    // it. An empty name keeps the first entry, as a new dive has it.
    int position(DiverLog &log, int slot, const QString &name, const QStringList &notes)
    {
        if (name.isEmpty())
            return 0;
        const auto it = m_positions[slot].constFind(name);
        if (it != m_positions[slot].constEnd())
            return *it;
        const std::optional<int> added = AppendListEntry(log, slot, name);
        if (!added) {
            static const char *const lists[CDataCount] = {"locations", "dive types", "buddies", "gear"};
            throw Overflow{
                QStringLiteral("The import would pass %1 %2").arg(MaxTableEntries).arg(QLatin1String(lists[slot]))};
        }
        const QString text = joinLines(notes);
        if (slot == LocationSlot)
            log.Locations[*added].Notes = text;
        else
            SimpleList(log, slot)[*added].Notes = text;
        m_positions[slot].insert(name, *added);
        return *added;
    }

private:
    std::array<QHash<QString, int>, CDataCount> m_positions;
};

bool isUntouchedDefault(const DiverLog &log)
{
    return log.TotalDives() == 1 && log.Dives.at(1) == DiveRecord{};
}

} // namespace

std::optional<ResampledProfile> ResampleProfile(const QList<UddfWaypoint> &samples, UnitSystem units)
{
    QList<UddfWaypoint> sorted = samples;
    std::stable_sort(sorted.begin(), sorted.end(), [](auto &x, auto &y) { return x.divetime < y.divetime; });
    // The deepest sample of each whole minute; minute 0 is the profile's origin at the surface.
    QMap<qint64, double> minutes;
    qint64 deepestMinute = -1;
    double deepest = 0;
    for (const UddfWaypoint &w : sorted) {
        const qint64 m = qint64(RoundHalfEven(w.divetime / 60.0));
        if (m <= 0 || m > 32000)
            continue;
        auto it = minutes.find(m);
        if (it == minutes.end())
            minutes.insert(m, w.depth);
        else
            *it = std::max(*it, w.depth);
        if (deepestMinute < 0 || w.depth > deepest) {
            deepest = w.depth;
            deepestMinute = m;
        }
    }
    if (!sorted.isEmpty()) {
        const UddfWaypoint &last = sorted.last();
        const qint64 m = qint64(RoundHalfEven(last.divetime / 60.0));
        if (minutes.contains(m) && m != deepestMinute)
            minutes[m] = last.depth;
    }
    QList<qint64> keys = minutes.keys();
    if (keys.size() > ProfileMaxPoints) {
        // Evenly spread points, the first and the last among them, and the deepest in place of its
        // nearest neighbour when the spread misses it.
        QList<qint64> chosen;
        const qsizetype n = keys.size();
        for (int i = 0; i < ProfileMaxPoints; ++i)
            chosen.append(keys[qsizetype(RoundHalfEven(double(i) * double(n - 1) / (ProfileMaxPoints - 1)))]);
        if (!chosen.contains(deepestMinute)) {
            qsizetype nearest = 0;
            for (qsizetype i = 0; i + 1 < chosen.size(); ++i) {
                if (qAbs(chosen[i] - deepestMinute) < qAbs(chosen[nearest] - deepestMinute))
                    nearest = i;
            }
            chosen[nearest] = deepestMinute;
            std::sort(chosen.begin(), chosen.end());
        }
        keys = chosen;
    }
    ResampledProfile out;
    for (qint64 m : keys) {
        const std::optional<qint16> depth = StoredMeasurement(MaxDepth, FromSi(Quantity::Depth, units, minutes.value(m)));
        if (!depth)
            return std::nullopt;
        out.minutes.append(qint16(m));
        out.depths.append(*depth);
    }
    return out;
}

UddfImport ImportUddf(DiverLog &log, UnitSystem units, const UddfFile &file)
{
    UddfImport result;
    QList<Candidate> candidates;
    for (int i = 0; i < file.dives.size(); ++i) {
        const UddfDive &d = file.dives.at(i);
        try {
            Candidate c = candidate(file, d, units);
            c.number = i + 1;
            candidates.append(c);
        } catch (const Skip &skip) {
            result.skipped.append({i + 1, d.datetime, skip.reason});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &x, const Candidate &y) { return x.when < y.when; });

    DiverLog work = log;
    if (!candidates.isEmpty() && isUntouchedDefault(work))
        work.Dives.resize(1);
    const int first = work.TotalDives() + 1;
    ListIndex lists(work);
    for (const Candidate &c : candidates) {
        try {
            if (work.TotalDives() >= MaxTableEntries)
                throw Overflow{QStringLiteral("The import would pass %1 dives").arg(MaxTableEntries)};
            DiveRecord dive = c.dive;
            dive.CData[LocationSlot] = qint16(lists.position(work, LocationSlot, c.site, c.siteNotes));
            dive.CData[TypeSlot] = qint16(lists.position(work, TypeSlot, c.type, {}));
            dive.CData[BuddySlot] = qint16(lists.position(work, BuddySlot, c.buddy, c.buddyNotes));
            dive.CData[GearSlot] = qint16(lists.position(work, GearSlot, c.gear, c.gearNotes));
            if (c.profile) {
                if (work.Profiles.size() > MaxTableEntries)
                    throw Overflow{QStringLiteral("The import would pass %1 profiles").arg(MaxTableEntries)};
                work.Profiles.append(*c.profile);
                dive.ProfileIndex = qint16(work.Profiles.size() - 1);
            }
            work.Dives.append(dive);
        } catch (const Overflow &o) {
            result.error = UddfError{o.what + QStringLiteral(" at dive %1").arg(c.number), c.place};
            result.skipped.clear();
            return result;
        }
    }
    result.added = int(candidates.size());
    result.firstAdded = result.added > 0 ? first : 0;
    log = std::move(work);
    return result;
}

QString ImportReport(const UddfImport &result)
{
    if (result.error)
        return result.error->message() + QStringLiteral(". Nothing was added.");
    QString text = result.added == 1 ? QStringLiteral("1 dive was added.")
                                     : QStringLiteral("%1 dives were added.").arg(result.added);
    for (const UddfSkippedDive &s : result.skipped) {
        text += QStringLiteral("\nDive %1 of the file%2 was skipped: %3.")
                    .arg(s.number)
                    .arg(s.datetime.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s.datetime), s.reason);
    }
    return text;
}

} // namespace pelorin
