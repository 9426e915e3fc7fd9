/*
 * Paints two large landscapes: the manor's grounds at a given time of day and the title picture by
 * night. Each is built on one Drawing the size of the canvas, from the farthest layer to the
 * nearest, since later shapes cover earlier ones, and is handed out by Finish(). The helpers take
 * their random numbers from a seeded generator passed by reference. The order of those draws is
 * therefore part of the picture: adding, removing or moving one shifts everything scattered after
 * it from the same generator.
 */
#include "app/scenery/landscape.h"

#include <array>
#include <cmath>

#include "app/scenery/buildings.h"
#include "app/scenery/masonry.h"
#include "core/ui/sky.h"
#include "engine/random.h"

namespace app {
namespace {

// The pictures scatter things with a generator of their own: they look the same every time and
// leave the game's chance alone.
using engine::Random;

constexpr auto Hex = [](unsigned rgb, float alpha = 1) { return Color::Hex(rgb, alpha); };

/// A little beyond the canvas on either side.
constexpr float kEdge = 580;

using ui::Sky;
using ui::SkyAt;

void DrawSky(Drawing& drawing, const Sky& sky, float horizon, Random& random) {
  const float top = engine::kCanvas.top();
  drawing.Block({0, horizon}, {2 * kEdge, top - horizon}, Wash(sky.zenith, sky.horizon).Shining());
  for (int star = 0; sky.starry && star < 130; ++star) {
    // Braces make the two numbers come in written order, x first. As plain function arguments
    // their order would be up to the compiler, and the picture with it.
    const Vec2 place{random.Float(-kEdge, kEdge), random.Float(horizon + 150, top)};
    const float radius = random.Float(1, 2.8f);
    drawing.Disc(place, radius, Wash(Hex(0xffffff, random.Float(0.3f, 0.95f))).Shining());
  }
}

void DrawOrb(Drawing& drawing, Vec2 place, float radius, Color color) {
  drawing.Glow(place, radius * 4, color.WithAlpha(0.6f));
  drawing.Disc(place, radius, Wash(color).Shining());
}

void DrawCloud(Drawing& drawing, Vec2 foot, float size, Color color) {
  const auto at = [&](float x, float y) { return foot + Vec2{x, y} * size; };
  drawing.Blob({at(-1.2f, 0), at(-0.8f, 0.24f), at(-0.5f, 0.16f), at(-0.35f, 0.48f), at(0.1f, 0.5f),
                at(0.25f, 0.24f), at(0.6f, 0.34f), at(0.75f, 0.14f), at(1.3f, 0)},
               Wash(color, color.WithAlpha(color.a * 0.4f)).Shining());
}

/// A snow-capped peak whose foot is lost in haze.
void DrawMountain(Drawing& drawing, Vec2 foot, Vec2 size, Color rock, Color haze) {
  // `size` holds half the width and the full height: {300, 330} gives a mountain 600 wide and 330
  // high.
  const auto at = [&](float x, float y) { return foot + Vec2{x, y} * size; };
  drawing.Polygon({at(-1, 0), at(-0.52f, 0.5f), at(-0.42f, 0.52f), at(-0.26f, 0.72f), at(0, 1),
                   at(0.3f, 0.68f), at(0.44f, 0.6f), at(1, 0)},
                  {rock, haze});
  // Snow and shade reuse corners of the rock's outline, such as (0, 1) and (0.3, 0.68). Change a
  // corner in all three polygons, or rock will show at the edge.
  drawing.Polygon({at(-0.26f, 0.72f), at(0, 1), at(0.3f, 0.68f), at(0.17f, 0.72f), at(0.1f, 0.6f),
                   at(0, 0.73f), at(-0.12f, 0.62f), at(-0.15f, 0.75f)},
                  Hex(0xf6faff));
  drawing.Polygon({at(0, 1), at(0.3f, 0.68f), at(0.44f, 0.6f), at(1, 0), at(0.2f, 0),
                   at(-0.04f, 0.46f), at(0.07f, 0.72f)},
                  {Hex(0x1c2a58, 0.36f), Hex(0x1c2a58, 0)});
}

void DrawRange(Drawing& drawing, float foot, float height, Random& random) {
  // The far row is pale and high. The near one is darker and at most 0.74 of `height`, so the far
  // peaks still show above it.
  for (const float x : {-470.0f, 440.0f, -180.0f, 170.0f}) {
    const Vec2 size{height * 0.95f, height * random.Float(0.85f, 1.1f)};
    DrawMountain(drawing, {x, foot}, size, Hex(0x8fa5cf), Hex(0xc5d8ea));
  }
  for (const float x : {-330.0f, 30.0f, 320.0f, 580.0f, -600.0f}) {
    const Vec2 size{height * 0.8f, height * random.Float(0.58f, 0.74f)};
    DrawMountain(drawing, {x, foot}, size, Hex(0x5f78ab), Hex(0xa4c0d6));
  }
}

void DrawPine(Drawing& drawing, Vec2 foot, float height, Color color) {
  drawing.Block(foot, Vec2{0.08f, 0.2f} * height, color * Hex(0xd08070));
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    // The tiers start at 0.13, 0.36 and 0.59 of the height and are each 0.42 high, so they overlap
    // and the last tip ends at 1.01. For a pine of 100 the tips are at 55, 78 and 101.
    const Vec2 base = foot + Vec2{0, height * (0.13f + 0.23f * tier)};
    const Vec2 half{height * (0.29f - 0.06f * tier), 0};
    const Vec2 tip = base + Vec2{0, height * 0.42f};
    drawing.Polygon({base - half, tip, base + half}, color.Shaded(0.92f + 0.1f * tier));
    // Paints the right half again in a darker shade, on the same side as the mountains' shadow.
    drawing.Polygon({base, tip, base + half}, color.Shaded(0.7f + 0.08f * tier));
  }
}

/// A row of pines from `left` to `right`, none quite like the next.
void DrawWood(Drawing& drawing, Vec2 left, Vec2 right, float height, Color color, Random& random) {
  // Counts the gaps, about 0.36 of a tree's height each. The added 1 keeps the divisor below from
  // being zero when the ends lie close together. For a wood 1160 long with a height of 70, 1160 /
  // 25.2 gives 46, so 47 gaps and 48 trees, as the loop plants both ends. The height must be above
  // zero.
  const int count = static_cast<int>((right - left).Length() / (height * 0.36f)) + 1;
  for (int tree = 0; tree <= count; ++tree) {
    const Vec2 place =
        left + (right - left) * (static_cast<float>(tree) / static_cast<float>(count));
    const Vec2 stray = Vec2{random.Float(-0.1f, 0.1f), random.Float(-0.12f, 0.12f)} * height;
    const float tree_height = height * random.Float(0.75f, 1.15f);
    DrawPine(drawing, place + stray, tree_height, color.Shaded(random.Float(0.85f, 1.12f)));
  }
}

void DrawMeadow(Drawing& drawing, Random& random) {
  constexpr std::array kFlowers{Hex(0xfff6d8), Hex(0xffd95e), Hex(0xf59ab8)};
  // Reaches y 320, 10 above the horizon in GroundsPicture, and so covers the foot of the mountains
  // without a gap.
  drawing.Block({0, -960}, {2 * kEdge, 1280}, {Hex(0x86b562), Hex(0x3c7046)});
  drawing.Ellipse({0, 262}, {340, 84}, {Hex(0x9cc672), Hex(0x7fb05e, 0)});
  const auto anywhere = [&] { return Vec2{random.Float(-kEdge, kEdge), random.Float(-820, 260)}; };
  for (int patch = 0; patch < 46; ++patch) {
    const Vec2 place = anywhere();
    const float width = random.Float(50, 130);
    drawing.Ellipse(place, {width, width / 4}, Hex(patch % 2 ? 0xc8e68a : 0x1f5238, 0.12f));
  }
  for (int tuft = 0; tuft < 170; ++tuft) {
    const Vec2 root = anywhere();
    drawing.Line(
        {root + Vec2{-5, 8}, root, root + Vec2{1, 11}, root + Vec2{3, 0}, root + Vec2{8, 7}}, 2,
        Hex(0x28573a, 0.45f));
    // Every second tuft bears a flower. Even numbers modulo 3 run 0, 2, 1, so all three colors
    // still appear.
    if (tuft % 2 == 0) drawing.Disc(root + Vec2{1, 13}, 3.2f, kFlowers.at(tuft % kFlowers.size()));
  }
}

void DrawRoads(Drawing& drawing, Random& random) {
  const std::array<Points, 4> lanes{{
      {{-375, 170}, {-330, 110}, {0, 150}, {330, 110}, {385, 170}},
      {{-kEdge, -150}, {-380, -135}, {-160, -100}, {160, -100}, {380, -135}, {kEdge, -150}},
      {{-kEdge, -435}, {-380, -420}, {-170, -385}, {170, -385}, {380, -420}, {kEdge, -435}},
      {{-kEdge, -725}, {-380, -710}, {-180, -675}, {180, -675}, {380, -710}, {kEdge, -725}},
  }};
  // Lays all roads, the main path and the square in one color, widened by `margin` on either side.
  const auto pave = [&](float margin, Color color) {
    for (const Points& lane : lanes) drawing.Curve(lane, 40 + 2 * margin, color);
    drawing.Polygon(
        {{-32 - margin, 254}, {32 + margin, 254}, {70 + margin, -960}, {-70 - margin, -960}},
        color);
    drawing.Ellipse({0, 110}, {118 + margin, 54 + margin}, color);
  };
  // The whole network is laid in the dark color first and then, narrower, in the light one.
  // Finishing one road at a time would draw dark borders across the crossings.
  pave(5, Hex(0x857a52));
  pave(0, Hex(0xcdb98a));
  for (int cobble = 0; cobble < 150; ++cobble) {
    const float y = random.Float(-820, 230);
    // The spread grows with the path, which widens towards the viewer: 23.1 to either side at y
    // 230 and 54.6 at y -820. That is why y is drawn first.
    const float x = random.Float(-1, 1) * (30 - y * 0.03f);
    drawing.Ellipse({x, y}, {random.Float(6, 11), 4.5f},
                    Hex(cobble % 3 ? 0xa8956a : 0xe8dab2, 0.8f));
  }
}

void DrawFountain(Drawing& drawing) {
  constexpr Color kWater = Hex(0x8fdcff);
  // The same ellipse as the rim above it, but darker and 10 lower, so its visible part reads as
  // the basin's side.
  drawing.Ellipse({0, -8}, {66, 26}, Surface(kDarkStone));
  drawing.Ellipse({0, 2}, {66, 26}, Surface(kStone));
  drawing.Ellipse({0, 3}, {54, 18}, Wash(Hex(0x3f8fd0), kWater).Outlined());
  drawing.Block({0, 0}, {14, 34}, Surface(kStone));
  drawing.Ellipse({0, 34}, {22, 7}, Surface(kStone));
  for (const float side : {-1.0f, 1.0f}) {
    drawing.Curve({{0, 38}, {side * 8, 72}, {side * 34, 56}, {side * 38, 8}}, 4, kWater);
  }
}

void DrawLampPost(Drawing& drawing) {
  drawing.Line({{0, 0}, {0, 58}}, 5, kGloom);
  drawing.Glow({0, 66}, 54, kLamplight.WithAlpha(0.55f));
  drawing.Block({0, 56}, {14, 18}, Wash(kLamplight).Outlined().Shining());
  drawing.Polygon({{-12, 74}, {0, 84}, {12, 74}}, kGloom);
}

void DrawBush(Drawing& drawing) {
  drawing.Ellipse({2, 0}, {36, 9}, Hex(0x10281a, 0.3f));
  for (const Vec2 place : {Vec2{-17, 12}, Vec2{17, 12}, Vec2{0, 21}}) {
    drawing.Disc(place, 17, {Hex(0x69ad55), Hex(0x2b6139)});
  }
}

void DrawGarden(Drawing& drawing, Random& random) {
  constexpr Color kPine = Hex(0x357a50);
  drawing.Inset({0, 104}, 1, DrawFountain);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float y : {150.0f, -215.0f, -500.0f, -790.0f}) {
      // Runs from the upper end to the lower one, so nearer pines are drawn later and overlap
      // those behind.
      DrawWood(drawing, {side * 545, y + 70}, {side * 535, y - 20}, 120, kPine, random);
    }
    for (const float y : {-10.0f, -265.0f, -550.0f}) {
      // The lamps move outwards as the path widens, from x 46 at y -10 to x 65 at y -550.
      drawing.Inset({side * (46 - y * 0.035f), y}, 1, DrawLampPost);
    }
    for (const Vec2 place : {Vec2{170, 190}, Vec2{215, 165}, Vec2{110, -205}, Vec2{125, -490}}) {
      // Vec2{side, 1} mirrors the place, but each side draws its own size, so the garden is not an
      // exact mirror image.
      drawing.Inset(place * Vec2{side, 1}, random.Float(0.75f, 1), DrawBush);
    }
    for (const Vec2 place : {Vec2{275, 10}, Vec2{290, -255}, Vec2{305, -545}}) {
      DrawPine(drawing, place * Vec2{side, 1}, random.Float(85, 105), kPine);
    }
    // Spans x 100 to 580, out to kEdge. The post below covers x 76 to 116 and hides the wall's
    // inner end, and between the two posts the path stays open.
    StoneWall(drawing, {side * 340, -820}, {480, 36});
    StoneWall(drawing, {side * 96, -820}, {40, 66});
    Flame(drawing, {side * 96, -754}, 24, Hex(0xff8a2e));
  }
}

