#pragma once

// Pieces that the followers' screens share.

#include <string>

#include "core/goods.h"
#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace manor {

/// Moves a screen from the building's content area to the centre of the canvas.
void CenterOnCanvas(engine::Node& screen);

/// A round portrait; returns its picture.
engine::Image& AddPortrait(engine::Node& parent, std::string name, const engine::Rect& place);

/// The node name of a slot's tile: "Head" ... "RingRight".
std::string SlotName(model::Slot slot);
/// Shows what a follower wears in a slot.
void ShowWorn(ui::Tile& tile, const model::SoloRole& role, model::Slot slot);

/// A price beside the picture of its resource. It is red for as long as the player lacks it.
class PriceTag : public engine::Behaviour {
 public:
  explicit PriceTag(core::Resource resource) : resource_(resource) {}

  void Set(std::int64_t price);

  void OnAttach() override;
  void Update(float frame_time) override;

 private:
  core::Resource resource_;
  std::int64_t price_ = 0;
  engine::Text* value_ = nullptr;
};
PriceTag& AddPriceTag(engine::Node& parent, std::string name, engine::Vec2 center,
                      core::Resource resource);

}  // namespace manor
