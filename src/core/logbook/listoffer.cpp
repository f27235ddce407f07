/*
 * Picks the list entry that can complete a partly typed name.
 */
#include "core/logbook/listoffer.h"

namespace pelorin {

int OfferedListName(QStringView typed, const QList<QString> &names)
{
    if (typed.isEmpty())
        return -1;
    for (int i = 0; i < names.size(); ++i) {
        // The first match decides, even when nothing is left to offer: "reef" against "Reef",
        // "Reef Wall" gives -1.
        if (names[i].startsWith(typed, Qt::CaseInsensitive))
            return names[i].size() > typed.size() ? i : -1;
    }
    return -1;
}

} // namespace pelorin
