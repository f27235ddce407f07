#include "core/interchange/uddfreader.h"

#include "core/interchange/uddfformat.h"

#include <QXmlStreamReader>

#include <cmath>

namespace pelorin {

QString UddfError::message() const
{
    return QStringLiteral("%1 (line %2, column %3)").arg(what).arg(place.line).arg(place.column);
}

namespace {

struct Failure {
    UddfError error;
};

class Reader {
public:
    explicit Reader(QIODevice &device) : m_xml(&device) {}

    UddfFile read()
    {
        if (!m_xml.readNextStartElement()) {
            checkXml();
            fail(QStringLiteral("The file holds no UDDF data"));
        }
        const QString ns = m_xml.namespaceUri().toString();
        if (m_xml.name() != u"uddf" || !(ns.isEmpty() || ns.startsWith(QLatin1String(UddfNamespacePrefix))))
            fail(QStringLiteral("The file is not a UDDF file"));
        children([this](QStringView name) {
            if (name == u"diver")
                diver();
            else if (name == u"divesite")
                children([this](QStringView n) {
                    if (n == u"site")
                        named(m_file.sites);
                    else
                        m_xml.skipCurrentElement();
                });
            else if (name == u"profiledata")
                profiledata();
            else
                m_xml.skipCurrentElement();
        });
        // Whatever follows the root must still be well-formed.
        while (!m_xml.atEnd())
            m_xml.readNext();
        checkXml();
        return m_file;
    }

private:
    [[noreturn]] void fail(const QString &what)
    {
        throw Failure{{what, {m_xml.lineNumber(), m_xml.columnNumber()}}};
    }

    void checkXml()
    {
        if (m_xml.hasError()) {
            const QString what = m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                     ? QStringLiteral("The file ends too early")
                                     : QStringLiteral("The file is not well-formed: %1").arg(m_xml.errorString());
            fail(what);
        }
    }

    // Runs `f` for each child element of the current one (with the reader on it); `f` must read
    // that element to its end.
    template <typename F> void children(F f)
    {
        while (m_xml.readNextStartElement())
            f(m_xml.name());
        checkXml();
    }

    QString elementText()
    {
        QString text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
        checkXml();
        return text;
    }

    double number()
    {
        const UddfPlace place{m_xml.lineNumber(), m_xml.columnNumber()};
        const QString name = m_xml.name().toString();
        const QString text = elementText().trimmed();
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || !qIsFinite(v))
            throw Failure{{QStringLiteral("<%1> holds \"%2\", which is not a number").arg(name, text), place}};
        return v;
    }

    // UDDF rates from 1 to 10; anything else would not even fit a whole number.
    int ratingValue()
    {
        const UddfPlace place{m_xml.lineNumber(), m_xml.columnNumber()};
        const double v = number();
        if (v < 1 || v > 10)
            throw Failure{{QStringLiteral("<ratingvalue> holds %1, which is not a rating from 1 to 10").arg(v), place}};
        return int(std::lround(v));
    }

    QStringList notes()
    {
        QStringList paras;
        children([&](QStringView n) {
            if (n == u"para")
                paras.append(elementText());
            else
                m_xml.skipCurrentElement();
        });
        return paras;
    }

    // An element with an id, a name and notes: a site, a piece of equipment.
    void named(QHash<QString, UddfNamed> &into)
    {
        const QString id = m_xml.attributes().value(QStringLiteral("id")).toString();
        UddfNamed entry;
        children([&](QStringView n) {
            if (n == u"name")
                entry.name = elementText();
            else if (n == u"notes")
                entry.notes = notes();
            else
                m_xml.skipCurrentElement();
        });
        if (!id.isEmpty())
            into.insert(id, entry);
    }

