/*
 * Turns simple shapes into SVG text. Each shape appends its element to svg_, so later shapes cover
 * earlier ones, and Finish wraps them all in a transform that flips y. Filled shapes get their
 * paint from Fill, which applies the ambient light and, for a blend, first appends a gradient
 * definition; gradients_ numbers these, so their ids are unique within one Drawing only.
 */
#include "core/ui/drawing.h"

#include <fmt/core.h>

#include <algorithm>

namespace ui {
namespace {

constexpr Color kOutline = Color::Hex(0x1a1620);
constexpr float kOutlineWidth = 3;

// Alpha is left out, since SVG takes it in a separate opacity attribute. Channels are cut, not
// rounded: 0.5 gives 127, or 7f.
std::string Hex(Color color) {
  const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.f, 1.f) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Stop(float offset, Color color) {
  return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{:.3f}"/>)", offset,
                     Hex(color), color.a);
}

std::string At(Vec2 point) { return fmt::format("{:.1f} {:.1f} ", point.x, point.y); }

std::string Straight(const Points& points) {
  std::string path;
  for (const Vec2& point : points) path += (path.empty() ? "M" : "L") + At(point);
  return path;
}

/// The curve around `corner`, which ends half way to `next`.
std::string Around(Vec2 corner, Vec2 next) { return "Q" + At(corner) + At((corner + next) * 0.5f); }

}  // namespace

Wash Wash::Outlined() const {
  Wash wash = *this;
  wash.outlined = true;
  return wash;
}

Wash Wash::Shining() const {
  Wash wash = *this;
  wash.shining = true;
  return wash;
}

/// Defines the gradient that the wash needs, if any, and returns the shape's attributes.
std::string Drawing::Fill(const Wash& wash, float bottom, float top) {
  const Color light = wash.shining ? engine::kWhite : ambient_;
  std::string attributes;
  if (wash.top == wash.bottom) {
    attributes =
        fmt::format(R"(fill="{}" fill-opacity="{:.3f}")", Hex(wash.top * light), wash.top.a);
  } else {
    svg_ += fmt::format(R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" )"
                        R"(y1="{:.1f}" x2="0" y2="{:.1f}">{}{}</linearGradient>)",
                        ++gradients_, top, bottom, Stop(0, wash.top * light),
                        Stop(1, wash.bottom * light));
    attributes = fmt::format(R"svg(fill="url(#g{})")svg", gradients_);
  }
  if (wash.outlined) {
    attributes += fmt::format(R"( stroke="{}" stroke-width="{}" stroke-linejoin="round")",
                              Hex(kOutline), kOutlineWidth);
  }
  return attributes;
}

// Needs at least one corner, as minmax has no answer for an empty list. Fill runs before the path
// is appended because it may add a gradient to svg_ itself.
void Drawing::Polygon(const Points& corners, const Wash& wash) {
  const auto [lowest, highest] = std::ranges::minmax(corners, {}, &Vec2::y);
  const std::string fill = Fill(wash, lowest.y, highest.y);
  svg_ += fmt::format(R"(<path d="{}Z" {}/>)", Straight(corners), fill);
}

// Starts half way along the closing edge and takes each corner as the control point of a curve to
// the middle of the next edge. The square (0,0), (10,0), (10,10), (0,10) starts at (0,5), bends
// round (0,0) to (5,0) and so on back to (0,5).
void Drawing::Blob(const Points& corners, const Wash& wash) {
  std::string path = "M" + At((corners.back() + corners.front()) * 0.5f);
  for (std::size_t index = 0; index < corners.size(); ++index) {
    path += Around(corners[index], corners[(index + 1) % corners.size()]);
  }
  const auto [lowest, highest] = std::ranges::minmax(corners, {}, &Vec2::y);
  const std::string fill = Fill(wash, lowest.y, highest.y);
  svg_ += fmt::format(R"(<path d="{}Z" {}/>)", path, fill);
}

void Drawing::Block(Vec2 foot, Vec2 size, const Wash& wash) {
  const float half = size.x / 2;
  Polygon({foot + Vec2{-half, 0}, foot + Vec2{half, 0}, foot + Vec2{half, size.y},
           foot + Vec2{-half, size.y}},
          wash);
}

void Drawing::Arch(Vec2 foot, Vec2 size, const Wash& wash) {
  const float radius = size.x / 2;
  // The height at which the round part begins. A size of 40 by 60 gives 40 and a half circle of
  // radius 20; at 40 by 12 it is 0, and the arc flattens to 20 by 12.
  const float spring = std::max(size.y - radius, 0.0f);
  const std::string fill = Fill(wash, foot.y, foot.y + size.y);
  svg_ += fmt::format(R"(<path d="{}A{} {} 0 0 1 {}L{}Z" {}/>)",
                      Straight({foot + Vec2{radius, 0}, foot + Vec2{radius, spring}}), radius,
                      size.y - spring, At(foot + Vec2{-radius, spring}),
                      At(foot + Vec2{-radius, 0}), fill);
}

void Drawing::Ellipse(Vec2 center, Vec2 radii, const Wash& wash) {
  const std::string fill = Fill(wash, center.y - radii.y, center.y + radii.y);
  svg_ += fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" {}/>)", center.x,
                      center.y, radii.x, radii.y, fill);
}

void Drawing::Stroke(const std::string& path, float width, Color color) {
  svg_ += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-opacity="{:.3f}" )"
                      R"(stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"/>)",
                      path, Hex(color * ambient_), color.a, width);
}

void Drawing::Line(const Points& points, float width, Color color) {
  Stroke(Straight(points), width, color);
}

// Touches the first and last points but only bends towards those between. Two points give a
// straight line; the list must not be empty.
void Drawing::Curve(const Points& points, float width, Color color) {
  std::string path = "M" + At(points.front());
  for (std::size_t index = 1; index + 1 < points.size(); ++index) {
    path += Around(points[index], points[index + 1]);
  }
  Stroke(path + "L" + At(points.back()), width, color);
}

void Drawing::Glow(Vec2 center, float radius, Color color) {
  svg_ += fmt::format(
      R"(<radialGradient id="g{0}" gradientUnits="userSpaceOnUse" cx="{1}" cy="{2}" fx="{1}" )"
      R"(fy="{2}" r="{3}">{4}{5}{6}</radialGradient>)"
      R"svg(<circle cx="{1}" cy="{2}" r="{3}" fill="url(#g{0})"/>)svg",
      ++gradients_, center.x, center.y, radius, Stop(0, color),
      Stop(0.45f, color.WithAlpha(color.a * 0.35f)), Stop(1, color.WithAlpha(0)));
}

void Drawing::Inset(Vec2 place, float scale, const std::function<void(Drawing&)>& draw) {
  // SVG applies the scale first, then the shift: with place (100, 20) and scale 0.5, the point
  // (10, 0) lands at (105, 20). Line widths are scaled too.
  svg_ += fmt::format(R"svg(<g transform="translate({}) scale({})">)svg", At(place), scale);
  draw(*this);
  svg_ += "</g>";
}

std::shared_ptr<const engine::Illustration> Drawing::Finish() const {
  auto picture = std::make_shared<engine::Illustration>();
  picture->size = view_.size();
  // Maps (x, y) to (x - left, top - y). In a view of 200 by 100 around the origin, (-100, 50) goes
  // to (0, 0) and the centre to (100, 50).
  picture->svg = fmt::format(R"svg(<g transform="translate({} {}) scale(1 -1)">{}</g>)svg",
                             -view_.left(), view_.top(), svg_);
  return picture;
}

}  // namespace ui
