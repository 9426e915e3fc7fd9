#pragma once

// How the time of day and the weather show on the field.

#include "engine/component.h"

namespace field {

/// Colours the map, and the dark beyond the party's light, by the time of day.
class Daylight : public engine::Behaviour {
 public:
  void Update(float frame_time) override;
};

/// Wind, rain, lightning, mist or snow over the whole screen, in motion.
class WeatherEffect : public engine::Component {
 public:
  void Paint(engine::Painter& painter) const override;
};

}  // namespace field
