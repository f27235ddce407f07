/*
 * Turns a parsed UDDF file into dives appended to a log. Each dive of the file is first converted
 * without touching the log into a candidate that holds measurements in the diver's units and names
 * still as text. The candidates are then sorted by date and added to a working copy of the log,
 * where names become list positions, known dives are passed over and limits are checked. The
 * caller's log is replaced by that copy at the very end, so leaving early changes nothing. Two
 * thrown types steer this: one drops a single dive, the other abandons the whole import. Every
 * outcome is gathered in the report.
 */
#include "core/interchange/uddfimport.h"

#include "core/interchange/duplicateindex.h"
#include "core/interchange/listindex.h"
#include "core/interchange/uddfformat.h"
#include "core/logbook/entries.h"
#include "core/logbook/numbers.h"
#include "core/print/divetexts.h"
#include "core/storage/logfiles.h"
#include "core/units/units.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace pelorin {

namespace {

// These two go into the log's lists as entry names and are not translated, so that the same name
// is looked up whatever the interface language.
const QString UnknownSite = QStringLiteral("Unknown site");
const QString NoBuddy = QStringLiteral("None");

// What the report counts beside the file's own unreadable values.
namespace Kind {
// Functions rather than constants, so that the translation is looked up at the time of the call
// and not during static initialisation, before a translator can be installed.
QString DiveNumber() { return QCoreApplication::translate("UddfImport", "the file's dive number"); }
QString Trip() { return QCoreApplication::translate("UddfImport", "trip"); }
QString Buddies() { return QCoreApplication::translate("UddfImport", "second and later buddies"); }
QString Mixes() { return QCoreApplication::translate("UddfImport", "gas mixes"); }
QString Tanks() { return QCoreApplication::translate("UddfImport", "second and later tanks"); }
} // namespace Kind

// One dive of the file, converted but not yet in the log. Building it needs no access to the log,
// which is why it can still be dropped, sorted or passed over as a duplicate at no cost.
struct Candidate {
    // 1-based position in the file, set before sorting, so that an error names the dive as the
    // file orders it.
    int number = 0;
    UddfPlace place;
    QDateTime when;
    bool timeOfDay = false; // the file gave a time, not a date alone
    // Complete but for the list positions in CData and the profile index, which are known once the
    // dive is really added.
    DiveRecord dive;
    QString site, buddy, gear, type;
    QStringList siteNotes, buddyNotes, gearNotes;
    std::optional<ProfileRecord> profile;
    QStringList leftOut;    // kinds, each once
    QStringList inComments; // kinds, each once
    bool temperatureFromProfile = false, pressureFromProfile = false;
};

// Thrown by candidate() and caught for each dive in ImportUddf: the dive is listed as skipped and
// the import goes on with the next.
struct Skip {
    QString reason;
};

struct DateTimeRead {
    QDateTime when;
    bool timeOfDay = false;
};

// "2004-07-04T09:05:00", with or without seconds, fractions or a zone, or a date alone. The log
// keeps the local time the file gives.
std::optional<DateTimeRead> readDateTime(const QString &text)
{
    // Groups 1 to 3 are the date, 4 and 5 the hour and minute. Seconds, fractions and zone are
    // matched so that the text is accepted, but their values are not used:
    // "2004-07-04T09:05:30+02:00" reads as 09:05 on that day.
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?(?:Z|[+-]\\d{2}:\\d{2})?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that did not match convert to 0, so a date alone becomes midnight. A time such as
    // 24:00 is invalid and fails the whole reading.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Whether the hour group took part in the match tells a real 00:00 from a date without a time;
    // the duplicate check depends on it.
    return DateTimeRead{QDateTime(date, time), m.hasCaptured(4)};
}

void addOnce(QStringList &list, const QString &item)
{
    if (!list.contains(item))
        list.append(item);
}

// The value as its box holds it, or 0 (never entered) with the kind left out when the box cannot.
qint16 measurement(Candidate &c, int slot, std::optional<double> si, UnitSystem units, const char *what)
{
    if (!si)
        return 0;
    // The conversion to the diver's unit comes first, because whether the value fits is decided on
    // the number that would be stored.
    const std::optional<qint16> v = StoredMeasurement(slot, FromSi(QuantityOf(slot), units, *si));
    if (!v) {
        // The callers only mark `what` for translation with QT_TRANSLATE_NOOP; the lookup happens
        // here, inside the translated sentence.
        addOnce(c.leftOut, QCoreApplication::translate("UddfImport", "%1 too large to hold")
                               .arg(QCoreApplication::translate("UddfImport", what)));
        return 0;
    }
    return *v;
}

// Paragraphs, and the line breaks inside one (XML reads every break as LF), become the CR LF
// breaks of the comment box.
QString joinLines(const QStringList &paras)
{
    QString text = paras.join(u'\n');
    // Existing CR LF pairs are reduced to LF first; otherwise the next replacement would turn
    // "\r\n" into "\r\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// Other programs write an empty para for notes never typed; only those at either end are dropped,
// as a blank line between two paragraphs is the writer's.
QStringList withoutBlankEnds(QStringList paras)
{
    while (!paras.isEmpty() && paras.first().trimmed().isEmpty())
        paras.removeFirst();
    while (!paras.isEmpty() && paras.last().trimmed().isEmpty())
        paras.removeLast();
    return paras;
}

// The names behind the references that name one of `table`, in the dive's order.
QList<const UddfNamed *> linkedAll(const QStringList &links, const QHash<QString, UddfNamed> &table)
{
    QList<const UddfNamed *> out;
    for (const QString &ref : links) {
        const auto it = table.constFind(ref);
        // The comparison is by address, so a repeated reference gives one result while two entries
        // that merely share a name both stay. The pointers reach into `table` and hold as long as
        // it is not changed.
        if (it != table.constEnd() && !out.contains(&*it))
            out.append(&*it);
    }
    return out;
}

const UddfNamed *linked(const QStringList &links, const QHash<QString, UddfNamed> &table)
{
    const QList<const UddfNamed *> all = linkedAll(links, table);
    return all.isEmpty() ? nullptr : all.first();
}

// At most one decimal, none when it is 0: "11.1", "200".
QString number(double v) { return QString::number(std::round(v * 10.0) / 10.0, 'g', 12); }

// "EAN32 (O2 32 %)" for a mix of that name with an oxygen fraction of 0.32. A mix without a name
// goes by its reference, and so does a reference the file does not define, so that something is
// still recorded.
QString mixText(const UddfFile &file, const QString &ref)
{
    const auto it = file.mixes.constFind(ref);
    if (it == file.mixes.constEnd())
        return ref;
    const QString name = it->name.trimmed().isEmpty() ? ref : it->name.trimmed();
    QStringList parts;
    if (it->o2)
        parts.append(QStringLiteral("O2 %1 %").arg(number(*it->o2 * 100.0)));
    if (it->he)
        parts.append(QStringLiteral("He %1 %").arg(number(*it->he * 100.0)));
    return parts.isEmpty() ? name : name + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + u')';
}

// "11.1 l, 200 to 50 bar": the water volume and the pressures in the diver's pressure unit.
QString tankText(const UddfTank &tank, UnitSystem units)
{
    QStringList parts;
    if (tank.volume)
        parts.append(number(*tank.volume * 1000.0) + QStringLiteral(" l"));
    const QString unit = units == UnitSystem::Metric ? QStringLiteral("bar") : QStringLiteral("psi");
    // Rounded to whole units before number() sees it, so pressures print without a decimal:
    // 20,040,000 Pa reads "200" in bar.
    const auto pressure = [&](double pa) { return number(std::round(FromSi(Quantity::Pressure, units, pa))); };
    if (tank.pressureBegin && tank.pressureEnd)
        parts.append(
            QStringLiteral("%1 to %2 %3").arg(pressure(*tank.pressureBegin), pressure(*tank.pressureEnd), unit));
    else if (tank.pressureBegin)
        parts.append(QStringLiteral("start %1 %2").arg(pressure(*tank.pressureBegin), unit));
    else if (tank.pressureEnd)
        parts.append(QStringLiteral("end %1 %2").arg(pressure(*tank.pressureEnd), unit));
    return parts.isEmpty() ? QStringLiteral("no values") : parts.join(QStringLiteral(", "));
}

// Both coordinates must be set, as they are dereferenced unchecked; the caller tests them.
QString coordinatesText(const UddfNamed &site)
{
    return QStringLiteral("Latitude %1, Longitude %2")
        .arg(QString::number(*site.latitude, 'f', 5), QString::number(*site.longitude, 'f', 5));
}

// The pressures the waypoints give for the dive's first tank: those naming its tankdata, or
// without such a name the first tank the waypoints read.
const UddfTankReadings *waypointTank(const UddfDive &d)
{
    // The pointer returned reaches into `d`, and null means that no waypoint gave a pressure. When
    // the first tank has an id that no reading refers to, the first readings are used all the
    // same.
    if (d.waypointPressures.isEmpty())
        return nullptr;
    if (!d.tanks.isEmpty() && !d.tanks.first().id.isEmpty()) {
        for (const UddfTankReadings &t : d.waypointPressures) {
            if (t.ref == d.tanks.first().id)
                return &t;
        }
    }
    return &d.waypointPressures.first();
}

// Converts one dive of the file and throws Skip when it has no usable date. Values that cannot be
// held do not stop it: they stay 0 and are named in leftOut. What has no field ends up in the
// comments and is named in inComments.
Candidate candidate(const UddfFile &file, const UddfDive &d, UnitSystem units)
{
    Candidate c;
    c.place = d.place;
    const std::optional<DateTimeRead> when = readDateTime(d.datetime);
    if (d.datetime.isEmpty())
        throw Skip{QCoreApplication::translate("UddfImport", "it has no date")};
    if (!when)
        throw Skip{QCoreApplication::translate("UddfImport", "its date is not a date")};
    if (when->when.date().year() < 1900 || when->when.date().year() > 2100)
        throw Skip{QCoreApplication::translate("UddfImport", "its year lies outside 1900 to 2100")};
    c.when = when->when;
    c.timeOfDay = when->timeOfDay;
    DiveRecord &r = c.dive;
    auto &a = r.AData;
    auto &b = r.BData;
    const QDate date = c.when.date();
    const QTime time = c.when.time();
    a[Month] = qint16(date.month());
    a[Day] = qint16(date.day());
    a[Year] = qint16(date.year());
    a[EntryHour] = qint16(time.hour());
    a[EntryMinute] = qint16(time.minute());

    // The log keeps one tank: the first. Its pressures come from the waypoints when it gives none.
    const UddfTank tank = d.tanks.value(0);
    std::optional<double> begin = tank.pressureBegin, end = tank.pressureEnd;
    // The waypoints are asked only when both pressures are missing. A tank that gives one of the
    // two keeps just that one, so that a pair never mixes the tank's own value with a waypoint's.
    if (!begin && !end) {
        if (const UddfTankReadings *readings = waypointTank(d)) {
            begin = readings->firstAboveZero;
            end = readings->last;
            c.pressureFromProfile = true;
        }
    }
    b[PressureIn] = measurement(c, PressureIn, begin, units, QT_TRANSLATE_NOOP("UddfImport", "start pressure"));
    b[PressureOut] = measurement(c, PressureOut, end, units, QT_TRANSLATE_NOOP("UddfImport", "end pressure"));
    if (tank.volume) {
        // The start pressure goes along in bar, 200e5 Pa being 200, and 0 stands for none known.
        // It may have come from the waypoints, so this has to follow the fallback above.
        const double bar = begin ? *begin / 1e5 : 0;
        if (const std::optional<double> size = TankSizeFromLitres(units, *tank.volume * 1000.0, bar))
            b[TankSize] = measurement(c, TankSize, *size, units, QT_TRANSLATE_NOOP("UddfImport", "tank size"));
    }
    b[BottomTime] = measurement(c, BottomTime, d.duration, units, QT_TRANSLATE_NOOP("UddfImport", "dive time"));
    std::optional<double> depth = d.greatestDepth;
    // max_element needs a non-empty list, as its result is dereferenced; hence the test for
    // samples. Without any, the depth remains unset and is stored as 0.
    if (!depth && !d.samples.isEmpty())
        depth = std::max_element(d.samples.begin(), d.samples.end(), [](auto &x, auto &y) {
                    return x.depth < y.depth;
                })->depth;
    b[MaxDepth] = measurement(c, MaxDepth, depth, units, QT_TRANSLATE_NOOP("UddfImport", "greatest depth"));
    b[Weight] = measurement(c, Weight, d.lead, units, QT_TRANSLATE_NOOP("UddfImport", "weight"));
    b[AirTemp] = measurement(c, AirTemp, d.airTemperature, units, QT_TRANSLATE_NOOP("UddfImport", "air temperature"));
    std::optional<double> water = d.lowestTemperature;
    // A lowest temperature the file states for the dive wins over the waypoints; the flag feeds
    // the note in the report about where the values came from.
    if (!water && d.lowestWaypointTemperature) {
        water = d.lowestWaypointTemperature;
        c.temperatureFromProfile = true;
    }
    b[BottomTemp] = measurement(c, BottomTemp, water, units, QT_TRANSLATE_NOOP("UddfImport", "lowest temperature"));
    b[Visibility] = measurement(c, Visibility, d.visibility, units, QT_TRANSLATE_NOOP("UddfImport", "visibility"));

    // The ten steps become three: 7 to 10 is good, 4 to 6 average, 1 to 3 poor. A dive without a
    // rating is stored as poor too.
    if (!d.rating)
        r.Rating = RatingPoor;
    else
        r.Rating = *d.rating >= 7 ? RatingGood : *d.rating >= 4 ? RatingAverage : RatingPoor;

    // Pelorin's own paragraphs go back into their fields; the others are the comments.
    QStringList comments;
    // Set by an exit time paragraph alone; an entry time paragraph does not keep the exit from
    // being worked out below.
    bool exitGiven = false;
    ProfileRecord profile;
    bool profileTexts = false;
    for (const QString &para : withoutBlankEnds(d.notes)) {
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
            // The range is checked before the casts to qint16 further down. A paragraph that fails
            // either test stays in the comments as it was written, so its text is not lost.
            if (!clock || !ToInt16(clock->first) || !ToInt16(clock->second)) {
                comments.append(para);
                continue;
            }
            // Replaces the entry time taken from the dive's date above. c.when is left alone, so
            // sorting still goes by the date and time the file gives.
            a[entry ? EntryHour : ExitHour] = qint16(clock->first);
            a[entry ? EntryMinute : ExitMinute] = qint16(clock->second);
            exitGiven = exitGiven || !entry;
        } else if (m->label == QLatin1String(UddfMark::SurfaceTemperature)) {
            const std::optional<double> kelvin = ReadUddfNumber(m->value, UddfQuantity::Temperature);
            // ReadUddfNumber checks no range itself, so the bounds are set here, in kelvin: "20
            // °C" comes back as 293.15 and passes.
            if (kelvin && *kelvin >= 0 && *kelvin <= 1000)
                b[SurfaceTemp] = measurement(c, SurfaceTemp, kelvin, units,
                                             QT_TRANSLATE_NOOP("UddfImport", "surface temperature"));
            else
                addOnce(c.leftOut, QCoreApplication::translate("UddfImport", "surface temperature given as '%1'")
                                       .arg(m->value.left(40)));
        } else if (m->label == QLatin1String(UddfMark::Conditions)) {
            for (const QString &name : m->value.split(QStringLiteral(", "))) {
                // Each name is compared with those of all condition slots; a name that matches
                // none sets nothing.
                for (int slot = 0; slot < EDataCount; ++slot) {
                    if (ConditionName(slot) == name)
                        r.EData[slot] = 1;
                }
            }
        } else if (m->label.startsWith(QLatin1String(UddfMark::Worksheet))
                   && m->label.size() == qsizetype(qstrlen(UddfMark::Worksheet)) + 1) {
            // The last character '1' to '5' becomes box 0 to 4. A '0' gives -1 and a character
            // that is no digit gives -2, as digitValue() is -1 for it, so one test refuses both.
            const int box = m->label.back().digitValue() - 1;
            if (box < 0 || box > 4) {
                comments.append(para);
                continue;
            }
            profile.Texts[box] = m->value;
            // The dive gets a profile record even without samples, because the worksheet texts are
            // kept in it.
            profileTexts = true;
        } else {
            comments.append(para);
        }
    }

    // What the log has no field for is named on marked lines of its own, after the comments.
    const auto imported = [&](const QString &kind, const QString &label, const QString &value) {
        comments.append(QLatin1String(ImportedMarker) + label + QStringLiteral(": ") + value);
        addOnce(c.inComments, kind);
    };
    // A file Pelorin wrote numbers its dives by their place in the log, which the log gives anyway.
    if (!d.diveNumber.isEmpty() && file.generator != QLatin1String("Pelorin"))
        imported(Kind::DiveNumber(), QStringLiteral("Dive number"), d.diveNumber);
    // Membership stated in the dive itself goes before a trip that lists the dive by its id.
    const QString trip = !d.trip.isEmpty() ? d.trip : file.trips.value(d.id);
    if (!trip.isEmpty())
        imported(Kind::Trip(), QStringLiteral("Trip"), trip);
    const QList<const UddfNamed *> buddies = linkedAll(d.links, file.buddies);
    // Starts at 1 because the first buddy has a field of its own.
    for (qsizetype i = 1; i < buddies.size(); ++i)
        imported(Kind::Buddies(), QStringLiteral("Buddy"), buddies[i]->name);
    // Gathered over the tanks first and the waypoint switches after them, each reference once, so
    // that a mix used in two tanks gets one line.
    QStringList mixes;
    for (const UddfTank &t : d.tanks) {
        for (const QString &ref : t.mixLinks)
            addOnce(mixes, ref);
    }
    for (const QString &ref : d.mixSwitches)
        addOnce(mixes, ref);
    for (const QString &ref : mixes)
        imported(Kind::Mixes(), QStringLiteral("Gas mix"), mixText(file, ref));
    for (qsizetype i = 1; i < d.tanks.size(); ++i)
        imported(Kind::Tanks(), QStringLiteral("Tank %1").arg(i + 1), tankText(d.tanks[i], units));
    // Joined only now, when the marked lines for everything without a field have been appended.
    r.Comments = joinLines(comments);

    if (!exitGiven) {
        // Another program's dive: it ends its dive time after the entry.
        const QTime exit = time.addSecs(int(b[BottomTime]) * 60);
        a[ExitHour] = qint16(exit.hour());
        a[ExitMinute] = qint16(exit.minute());
    }

    if (!d.samples.isEmpty()) {
        if (const std::optional<ResampledProfile> points = ResampleProfile(d.samples, units)) {
            for (int i = 0; i < points->minutes.size(); ++i) {
                // Shifted by one because element 0 is the origin at the surface, for which the
                // resampled points hold no entry.
                profile.Times[i + 1] = points->minutes[i];
                profile.Depths[i + 1] = points->depths[i];
            }
            if (!points->minutes.isEmpty())
                profileTexts = true;
        } else {
            addOnce(c.leftOut, QCoreApplication::translate("UddfImport", "profile with a depth too large to hold"));
        }
    }
    // A dive with neither points nor worksheet texts gets no profile, and so takes no place in the
    // profile table.
    if (profileTexts)
        c.profile = profile;

    // A dive without a site, or with a site known only by its coordinates, still names one.
    c.site = UnknownSite;
    // A site without a name still hands on its notes and coordinates, which then go with the
    // "Unknown site" entry.
    if (const UddfNamed *site = linked(d.links, file.sites)) {
        if (!site->name.trimmed().isEmpty())
            c.site = site->name;
        c.siteNotes = withoutBlankEnds(site->notes);
        if (site->latitude && site->longitude)
            c.siteNotes.append(coordinatesText(*site));
    }
    c.buddy = NoBuddy;
    if (!buddies.isEmpty() && !buddies.first()->name.isEmpty()) {
        c.buddy = buddies.first()->name;
        c.buddyNotes = withoutBlankEnds(buddies.first()->notes);
    }
    if (const UddfNamed *gear = linked(d.gearLinks, file.equipment)) {
        c.gear = gear->name;
        c.gearNotes = withoutBlankEnds(gear->notes);
    }
    return c;
}

// Thrown when a table is full. Unlike Skip it ends the whole import, and ImportUddf turns it into
// the error.
struct Overflow {
    QString what;
};

// The position of `name` in its list, which the import would not let pass its limit.
int listPosition(ListIndex &lists, DiverLog &log, int slot, const QString &name, const QStringList &notes)
{
    if (const std::optional<int> at = lists.position(log, slot, name, joinLines(notes)))
        return *at;
    // Indexed by slot, so the order of these names must follow the values of the slot constants.
    static const char *const names[CDataCount] = {
        QT_TRANSLATE_NOOP("UddfImport", "locations"), QT_TRANSLATE_NOOP("UddfImport", "dive types"),
        QT_TRANSLATE_NOOP("UddfImport", "buddies"), QT_TRANSLATE_NOOP("UddfImport", "gear")};
    throw Overflow{QCoreApplication::translate("UddfImport", "The import would pass %1 %2")
                       .arg(MaxTableEntries)
                       .arg(QCoreApplication::translate("UddfImport", names[slot]))};
}

// Element 0 of Dives is not a dive, so the first one stands at 1. The count is tested first, which
// keeps at(1) from being reached in an empty log.
bool isUntouchedDefault(const DiverLog &log) { return log.TotalDives() == 1 && log.Dives.at(1) == DiveRecord{}; }

// Gives nothing for an impossible date, while an impossible time counts as midnight, so the dive
// can still be compared by its day.
std::optional<QDateTime> diveDateTime(const DiveRecord &d)
{
    const QDate date(d.AData[Year], d.AData[Month], d.AData[Day]);
    if (!date.isValid() || d.AData[Month] < 1)
        return std::nullopt;
    const QTime time(d.AData[EntryHour], d.AData[EntryMinute]);
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

} // namespace

// Works in three steps: samples are reduced to one depth for each minute, the minutes are thinned
// out when there are too many, and the depths left are converted to the diver's unit.
std::optional<ResampledProfile> ResampleProfile(const QList<UddfWaypoint> &samples, UnitSystem units)
{
    QList<UddfWaypoint> sorted = samples;
    // A stable sort, so that of samples with the same time the one later in the file stays later
    // and can count as the last.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto &x, auto &y) { return x.divetime < y.divetime; });
    // The deepest sample of each whole minute. Minute 0 is the profile's origin at the surface, so
    // a sample below the surface there counts for minute 1 and the deepest point is never lost.
    const auto minuteOf = [](double seconds) { return std::max<qint64>(1, qint64(RoundHalfEven(seconds / 60.0))); };
    QMap<qint64, double> minutes;
    qint64 deepestMinute = -1;
    double deepest = 0;
    for (const UddfWaypoint &w : sorted) {
        // Keeps the minutes within 32000, which fits the qint16 they are stored in.
        if (w.divetime < 0 || w.divetime > 32000.0 * 60)
            continue;
        // Samples at the surface in minute 0 repeat the origin; kept, they would add a point of
        // depth 0 at minute 1.
        if (RoundHalfEven(w.divetime / 60.0) < 1 && w.depth <= 0)
            continue;
        const qint64 m = minuteOf(w.divetime);
        if (m > 32000)
            continue;
        auto it = minutes.find(m);
        if (it == minutes.end())
            minutes.insert(m, w.depth);
        else
            *it = std::max(*it, w.depth);
        // The comparison is strict, so of several equally deep minutes the earliest is remembered.
        // A value of -1 means that no sample has been taken yet.
        if (deepestMinute < 0 || w.depth > deepest) {
            deepest = w.depth;
            deepestMinute = m;
        }
    }
    if (!sorted.isEmpty() && sorted.last().divetime >= 0) {
        const UddfWaypoint &last = sorted.last();
        const qint64 m = minuteOf(last.divetime);
        // The last minute shows where the diver ended, not its deepest sample: with 5, 3 and 0 m
        // in it, 0 is kept. The minute with the dive's greatest depth is exempt, or that depth
        // would be lost. The last sample may itself have been passed over above, hence the test
        // that its minute exists.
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
            // The loop stops short of the last point so that the end of the dive is not given up.
            // With minutes 1, 3 and 5 chosen and the deepest at 4, it is 3 that makes way.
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
        const std::optional<qint16> depth = StoredMeasurement(MaxDepth,
                                                              FromSi(Quantity::Depth, units, minutes.value(m)));
        // One depth that cannot be held rejects the whole profile, rather than leaving a gap in
        // it.
        if (!depth)
            return std::nullopt;
        out.minutes.append(qint16(m));
        out.depths.append(*depth);
    }
    return out;
}

// Converts, sorts, adds to a copy and finally moves the copy into `log`. An overflow returns
// before that move.
UddfImport ImportUddf(DiverLog &log, UnitSystem units, const UddfFile &file, int numberOffset)
{
    UddfImport result;
    ImportReport &report = result.report;
    QList<Candidate> candidates;
    for (int i = 0; i < file.dives.size(); ++i) {
        const UddfDive &d = file.dives.at(i);
        try {
            Candidate c = candidate(file, d, units);
            c.number = i + 1;
            // The values the reader could not make out come first, then those that did not fit, in
            // one list for the report.
            c.leftOut = d.unreadable + c.leftOut;
            candidates.append(c);
        } catch (const Skip &skip) {
            result.skipped.append({i + 1, d.datetime, skip.reason});
        }
    }
    // Dives of the same date and time keep the order they have in the file.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &x, const Candidate &y) { return x.when < y.when; });

    DiverLog work = log;
    const bool replaceDefault = !candidates.isEmpty() && isUntouchedDefault(work);
    // Cuts the list back to element 0. This has to happen before the lines below, so that the
    // default dive counts neither as the last dive nor as a known one.
    if (replaceDefault)
        work.Dives.resize(1);
    // Taken before anything is added, because the comparison is meant for the log as it was and
    // not for dives of the same import.
    const std::optional<QDateTime> lastDive = work.TotalDives() > 0 ? diveDateTime(work.Dives.last())
                                                                    : std::optional<QDateTime>();
    const int first = work.TotalDives() + 1;
    ListIndex lists(work);
    DuplicateIndex known(work);
    int temperatures = 0, withoutTemperature = 0, pressures = 0;
    for (const Candidate &c : candidates) {
        // A date alone carries a made-up midnight, so such a dive is not compared and is added in
        // any case. The test stands before the list lookups, so a duplicate brings no new names or
        // notes into the lists.
        if (c.timeOfDay && known.contains(c.dive)) {
            report.duplicates.append(DuplicateIndex::reportLine(c.dive));
            continue;
        }
        try {
            if (work.TotalDives() >= MaxTableEntries)
                throw Overflow{
                    QCoreApplication::translate("UddfImport", "The import would pass %1 dives").arg(MaxTableEntries)};
            DiveRecord dive = c.dive;
            dive.CData[LocationSlot] = qint16(listPosition(lists, work, LocationSlot, c.site, c.siteNotes));
            dive.CData[TypeSlot] = qint16(listPosition(lists, work, TypeSlot, c.type, {}));
            dive.CData[BuddySlot] = qint16(listPosition(lists, work, BuddySlot, c.buddy, c.buddyNotes));
            dive.CData[GearSlot] = qint16(listPosition(lists, work, GearSlot, c.gear, c.gearNotes));
            if (c.profile) {
                // The new profile's index equals the size before the append, so a size of
                // MaxTableEntries still yields an index within the limit.
                if (work.Profiles.size() > MaxTableEntries)
                    throw Overflow{QCoreApplication::translate("UddfImport", "The import would pass %1 profiles")
                                       .arg(MaxTableEntries)};
                work.Profiles.append(*c.profile);
                dive.ProfileIndex = qint16(work.Profiles.size() - 1);
            }
            work.Dives.append(dive);
            // Dives just added count as known, so one that the file holds twice goes in once.
            known.add(dive);
        } catch (const Overflow &o) {
            result.error = UddfError{o.what + QCoreApplication::translate("UddfImport", " at dive %1").arg(c.number),
                                     c.place};
            // Everything gathered so far is cleared, since a refused import must not report
            // additions or skipped dives. `work` is dropped on return and `log` stays as it was.
            result.skipped.clear();
            result.added = 0;
            result.report = {};
            result.report.refusal = result.error->message();
            return result;
        }
        ++result.added;
        // Reached only by dives that were added; what a duplicate would have lost is not counted.
        for (const QString &kind : c.leftOut)
            report.leaveOut(kind);
        for (const QString &kind : c.inComments)
            report.keepInComments(kind);
        if (lastDive && c.when < *lastDive)
            ++report.olderThanLastDive;
        temperatures += c.temperatureFromProfile ? 1 : 0;
        // A stored 0 means never entered, so this counts dives whose temperature was missing as
        // well as those where it did not fit.
        withoutTemperature += c.dive.BData[BottomTemp] == 0 ? 1 : 0;
        pressures += c.pressureFromProfile ? 1 : 0;
    }
    if (replaceDefault && result.added == 0)
        work.Dives = log.Dives; // every dive was there already: the empty dive stays
    result.firstAdded = result.added > 0 ? first : 0;

    report.added = result.added;
    for (const UddfSkippedDive &s : result.skipped) {
        report.skipped.append(
            QCoreApplication::translate("UddfImport", "Dive %1 of the file%2 was skipped: %3.")
                .arg(s.number)
                .arg(s.datetime.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s.datetime), s.reason));
    }
    // The number of dives left without a temperature is mentioned only together with values taken
    // from profiles.
    if (temperatures > 0)
        report.notes.append(
            QCoreApplication::translate(
                "UddfImport", "Water temperature: taken from the profile's lowest reading for %1; %2 left without.")
                .arg(DiveCountText(temperatures), DiveCountText(withoutTemperature)));
    if (pressures > 0)
        report.notes.append(QCoreApplication::translate(
                                "UddfImport", "Tank pressures: taken from the profile's first and last reading for %1.")
                                .arg(DiveCountText(pressures)));
    report.repairedTexts = file.repairedTexts;
    if (result.added > 0)
        report.unstorable = NewUnstorableTexts(log, work, numberOffset);
    log = std::move(work);
    return result;
}

} // namespace pelorin
