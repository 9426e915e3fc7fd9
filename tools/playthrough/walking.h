#pragma once

// Finding a way over the map being played, and walking it.

#include <functional>
#include <vector>

#include "field/grid.h"
#include "playthrough/hands.h"

namespace playthrough {

/// Picks out objects of the map.
using MarkerTest = std::function<bool(const engine::Node&)>;

/// The cells up to the nearest wanted object, without the party's own; empty when none can be
/// reached. The way touches no other object, except those that `may_cross` accepts.
std::vector<field::Cell> WayToNearest(const MarkerTest& wanted, const MarkerTest& may_cross);

/// Walks the first straight stretch of a way, and deals with what the party runs into. Returns
/// whether that was the whole way.
bool WalkAlong(Hands& hands, const std::vector<field::Cell>& way);

}  // namespace playthrough
