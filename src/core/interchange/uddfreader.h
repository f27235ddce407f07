#pragma once

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace pelorin {

// Where in a file something is, for the messages.
struct UddfPlace {
    qint64 line = 0;
    qint64 column = 0;
};

// A file that cannot be read as UDDF: what is wrong and where.
struct UddfError {
    QString what;
    UddfPlace place;
    QString message() const;
};

// What the import needs of a UDDF file, in SI units as the file holds them.
struct UddfNamed {
    QString name;
    QStringList notes; // paragraphs
};

struct UddfWaypoint {
    double divetime = 0; // seconds
    double depth = 0;    // metres
};

struct UddfDive {
    UddfPlace place;
    QString datetime; // as written; empty when the dive has none
    QStringList links; // references of the dive: site, buddies
    QStringList gearLinks;
    std::optional<double> airTemperature, lowestTemperature, greatestDepth, visibility, duration, lead;
    std::optional<double> tankVolume, pressureBegin, pressureEnd; // cubic metres, pascal
    std::optional<int> rating; // 1..10
    QStringList notes;
    QList<UddfWaypoint> samples;
};

struct UddfFile {
    QHash<QString, UddfNamed> sites;
    QHash<QString, UddfNamed> buddies;
    QHash<QString, UddfNamed> equipment;
    QList<UddfDive> dives; // in file order, over every repetition group
};

// Reads a UDDF file: elements in any order the format allows, unknown ones skipped. A file that is
// not well-formed XML, not UDDF, or holds a number that is not one gives the error instead.
std::variant<UddfFile, UddfError> ReadUddf(QIODevice &device);

} // namespace pelorin
