#pragma once

#include "core/logbook/appstate.h"
#include "core/print/divetexts.h"
#include "core/print/pageddocument.h"

#include <QList>

namespace pelorin {

// Keys of the pictures a printed dive uses: the rating faces, by rating.
enum PrintPicture : int {
    SadFacePicture = RatingPoor,
    AverageFacePicture = RatingAverage,
    HappyFacePicture = RatingGood
};

// The state of one document build: how many dives stand on the current page, and whether the
// table being drawn is a dive's heading (whose location cell is set in large blue type).
struct PrintDiveState {
    int DivesOnPage = 0;
    bool InHeadingTable = false;
};

inline constexpr int PrintedTableWidth = 10750;
inline constexpr quint32 LocationColor = 0x0000ff;

// Lays out dive k: its heading with the rating face, its values and its comments and conditions;
// every third dive starts a new page, so two dives share each page.
void PrintDive(PagedDocument &doc, PrintDiveState &state, const AppState &log, int k, DiveTotals totals,
               bool withComments);

// Sets the type of each table cell of the dives laid out into `doc`: the heading's location in
// large bold blue, everything else in regular black. Both must outlive the layout.
void FormatPrintedCells(PagedDocument &doc, const PrintDiveState &state);

// Begins a new document titled "Dive Log of " + the diver's name, prints each of `dives` and ends it.
void BuildPrintDocument(PagedDocument &doc, const AppState &log, const QList<int> &dives, bool withComments);

} // namespace pelorin
