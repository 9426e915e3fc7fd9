/*
 * Tints the field by the time of day and draws the weather over the screen as moving shapes.
 * Daylight writes the map's colour and the light's shade at each update, while WeatherEffect draws
 * from the engine's clock and the game's weather slot. The drifting weathers go through
 * PaintDrift, which works out each place afresh from a Drift and the time, so no particles are
 * stored.
 */
#include "field/screens/sky.h"

#include <cmath>

#include "core/manage.h"
#include "core/ui/theme.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/painter.h"
#include "engine/world.h"

namespace field {
namespace {

using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

struct Lighting {
  Color ground;
  Color shade;
};

Lighting LightingAt(core::TimeSlot time) {
  switch (time) {
    case core::TimeSlot::Dawn:
      return {{0.92f, 0.86f, 0.95f}, Color::Hex(0x1c1430, 0.42f)};
    case core::TimeSlot::Evening:
      return {{1, 0.88f, 0.78f}, Color::Hex(0x28121c, 0.42f)};
    case core::TimeSlot::Night:
      return {{0.72f, 0.78f, 0.94f}, Color::Hex(0x03061a, 0.55f)};
    // Times without a case of their own land here, Unknown among them, and get the weakest shade.
    default:
      return {engine::kWhite, Color::Hex(0x05080c, 0.22f)};
  }
}

/// Things that drift across the screen and come back on its other side.
struct Drift {
  int count;
  Vec2 velocity;
  Vec2 size;
  Color color;
  /// How far each swings sideways.
  float sway = 0;
};
constexpr Drift kGusts{16, {1100, -60}, {220, 4}, {1, 1, 1, 0.35f}};
constexpr Drift kLeaves{14, {620, -150}, {18, 10}, Color::Hex(0xd8c878, 0.8f), 60};
constexpr Drift kRain{80, {-120, -1700}, {4, 56}, Color::Hex(0xbcd8ff, 0.5f)};
constexpr Drift kDownpour{130, {-260, -2200}, {4, 72}, Color::Hex(0xbcd8ff, 0.5f)};
constexpr Drift kMist{9, {30, 0}, {820, 300}, {0.86f, 0.92f, 1, 0.3f}};
constexpr Drift kNearSnow{36, {-30, -190}, {16, 16}, {1, 1, 1, 0.85f}, 36};
constexpr Drift kFarSnow{60, {-16, -110}, {9, 9}, {1, 1, 1, 0.6f}, 20};

// Takes the remainder of position by length and centres it on zero, so the result runs from
// -length / 2 up to length / 2. floor keeps negative positions right: with a length of 100, 130
// gives -20 and -30 gives 20.
float Wrapped(double position, float length) {
  return static_cast<float>(position - length * std::floor(position / length)) - length / 2;
}

/// Each place follows from the time alone, so there is nothing to update between paintings.
/// Without a texture they are plain drops.
void PaintDrift(Painter& painter, const Drift& drift, double time,
                const std::shared_ptr<const engine::Texture>& texture = nullptr) {
  // The fixed seed yields the same scatter at each painting; a changing one would make the things
  // jump.
  engine::Random scatter(drift.count);
  // One thing larger than the canvas both ways, so that a thing has fully left one edge before it
  // enters at the other.
  const Vec2 room = engine::kCanvas.size() + drift.size;
  for (int i = 0; i < drift.count; ++i) {
    const Vec2 start{scatter.Float(0, room.x), scatter.Float(0, room.y)};
    const double age = time * scatter.Float(0.75f, 1.25f);
    const double swing = drift.sway * std::sin(age * 1.3 + i);
    // Distances grow with the clock, so they stay double until they are wrapped.
    const Vec2 at{Wrapped(start.x + drift.velocity.x * age + swing, room.x),
                  Wrapped(start.y + drift.velocity.y * age, room.y)};
    const Rect place = Rect::Around(at, drift.size);
    if (texture) {
      painter.Draw(engine::DrawTexture{place, texture, texture->version, drift.color});
    } else {
      painter.Draw(engine::DrawBox{place, ui::Flat(drift.color, ui::kRound)});
    }
  }
}

void PaintLightning(Painter& painter, double time) {
  constexpr double kPeriod = 7;
  constexpr float kFlashSeconds = 0.35f;
  // Falls from 1 to 0 in the first 0.35 s of each 7 s and is negative after that. At 7.07 s it is
  // 0.8, which gives an alpha of 0.24.
  const float left = 1 - static_cast<float>(std::fmod(time, kPeriod)) / kFlashSeconds;
  if (left <= 0) return;
  painter.Draw(engine::DrawBox{engine::kCanvas, ui::Flat({0.9f, 0.93f, 1, 0.3f * left})});
}

/// White that fades out from its middle.
std::shared_ptr<const engine::Texture> MakeWisp() {
  constexpr int kRadius = 12;
  auto wisp = std::make_shared<engine::Texture>(2 * kRadius + 1, 2 * kRadius + 1);
  for (int y = -kRadius; y <= kRadius; ++y) {
    for (int x = -kRadius; x <= kRadius; ++x) {
      // The clamp matters because depth is squared below: in a corner 1 - 288 / 144 is -1, whose
      // square would be fully opaque. Halfway out, 0.75 squared gives an alpha of 143.
      const float depth =
          std::max(1 - static_cast<float>(x * x + y * y) / (kRadius * kRadius), 0.f);
      wisp->At(x + kRadius, y + kRadius) = {255, 255, 255,
                                            static_cast<std::uint8_t>(255 * depth * depth)};
    }
  }
  wisp->Apply();
  return wisp;
}

}  // namespace

void Daylight::Update(float) {
  const core::Manage& game = core::Game();
  // While yijie is set the time slot does not count, and Unknown selects the default lighting.
  const Lighting lighting = LightingAt(game.yijie ? core::TimeSlot::Unknown : game.timeSlot);
  game.MapSprite->color = lighting.ground;
  game.PlayerLight->shade = lighting.shade;
}

WeatherEffect::WeatherEffect() : wisp_(MakeWisp()) {}

void WeatherEffect::Paint(Painter& painter) const {
  const double time = engine::Current().time();
  switch (core::Game().weatherSlot) {
    case core::Weather::Clear:
      return;
    case core::Weather::Wind:
      PaintDrift(painter, kGusts, time);
      return PaintDrift(painter, kLeaves, time);
    case core::Weather::Rain:
      return PaintDrift(painter, kRain, time);
    case core::Weather::Thunder:
      PaintDrift(painter, kDownpour, time);
      return PaintLightning(painter, time);
    case core::Weather::Fog:
      return PaintDrift(painter, kMist, time, wisp_);
    case core::Weather::Snow:
      // The far flakes come first, so that the larger near ones pass in front.
      PaintDrift(painter, kFarSnow, time);
      return PaintDrift(painter, kNearSnow, time);
  }
}

}  // namespace field
