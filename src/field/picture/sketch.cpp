/*
 * Turns shapes in the caller's units into SVG text and a list of sprite stamps. Each shape becomes
 * a path string that AddPath holds back until the style changes or something flushes it. Finish
 * flushes the rest, orders the stamps and moves the picture out, so it must be the last call. The
 * random helpers share one generator, so adding, dropping or reordering a draw changes the shapes
 * that come after it.
 */
#include "field/picture/sketch.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/numeric.h"

namespace field {
namespace {

using engine::Rect;
using engine::Vec2;

/// SVG units to one of the caller's: enough for whole-number coordinates.
constexpr float kScale = 100;

Vec2 Middle(Vec2 a, Vec2 b) { return (a + b) * 0.5f; }

}  // namespace

Sketch::Sketch(const Rect& area, std::uint64_t seed) : area_(area), random_(seed) {
  picture_.size = area.size() * kScale;
}

Vec2 Sketch::PointIn(const Rect& rect) {
  // Braces evaluate from left to right, so x is drawn before y with every compiler and a seed
  // keeps giving the same picture.
  return {Between(rect.left(), rect.right()), Between(rect.bottom(), rect.top())};
}

Vec2 Sketch::Jitter(Vec2 point, float reach) {
  return PointIn(Rect::Around(point, {2 * reach, 2 * reach}));
}

Points Sketch::Blob(Vec2 center, Vec2 radii) {
  constexpr int kCorners = 9;
  Points ring;
  for (int corner = 0; corner < kCorners; ++corner) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / kCorners;
    // One draw scales both axes, so a corner moves in or out along its own ray, to between 0.7 and
    // 1.25 of its distance.
    ring.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radii * Between(0.7f, 1.25f));
  }
  return ring;
}

Points Sketch::RoughOutline(const Rect& rect, float roughness, float spacing) {
  const std::array<Vec2, 4> corners{{{rect.left(), rect.bottom()},
                                     {rect.right(), rect.bottom()},
                                     {rect.right(), rect.top()},
                                     {rect.left(), rect.top()}}};
  Points outline;
  for (std::size_t side = 0; side < corners.size(); ++side) {
    const Vec2 edge = corners[(side + 1) % corners.size()] - corners[side];
    // A side of length 3 at a spacing of 0.7 gets 4 steps of 0.75. At least one step keeps the
    // corner of a very short side. The far end is left out, as the next side starts there.
    const int count = std::max(engine::RoundToInt(edge.Length() / spacing), 1);
    for (int step = 0; step < count; ++step) {
      const float share = static_cast<float>(step) / static_cast<float>(count);
      outline.push_back(Jitter(corners[side] + edge * share, roughness));
    }
  }
  return outline;
}

void Sketch::FillRect(const Rect& rect, Ink ink) {
  const float width = rect.w * kScale;
  Fill(rect.x,
       fmt::format("M{}h{:.0f}v{:.0f}h{:.0f}Z", Coordinates({rect.left(), rect.top()}), width,
                   rect.h * kScale, -width),
       ink);
}

void Sketch::FillEllipse(Vec2 center, Vec2 radii, Ink ink) {
  const Vec2 reach = radii * kScale;
  // Two half turns, out to the rightmost point and back, because SVG draws nothing for an arc that
  // ends where it starts.
  Fill(center.x,
       fmt::format("M{0}a{1:.1f} {2:.1f} 0 0 1 {3:.1f} 0a{1:.1f} {2:.1f} 0 0 1 -{3:.1f} 0Z",
                   Coordinates({center.x - radii.x, center.y}), reach.x, reach.y, 2 * reach.x),
       ink);
}

void Sketch::FillCurve(const Points& points, Ink ink) {
  Fill(points.front().x, LoopPath(points), ink);
}

void Sketch::StrokeLoop(const Points& points, Ink ink, float width) {
  Stroke(points.front().x, LoopPath(points), ink, width);
}

void Sketch::StrokeCurve(const Points& points, Ink ink, float width) {
  std::string path = "M" + Coordinates(points.front());
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    // The inner points are control points, and the pieces join midway between them to stay smooth.
    // Four points p0 to p3 give one piece around p1 to the middle of p1 and p2, then one around p2
    // to p3.
    const Vec2 end = i + 2 == points.size() ? points.back() : Middle(points[i], points[i + 1]);
    path += fmt::format("Q{} {}", Coordinates(points[i]), Coordinates(end));
  }
  if (points.size() < 3) path += "L" + Coordinates(points.back());
  Stroke(points.front().x, path, ink, width);
}

void Sketch::StrokeLines(const Points& points, Ink ink, float width) {
  std::string path;
  for (const Vec2 point : points) path += (path.empty() ? "M" : "L") + Coordinates(point);
  Stroke(points.front().x, path, ink, width);
}

