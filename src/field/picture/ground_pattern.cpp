/*
 * Paints a map's ground from back to front: a base colour, large patches, small patches, then many
 * small marks of one pattern. The biome names its pattern, and a table maps that name to a paint
 * function and a number of marks per cell, so a new pattern needs a function and a row there.
 */
#include "field/picture/ground_pattern.h"

#include <algorithm>
#include <array>

#include "engine/resources.h"

namespace field {
namespace {

using engine::Rect;
using engine::Vec2;

void PaintTuft(Sketch& sketch, Vec2 at, Ink ink) {
  const float height = sketch.Between(0.1f, 0.18f);
  sketch.StrokeLines({at + Vec2{-0.1f, height * 0.7f}, at + Vec2{-0.04f, 0}, at + Vec2{0, height},
                      at + Vec2{0.04f, 0}, at + Vec2{0.11f, height * 0.7f}},
                     ink, 0.028f);
}

void PaintCrack(Sketch& sketch, Vec2 at, Ink ink) {
  // One heading serves all four bends, so the crack wanders but tends one way.
  const Vec2 heading = sketch.Jitter({}, 0.22f);
  Points crack{at};
  for (int bend = 0; bend < 4; ++bend) {
    crack.push_back(sketch.Jitter(crack.back() + heading, 0.14f));
  }
  sketch.StrokeLines(crack, ink, 0.035f);
}

/// A few flagstones, laid to a grid so that neighbouring groups line up.
void PaintFlagstones(Sketch& sketch, Vec2 at, Ink ink) {
  constexpr Vec2 kStone{0.5f, 0.3f};
  // Snaps to whole stones across and to every second row up, as the third stone fills the row
  // between, half a stone along. A mark at (1.3, 0.8) starts at (1.5, 0.6) and has its third stone
  // at (1.75, 0.9).
  const Vec2 first{std::round(at.x / kStone.x) * kStone.x,
                   std::round(at.y / kStone.y / 2) * kStone.y * 2};
  for (const Vec2 offset : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0.5f, 1}}) {
    sketch.FillRect(Rect::Around(first + offset * kStone, kStone).Inset(0.025f), ink);
  }
}

struct Pattern {
  std::string_view name;
  float marks_per_cell;
  void (*paint)(Sketch&, Vec2, Ink);
};
constexpr std::array<Pattern, 4> kPatterns{{{"tufts", 0.7f, &PaintTuft},
                                            {"cracks", 0.3f, &PaintCrack},
                                            {"ripples", 0.35f, &PaintRipple},
                                            {"paving", 0.6f, &PaintFlagstones}}};

void PaintPatches(Sketch& sketch, const Biome& biome, const Rect& land, int count, float radius) {
  for (int patch = 0; patch < count; ++patch) {
    const Vec2 center = sketch.PointIn(land);
    const Vec2 radii = Vec2{radius, radius * 0.65f} * sketch.Between(0.6f, 1.3f);
    // Gives the colours even runs of patches: 5 patches in 2 colours take the indices 0, 0, 0, 1,
    // 1. Without colours `at` throws as soon as there is a patch to paint.
    const Ink ink{biome.Patches.at(patch * biome.Patches.size() / count), 0.55f};
    sketch.FillCurve(sketch.Blob(center, radii), ink);
  }
}

}  // namespace

void PaintRipple(Sketch& sketch, Vec2 at, Ink ink) {
  const float reach = sketch.Between(0.2f, 0.4f);
  sketch.StrokeCurve({at + Vec2{-reach, 0}, at + Vec2{-reach / 2, 0.1f},
                      at + Vec2{reach / 2, -0.08f}, at + Vec2{reach, 0.03f}},
                     ink, 0.035f);
}

void PaintGround(Sketch& sketch, const Biome& biome, const Rect& land) {
  const auto pattern = std::ranges::find(kPatterns, biome.Pattern, &Pattern::name);
  if (pattern == kPatterns.end()) throw engine::ResourceError(biome.Picture, "unknown pattern");
  const float cells = land.w * land.h;
  sketch.FillRect(land.Inset(-0.7f), {biome.Ground});
  // Counts grow with the area and round down: 200 cells get 5 large patches and 28 small ones.
  PaintPatches(sketch, biome, land, static_cast<int>(cells / 40), 2.4f);
  PaintPatches(sketch, biome, land, static_cast<int>(cells / 7), 0.7f);
  for (int marks = static_cast<int>(cells * pattern->marks_per_cell); marks > 0; --marks) {
    pattern->paint(sketch, sketch.PointIn(land), {biome.Ink, 0.6f});
  }
}

}  // namespace field
