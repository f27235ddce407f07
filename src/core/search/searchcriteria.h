#pragma once

#include "core/storage/records.h"

#include <QList>
#include <QString>

#include <array>

namespace pelorin {

// Which dives a search examines.
enum SelectModeValue : qint16 { SelectAllDives = 0, SelectByDates = 1, SelectByNumbers = 2 };

// The three ranges of the search window, q in txtMin(q) / txtMax(q). Range q reads
// BData[TankSize + q].
enum SearchRangeSlot : int { TankSizeRange = 0, BottomTimeRange, MaxDepthRange, SearchRangeCount };

// The date boxes hold month, day and year in the order of ADataSlot: Month, Day, Year.
inline constexpr int DateBoxCount = 3;

struct SearchRange {
    bool Checked = false;
    QString From; // lowest value that matches, as typed; empty reads as 0
    QString To;   // first value that no longer matches; 0, empty or not a number: no upper limit
};

// One of the four list pages: its "Use ... Selections" box and which list positions are chosen.
struct SearchSelection {
    bool Checked = false;
    QList<bool> Selected; // Selected[p]: position p (= table index p) is chosen; missing means not
};

// What the search window holds when Go! is pressed. Boxes keep the text as typed; the matching
// reads them as numbers.
struct SearchCriteria {
    qint16 SelectMode = SelectAllDives;
    std::array<QString, DateBoxCount> DateFrom; // month, day, year
    std::array<QString, DateBoxCount> DateTo;
    QString NumFrom; // positions in the log, 1 = the first dive, not dive numbers
    QString NumTo;
    bool AllInRange = false; // every examined dive matches; nothing else is tested
    // A dive matches only when every checked group holds (one of the checked ratings, each checked
    // condition and range, one selected entry of each list used, the comment text), not any one.
    bool MatchAll = false;

    bool Good = false;
    bool Average = false;
    bool Poor = false;
    std::array<bool, EDataCount> Conditions{};
    std::array<SearchRange, SearchRangeCount> Ranges;
    std::array<SearchSelection, CDataCount> Selections; // by CData slot: location, type, buddy, gear
    bool SearchComments = false;
    QString CommentText; // as typed; an empty text matches nothing
};

} // namespace pelorin
