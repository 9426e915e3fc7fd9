// Measures the game against its targets. --benchmark_filter=REGEX picks what to run, and --quick
// only shows that every scenario still plays.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <ostream>
#include <string_view>

#include "bench/bench.h"
#include "engine/log.h"

namespace {

/// Shows a scenario's figures in place of the time it took, which means nothing.
class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed_ = failed_ || run.error_occurred;
      if (run.report_label.starts_with('\n')) {
        GetOutputStream() << run.run_name.function_name << run.report_label << std::endl;
      } else {
        ConsoleReporter::ReportRuns({run});
      }
    }
  }

  /// Whether a scenario could not play to its end.
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

void PrintHelp() {
  std::puts(
      "Prints each measure of speed and memory beside its target, and fails when one can't be "
      "taken.\n\n"
      "bench [--quick] [the options of Google Benchmark below]\n"
      "  --quick  Plays every scenario with the least work that reaches each of its measures, in\n"
      "           seconds, and holds no figure to its target\n");
  benchmark::PrintDefaultHelp();
}

/// Takes --quick out of the arguments, which Google Benchmark would refuse.
bool TakeQuick(int& argc, char** argv) {
  char** const end = std::remove_if(argv + 1, argv + argc, [](const char* argument) {
    return argument == std::string_view("--quick");
  });
  const bool found = end != argv + argc;
  argc = static_cast<int>(end - argv);
  return found;
}

}  // namespace

int main(int argc, char** argv) try {
  bench::SetQuick(TakeQuick(argc, argv));
  benchmark::Initialize(&argc, argv, PrintHelp);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed() ? 1 : 0;
} catch (const std::exception& error) {
  engine::Log(error.what());
  return 1;
}
