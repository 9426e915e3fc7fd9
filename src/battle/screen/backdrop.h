#pragma once

#include <memory>

#include "engine/draw_list.h"

namespace battle {

/// The scenery behind a battle.
enum class Scenery { Forest, Plain, Coast, Crags, Snow, Graves, Arcane, Volcano, Cave, Void };

struct Setting {
  Scenery scenery;
  bool daylight;
  bool operator==(const Setting&) const = default;
};

/// The setting of the place where the party is.
Setting SettingHere();
/// A picture the size of the canvas.
std::shared_ptr<const engine::Illustration> ComposeBackdrop(Setting setting);

}  // namespace battle
