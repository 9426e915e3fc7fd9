#pragma once

#include <chrono>

namespace storage {

/// Holds the game's time against the wall clock, to notice a game that was slowed down or sped up.
class RunClock {
 public:
  using Time = std::chrono::system_clock::time_point;

  explicit RunClock(Time start) : StarTime(start) {}

  /// Counts a frame by its frame time; one cut short at the longest frame counts only that.
  void Tick(float frame_time) { alltime += frame_time; }
  /// Whether the wall clock, read `now`, and the frames agree to within a tenth. Time that passed
  /// without frames counts against the run.
  bool Plausible(Time now) const;

 private:
  Time StarTime;       ///< When the run began.
  double alltime = 0;  ///< The seconds that the frames account for.
};

}  // namespace storage
