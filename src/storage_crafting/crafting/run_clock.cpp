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
  // A frame that was cut short took longer than it says, through no fault of the player.
  alltime_ += frame_time >= engine::kLongestFrame ? GetSubSeconds(last_frame_, now) : frame_time;
  last_frame_ = now;
}

bool RunClock::Plausible() const {
  return std::abs(GetSubSeconds(start_, last_frame_) - alltime_) <= kTolerance * alltime_;
}

}  // namespace storage
