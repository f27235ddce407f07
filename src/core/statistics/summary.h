#pragma once

#include "core/statistics/statistics.h"

#include <QList>
#include <QString>

namespace pelorin {

// "3/15/1997": month, day and year, as the summary and the tables give dates.
QString DateText(const QDate &date);

// "Dive 12: 3/15/1997, Reef": the dive's number (index + offset), its date (or "no date") and
// site, as hovering a point and the summary name it.
QString DiveCaption(const DiverLog &log, int numberOffset, int dive);

// One line of the summary table.
struct SummaryRow {
    QString figure;
    QString value;
    QString dive;    // the dive that holds the value, when one does
    QString leftOut; // how many dives the figure leaves out, when any

    friend bool operator==(const SummaryRow &, const SummaryRow &) = default;
};

QList<SummaryRow> SummaryRows(const Statistics &s, const DiverLog &log, int numberOffset, const UnitLabels &units);

// The rows as tab-separated lines under a header line, each ended by a line feed, for the clipboard.
QString SummaryText(const QList<SummaryRow> &rows);

// "3 dives left out: no depth" style notes for a chart, empty when nothing was left out.
QString LeftOutText(int count, const QString &why);

} // namespace pelorin
