#include "storage_crafting/crafting/run_clock.h"

#include <cmath>

#include "engine/frame_limit.h"

namespace storage {
namespace {

constexpr double kTolerance = 0.1;

double GetSubSeconds(RunClock::Time start, RunClock::Time end) {
  return std::abs(std::chrono::duration<double>(end - start).count());
}

}  // namespace

void RunClock::Tick(float frame_time, Time now) {
  // A frame that was cut short took longer than it says, through no fault of the player. A stall
  // early in a frame shows on the wall clock at once, but only in the next frame's time.
  const double passed = GetSubSeconds(last_frame_, now);
  const bool cut_short = frame_time >= engine::kLongestFrame;
  alltime += cut_short ? passed + overrun_ : frame_time;
  overrun_ = cut_short ? 0 : passed - frame_time;
  last_frame_ = now;
}

bool RunClock::Plausible() const {
  return std::abs(GetSubSeconds(StarTime, last_frame_) - alltime) <= kTolerance * alltime;
}

}  // namespace storage
