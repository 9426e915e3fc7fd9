/*
 * Accepts a run when its summed frame times and the wall clock differ by at most a tenth of that
 * sum: 100 s of frames fit 92 s on the clock, but not 115 s.
 */
#include "storage_crafting/crafting/run_clock.h"

#include <cmath>

namespace storage {
namespace {

constexpr double kTolerance = 0.1;

double GetSubSeconds(RunClock::Time start, RunClock::Time end) {
  return std::abs(std::chrono::duration<double>(end - start).count());
}

}  // namespace

bool RunClock::Plausible(Time now) const {
  return std::abs(GetSubSeconds(StarTime, now) - alltime) <= kTolerance * alltime;
}

}  // namespace storage
