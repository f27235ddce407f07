#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace pelorin {

// Slots of DiveRecord::AData: the date and the entry and exit times.
enum ADataSlot : int { Month = 0, Day, Year, EntryHour, EntryMinute, ExitHour, ExitMinute, ADataCount };

// Slots of DiveRecord::BData. Times in minutes; the other numbers in the units of the diver's log
// (imperial or metric, see core/units/units.h).
enum BDataSlot : int {
    PressureIn = 0,
    PressureOut,
    TankSize,
    BottomTime,
    MaxDepth,
    Weight,
    AirTemp,
    SurfaceTemp,
    BottomTemp,
    Visibility, // 0..200
    BDataCount
};

// Slots of DiveRecord::CData: positions in the four reference lists. The numbers 1..3 double as ListKind.
enum CDataSlot : int { LocationSlot = 0, TypeSlot, BuddySlot, GearSlot, CDataCount };

// Slots of DiveRecord::EData: the condition flags, each 0 or 1.
enum EDataSlot : int { Freshwater = 0, Saltwater, Boat, Shore, Waves, Current, Surf, Surge, EDataCount };

enum RatingValue : qint16 { RatingPoor = 0, RatingAverage = 1, RatingGood = 2 };

struct DiveRecord {
    std::array<qint16, ADataCount> AData{};
    std::array<qint16, BDataCount> BData{};
    std::array<qint16, CDataCount> CData{};
    QString Comments;
    std::array<qint16, EDataCount> EData{};
    qint16 Rating = RatingPoor;
    qint16 ProfileIndex = 0; // 0: no profile; k > 0: Profiles[k]

    friend bool operator==(const DiveRecord &, const DiveRecord &) = default;
};

struct LocationRecord {
    QString Name;
    QString Notes;
    QString PictureFile; // path of a map picture, empty when none

    friend bool operator==(const LocationRecord &, const LocationRecord &) = default;
};

// A dive type, buddy or gear entry.
struct ListRecord {
    QString Name;
    QString Notes;

    friend bool operator==(const ListRecord &, const ListRecord &) = default;
};

inline constexpr int ProfileEntries = 151; // entry 0 is the origin, 1..150 the points
inline constexpr int ProfileMaxPoints = ProfileEntries - 1;
inline constexpr int ProfileTextCount = 7; // 0..4 the worksheet boxes; 5 and 6 stay empty

struct ProfileRecord {
    std::array<qint16, ProfileEntries> Times{};  // minute of each point
    std::array<qint16, ProfileEntries> Depths{}; // depth of each point
    std::array<QString, ProfileTextCount> Texts;

    friend bool operator==(const ProfileRecord &, const ProfileRecord &) = default;
};

// The six data files of one diver, as plain names inside the data folder.
struct DiverFiles {
    QString LogFile;
    QString LocationFile;
    QString TypeFile;
    QString BuddyFile;
    QString GearFile;
    QString ProfileFile;

    friend bool operator==(const DiverFiles &, const DiverFiles &) = default;
};

// One entry of the divers file: a name and that diver's six files.
struct DiverRecord {
    QString DiverName;
    DiverFiles Files;

    friend bool operator==(const DiverRecord &, const DiverRecord &) = default;
};

} // namespace pelorin

// Numbers and QStrings only, so a record can be moved as bytes: the lists of a large log grow and
// take an inserted dive with one memmove instead of a move per record.
Q_DECLARE_TYPEINFO(pelorin::DiveRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(pelorin::LocationRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(pelorin::ListRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(pelorin::ProfileRecord, Q_RELOCATABLE_TYPE);