/// A curtain of northern lights that hangs along `hem`.
void DrawAurora(Drawing& drawing, Vec2 hem, float height, Color color) {
  constexpr float kRay = 8;
  // 1160 / 8 gives 145 strips. They stand as far apart as they are wide, so the half-transparent
  // colors neither overlap nor leave gaps.
  for (int ray = 0; ray < static_cast<int>(2 * kEdge / kRay); ++ray) {
    const float x = kRay * static_cast<float>(ray) - kEdge;
    const float phase = x - hem.x;
    const float y = hem.y + 60 * std::sin(phase / 170) + 0.12f * phase;
    // The factors add up to between 0.5 and 1, so a ray never gets stronger than the given color.
    const float strength = 0.75f + 0.2f * std::sin(phase / 61) + 0.05f * std::sin(phase / 13);
    const Color bright = color.WithAlpha(color.a * strength);
    drawing.Block({x, y}, {kRay, height * strength}, Wash(color.WithAlpha(0), bright).Shining());
    // Fades the light out below the hem. Both blocks have `bright` where they touch, so no edge
    // shows there.
    drawing.Block({x, y - 36}, {kRay, 36}, Wash(bright, color.WithAlpha(0)).Shining());
  }
}

// Two fades that mirror each other: the mist is densest at `y` and gone at `height` above and
// below it.
void DrawMist(Drawing& drawing, float y, float height, float density) {
  const Color mist = Hex(0xa9c6f0, density);
  drawing.Block({0, y}, {2 * kEdge, height}, Wash(mist.WithAlpha(0), mist).Shining());
  drawing.Block({0, y - height}, {2 * kEdge, height}, Wash(mist, mist.WithAlpha(0)).Shining());
}

