#include "core/interchange/uddfreader.h"

#include "core/interchange/uddfformat.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cmath>

namespace pelorin {

QString UddfError::message() const
{
    return QCoreApplication::translate("UddfReader", "%1 (line %2, column %3)")
        .arg(what)
        .arg(place.line)
        .arg(place.column);
}

std::optional<double> ReadUddfNumber(QStringView text, UddfQuantity quantity)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)(?:[eE][+-]?\\d+)?)\\s*(\\S.*?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    bool ok = false;
    // Most files write plain SI numbers: no pattern for them.
    const double plain = text.trimmed().toDouble(&ok);
    if (ok)
        return std::isfinite(plain) ? std::optional<double>(plain) : std::nullopt;
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(1);
    digits.replace(u',', u'.');
    const double v = digits.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const QString unit = m.captured(2).toLower();
    if (unit.isEmpty())
        return v;
    switch (quantity) {
    case UddfQuantity::Plain:
        return std::nullopt;
    case UddfQuantity::Length:
        if (unit == u"m" || unit == u"metres" || unit == u"meters" || unit == u"mètres" || unit == u"metre"
            || unit == u"meter" || unit == u"mètre")
            return v;
        if (unit == u"ft" || unit == u"feet" || unit == u"foot" || unit == u"pieds" || unit == u"pied")
            return v * 0.3048;
        return std::nullopt;
    case UddfQuantity::Temperature:
        if (unit == u"k")
            return v;
        if (unit == u"°c" || unit == u"c" || unit == u"° c")
            return v + 273.15;
        if (unit == u"°f" || unit == u"f" || unit == u"° f")
            return (v - 32.0) * 5.0 / 9.0 + 273.15;
        return std::nullopt;
    case UddfQuantity::Pressure:
        if (unit == u"pa")
            return v;
        if (unit == u"bar")
            return v * 1e5;
        if (unit == u"psi")
            return v * 6894.757293168;
        return std::nullopt;
    }
    return std::nullopt;
}

bool RepairText(QString &text)
{
    bool changed = false;
    const qsizetype n = text.size();
    QChar *p = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            const char32_t code = QChar::surrogateToUcs4(c, p[i + 1].unicode());
            if ((code & 0xFFFE) == 0xFFFE) {
                p[i] = QChar(0xFFFD);
                p[i + 1] = QChar(0xFFFD);
                changed = true;
            }
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c) || (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFE || c == 0xFFFF) {
            p[i] = QChar(0xFFFD);
            changed = true;
        }
    }
    return changed;
}

namespace {

struct Failure {
    UddfError error;
};

// The sane range of each kind of value, checked before any conversion so that no later arithmetic
// or rounding meets a number past what it can hold.
struct Range {
    double low, high;
};
constexpr Range LengthRange{-1000, 100000}; // metres
constexpr Range TemperatureRange{0, 1000};  // kelvin
constexpr Range PressureRange{0, 1e9};      // pascal
constexpr Range DurationRange{0, 1e7};      // seconds: some 115 days
constexpr Range MassRange{0, 10000};        // kilograms
constexpr Range VolumeRange{0, 100};        // cubic metres
constexpr Range CoordinateRange{-180, 180}; // degrees
constexpr Range FractionRange{0, 100};      // a fraction, or a percentage that is turned into one

class Reader {
public:
    Reader(const QByteArray &bytes) : m_bytes(bytes), m_xml(bytes) {}

    UddfFile read()
    {
        if (!nextStartElement()) {
            checkXml();
            fail(QCoreApplication::translate("UddfReader", "The file holds no UDDF data"));
        }
        const QString ns = m_xml.namespaceUri().toString();
        if (m_xml.name() != u"uddf" || !(ns.isEmpty() || ns.startsWith(QLatin1String(UddfNamespacePrefix))))
            fail(QCoreApplication::translate("UddfReader", "The file is not a UDDF file"));
        children([this](QStringView name) {
            if (name == u"generator")
                each(u"name", [this] { m_file.generator = text(); });
            else if (name == u"diver")
                diver();
            else if (name == u"divesite")
                each(u"site", [this] { named(m_file.sites); });
            else if (name == u"gasdefinitions")
                each(u"mix", [this] { mix(); });
            else if (name == u"divetrip")
                each(u"trip", [this] { trip(); });
            else if (name == u"profiledata")
                each(u"repetitiongroup", [this] { each(u"dive", [this] { dive(); }); });
            else
                skip();
        });
        // Whatever follows the root must still be well-formed.
        while (!m_xml.atEnd())
            next();
        checkXml();
        return m_file;
    }

private:
    [[noreturn]] void fail(const QString &what) { throw Failure{{what, here()}}; }

