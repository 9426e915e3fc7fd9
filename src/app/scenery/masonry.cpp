/*
 * Builds the parts of the manor's buildings from blocks, polygons, lines and discs on the caller's
 * Drawing. Nothing is kept between calls: the geometry follows from the arguments, and the only
 * output is the shapes added to the drawing. Shapes go down from back to front, so the order of
 * calls within a part decides what covers what. Repeated details such as stones, posts, tiles and
 * stripes are fitted by first rounding to a whole number of parts and then placing each by its
 * share of the length.
 */
#include "app/scenery/masonry.h"

#include <cmath>

namespace app {
namespace {

// The low alpha lets the material show through, so one joint colour serves both walls and roofs of
// different colours.
constexpr Color kJoint{0.1f, 0.1f, 0.16f, 0.2f};
constexpr Color kShade{0.06f, 0.05f, 0.16f, 0.22f};

/// How many parts of about `part` fit into `length`.
int Count(float length, float part) {
  // Rounds to the nearest whole number: a length of 200 with parts of 44 is 4.5 and gives 5, so
  // each part becomes 40 long. A length of 10 would round to 0; the floor of 1 keeps Share from
  // dividing by zero.
  return std::max(1, static_cast<int>(std::lround(length / part)));
}

// The casts come before the division, as whole numbers would give 0 for each index below `count`.
// Share(count, count) is exactly 1, so the last part ends on the edge.
float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

/// The light comes from the left.
void ShadeRightSide(Drawing& drawing, Vec2 foot, Vec2 size) {
  // A wall 100 wide gets a strip 24 wide centred at 38, which spans 26 to 50 and so ends flush
  // with the wall. The cap of 26 takes over from a width of about 108.
  const float width = std::min(size.x * 0.24f, 26.0f);
  drawing.Block(foot + Vec2{(size.x - width) / 2, 0}, {width, size.y}, kShade);
}

}  // namespace

// Takes no foot: the ellipse is centred on the drawing's origin, so it suits a building that
// stands there. Call it before the building's parts, or it darkens them.
void GroundShadow(Drawing& drawing, float width) {
  drawing.Ellipse({0, 0}, {width / 2, 20}, Color{0.03f, 0.06f, 0.05f, 0.34f});
}

void StoneWall(Drawing& drawing, Vec2 foot, Vec2 size, Color color) {
  drawing.Block(foot, size, Surface(color));
  const int courses = Count(size.y, 19);
  // Counted in half stones so that courses can be offset by half a stone. A wall 96 wide has 6
  // halves: even courses get joints at 16, 48 and 80, odd ones at 32 and 64.
  const int halves = 2 * Count(size.x, 32);
  const Vec2 corner = foot + Vec2{-size.x / 2, 0};
  for (int course = 0; course < courses; ++course) {
    const float low = size.y * Share(course, courses);
    const float high = size.y * Share(course + 1, courses);
    drawing.Line({corner + Vec2{0, low}, corner + Vec2{size.x, low}}, 1.6f, kJoint);
    // Starts at 1 or 2 and stops short of `halves`, so no upright joint falls on the wall's outer
    // edges.
    for (int half = 1 + course % 2; half < halves; half += 2) {
      const float x = size.x * Share(half, halves);
      drawing.Line({corner + Vec2{x, low}, corner + Vec2{x, high}}, 1.6f, kJoint);
    }
  }
  // Comes last so that the joints are shaded along with the stone.
  ShadeRightSide(drawing, foot, size);
}

void TimberWall(Drawing& drawing, Vec2 foot, Vec2 size) {
  drawing.Block(foot, size, Surface(kPlaster));
  const int bays = Count(size.x, 44);
  // Runs up to and including `bays`, since a wall of 4 bays has 5 posts.
  for (int post = 0; post <= bays; ++post) {
    // The posts are 6 wide and spread over the width less 7, which keeps the outer two inside the
    // wall: at a width of 184 the first is centred at -88.5 and reaches -91.5, with the wall's
    // edge at -92.
    const float x = (size.x - 7) * (Share(post, bays) - 0.5f);
    drawing.Block(foot + Vec2{x, 0}, {6, size.y}, kTimber);
  }
  drawing.Block(foot, {size.x, 7}, kTimber);
  ShadeRightSide(drawing, foot, size);
}

void Battlements(Drawing& drawing, Vec2 foot, float width, Color color) {
  // An odd number, so the row starts and ends with a high step. A width of 120 gives 7 steps, 4
  // high and 3 low.
  const int steps = 2 * Count(width, 30) - 1;
  // Starts at the bottom right and goes to the bottom left, so that the steps, added from left to
  // right, carry the outline round without crossing it.
  Points outline{foot + Vec2{width / 2, 0}, foot + Vec2{-width / 2, 0}};
  for (int step = 0; step < steps; ++step) {
    const float height = step % 2 == 0 ? 28 : 14;
    outline.push_back(foot + Vec2{width * (Share(step, steps) - 0.5f), height});
    outline.push_back(foot + Vec2{width * (Share(step + 1, steps) - 0.5f), height});
  }
  drawing.Polygon(outline, Surface(color.Shaded(1.1f)));
}

void Roof(Drawing& drawing, Vec2 foot, Vec2 size, Color color) {
  // `side` is -1 or 1 and `share` runs from 0 at the eaves to 1 at the ridge. With a size of 200
  // by 100 the ridge is 116 wide, as each end leans in by 42. The width must exceed 0.84 of the
  // height, or the ends cross.
  const auto edge = [&](float side, float share) {
    return foot + Vec2{side * (size.x / 2 - share * size.y * 0.42f), share * size.y};
  };
  // Hangs below the foot, onto the wall, so the wall has to be drawn before its roof.
  drawing.Block(foot + Vec2{0, -9}, {size.x - 24, 9}, kShade);
  drawing.Polygon({edge(-1, 0), edge(1, 0), edge(1, 1), edge(-1, 1)}, Surface(color));
  const int rows = Count(size.y, 14);
  // Row 0 would be the eaves, and the ridge gets its own thicker line below.
  for (int row = 1; row < rows; ++row) {
    drawing.Line({edge(-1, Share(row, rows)), edge(1, Share(row, rows))}, 2, kJoint);
  }
  drawing.Line({edge(-1, 1), edge(1, 1)}, 6, color.Shaded(1.25f));
}

void Gable(Drawing& drawing, Vec2 foot, Vec2 size, Color roof, Color wall) {
  const Points slope{foot + Vec2{-size.x / 2, 0}, foot + Vec2{0, size.y},
                     foot + Vec2{size.x / 2, 0}};
  drawing.Polygon(slope, Wash::Solid(wall));
  // The same path is drawn twice: the wider dark line leaves a rim of 3 on either side of the
  // roof's line. The path is open, so the bottom edge stays bare.
  drawing.Line(slope, 19, kGloom);
  drawing.Line(slope, 13, roof);
}

void Spire(Drawing& drawing, Vec2 foot, Vec2 size, Color color) {
  const auto at = [&](float x, float y) { return foot + Vec2{x * size.x, y * size.y}; };
  // The points at 0.3 of the height lie inside the straight line from foot to tip, which makes the
  // spire flare out at its foot.
  drawing.Polygon({at(-0.5f, 0), at(-0.27f, 0.3f), at(0, 1), at(0.27f, 0.3f), at(0.5f, 0)},
                  Surface(color));
  drawing.Polygon({at(0.14f, 0), at(0, 1), at(0.27f, 0.3f), at(0.5f, 0)}, kShade);
  drawing.Polygon({at(-0.1f, 0.72f), at(0, 0.98f), at(0.1f, 0.72f), at(0, 0.77f)},
                  Color{1, 1, 1, 0.8f});
}

void Chimney(Drawing& drawing, Vec2 foot, float height) {
  const Vec2 top = foot + Vec2{0, height};
  drawing.Disc(top + Vec2{3, 16}, 8, Color{1, 1, 1, 0.5f});
  drawing.Disc(top + Vec2{13, 29}, 11, Color{1, 1, 1, 0.32f});
  StoneWall(drawing, foot, {26, height}, kDarkStone);
  // Starts 4 below the top and ends 5 above it, and juts out by 4 on each side of the stack.
  drawing.Block(top + Vec2{0, -4}, {34, 9}, Surface(kDarkStone));
}

void Window(Drawing& drawing, Vec2 foot, Vec2 size, Color light) {
  drawing.Glow(foot + Vec2{0, size.y / 2}, size.y * 1.1f, light.WithAlpha(0.5f));
  // The product keeps the red and lowers green and blue, so the second colour is a warmer one of
  // whatever light is passed in.
  drawing.Arch(foot, size, Wash(light, light * Color{1, 0.78f, 0.6f}).Outlined().Shining());
  drawing.Line({foot, foot + Vec2{0, size.y}}, 2, kGloom);
  drawing.Line({foot + size * Vec2{-0.5f, 0.45f}, foot + size * Vec2{0.5f, 0.45f}}, 2, kGloom);
}

void Door(Drawing& drawing, Vec2 foot, Vec2 size) {
  // Shares the foot with the door and is 12 wider and 6 higher, so a frame of 6 is left at the
  // sides and the top once the door covers the rest.
  drawing.Arch(foot, size + Vec2{12, 6}, Surface(kDarkStone));
  drawing.Arch(foot, size, Surface(Color::Hex(0x8a5630)));
  drawing.Line({foot, foot + Vec2{0, size.y}}, 2, kGloom);
  for (const float side : {-6.0f, 6.0f})
    drawing.Disc(foot + Vec2{side, size.y * 0.4f}, 2.6f, kBrass);
}

void Awning(Drawing& drawing, Vec2 foot, Vec2 size, Color stripe, Color other) {
  const int stripes = Count(size.x, 24);
  const auto at = [&](int index, float taper, float y) {
    return foot + Vec2{size.x * taper * (Share(index, stripes) - 0.5f), y};
  };
  for (int index = 0; index < stripes; ++index) {
    const Color color = index % 2 == 0 ? stripe : other;
    // Centred on the stripe's lower edge and drawn before the cloth, which hides the upper half
    // and leaves a scallop. It is exactly as wide as its stripe, so it doesn't spill onto the one
    // before.
    drawing.Ellipse((at(index, 1, 0) + at(index + 1, 1, 0)) * 0.5f,
                    {size.x * Share(1, stripes) / 2, 10}, Wash(color.Shaded(0.8f)).Outlined());
    drawing.Polygon({at(index, 1, 0), at(index + 1, 1, 0), at(index + 1, 0.84f, size.y),
                     at(index, 0.84f, size.y)},
                    color);
  }
  // Left open along the bottom, where the scallops have outlines of their own.
  drawing.Line({at(0, 1, 0), at(0, 0.84f, size.y), at(stripes, 0.84f, size.y), at(stripes, 1, 0)},
               3, kGloom);
}

void Flag(Drawing& drawing, Vec2 foot, float height, Color color) {
  const Vec2 top = foot + Vec2{0, height};
  drawing.Polygon(
      {top, top + Vec2{18, -1}, top + Vec2{38, -11}, top + Vec2{17, -14}, top + Vec2{0, -20}},
      Surface(color));
  // Drawn after the cloth to cover its edge at the pole.
  drawing.Line({foot, top}, 3.5f, kGloom);
}

void Banner(Drawing& drawing, Vec2 top, Vec2 size, Color color) {
  // `y` counts downwards from the top as a share of the height, so the lower edge at 1 with its
  // middle at 0.8 forms a notch.
  const auto at = [&](float x, float y) { return top + Vec2{x * size.x, -y * size.y}; };
  drawing.Polygon({at(-0.5f, 0), at(0.5f, 0), at(0.5f, 1), at(0, 0.8f), at(-0.5f, 1)},
                  Surface(color));
  drawing.Polygon({at(0, 0.18f), at(0.26f, 0.4f), at(0, 0.62f), at(-0.26f, 0.4f)}, kBrass);
}

void Barrel(Drawing& drawing, Vec2 foot) {
  const auto at = [&](float x, float y) { return foot + Vec2{x, y}; };
  drawing.Polygon({at(-12, 0), at(-16, 11), at(-16, 25), at(-12, 36), at(12, 36), at(16, 25),
                   at(16, 11), at(12, 0)},
                  Surface(kPlank));
  // At both heights the barrel's side is about 15.6 from the middle, so hoops that reach 15 stay
  // within it.
  for (const float y : {10.0f, 26.0f}) drawing.Line({at(-15, y), at(15, y)}, 3, kGloom);
}

void Crate(Drawing& drawing, Vec2 foot, float side) {
  const auto at = [&](float x, float y) { return foot + Vec2{x, y} * side; };
  drawing.Block(foot, {side, side}, Surface(kPlank.Shaded(1.15f)));
  // One stroke draws both diagonals, joined along the top and the bottom.
  drawing.Line({at(-0.4f, 0.1f), at(0.4f, 0.9f), at(-0.4f, 0.9f), at(0.4f, 0.1f), at(-0.4f, 0.1f)},
               2.5f, kTimber);
}

void Flame(Drawing& drawing, Vec2 foot, float height, Color color) {
  // Sizes scale from the shared foot, so the second, smaller tongue sits inside the first as a
  // bright core. The topmost point is at 1.2 times the size.
  const auto tongue = [&](float size, Color tongue_color) {
    const auto at = [&](float x, float y) { return foot + Vec2{x, y} * size; };
    drawing.Blob({at(-0.45f, 0), at(-0.3f, 0.5f), at(0.05f, 1.2f), at(0.2f, 0.6f), at(0.5f, 0)},
                 Wash(tongue_color).Shining());
  };
  drawing.Glow(foot + Vec2{0, height * 0.4f}, height * 1.3f, color.WithAlpha(0.6f));
  tongue(height, color);
  tongue(height * 0.55f, Color::Hex(0xfff6d8));
}

void Gem(Drawing& drawing, Vec2 center, Vec2 radii, Color color) {
  const auto at = [&](float x, float y) { return center + Vec2{x, y} * radii; };
  drawing.Glow(center, radii.y * 1.6f, color.WithAlpha(0.7f));
  drawing.Polygon({at(0, 1), at(1, 0.15f), at(0, -1), at(-1, 0.15f)},
                  Wash::Solid(color).Outlined().Shining());
  // Stops at 0.9 and 0.85 of the radii, so a rim of the gem's own colour shows around the
  // highlight.
  drawing.Polygon({at(0, 0.9f), at(-0.1f, 0.1f), at(0, -0.9f), at(-0.85f, 0.15f)},
                  Wash(Color{1, 1, 1, 0.55f}).Shining());
}

}  // namespace app
