/*
 * Joins the program name, short version and bracketed diver name into one caption.
 */
#include "core/logbook/title.h"

#include "core/app/version.h"

namespace pelorin {

QString LogWindowTitle(const QString &diverName)
{
    return QStringLiteral("Pelorin  V") + ShortVersion() + QStringLiteral("     [") + diverName + u']';
}

} // namespace pelorin