    UddfPlace here() const { return {m_xml.lineNumber(), m_xml.columnNumber()}; }

    void checkXml()
    {
        if (m_xml.hasError()) {
            const QString what = m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                     ? QCoreApplication::translate("UddfReader", "The file ends too early")
                                     : QCoreApplication::translate("UddfReader", "The file is not well-formed: %1")
                                           .arg(m_xml.errorString());
            fail(what);
        }
    }

    // Every token passes here, so that the nesting is counted whatever reads it. The parser keeps
    // an entity's expansion in one token, so the expanded size is bounded when the DTD declares
    // the entities, before the first of them is used.
    QXmlStreamReader::TokenType next()
    {
        const QXmlStreamReader::TokenType t = m_xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (++m_depth > UddfMaxNesting)
                fail(QCoreApplication::translate("UddfReader", "The file nests its elements deeper than %1 levels")
                         .arg(UddfMaxNesting));
        } else if (t == QXmlStreamReader::EndElement) {
            --m_depth;
        } else if (t == QXmlStreamReader::StartDocument) {
            m_encoding = m_xml.documentEncoding().toLatin1(); // told only with this token
        } else if (t == QXmlStreamReader::DTD) {
            checkExpansion();
        }
        return t;
    }

    // The text every declared entity expands to, times the uses the file makes of it.
    void checkExpansion()
    {
        const QXmlStreamEntityDeclarations declared = m_xml.entityDeclarations();
        if (declared.isEmpty())
            return;
        QHash<QString, qint64> sizes;
        // An entity's own uses of others count too; declarations refer only to earlier ones
        // (a loop is refused by the parser).
        for (const QXmlStreamEntityDeclaration &e : declared)
            sizes.insert(e.name().toString(),
                         std::min(e.value().size() + usesSize(e.value(), sizes), UddfMaxExpandedText + 1));
        const qint64 limit = std::min(UddfMaxExpandedText, UddfMaxExpansion * std::max<qint64>(m_bytes.size(), 1));
        if (m_bytes.size() + usesSize(documentText(), sizes) > limit)
            fail(
                QCoreApplication::translate("UddfReader", "The file's entities expand past %1 times its size or 256 MB")
                    .arg(UddfMaxExpansion));
    }

