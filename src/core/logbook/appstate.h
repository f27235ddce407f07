#pragma once

#include "core/storage/diverlog.h"
#include "core/units/unitsystem.h"

#include <QList>
#include <QString>

namespace pelorin {

// The one state of a running program: the current diver's log and the program-wide values.
// main() creates it and hands it to the log window, which hands it on to the windows it opens.
struct AppState : DiverLog {
    qint16 CurrentDive = 1;  // index of the shown dive, 1..TotalDives()
    qint16 NumberOffset = 0; // 0..30000; dive number = index + NumberOffset

    // The divers of multiple-divers mode; Divers[0] is diver number 1.
    QList<DiverRecord> Divers;
    qint16 DefaultDiver = 1; // 1-based number of the default diver
    quint8 MultiDiver = 0;   // 0 single diver, 1 multiple divers

    QString DiverName;                       // the current diver
    DiverFiles Files;                        // the current diver's six files
    UnitSystem Units = UnitSystem::Imperial; // what the current diver's stored numbers mean

    qint16 ListKind = TypeSlot; // which list the list editor edits: TypeSlot, BuddySlot or GearSlot

    QList<qint16> SearchMatches{0};  // dive indexes of the last search in entries 1..n
    QList<qint16> PrintSelection{0}; // dives for "Print Selected Dives" in entries 1..n
    bool PrintSelectionReady = false;
    bool SplashShown = false;

    int DiverCount() const { return int(Divers.size()); }
    // The number the diver sees for the dive at `index`; 32 bits, since index + offset can pass 32767.
    int DiveNumber(int index) const { return index + NumberOffset; }
    DiveRecord &Current() { return Dives[CurrentDive]; }
    const DiveRecord &Current() const { return Dives[CurrentDive]; }
};

} // namespace pelorin
