/*
 * Checks how much of a frame's real duration FrameTimeAfter counts, from zero up to its ceiling.
 */
#include "engine/frame_limit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TEST(FrameLimit, AFrameCountsItsRealTimeUpToAThirdOfASecond) {
  constexpr float kThird = 1.0f / 3;
  struct Case {
    steady_clock::duration elapsed;
    float counted;
  };
  // 300 ms still counts in full, while 334 ms lies just past the ceiling of 333.3 ms and is cut
  // like an hour.
  const Case cases[] = {
      {steady_clock::duration::zero(), 0}, {milliseconds(33), 0.033f},
      {milliseconds(300), 0.3f},           {milliseconds(334), kThird},
      {std::chrono::seconds(2), kThird},   {std::chrono::hours(1), kThird},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::chrono::duration<float>(each.elapsed).count());
    EXPECT_FLOAT_EQ(FrameTimeAfter(each.elapsed), each.counted);
  }
}

}  // namespace
}  // namespace engine
