// The divers file: decode, encode, decode again. Whatever the bytes, the records kept name only
// plain files, and what is written reads back as the same records and writes as the same bytes.

#include "fuzzsupport.h"

#include "core/storage/datafolder.h"
#include "core/storage/diversfile.h"
#include "core/storage/recordcodec.h"

using namespace pelorin;
using namespace pelorin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const AllocationBound bound(size);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QList<DiverRecord> first;
    DecodeDivers(bytes, first);
    Require(first.size() <= 32767, "more divers than the count can hold");
    for (const DiverRecord &diver : first) {
        for (const QString *name : FileNames(diver.Files))
            Require(IsPlainFileName(*name), "a kept record names a file that is not plain", *name);
    }

    const QByteArray written = EncodeDivers(first);
    Require(written.size() <= bytes.size() + 2, "the written file is longer than the one read");
    QList<DiverRecord> second;
    const QStringList refused = DecodeDivers(written, second);
    Require(refused.isEmpty(), "what was written is refused on reading", refused.join(u'\n'));
    Require(second == first, "the second reading differs from the first");
    Require(EncodeDivers(second) == written, "a second writing gives other bytes");
    return 0;
}
