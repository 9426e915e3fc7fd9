#pragma once

#include <chrono>

namespace storage {

/// Holds the game's time against the wall clock, to notice a game that was slowed down or sped up.
class RunClock {
 public:
  using Time = std::chrono::system_clock::time_point;

  explicit RunClock(Time start) : StarTime(start), last_frame_(start) {}

  void Tick(float frame_time, Time now);
  /// Whether the two agree to within a tenth.
  bool Plausible() const;

 private:
  Time StarTime;  ///< When the run began.
  Time last_frame_;
  double alltime = 0;   ///< The seconds that the frames account for.
  double overrun_ = 0;  ///< What the last frame took beyond its frame time.
};

}  // namespace storage
