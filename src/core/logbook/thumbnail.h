#pragma once

#include "core/storage/records.h"

#include <QLine>
#include <QList>

namespace pelorin {

// The lines of a dive's profile thumbnail, in twips with the origin at the top left: time to the
// right, depth downwards. bottomTime and maxDepth scale the picture (w by h twips); nothing is
// drawn unless both are above 0. The lines follow the stored points up to the first empty one;
// a profile that fills the whole bottom time (up to 150 points) is closed to the top right corner.
QList<QLine> ThumbnailLines(const ProfileRecord &profile, int bottomTime, int maxDepth, int w, int h);

} // namespace pelorin
