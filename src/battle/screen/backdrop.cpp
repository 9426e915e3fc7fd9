/*
 * Paints the battle background as SVG text plus a row of prop stamps. SettingHere reduces the game
 * state to a scenery and a daylight flag, and ComposeBackdrop builds the picture from those two
 * alone. Its random numbers are seeded by the scenery, so the same setting gives the same picture
 * each time. Later shapes cover earlier ones, hence the order sky, ridges, ground.
 */
#include "battle/screen/backdrop.h"

#include <fmt/core.h>

#include <array>

#include "core/manage.h"
#include "engine/numeric.h"
#include "engine/random.h"

namespace battle {
namespace {

using enum Scenery;

// Indexed by map id, so the order matters: map 3 is Coast. Ids outside the table fall back to
// Plain in SceneryHere.
constexpr std::array kSceneryOfMap{Forest, Plain,  Plain,   Coast,   Forest, Forest,
                                   Crags,  Snow,   Volcano, Plain,   Plain,  Crags,
                                   Graves, Arcane, Volcano, Volcano, Graves};

struct Look {
  unsigned sky;
  unsigned haze;    ///< The sky at the horizon.
  unsigned ground;  ///< Also the nearest ridge.
  int peaks;        ///< The height of the ridges.
  const char* prop;
};

/// In the order of `Scenery`.
constexpr std::array<Look, 10> kLooks{{
    {0x0e1a22, 0x35594f, 0x15281f, 110, "Battle/Pine"},
    {0x1a1c33, 0x7a5a48, 0x28291c, 50, "Battle/Oak"},
    {0x101f3a, 0x3f7388, 0x1b2c38, 24, "Battle/Palm"},
    {0x1b1a2c, 0x63535c, 0x231f26, 230, "Battle/Rock"},
    {0x16233d, 0x6783a6, 0x27364d, 230, "Battle/Pine"},
    {0x0d1118, 0x3a4f52, 0x161d20, 70, "Battle/Grave"},
    {0x150f30, 0x5b4292, 0x1e1838, 170, "Battle/Crystal"},
    {0x1e0e14, 0x8c3d22, 0x271414, 200, "Battle/DeadTree"},
    {0x0b0b10, 0x3d342e, 0x1a1716, 280, "Battle/Rock"},
    {0x090818, 0x53245f, 0x170f26, 150, "Battle/Crystal"},
}};

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kHorizon = 760;

std::string Ridge(engine::Random& random, int base, int peaks, unsigned color, float opacity) {
  // The outline starts with the two bottom corners, so that the area under the ridge line is
  // filled.
  std::string points = fmt::format("{},{} 0,{}", kWidth, kHeight, kHeight);
  bool summit = false;
  // Steps are at most 180 wide, so running to 180 past the width puts the last point on or beyond
  // the right edge. With peaks of 110, summits rise 55 to 110 and the dips between them 0 to 36.
  for (int x = 0; x < kWidth + 180; x += random.Int(80, 180), summit = !summit) {
    const int rise = summit ? random.Int(peaks / 2, peaks) : random.Int(0, peaks / 3);
    points += fmt::format(" {},{}", x, base - rise);
  }
  return fmt::format(R"(<polygon points="{}" fill="#{:06x}" fill-opacity="{}"/>)", points, color,
                     opacity);
}

// The rectangle reaches the bottom of the canvas, not just `bottom`; below that point the last
// colour continues. Each id must be unique within a picture, because the fill refers to it. The
// longer raw string delimiter is needed where the text itself contains a parenthesis followed by a
// quote.
std::string Gradient(std::string_view id, int top, int bottom, unsigned from, unsigned to) {
  return fmt::format(
      R"(<linearGradient id="{0}" gradientUnits="userSpaceOnUse" x1="0" y1="{1}" x2="0" y2="{2}">)"
      R"(<stop offset="0" stop-color="#{3:06x}"/><stop offset="1" stop-color="#{4:06x}"/>)"
      R"svg(</linearGradient><rect y="{1}" width="{5}" height="{6}" fill="url(#{0})"/>)svg",
      id, top, bottom, from, to, kWidth, kHeight - top);
}

std::string NightSky(engine::Random& random) {
  std::string svg;
  for (int star = 0; star < 50; ++star) {
    const int x = random.Int(0, kWidth);
    const int y = random.Int(110, kHorizon - 250);
    svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#fff" fill-opacity="0.4"/>)", x, y,
                       1 + star % 3);
  }
  // The faint discs overlap, so the light adds up towards the centre, and the close radii 64, 62
  // and 60 give it a soft rim.
  for (const int radius : {130, 95, 64, 62, 60}) {
    svg += fmt::format(R"(<circle cx="900" cy="270" r="{}" fill="#fff3d6" fill-opacity="0.07"/>)",
                       radius);
  }
  return svg;
}

std::string DaySky(engine::Random& random) {
  std::string svg = fmt::format(
      R"(<rect width="{}" height="{}" fill="#8fb8e8" fill-opacity="0.22"/>)", kWidth, kHeight);
  for (int cloud = 0; cloud < 14; ++cloud) {
    const int x = random.Int(0, kWidth);
    const int y = random.Int(160, kHorizon - 280);
    const int length = random.Int(110, 240);
    svg +=
        fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="#fff" fill-opacity="0.07"/>)",
                    x, y, length, length / 7);
  }
  return svg;
}

Scenery SceneryHere() {
  const core::Manage& game = core::Game();
  // The other world takes precedence over a dungeon flag, and both over the map.
  if (game.yijie) return Void;
  if (game.fuben) return Cave;
  const bool on_map = game.field && engine::InRange(kSceneryOfMap, game.InMap.MapId);
  return on_map ? kSceneryOfMap[game.InMap.MapId] : Plain;
}

}  // namespace

Setting SettingHere() {
  const core::Manage& game = core::Game();
  return {SceneryHere(), game.timeSlot == core::TimeSlot::Day && !game.yijie};
}

std::shared_ptr<const engine::Illustration> ComposeBackdrop(Setting setting) {
  const auto [scenery, daylight] = setting;
  const auto index = static_cast<std::size_t>(scenery);
  const Look& look = kLooks[index];
  // All parts draw from this one generator in turn. An extra draw anywhere changes every shape
  // after it, and ridges and props also depend on which sky was drawn before them.
  engine::Random random(index);
  auto picture = std::make_shared<engine::Illustration>();
  picture->size = engine::kCanvas.size();
  std::string& svg = picture->svg;
  svg = Gradient("sky", 0, kHorizon, look.sky, look.haze);
  if (scenery != Cave) svg += daylight ? DaySky(random) : NightSky(random);
  // From far to near, the ridges sit lower and become more opaque. Peaks of 110 make the farthest
  // 165 high.
  svg += Ridge(random, kHorizon - 90, look.peaks * 3 / 2, look.ground, 0.3f);
  svg += Ridge(random, kHorizon - 10, look.peaks, look.ground, 0.55f);
  svg += Ridge(random, kHorizon + 70, 40, look.ground, 1);
  svg += Gradient("ground", kHorizon + 70, kHeight, look.ground, 0x0a0d13);

  const engine::Color shade = engine::Color::Hex(look.ground, 0.55f);
  for (float x = 20; x < kWidth; x += random.Float(70, 170)) {
    // Larger towards the edges, to frame the enemies.
    const float size = random.Float(70, 110) + std::abs(x - kWidth / 2.f) / 4;
    picture->stamps.push_back({look.prop, {x, kHorizon + 90 - size / 2, size, size}, shade});
  }
  return picture;
}

}  // namespace battle
