#pragma once

#include "core/logbook/appstate.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace pelorin {

class DiskAccess;
class ExportWriter;

// Whether a dive's date is a real day (month 0, as every new entry starts, or 31 February is not):
// only such a dive can be written with a date and time.
bool HasRealDate(const DiveRecord &dive);

struct UddfExport {
    QByteArray bytes;             // the whole file, UTF-8 (only from the WriteUddf that returns it)
    int written = 0;              // dives written
    int leftOut = 0;              // dives left out for want of a real date
    std::optional<QString> error; // why the file was not written, or came out malformed
};

// The diver's dated dives in log order as a UDDF file in SI units, streamed into `out`. `generated`
// is the moment the generator element names (a test passes a fixed one).
UddfExport WriteUddf(ExportWriter &out, const AppState &state, const QDateTime &generated);

// The same file whole in `bytes`, checked to be well-formed (`error` says where it is not).
UddfExport WriteUddf(const AppState &state, const QDateTime &generated);

// Writes the file at `path`, replacing an older one only once the new one is complete and reads
// as well-formed XML; `error` holds the reason when it was not written.
UddfExport WriteUddfFile(const QString &path, const AppState &state, const QDateTime &generated,
                         DiskAccess *disk = nullptr);

// Nothing when `bytes` is a well-formed XML document, else where and why it is not.
std::optional<QString> CheckWellFormed(QByteArrayView bytes);

// `text` with what an XML file cannot hold made safe: control characters other than tab and line
// breaks dropped, a lone surrogate or a non-character (U+FFFE, U+FDD0...) replaced by U+FFFD.
QString XmlSafeText(QStringView text);

// "1 dive without a date was left out." or "N dives without a date were left out.", for the window and
// the command line alike; empty when none was left out.
QString LeftOutText(const UddfExport &out);

} // namespace pelorin
