/*
 * Turns a name and a choice of shared lists into a new DiverRecord at the end of state.Divers.
 * AddNewDiver has NewDiverFileNumber search for a number whose file names clash with nothing, then
 * has MakeNewDiver build the record with it. CheckNewName must be called first, because
 * AddNewDiver does not repeat its tests. Files on disk are only looked for, not created.
 */
#include "core/divers/newdiver.h"

#include "core/divers/diverlist.h"
#include "core/logbook/appstate.h"
#include "core/storage/bytecodec.h"
#include "core/storage/recordcodec.h"

#include <QFileInfo>

namespace pelorin {

namespace {

// The number is not padded: "log" and 3 give "log3.pel".
QString numbered(const char *prefix, int number)
{
    return QLatin1String(prefix) + QString::number(number) + QStringLiteral(".pel");
}

// Diver k's file of one list, or the new name when k is not a diver's number.
QString listFile(const QList<DiverRecord> &divers, int k, QString DiverFiles::*member, const char *prefix, int number)
{
    // k counts from 1 but the list from 0, so k = 2 reads divers[1]; 0 and numbers past the end
    // get a new name.
    if (k >= 1 && k <= divers.size())
        return divers[k - 1].Files.*member;
    return numbered(prefix, number);
}

// The folder test catches files that no record names; with a null folder only the names in memory
// count.
bool isTaken(const AppState &state, const DataFolder *folder, const QString &name)
{
    if (NamesFile(state.Files, name))
        return true;
    for (const DiverRecord &diver : state.Divers) {
        if (NamesFile(diver.Files, name))
            return true;
    }
    return folder && QFileInfo::exists(folder->filePath(name));
}

} // namespace

NameCheck CheckNewName(const QList<DiverRecord> &divers, const QString &name)
{
    // The first failing test decides the answer, so a repeated name in a full list is reported as
    // Duplicate.
    if (name.isEmpty())
        return NameCheck::Empty;
    for (const DiverRecord &diver : divers) {
        if (diver.DiverName == name)
            return NameCheck::Duplicate;
    }
    if (!IsStorableText(name))
        return NameCheck::Unstorable;
    if (divers.size() >= MaxDivers)
        return NameCheck::ListFull;
    return NameCheck::Accepted;
}

DiverRecord MakeNewDiver(const QList<DiverRecord> &divers, const QString &name, const ListShares &shares, int number)
{
    DiverRecord diver;
    diver.DiverName = name;
    DiverFiles &f = diver.Files;
    f.LocationFile = listFile(divers, shares.location, &DiverFiles::LocationFile, "loc", number);
    f.TypeFile = listFile(divers, shares.type, &DiverFiles::TypeFile, "type", number);
    f.BuddyFile = listFile(divers, shares.buddy, &DiverFiles::BuddyFile, "bud", number);
    f.GearFile = listFile(divers, shares.gear, &DiverFiles::GearFile, "gear", number);
    f.LogFile = numbered("log", number);
    f.ProfileFile = numbered("prof", number);
    return diver;
}

int NewDiverFileNumber(const AppState &state, const ListShares &shares, const DataFolder *folder)
{
    // Names built with number 0 serve as a probe: a name that differs between this record and the
    // candidate carries the number and is therefore new.
    const DiverRecord blank = MakeNewDiver(state.Divers, QString(), shares, 0);
    // Starts one past the diver count and stops at the first free number: with 3 divers it tries
    // 4, and 5 if log4.pel is taken.
    for (int number = state.DiverCount() + 1;; ++number) {
        const DiverRecord candidate = MakeNewDiver(state.Divers, QString(), shares, number);
        bool free = true;
        const auto shared = FileNames(blank.Files);
        const auto names = FileNames(candidate.Files);
        for (size_t i = 0; i < names.size() && free; ++i) {
            // A shared list keeps its owner's name whatever the number; only the new names can clash.
            if (*names[i] != *shared[i])
                free = !isTaken(state, folder, *names[i]);
        }
        if (free)
            return number;
    }
}

const DiverRecord &AddNewDiver(AppState &state, const QString &name, const ListShares &shares, const DataFolder *folder)
{
    const int number = NewDiverFileNumber(state, shares, folder);
    state.Divers.append(MakeNewDiver(state.Divers, name, shares, number));
    // The reference points into state.Divers, so it must not be kept across a later change of that
    // list.
    return state.Divers.constLast();
}

} // namespace pelorin
