#pragma once

// How the time of day and the weather show on the field.

#include <memory>

#include "engine/component.h"
#include "engine/draw_list.h"

namespace field {

/// Colours the map, and the dark beyond the party's light, by the time of day.
class Daylight : public engine::Behaviour {
 public:
  void Update(float frame_time) override;
};

/// Wind, rain, lightning, mist or snow over the whole screen, in motion.
class WeatherEffect : public engine::Component {
 public:
  WeatherEffect();
  void Paint(engine::Painter& painter) const override;

 private:
  std::shared_ptr<const engine::Texture> wisp_;
};

}  // namespace field