void DrawCrag(Drawing& drawing) {
  drawing.Polygon({{-470, -460},
                   {-400, -300},
                   {-345, -262},
                   {-305, -170},
                   {305, -170},
                   {350, -250},
                   {410, -310},
                   {480, -460}},
                  {Hex(0x66739a), Hex(0x1d2748)});
  // The snow reaches y -164, a little above the crag's flat top at y -170, and so covers its edge.
  drawing.Polygon({{-325, -212},
                   {-305, -164},
                   {305, -164},
                   {330, -212},
                   {240, -194},
                   {170, -226},
                   {70, -198},
                   {-20, -232},
                   {-120, -198},
                   {-210, -224},
                   {-260, -196}},
                  {Hex(0xffffff), Hex(0xc2d4f2)});
}

}  // namespace

// The same color that GroundsPicture gives its Drawing, so things lit with it match the grounds.
Color AmbientLight(core::TimeSlot time) { return SkyAt(time).ambient; }

std::shared_ptr<const engine::Illustration> GroundsPicture(core::TimeSlot time) {
  constexpr float kHorizon = 310;
  const Sky& sky = SkyAt(time);
  Random random(7);
  Drawing drawing(engine::kCanvas, sky.ambient);
  // DrawSky takes numbers only when the sky is starry. With the shared generator, every peak, pine
  // and flower would change places between a starry and a starless sky.
  Random stars(3);
  DrawSky(drawing, sky, kHorizon, stars);
  DrawOrb(drawing, sky.orb_place, 46, sky.orb);
  DrawCloud(drawing, {330, 690}, 130, sky.cloud);
  DrawCloud(drawing, {-170, 640}, 100, sky.cloud);
  DrawRange(drawing, kHorizon, 330, random);
  DrawWood(drawing, {-kEdge, 325}, {kEdge, 325}, 70, Hex(0x548a84), random);
  // Covers the feet of the mountains and of the far wood, so it has to follow them.
  DrawMeadow(drawing, random);
  DrawWood(drawing, {-kEdge, 270}, {-230, 300}, 100, Hex(0x3d7d5c), random);
  DrawWood(drawing, {230, 300}, {kEdge, 270}, 100, Hex(0x3d7d5c), random);
  DrawRoads(drawing, random);
  DrawGarden(drawing, random);
  return drawing.Finish();
}

