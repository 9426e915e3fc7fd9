#pragma once

#include "engine/node.h"

namespace field {

/// The world map. The button of map i is "Mask/Panle/i".
class WorldMap : public engine::Component {
 public:
  /// Draws the lands known so far and shows the buttons of the open maps.
  void Set();
  /// Sets out for a map.
  static void BTN(int map_id);

  void OnAttach() override;
};

inline constexpr engine::Template<WorldMap> kMapList{"PreFab/MapList"};

}  // namespace field
