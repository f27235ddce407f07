#pragma once

#include "core/storage/diverlog.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

namespace pelorin {

// The positions of the names of the four lists, for matching each imported dive's names without
// going through a whole list for every dive. The last of equal names wins, as when a name is typed.
class ListIndex {
public:
    explicit ListIndex(const DiverLog &log);

    // The position of `name` in the list of `slot`, appended when the list lacks it; `notes` go
    // below the entry's own unless they are there already. An empty name keeps the first entry, as
    // a new dive has it. nullopt when the list is full.
    std::optional<int> position(DiverLog &log, int slot, const QString &name, const QString &notes = {});

private:
    std::array<QHash<QString, int>, CDataCount> m_positions;
};

} // namespace pelorin
