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

// A file nesting deeper than this, or expanding its entities past this many times its size (or
// past UddfMaxExpandedText characters), is refused before it can take the memory it asks for.
inline constexpr int UddfMaxNesting = 64;
inline constexpr qint64 UddfMaxExpansion = 64;
inline constexpr qint64 UddfMaxExpandedText = 256LL * 1024 * 1024;

// What the import needs of a UDDF file, in SI units as the file holds them.
struct UddfNamed {
    QString name;
    QStringList notes;                         // paragraphs
    std::optional<double> latitude, longitude; // sites only, decimal degrees
};

struct UddfWaypoint {
    double divetime = 0; // seconds
    double depth = 0;    // metres
};

struct UddfTank {
    QString id;
    QStringList mixLinks;
    std::optional<double> volume, pressureBegin, pressureEnd; // cubic metres, pascal
};

// The first reading above 0 and the last reading of one tank over a dive's waypoints.
struct UddfTankReadings {
    QString ref; // the tankdata the readings name; empty when they name none
    std::optional<double> firstAboveZero;
    double last = 0;
};

struct UddfMix {
    QString name;
    std::optional<double> o2, he; // fractions 0..1
};

struct UddfDive {
    UddfPlace place;
    QString id;
    QString datetime;         // as written; empty when the dive has none
    QString diveNumber, trip; // as written
    QStringList links;        // references of the dive: site, buddies
    QStringList gearLinks;
    std::optional<double> airTemperature, lowestTemperature, greatestDepth, visibility, duration, lead;
    std::optional<int> rating; // 1..10
    QList<UddfTank> tanks;
    QStringList notes;
    QList<UddfWaypoint> samples;
    std::optional<double> lowestWaypointTemperature; // kelvin
    QList<UddfTankReadings> waypointPressures;       // in the order the tanks were first read
    QStringList mixSwitches;                         // the mixes the waypoints switch to, each once
    // What the dive held that could not be read, by kind ("visibility given as 'WOW'"), each once.
    QStringList unreadable;
};

struct UddfFile {
    QString generator; // the name of the program that wrote the file
    QHash<QString, UddfNamed> sites;
    QHash<QString, UddfNamed> buddies;
    QHash<QString, UddfNamed> equipment;
    QHash<QString, UddfMix> mixes;
    QHash<QString, QString> trips; // dive id -> the name of the trip that lists it
    QList<UddfDive> dives;         // in file order, over every repetition group
    int repairedTexts = 0;         // texts whose lone surrogates or non-characters became U+FFFD
};

// Reads a UDDF file: elements in any order the format allows, unknown ones skipped, a value that
// cannot be read left out of its dive and named in `unreadable`. Only a file that is not well-formed
// XML, not UDDF, or past the limits above gives the error instead.
std::variant<UddfFile, UddfError> ReadUddf(QIODevice &device);

// A number as a UDDF file or another program writes it, in SI units: a plain number is SI already;
// a length may carry ft, feet, pieds, m, metres, meters or mètres, a temperature °C, C, °F, F or K,
// a pressure bar, psi or Pa (any case). nullopt for anything else.
enum class UddfQuantity { Plain, Length, Temperature, Pressure };
std::optional<double> ReadUddfNumber(QStringView text, UddfQuantity quantity);

// Replaces each lone surrogate and each non-character of `text` with U+FFFD; true when it changed.
bool RepairText(QString &text);

} // namespace pelorin
