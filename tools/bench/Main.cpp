// korvan-bench [--brief] [Google Benchmark's options]: see docs/performance.md.

#include "bench/Measurements.h"
#include "host/core/Log.h"
#include "players/OwnProcess.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <ctime>
#include <span>

namespace Zembra::Korvan {
namespace {

/// What a measurement's process hands back.
struct Outcome {
    // Held in place, not in a vector, whose heap memory would stay behind in the measurement's
    // process. A ninth figure makes `at` throw.
    std::array<Figure, 8> figures;
    std::size_t count = 0;
};

// Values below 10 get two decimals and others none: 3.14159 prints as 3.14, and 123.4 as 123. A
// figure without a target ends after its unit.
std::string LineOf(const Figure& figure) {
    const int decimals = figure.value < 10 ? 2 : 0;
    const std::string line = fmt::format("  {:<28}{:>8.{}f} {:<12}", figure.name, figure.value, decimals, figure.unit);
    if (figure.target == Figure::Target::None) return line + "\n";
    return fmt::format("{} at {} {}{}\n", line, figure.target == Figure::Target::AtMost ? "most" : "least",
                       figure.limit, figure.MeetsTarget() ? "" : "  MISSED");
}

// Takes its own copy of the bench, to give this measurement a data folder of its own.
void Run(benchmark::State& state, const Measurement& measurement, Bench bench) {
    const Shared<Outcome> outcome;
    const auto take = [&] {
        // Silences the host log, which would otherwise mix with the report.
        HostLog::Redirect([](std::string_view) {});
        for (const Figure& figure : measurement.take(bench)) outcome->figures.at(outcome->count++) = figure;
        // Checked after the figures are copied, so a run with a fault counts as failed even though
        // it has figures.
        if (!Faults::All().empty()) throw std::runtime_error("The game recorded a fault: " + Faults::All().front());
        return true;
    };
    const TemporaryFolder dataFolder;
    // `take` holds the bench by reference and so sees this folder, though it was defined earlier.
    bench.dataFolder = dataFolder.Path();
    // Runs once, as registered in `main`; a second pass would append its figures to those of the
    // first.
    for ([[maybe_unused]] auto once : state) {
        if (InOwnProcess(take) != 0) state.SkipWithError("  failed\n");
    }
    std::string lines;
    for (const Figure& figure : std::span(outcome->figures).first(outcome->count)) {
        // The counters carry the bare numbers, for the library's own file output; the label below
        // carries the finished text to the reporter.
        state.counters[figure.name] = figure.value;
        lines += LineOf(figure);
    }
    state.SetLabel(lines);
}

/// Prints the figures in place of the time that it took to get them.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    // The context goes to the error stream, which leaves the figures alone on the output.
    // Returning false would stop the run.
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions add summary rows such as the mean, which are no measurements of their
            // own.
            if (run.run_type == Run::RT_Aggregate) continue;
            hasFailed |= run.error_occurred;
            GetOutputStream() << run.run_name.function_name << '\n'
                              << run.report_label << run.error_message << std::flush;
        }
    }

    bool hasFailed = false;
};

} // namespace
} // namespace Zembra::Korvan

int main(int argc, char** argv) {
    using namespace Zembra::Korvan;
    // Must come first: it reads the processor time spent before `main`, which is later added to
    // the launch figures.
    Bench bench{.startUpMilliseconds = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the library's options by now, so --brief may stand beside them. With
    // any other word argc is above 2, and the check below ends the program.
    bench.isBrief = argc == 2 && std::string_view(argv[1]) == "--brief";
    if (!bench.isBrief && benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    for (const Measurement& measurement : AllMeasurements()) {
        // One iteration, or the library would repeat the work to find a stable time.
        benchmark::RegisterBenchmark(measurement.name.c_str(), Run, measurement, bench)->Iterations(1);
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A missed target is printed but does not change the exit code; a failed measurement does.
    return reporter.hasFailed ? 1 : 0;
}
