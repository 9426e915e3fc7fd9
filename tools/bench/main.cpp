// Measures the game against its targets. --benchmark_filter=REGEX picks what to run.

#include <benchmark/benchmark.h>

#include <exception>
#include <ostream>

#include "engine/log.h"

namespace {

/// Shows a scenario's figures in place of the time it took, which means nothing.
class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.report_label.starts_with('\n')) {
        GetOutputStream() << run.run_name.function_name << run.report_label << std::endl;
      } else {
        ConsoleReporter::ReportRuns({run});
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
} catch (const std::exception& error) {
  engine::Log(error.what());
  return 1;
}
