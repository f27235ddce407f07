// The six log files together: decode, encode, decode again. Whatever the bytes, the log in memory
// keeps the invariants the windows rely on (every list has an entry, every dive's list positions
// and profile index are in range), what is written reads back as the same log with no damage,
// and a second writing gives the same bytes.

#include "fuzzsupport.h"
#include "logfilesinput.h"
#include "loginvariants.h"

#include "core/storage/logfiles.h"
#include "core/storage/recordcodec.h"

using namespace pelorin;
using namespace pelorin::fuzz;

namespace {

const DiverFiles Names{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const AllocationBound bound(size);
    const LogFileBytes input = SplitLogInput(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    DiverLog first;
    DecodeLog(input, Names, first);
    RequireSoundLog(first);

    const LogFileBytes written = EncodeLog(first); // drops unused profiles from `first` as well
    RequireSoundLog(first);
    DiverLog second;
    const LoadReport report = DecodeLog(written, Names, second);
    Require(report.damagedFiles.isEmpty(), "what was written reads as damaged", report.damageNotes.join(u'\n'));
    Require(second == first, "the second reading differs from the first");
    const LogFileBytes again = EncodeLog(second);
    const auto a = written.all();
    const auto b = again.all();
    for (int f = 0; f < 6; ++f)
        Require(a[f]->bytes == b[f]->bytes, "a second writing gives other bytes", *FileNames(Names)[f]);
    return 0;
}
