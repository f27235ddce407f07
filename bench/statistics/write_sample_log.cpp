// Writes the sample log into a data folder as its first diver's six files, for screenshots and
// for trying the statistics on a log of some size:  write_sample_log DIR [DIVES]
#include "core/storage/datafolder.h"
#include "core/storage/logfiles.h"
#include "samplelog.h"

#include <QCoreApplication>

#include <cstdio>

using namespace pelorin;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: write_sample_log DIR [DIVES]\n");
        return 2;
    }
    const int dives = args.size() > 2 ? args[2].toInt() : 640;
    DiverLog log = sample::SampleLog(std::clamp(dives, 1, 32000), 2011, 14);
    const DataFolder folder(args[1]);
    QString error;
    if (!folder.ensureExists(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const DiverFiles files{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
    if (const std::optional<StorageError> failed = SaveLog(folder, files, log)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(failed->file), qPrintable(failed->reason));
        return 1;
    }
    return 0;
}