    // The owner (whose equipment names the gear) or a buddy.
    void person(bool buddy)
    {
        const QString id = m_xml.attributes().value(QStringLiteral("id")).toString();
        UddfNamed entry;
        children([&](QStringView n) {
            if (n == u"personal") {
                QString first, last;
                children([&](QStringView p) {
                    if (p == u"firstname")
                        first = elementText();
                    else if (p == u"lastname")
                        last = elementText();
                    else
                        m_xml.skipCurrentElement();
                });
                entry.name = JoinPersonName(first, last);
            } else if (n == u"equipment") {
                children([&](QStringView) { named(m_file.equipment); });
            } else if (n == u"notes") {
                entry.notes = notes();
            } else {
                m_xml.skipCurrentElement();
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
                m_xml.skipCurrentElement();
        });
    }

    void profiledata()
    {
        children([this](QStringView n) {
            if (n == u"repetitiongroup")
                children([this](QStringView d) {
                    if (d == u"dive")
                        dive();
                    else
                        m_xml.skipCurrentElement();
                });
            else
                m_xml.skipCurrentElement();
        });
    }

    QString ref() const { return m_xml.attributes().value(QStringLiteral("ref")).toString(); }

    void dive()
    {
        UddfDive d;
        d.place = {m_xml.lineNumber(), m_xml.columnNumber()};
        bool tankSeen = false;
        children([&](QStringView n) {
            if (n == u"informationbeforedive") {
                children([&](QStringView b) {
                    if (b == u"link") {
                        d.links.append(ref());
                        m_xml.skipCurrentElement();
                    } else if (b == u"datetime") {
                        d.datetime = elementText().trimmed();
                    } else if (b == u"airtemperature") {
                        d.airTemperature = number();
                    } else if (b == u"equipmentused") {
                        children([&](QStringView e) {
                            if (e == u"leadquantity") {
                                d.lead = number();
                            } else {
                                if (e == u"link")
                                    d.gearLinks.append(ref());
                                m_xml.skipCurrentElement();
                            }
                        });
                    } else {
                        m_xml.skipCurrentElement();
                    }
                });
            } else if (n == u"tankdata") {
                // The log keeps one tank: the first.
                const bool first = !tankSeen;
                tankSeen = true;
                children([&](QStringView t) {
                    if (first && t == u"tankvolume")
                        d.tankVolume = number();
                    else if (first && t == u"tankpressurebegin")
                        d.pressureBegin = number();
                    else if (first && t == u"tankpressureend")
                        d.pressureEnd = number();
                    else
                        m_xml.skipCurrentElement();
                });
            } else if (n == u"samples") {
                children([&](QStringView w) {
                    if (w != u"waypoint") {
                        m_xml.skipCurrentElement();
                        return;
                    }
                    std::optional<double> depth, time;
                    children([&](QStringView v) {
                        if (v == u"depth")
                            depth = number();
                        else if (v == u"divetime")
                            time = number();
                        else
                            m_xml.skipCurrentElement();
                    });
                    if (depth && time)
                        d.samples.append({*time, *depth});
                });
            } else if (n == u"informationafterdive") {
                children([&](QStringView a) {
                    if (a == u"lowesttemperature")
                        d.lowestTemperature = number();
                    else if (a == u"greatestdepth")
                        d.greatestDepth = number();
                    else if (a == u"visibility")
                        d.visibility = number();
                    else if (a == u"diveduration")
                        d.duration = number();
                    else if (a == u"notes")
                        d.notes += notes();
                    else if (a == u"rating")
                        children([&](QStringView r) {
                            if (r == u"ratingvalue")
                                d.rating = ratingValue();
                            else
                                m_xml.skipCurrentElement();
                        });
                    else
                        m_xml.skipCurrentElement();
                });
            } else {
                m_xml.skipCurrentElement();
            }
        });
        m_file.dives.append(d);
    }

    QXmlStreamReader m_xml;
    UddfFile m_file;
};

} // namespace

std::variant<UddfFile, UddfError> ReadUddf(QIODevice &device)
{
    try {
        return Reader(device).read();
    } catch (const Failure &f) {
        return f.error;
    }
}

} // namespace pelorin
