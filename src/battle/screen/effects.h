#pragma once

#include <string>
#include <vector>

#include "battle/rules/cue.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace battle {

/// The layer over the cards in which texts float up and sparks fly from a fighter to its target.
/// It draws nothing from the game's generator, so a battle goes the same way with or without it.
class Effects : public engine::Behaviour {
 public:
  /// Floats the text of a cue, if it has one, from a point of the canvas. A skill's name starts
  /// `name_lift` above that point and rises `name_rise` units a second.
  void Float(const Cue& cue, engine::Vec2 from, float name_lift, int name_rise);
  void Shoot(engine::Vec2 from, engine::Vec2 to, const engine::Color& color);
  void Clear();

  void Update(float frame_time) override;
  void Paint(engine::Painter& painter) const override;

 private:
  struct Spark {
    engine::Vec2 from;
    engine::Vec2 to;
    engine::Color color;
    float progress = 0;
  };

  void FloatName(std::string text, engine::Vec2 place, int rise);
  void FloatNumber(std::string text, engine::Vec2 from, float size);

  std::vector<Spark> sparks_;
};

}  // namespace battle
