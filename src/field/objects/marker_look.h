#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/node.h"

namespace field {

/// How a marker says what it is.
struct MarkerLook {
  std::string sprite;
  std::string caption;
  engine::Color ring;
  engine::Color tint = engine::kWhite;
  float diameter = 100;
};

/// A child of a world node inside which measures are canvas units again.
engine::Node& AddCanvasLayer(engine::Node& world_node);

/// Gives a world node the child "Look": a ringed disc with the "Image", over "Plate/Caption".
void AddMarkerLook(engine::Node& world_node, const MarkerLook& look);

/// What the event point of a story node is called on the map.
std::string EventCaption(int event_id);

}  // namespace field
