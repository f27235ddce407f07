#pragma once

#include "core/statistics/statistics.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pelorin {

// One cell of a figures table: its text and the number it sorts by (an empty cell sorts first).
struct TableCell {
    QString text;
    double key = 0;

    friend bool operator==(const TableCell &, const TableCell &) = default;
};

struct FiguresTable {
    QStringList header;
    QList<QList<TableCell>> rows;
};

// One row a year with a dated dive: dives, total bottom time, average and greatest depth, longest
// dive, coldest and warmest bottom temperature. Like the charts, each figure leaves out what was
// never entered (a 0, a negative depth or bottom time).
FiguresTable YearTable(const Statistics &s, const DiverLog &log, const UnitLabels &units);

// One row a site (a list position) with a dive: dives, deepest, average depth, first and last
// visit (by date and entry time, as the summary's first and last dive).
FiguresTable SiteTable(const Statistics &s, const DiverLog &log, const UnitLabels &units);

// The table as tab-separated lines under its header line, each ended by a line feed; tabs and line
// breaks inside a cell become blanks, so that a spreadsheet keeps the columns.
QString TableText(const QStringList &header, const QList<QStringList> &rows);
QString TableText(const FiguresTable &table);

} // namespace pelorin
