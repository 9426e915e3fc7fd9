#pragma once

namespace engine {

/// A frame that took longer counts as this many seconds, so that a stall does not make the game
/// leap.
inline constexpr float kLongestFrame = 1.0f / 3;

}  // namespace engine
