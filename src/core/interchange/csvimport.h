#pragma once

#include "core/interchange/importreport.h"
#include "core/storage/diverlog.h"
#include "core/units/units.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

// The fields a CSV column can fill. Columns are found by their header, in any order.
enum class CsvColumn {
    Ignored, // known but not read: the export's dive number (dives are appended and numbered anew)
    Date,
    TimeIn,
    TimeOut,
    Measurement, // a BData slot, with `slot` and `units`
    List,        // a CData slot (location, dive type, buddy, gear), with `slot`
    Condition,   // an EData slot, with `slot`
    Rating,
    Comments,
};

struct CsvColumnMeaning {
    CsvColumn column = CsvColumn::Ignored;
    int slot = 0;
    std::optional<UnitSystem> units; // a measurement's unit from the header; nullopt: the diver's
};

// What a header cell names, by the export's own names and the common names of other programs
// ("Max depth [m]", "Site", "Notes"); nullopt for a column the import does not know.
std::optional<CsvColumnMeaning> CsvColumnOf(const QString &header);

// The CSV bytes as text: UTF-8 with or without a byte-order mark, or else Windows-1252.
QString DecodeCsvText(const QByteArray &bytes);

// Rows of cells by RFC 4180: quoted cells may hold the separator, doubled quotes and line breaks;
// lines end in CR LF or LF. The separator is the one of comma, semicolon and tab that the first
// line holds most often outside quotes (a comma when it holds none).
class CsvRows {
public:
    // `text` must outlive the reader.
    explicit CsvRows(QStringView text);
    // The next row's cells into `row`, whose strings are reused where no one else holds them (a
    // large file has a million cells); false after the last row.
    bool next(QStringList &row);

private:
    QStringView m_text;
    qsizetype m_at = 0;
    QChar m_separator = u',';
};

struct CsvImport {
    std::optional<QString> error; // set: nothing was added
    int added = 0;
    int firstAdded = 0;  // index of the first added dive, 0 when none
    ImportReport report; // what the diver is told, in the window and on the terminal
};

// Appends the file's dives to `log` in the file's order, each value in `units` (a unit in a
// header converts), sites and other list names added when the lists lack them. All or nothing:
// a file without a header the import knows, or one that would pass a table's limit, changes
// nothing. A log that is only the untouched default dive gets the file's dives in its place. Dives
// are named in the report by their number, index + `numberOffset`.
CsvImport ImportCsv(DiverLog &log, UnitSystem units, const QByteArray &bytes, int numberOffset = 0);

} // namespace pelorin
