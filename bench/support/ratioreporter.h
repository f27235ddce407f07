#pragma once

// Keeps each benchmark's real and CPU time (the median over repetitions when there are several:
// on a shared machine one slow repetition moves a mean, not a median), so that a benchmark
// program can print ratios of figures measured in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pelorin::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    bool has(const std::string &name) const { return m_times.count(name) != 0; }
    Times of(const std::string &name) const { return has(name) ? m_times.at(name) : Times{}; }
    // a / b in real time; 0 when either is missing.
    double ratio(const std::string &a, const std::string &b) const
    {
        return has(a) && has(b) && of(b).real > 0 ? of(a).real / of(b).real : 0;
    }

    // a / b in CPU time; 0 when either is missing.
    double cpuRatio(const std::string &a, const std::string &b) const
    {
        return has(a) && has(b) && of(b).cpu > 0 ? of(a).cpu / of(b).cpu : 0;
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.run_name.function_name
                                     + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_times[name] = t;
                m_fromMedian.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !m_fromMedian.count(name)) {
                m_times[name] = t;
            }
        }
    }

private:
    std::map<std::string, Times> m_times;
    std::set<std::string> m_fromMedian;
};

} // namespace pelorin::bench
