// Kills a child process that saves a log of 3,000 dives, at every step of the save and then at
// random moments, and checks each time that a fresh start finds the whole old or the whole new
// log. Prints where the kills came and ends with status 1 on the first unsound result.
//   build/bench/storage/crash_save [KILLS (default 200)] [SEED]

#include "support/savecrash.h"

#include <QMap>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

using namespace pelorin::test;

int main(int argc, char **argv)
{
    const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
    const quint32 seed = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10))
                                  : QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    SaveCrasher crasher(3000);
    const QStringList steps = crasher.steps();
    const qint64 span = crasher.saveMicroseconds() * 5 / 4 + 100;
    std::printf("%lld steps, a save of %lld us; %d kills, seed %u\n", qlonglong(steps.size()), qlonglong(span), kills,
                seed);

    QMap<QString, int> hits;
    int finished = 0;
    for (int k = 0; k < kills; ++k) {
        const bool atStep = k < steps.size();
        const qint64 us = atStep ? -1 : qint64(random.bounded(quint32(span)));
        const SaveCrasher::Outcome outcome = atStep ? crasher.killAtStep(k) : crasher.killAfter(us);
        ++hits[outcome.hit];
        finished += outcome.finished;
        if (!outcome.problem.isEmpty()) {
            std::printf("kill %d (%s): %s: %s\n", k, atStep ? "at a step" : qPrintable(QString::number(us) + " us"),
                        qPrintable(outcome.hit), qPrintable(outcome.problem));
            return 1;
        }
    }
    std::printf("all %d fresh starts sound (%d kills came after the save had ended)\n", kills, finished);
    for (auto it = hits.cbegin(); it != hits.cend(); ++it)
        std::printf("  %4d  %s\n", it.value(), qPrintable(it.key()));
    return 0;
}