std::shared_ptr<const engine::Illustration> TitlePicture() {
  constexpr float kHorizon = -320;
  const Sky& night = SkyAt(core::TimeSlot::Night);
  Random random(11);
  Drawing drawing(engine::kCanvas, Hex(0x93a6dc));
  // One generator is enough here, as the sky is the same night sky each time.
  DrawSky(drawing, night, kHorizon, random);
  DrawAurora(drawing, {-120, 420}, 380, Hex(0x4fe8c8, 0.3f));
  DrawOrb(drawing, {250, 290}, 104, night.orb);
  DrawRange(drawing, kHorizon, 500, random);
  // Ends at -960 + 641 = -319, one unit above the horizon, so that no seam shows under the sky.
  drawing.Block({0, -960}, {2 * kEdge, 960 + kHorizon + 1}, {Hex(0x6d86b4), Hex(0x060912)});
  DrawWood(drawing, {-kEdge, -330}, {kEdge, -330}, 120, Hex(0x41608c), random);
  DrawCrag(drawing);
  // At 1.26 times its size the castle's outer walls reach about 255 to either side, well within
  // the crag's top, which ends at 305. Its foot lies just below the snow's upper edge.
  drawing.Inset({0, -175}, 1.26f, DrawCastle);
  DrawMist(drawing, -390, 130, 0.42f);
  DrawWood(drawing, {-kEdge, -520}, {kEdge, -520}, 190, Hex(0x23405e), random);
  drawing.Block({0, -600}, {2 * kEdge, 150}, {Hex(0x14223e, 0), Hex(0x14223e)});
  // Reaches y -598, 2 into the fade above, which is opaque at its foot and has the same color
  // there, so the two join unseen.
  drawing.Block({0, -960}, {2 * kEdge, 362}, {Hex(0x14223e), Hex(0x060912)});
  for (const float side : {-1.0f, 1.0f}) {
    // Tall dark pines frame the picture on both sides. The rows run inwards and down, so the
    // innermost trees stand in front.
    DrawWood(drawing, {side * 560, -660}, {side * 400, -760}, 400, Hex(0x12243a), random);
  }
  for (int flake = 0; flake < 90; ++flake) {
    const Vec2 place{random.Float(-kEdge, kEdge), random.Float(-900, 450)};
    const float radius = random.Float(1.5f, 4);
    drawing.Disc(place, radius, Wash(Hex(0xffffff, random.Float(0.2f, 0.7f))).Shining());
  }
  return drawing.Finish();
}

}  // namespace app
