// The UDDF import: read a file, add its dives to a small log, then check the log as the windows
// need it, that it saves and reads back undamaged, and that its UDDF export reads back as UDDF.

#include "fuzzsupport.h"
#include "loginvariants.h"

#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/interchange/uddfwriter.h"
#include "core/interchange/xmltext.h"
#include "core/storage/logfiles.h"

#include <QBuffer>

using namespace pelorin;
using namespace pelorin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reader lets a file's entities expand to UddfMaxExpansion times its size. The export
    // reserves XmlTextBytesPerUnit bytes for each unit of such a text, in a buffer that doubles as it
    // grows and that Qt rounds up to a power of two: the bound makes room for that and no more.
    const AllocationBound bound(size * std::size_t(UddfMaxExpansion) * std::size_t(XmlTextBytesPerUnit) * 4
                                / AllocationFactor);
    if (size < 1)
        return 0;
    const UnitSystem units = data[0] & 1 ? UnitSystem::Metric : UnitSystem::Imperial;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const auto read = ReadUddf(device);
    const UddfFile *file = std::get_if<UddfFile>(&read);
    if (!file)
        return 0;

    AppState state;
    CreateDefaultLog(state);
    state.Units = units;
    const UddfImport imported = ImportUddf(state, units, *file);
    RequireSoundLog(state);
    if (imported.error)
        Require(imported.added == 0, "a refused import added dives");

    DiverLog saved = state;
    const LogFileBytes written = EncodeLog(saved);
    DiverLog loaded;
    const LoadReport report = DecodeLog(
        written, {"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"}, loaded);
    Require(report.damagedFiles.isEmpty(), "an imported log reads back as damaged", report.damageNotes.join(u'\n'));

    QByteArray exported = WriteUddf(state, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)).bytes;
    QBuffer again(&exported);
    again.open(QIODevice::ReadOnly);
    const auto reread = ReadUddf(again);
    if (const UddfError *error = std::get_if<UddfError>(&reread))
        Require(false, "the export does not read back", error->message());
    return 0;
}
