#pragma once

// A scenario plays a piece of the game once and reports figures, each beside its target:
//
//   SCENARIO(ManorFrame) {
//     harness::Game game;
//     game.Start();
//     figures.AddFrames("frame", bench::TimeFrames(game, 300), 8);
//   }
//
// Plain Google Benchmark functions may stand in the same files. With --quick, a scenario does the
// least of its work that still reaches every figure: `bench::Times(1000, 2)` is 2 then.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/game.h"

#define SCENARIO(name)                                                           \
  void name##Scenario(::bench::Figures&);                                        \
  void name(::benchmark::State& state) { ::bench::Play(state, name##Scenario); } \
  BENCHMARK(name)->Iterations(1);                                                \
  void name##Scenario(::bench::Figures& figures)

namespace bench {

/// Durations in milliseconds.
using Samples = std::vector<double>;

/// Whether this is a quick run, which only shows that every scenario still plays.
bool Quick();
void SetQuick(bool quick);

/// How often to repeat something: `full` times, or `least` in a quick run.
template <typename Count>
Count Times(Count full, Count least) {
  return Quick() ? least : full;
}

class Figures {
 public:
  /// `target` is the most that is acceptable.
  void Add(std::string_view what, double value, double target, std::string_view unit);
  /// Holds the 99th percentile to the target, and shows the median and the worst beside it.
  void AddFrames(std::string_view what, Samples frames, double target_ms);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

double Milliseconds(const std::function<void()>& work);

enum class Redraw { kChanges, kEverything };

/// Times frames, each a step of the game and its picture at 540 × 960. `act` runs before each
/// frame, gets its number and counts towards it.
Samples TimeFrames(harness::Player& player, int count, Redraw redraw = Redraw::kChanges,
                   const std::function<void(int)>& act = {});

/// The most memory that has been resident since the scenario began.
double PeakMegabytes();

void Play(benchmark::State& state, void (*scenario)(Figures&));

}  // namespace bench