    // The file as the parser decodes it (a byte-order mark, else the declared encoding), so that
    // uses written in UTF-16, or with & as "+ACY-" in UTF-7, are counted as well.
    QString documentText() const
    {
        if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(m_bytes, u'<'))
            return QStringDecoder(*marked).decode(m_bytes);
        QStringDecoder decoder(m_encoding.isEmpty() ? "UTF-8" : m_encoding.constData());
        return decoder.isValid() ? QString(decoder.decode(m_bytes)) : QString::fromUtf8(m_bytes);
    }

    // What the uses of the entities in `sizes` (by name) add to `text`, in one pass over it.
    static qint64 usesSize(QStringView text, const QHash<QString, qint64> &sizes)
    {
        const auto inName = [](QChar c) {
            return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.' || c == u':' || c.unicode() >= 0x80;
        };
        qint64 total = 0;
        for (qsizetype at = text.indexOf(u'&'); at >= 0 && total <= UddfMaxExpandedText;
             at = text.indexOf(u'&', at + 1)) {
            qsizetype end = at + 1;
            while (end < text.size() && inName(text[end]))
                ++end;
            if (end < text.size() && text[end] == u';' && end > at + 1)
                total += sizes.value(text.sliced(at + 1, end - at - 1).toString(), 0);
        }
        return total;
    }

    // Like QXmlStreamReader::readNextStartElement: true on the next child, false at the end of the
    // current element.
    bool nextStartElement()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType t = next();
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::Invalid)
                return false;
        }
        return false;
    }

    // Reads to the end of the current element, gathering the text inside it when asked.
    void toEnd(QString *text)
    {
        for (int open = 1; open > 0 && !m_xml.atEnd();) {
            const QXmlStreamReader::TokenType t = next();
            if (text && (t == QXmlStreamReader::Characters || t == QXmlStreamReader::EntityReference))
                *text += m_xml.text();
            else if (t == QXmlStreamReader::StartElement)
                ++open;
            else if (t == QXmlStreamReader::EndElement)
                --open;
            else if (t == QXmlStreamReader::Invalid)
                break;
        }
        checkXml();
    }

    void skip() { toEnd(nullptr); }

    // Runs `f` for each child element of the current one (with the reader on it); `f` must read
    // that element to its end.
    template <typename F> void children(F f)
    {
        while (nextStartElement())
            f(m_xml.name());
        checkXml();
    }

    // Runs `f` for each child element called `name`, skipping the others.
    template <typename F> void each(QStringView name, F f)
    {
        children([&](QStringView n) {
            if (n == name)
                f();
            else
                skip();
        });
    }

    // The text of the current element and of all inside it, made valid.
    QString text()
    {
        QString out;
        toEnd(&out);
        if (RepairText(out))
            ++m_file.repairedTexts;
        return out;
    }

    // A value, or nothing when it cannot be read or lies outside `range`; `kind` then goes into `unreadable`.
    std::optional<double> number(QStringList &unreadable, const char *kind, UddfQuantity quantity, Range range)
    {
        const QString raw = text().trimmed();
        const std::optional<double> v = ReadUddfNumber(raw, quantity);
        if (v && *v >= range.low && *v <= range.high)
            return v;
        const QString what = QLatin1String(kind);
        if (raw.isEmpty())
            addOnce(unreadable, what + QCoreApplication::translate("UddfReader", " given empty"));
        else
            addOnce(unreadable, QCoreApplication::translate("UddfReader", "%1 given as '%2'")
                                    .arg(what, raw.size() > 40 ? raw.left(40) + QStringLiteral("...") : raw));
        return std::nullopt;
    }

    // A dive has a dozen kinds of values; a file that repeats one with ever other texts gets the
    // first few named, so that the list cannot grow with the file.
    static void addOnce(QStringList &list, const QString &item)
    {
        if (list.size() < 32 && !list.contains(item))
            list.append(item);
    }

    QStringList notes()
    {
        QStringList paras;
        each(u"para", [&] { paras.append(text()); });
        return paras;
    }

    QString attribute(const char *name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }

    // An element with an id, a name and notes: a site, a piece of equipment.
    void named(QHash<QString, UddfNamed> &into)
    {
        const QString id = attribute("id");
        UddfNamed entry;
        QString location;
        QStringList ignored;
        children([&](QStringView n) {
            if (n == u"name")
                entry.name = text();
            else if (n == u"notes")
                entry.notes = notes();
            else if (n == u"geography")
                children([&](QStringView g) {
                    if (g == u"latitude")
                        entry.latitude = number(ignored, "latitude", UddfQuantity::Plain, CoordinateRange);
                    else if (g == u"longitude")
                        entry.longitude = number(ignored, "longitude", UddfQuantity::Plain, CoordinateRange);
                    else if (g == u"location")
                        location = text();
                    else
                        skip();
                });
            else
                skip();
        });
        // A site known only by its place name is still named; a named one keeps the place in its notes.
        location = location.trimmed();
        if (entry.name.trimmed().isEmpty())
            entry.name = location;
        else if (!location.isEmpty())
            entry.notes.append(location);
        if (!id.isEmpty())
            into.insert(id, entry);
    }

    // The owner (whose equipment names the gear) or a buddy.
    void person(bool buddy)
    {
        const QString id = attribute("id");
        UddfNamed entry;
        children([&](QStringView n) {
            if (n == u"personal") {
                QString first, last;
                children([&](QStringView p) {
                    if (p == u"firstname")
                        first = text();
                    else if (p == u"lastname")
                        last = text();
                    else
                        skip();
                });
                entry.name = JoinPersonName(first, last);
            } else if (n == u"equipment") {
                children([&](QStringView) { named(m_file.equipment); });
            } else if (n == u"notes") {
                entry.notes = notes();
            } else {
                skip();
            }
        });
        if (buddy && !id.isEmpty())
            m_file.buddies.insert(id, entry);
    }

    void diver()
    {
        children([this](QStringView n) {
            if (n == u"owner" || n == u"buddy")
                person(n == u"buddy");
            else
                skip();
        });
    }

    std::optional<double> fraction(QStringList &ignored, const char *kind)
    {
        std::optional<double> v = number(ignored, kind, UddfQuantity::Plain, FractionRange);
        if (v && *v > 1)
            *v /= 100.0;
        return v;
    }

    void mix()
    {
        const QString id = attribute("id");
        UddfMix m;
        QStringList ignored;
        children([&](QStringView n) {
            if (n == u"name")
                m.name = text();
            else if (n == u"o2")
                m.o2 = fraction(ignored, "oxygen");
            else if (n == u"he")
                m.he = fraction(ignored, "helium");
            else
                skip();
        });
        if (!id.isEmpty())
            m_file.mixes.insert(id, m);
    }

    // A trip names itself and lists its dives by reference, anywhere below it.
    void trip()
    {
        QString name;
        QStringList dives;
        children([&](QStringView n) {
            if (n == u"name")
                name = text().trimmed();
            else
                tripLinks(dives);
        });
        if (name.isEmpty())
            return;
        for (const QString &dive : dives)
            m_file.trips.insert(dive, name);
    }

    void tripLinks(QStringList &dives)
    {
        children([&](QStringView n) {
            if (n == u"link") {
                dives.append(attribute("ref"));
                skip();
            } else {
                tripLinks(dives);
            }
        });
    }

    void waypoint(UddfDive &d)
    {
        std::optional<double> depth, time;
        bool unreadable = false;
        QStringList kinds;
        children([&](QStringView v) {
            if (v == u"depth") {
                depth = number(kinds, "waypoint depth", UddfQuantity::Length, LengthRange);
                unreadable = unreadable || !depth;
            } else if (v == u"divetime") {
                time = number(kinds, "waypoint time", UddfQuantity::Plain, DurationRange);
                unreadable = unreadable || !time;
            } else if (v == u"temperature") {
                if (const auto t = number(kinds, "waypoint temperature", UddfQuantity::Temperature, TemperatureRange))
                    d.lowestWaypointTemperature = std::min(d.lowestWaypointTemperature.value_or(*t), *t);
            } else if (v == u"tankpressure") {
                const QString ref = attribute("ref");
                if (const auto p = number(kinds, "waypoint tank pressure", UddfQuantity::Pressure, PressureRange))
                    tankReading(d, ref, *p);
            } else if (v == u"switchmix") {
                const QString ref = attribute("ref");
                if (!ref.isEmpty() && !m_mixes.contains(ref)) {
                    m_mixes.insert(ref);
                    d.mixSwitches.append(ref);
                }
                skip();
            } else {
                skip();
            }
        });
        // One name for what a profile lost, whatever text each waypoint held.
        if (!kinds.isEmpty())
            addOnce(d.unreadable, QCoreApplication::translate("UddfReader", "waypoint values that are not numbers"));
        if (depth && time)
            d.samples.append({*time, *depth});
    }

    void tankReading(UddfDive &d, const QString &ref, double pascal)
    {
        // Found through a hash: a file may name a new tank in every reading.
        qsizetype at = m_tanks.value(ref, -1);
        if (at < 0) {
            at = d.waypointPressures.size();
            m_tanks.insert(ref, at);
            d.waypointPressures.append({ref, {}, 0});
        }
        UddfTankReadings *tank = &d.waypointPressures[at];
        if (!tank->firstAboveZero && pascal > 0)
            tank->firstAboveZero = pascal;
        tank->last = pascal;
    }

    void dive()
    {
        UddfDive d;
        m_tanks.clear();
        m_mixes.clear();
        d.place = here();
        d.id = attribute("id");
        QStringList &bad = d.unreadable;
        children([&](QStringView n) {
            if (n == u"informationbeforedive") {
                children([&](QStringView b) {
                    if (b == u"link") {
                        d.links.append(attribute("ref"));
                        skip();
                    } else if (b == u"datetime") {
                        d.datetime = text().trimmed();
                    } else if (b == u"divenumber") {
                        d.diveNumber = text().trimmed();
                    } else if (b == u"tripmembership") {
                        d.trip = text().trimmed();
                    } else if (b == u"airtemperature") {
                        d.airTemperature = number(bad, "air temperature", UddfQuantity::Temperature, TemperatureRange);
                    } else if (b == u"equipmentused") {
                        children([&](QStringView e) {
                            if (e == u"leadquantity") {
                                d.lead = number(bad, "weight", UddfQuantity::Plain, MassRange);
                            } else {
                                if (e == u"link")
                                    d.gearLinks.append(attribute("ref"));
                                skip();
                            }
                        });
                    } else {
                        skip();
                    }
                });
            } else if (n == u"tankdata") {
                UddfTank tank;
                tank.id = attribute("id");
                children([&](QStringView t) {
                    if (t == u"tankvolume") {
                        tank.volume = number(bad, "tank volume", UddfQuantity::Plain, VolumeRange);
                    } else if (t == u"tankpressurebegin") {
                        tank.pressureBegin = number(bad, "start pressure", UddfQuantity::Pressure, PressureRange);
                    } else if (t == u"tankpressureend") {
                        tank.pressureEnd = number(bad, "end pressure", UddfQuantity::Pressure, PressureRange);
                    } else {
                        if (t == u"link")
                            tank.mixLinks.append(attribute("ref"));
                        skip();
                    }
                });
                d.tanks.append(tank);
            } else if (n == u"samples") {
                each(u"waypoint", [&] { waypoint(d); });
            } else if (n == u"informationafterdive") {
                children([&](QStringView a) {
                    if (a == u"lowesttemperature")
                        d.lowestTemperature = number(bad, "lowest temperature", UddfQuantity::Temperature,
                                                     TemperatureRange);
                    else if (a == u"greatestdepth")
                        d.greatestDepth = number(bad, "greatest depth", UddfQuantity::Length, LengthRange);
                    else if (a == u"visibility")
                        d.visibility = number(bad, "visibility", UddfQuantity::Length, LengthRange);
                    else if (a == u"diveduration")
                        d.duration = number(bad, "dive time", UddfQuantity::Plain, DurationRange);
                    else if (a == u"notes")
                        d.notes += notes();
                    else if (a == u"rating")
                        children([&](QStringView r) {
                            // The format rates from 1 to 10; 0 or an empty rating means none given.
                            if (r == u"ratingvalue") {
                                if (const auto v = number(bad, "rating", UddfQuantity::Plain, {1, 10}))
                                    d.rating = int(std::lround(*v));
                            } else {
                                skip();
                            }
                        });
                    else
                        skip();
                });
            } else {
                skip();
            }
        });
        m_file.dives.append(d);
    }

    const QByteArray &m_bytes;
    QXmlStreamReader m_xml;
    UddfFile m_file;
    int m_depth = 0;
    QByteArray m_encoding;             // as the XML declaration names it
    QHash<QString, qsizetype> m_tanks; // of the dive being read: tank ref -> its readings
    QSet<QString> m_mixes;             // of the dive being read: the mixes switched to
};

} // namespace

std::variant<UddfFile, UddfError> ReadUddf(QIODevice &device)
{
    // Read whole: the entities' uses are counted in the bytes before the parser expands any.
    const QByteArray bytes = device.readAll();
    try {
        return Reader(bytes).read();
    } catch (const Failure &f) {
        return f.error;
    }
}

} // namespace pelorin
