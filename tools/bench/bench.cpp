/*
 * Turns a scenario's timings into a text report. Play runs the scenario inside Google Benchmark's
 * loop and hands the collected text over as the label of the run, while the timing helpers supply
 * the numbers that Figures lays out in lines. The quick flag is shared by the whole program, so it
 * has to be set before the first scenario starts.
 */
#include "bench/bench.h"

#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <string_view>

#include "platform/draw/renderer.h"

namespace bench {
namespace {

bool quick_run = false;

// Rounds the rank down: of 300 sorted frames, the 99th percentile is at index 299 * 99 / 100 = 296
// and the median at 149.
double Percentile(const Samples& sorted, std::size_t percent) {
  return sorted.at((sorted.size() - 1) * percent / 100);
}

/// So that one scenario's memory is not counted against the next.
void ResetPeakMemory() {
  // Freed heap pages go back to the system first; otherwise they would still be resident when the
  // next line lowers the peak to the present size.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

bool Quick() { return quick_run; }

void SetQuick(bool quick) { quick_run = quick; }

void Figures::Add(std::string_view what, double value, double target, std::string_view unit) {
  text_ +=
      fmt::format("\n  {:<62} {:>8.2f} {:<3} target {:>6} {:<3}", what, value, unit, target, unit);
  // A quick run's figures come of too little work to be held to anything.
  if (!quick_run) text_ += value <= target ? " ok" : " MISSED";
}

void Figures::AddFrames(std::string_view what, Samples frames, double target_ms) {
  // Percentile and back() rely on ascending order. The samples are a copy, so the caller's keep
  // theirs.
  std::ranges::sort(frames);
  Add(fmt::format("{}, p99 (median {:.2f}, worst {:.2f})", what, Percentile(frames, 50),
                  frames.back()),
      Percentile(frames, 99), target_ms, "ms");
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  return taken.count();
}

Samples TimeFrames(harness::Player& player, int count, Redraw redraw,
                   const std::function<void(int)>& act) {
  Samples frames;
  // This picture is drawn before the clock starts, so that it is not charged to frame 0.
  platform::Renderer& renderer = player.Paint();
  for (int frame = 0; frame < count; ++frame) {
    // Stays outside the timed part; only the redrawing it causes is measured.
    if (redraw == Redraw::kEverything) renderer.Invalidate();
    frames.push_back(Milliseconds([&] {
      if (act) act(frame);
      player.Frames();
      player.Paint();
    }));
  }
  return frames;
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The figure after the label is in kB: 204800 gives 200.
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the system does not tell how much memory is resident");
}

void Play(benchmark::State& state, void (*scenario)(Figures&)) {
  ResetPeakMemory();
  Figures figures;
  try {
    for ([[maybe_unused]] auto once : state) scenario(figures);
  } catch (const std::exception& error) {
    // The scenarios after it still run.
    state.SkipWithError(error.what());
    // No label is set, so figures gathered before the failure are not shown.
    return;
  }
  state.SetLabel(figures.text());
}

}  // namespace bench
