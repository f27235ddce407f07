#include "core/storage/diversfile.h"

#include "core/logbook/appstate.h"

namespace pelorin {

// Placeholders until the file codec lands.
std::optional<StorageError> LoadDivers(const DataFolder &, QList<DiverRecord> &divers)
{
    divers.clear();
    return std::nullopt;
}

std::optional<StorageError> SaveDivers(const DataFolder &, const QList<DiverRecord> &) { return std::nullopt; }

void InitDiversFromCurrent(AppState &state) { state.Divers = {DiverRecord{state.DiverName, state.Files}}; }

} // namespace pelorin
