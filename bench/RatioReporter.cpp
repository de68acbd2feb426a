/*
 * Runs the registered benchmarks through a console reporter that also pairs them by name. Each
 * batch of results is printed as usual and then reduced to nanoseconds per item, filed under the
 * part of the name before the last slash. Once the runs are over, the pairs are sorted and printed
 * with ours divided by baseline. The figures build up inside the reporter, so one object has to
 * serve the whole run.
 */
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Figure {
    std::string name;
    std::int64_t order = 0;  // the first registration of its pair
    double ours = 0;      // nanoseconds per item
    double baseline = 0;  // the same, 0 while not measured
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) Collect(run);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // In the order of registration, also when the runs were interleaved.
        std::stable_sort(figures_.begin(), figures_.end(),
                         [](const Figure& a, const Figure& b) { return a.order < b.order; });
        std::printf("\n%-32s %12s %12s %8s\n", "figure (ns per item)", "ours", "baseline", "ratio");
        for (const Figure& figure : figures_) {
            // A zero means that one side was filtered out or failed, so there is no ratio to
            // print.
            if (figure.ours == 0 || figure.baseline == 0) continue;
            std::printf("%-32s %12.2f %12.2f %7.2fx\n", figure.name.c_str(), figure.ours, figure.baseline,
                        figure.ours / figure.baseline);
        }
    }

private:
    void Collect(const Run& run)
    {
        // One figure per benchmark: its single run, or the median of its repetitions.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const auto items = run.counters.find("items_per_second");
        if (run.error_occurred || !(single || median) || items == run.counters.end()) return;
        const std::string& name = run.run_name.function_name;
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos) return;
        // 4e8 items per second become 2.5 ns per item.
        const double nanoseconds = 1e9 / items->second.value;
        Figure& figure = Find(name.substr(0, slash), run.family_index);
        (name.substr(slash + 1) == "baseline" ? figure.baseline : figure.ours) = nanoseconds;
    }

    // The reference holds only until the next new figure grows the vector, so it must be used at
    // once.
    Figure& Find(const std::string& name, std::int64_t order)
    {
        const auto found = std::find_if(figures_.begin(), figures_.end(),
                                        [&](const Figure& figure) { return figure.name == name; });
        if (found != figures_.end()) {
            // Results may arrive in any order; the lower index of the two, 4 for families 4 and 5,
            // places the pair.
            found->order = std::min(found->order, order);
            return *found;
        }
        figures_.push_back({name, order});
        return figures_.back();
    }

    std::vector<Figure> figures_;
};

} // namespace

int RunBenchmarksWithRatios(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