void Sketch::FadeEdges(float width) {
  // The bands go straight into the SVG text, so the shapes drawn before them must be written first
  // to lie beneath.
  FlushPaths();
  const Vec2 size = picture_.size;
  const float band = width * kScale;
  struct Band {
    Vec2 corner, extent, dark, light;
  };
  const std::array<Band, 4> bands{{
      {{0, 0}, {band, size.y}, {0, 0}, {band, 0}},
      {{size.x - band, 0}, {band, size.y}, {size.x, 0}, {size.x - band, 0}},
      {{0, 0}, {size.x, band}, {0, 0}, {0, band}},
      {{0, size.y - band}, {size.x, band}, {0, size.y}, {0, size.y - band}},
  }};
  int id = 0;
  for (const auto& [corner, extent, dark, light] : bands) {
    picture_.svg += fmt::format(
        R"svg(<linearGradient id="fade{0}" gradientUnits="userSpaceOnUse" )svg"
        R"svg(x1="{1}" y1="{2}" x2="{3}" y2="{4}"><stop offset="0" stop-color="#000"/>)svg"
        R"svg(<stop offset="1" stop-color="#000" stop-opacity="0"/></linearGradient>)svg"
        R"svg(<rect x="{5}" y="{6}" width="{7}" height="{8}" fill="url(#fade{0})"/>)svg",
        id++, dark.x, dark.y, light.x, light.y, corner.x, corner.y, extent.x, extent.y);
  }
}

void Sketch::Stamp(std::string sprite, Vec2 center, float size, engine::Color tint) {
  // Few distinct sizes keep down the number of sprites to rasterise.
  constexpr float kSizeStep = 0.2f;
  // A size of 0.45 is 2.25 steps, which rounds to 2 and gives a side of 40 SVG units. The least is
  // one step, 20 units.
  const float side = std::max(std::round(size / kSizeStep), 1.0f) * kSizeStep * kScale;
  picture_.stamps.push_back({std::move(sprite), Rect::Around(ToSvg(center), {side, side}), tint});
}

std::shared_ptr<const engine::Illustration> Sketch::Finish() {
  FlushPaths();
  // Compares the sprites' middles, whose y grows downwards here. A stable sort leaves stamps at
  // the same height in the order of their calls.
  std::ranges::stable_sort(picture_.stamps, {}, [](const engine::Illustration::Stamp& stamp) {
    return stamp.place.y + stamp.place.h / 2;
  });
  return std::make_shared<const engine::Illustration>(std::move(picture_));
}

Vec2 Sketch::ToSvg(Vec2 point) const {
  // Flips y. In an area from -5 to 5 on both axes, {-5, 5} becomes {0, 0} and {0, 0} becomes {500,
  // 500}.
  return Vec2{point.x - area_.left(), area_.top() - point.y} * kScale;
}

std::string Sketch::Coordinates(Vec2 point) const {
  const Vec2 at = ToSvg(point);
  return fmt::format("{} {}", engine::RoundToInt(at.x), engine::RoundToInt(at.y));
}

// Each point bends the piece between the middles on either side of it, so the loop has no kinks.
// The modulo leads the last piece back to the starting middle. `points` must not be empty.
std::string Sketch::LoopPath(const Points& points) const {
  std::string path = "M" + Coordinates(Middle(points.back(), points.front()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 end = Middle(points[i], points[(i + 1) % points.size()]);
    path += fmt::format("Q{} {}", Coordinates(points[i]), Coordinates(end));
  }
  return path + "Z";
}

void Sketch::Fill(float x, std::string_view path, Ink ink) {
  AddPath(x, path, fmt::format(R"(fill="{}" fill-opacity="{:.2f}")", ink.color, ink.opacity));
}

void Sketch::Stroke(float x, std::string_view path, Ink ink, float width) {
  AddPath(x, path,
          fmt::format(R"(fill="none" stroke="{}" stroke-opacity="{:.2f}" stroke-width="{:.1f}" )"
                      R"(stroke-linecap="round" stroke-linejoin="round")",
                      ink.color, ink.opacity, width * kScale));
}

void Sketch::AddPath(float x, std::string_view path, std::string style) {
  // The pending paths need their own style, so they are written before it is replaced. This also
  // keeps earlier shapes beneath later ones of another style.
  if (style != pending_style_) FlushPaths();
  pending_style_ = std::move(style);
  // The shape's starting x picks a column one caller's unit wide. Rounding down puts -0.3 in
  // column -1 and 0.3 in column 0.
  pending_columns_[engine::FloorToInt(x)] += path;
}

void Sketch::FlushPaths() {
  // The exchange empties the columns, so flushing twice in a row writes nothing more.
  for (const auto& [column, path] : std::exchange(pending_columns_, {})) {
    picture_.svg += fmt::format(R"(<path d="{}" {}/>)", path, pending_style_);
  }
}

}  // namespace field
