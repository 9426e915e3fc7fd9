#pragma once

#include <algorithm>
#include <string_view>

#include "bench/bench.h"
#include "engine/controls.h"
#include "engine/scroll_view.h"

namespace bench {

/// The worst frame of the half second after a tap, whose work counts towards the first.
inline double WorstFrameAfter(harness::Game& game, std::string_view path) {
  engine::Button& button = *game.Find(path)->Get<engine::Button>();
  return std::ranges::max(TimeFrames(game, 15, Redraw::kChanges, [&](int frame) {
    if (frame == 0) button.OnTap();
  }));
}

/// The worst frame of scrolling a list from its top to its end in ten seconds.
inline double WorstFrameScrolling(harness::Game& game, std::string_view path) {
  const int frames = Times(10 * harness::kFrameRate, 3);
  auto& view = *game.Find(path)->Get<engine::ScrollView>();
  return std::ranges::max(TimeFrames(game, frames, Redraw::kChanges, [&](int frame) {
    view.ScrollTo(view.MaxOffset() * static_cast<float>(frame) / static_cast<float>(frames - 1));
  }));
}

}  // namespace bench
