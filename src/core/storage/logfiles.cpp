#include "core/storage/logfiles.h"

namespace pelorin {

void CreateDefaultLog(DiverLog &log)
{
    log = DiverLog{};
    log.Dives = {DiveRecord{}, DiveRecord{}};
    log.Buddies = {ListRecord{QStringLiteral("None"), {}}};
    log.GearList = {ListRecord{QStringLiteral("Standard"), {}}};
    log.DiveTypes = {ListRecord{QStringLiteral("Pleasure"), {}}};
    log.Locations = {LocationRecord{QStringLiteral("Pool"), {}, {}}};
    log.Profiles = {ProfileRecord{}};
}

// Placeholder until the file codec lands: every log starts as the default set.
LoadReport LoadLog(const DataFolder &, const DiverFiles &, DiverLog &log)
{
    CreateDefaultLog(log);
    LoadReport report;
    report.createdDefault = true;
    return report;
}

std::optional<StorageError> SaveLog(const DataFolder &, const DiverFiles &, DiverLog &) { return std::nullopt; }

} // namespace pelorin
