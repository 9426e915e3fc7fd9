/*
 * Measures how long a launch takes, and what the manor costs in time and memory while nothing
 * happens.
 */
#include <numeric>
#include <thread>

#include "app/app.h"
#include "bench/bench.h"

namespace {

constexpr int kFrames = 300;
constexpr double kFrameMilliseconds = 1000.0 / harness::kFrameRate;

/// A returning player's launch, at the real frame rate and with every frame painted. Opening the
/// window is not part of it.
SCENARIO(Launch) {
  harness::Game game;
  // Logging in and closing first gives the measured launch an account to return to.
  game.LogIn();
  game.Close();
  const double launch = bench::Milliseconds([&] {
    game.Launch();
    auto due = std::chrono::steady_clock::now();
    for (game.Paint(); !game.app().loaded(); game.Paint()) {
      // A late frame moves the schedule on to the present, so the frames after it aren't rushed to
      // catch up.
      due = std::max(due + std::chrono::microseconds(1'000'000 / harness::kFrameRate),
                     std::chrono::steady_clock::now());
      std::this_thread::sleep_until(due);
      game.Frames();
    }
  });
  figures.Add("launch to start panel", launch / 1000, 1.5, "s");
}

SCENARIO(Manor) {
  const int frames = bench::Times(kFrames, 3);
  harness::Game game;
  game.Start();
  figures.AddFrames("whole frame", bench::TimeFrames(game, frames, bench::Redraw::kEverything), 8);
  const bench::Samples idle = bench::TimeFrames(game, frames);
  const double busy = std::reduce(idle.begin(), idle.end());
  // The work of all frames is set against the time they would last: 2 ms in a 20 ms frame would be
  // 10 percent.
  figures.Add("idle, share of a core", 100 * busy / (frames * kFrameMilliseconds), 15, "%");
  figures.Add("resident", bench::PeakMegabytes(), 125, "MB");
}

}  // namespace
