#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

/// A frame that took longer counts as this many seconds, so that a stall does not make the game
/// leap.
inline constexpr float kLongestFrame = 1.0f / 3;

/// The seconds that a frame counts when `elapsed` has passed since the last one.
inline float FrameTimeAfter(std::chrono::duration<float> elapsed) {
  return std::min(elapsed.count(), kLongestFrame);
}

}  // namespace engine
