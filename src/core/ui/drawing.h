#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace ui {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Points = std::vector<Vec2>;

/// How a shape is filled: with one colour, or with a blend from its top to its bottom.
struct Wash {
  Wash(Color color) : top(color), bottom(color) {}  // NOLINT(*-explicit-*)
  Wash(Color top_color, Color bottom_color) : top(top_color), bottom(bottom_color) {}

  /// The colour, darker towards the ground.
  static Wash Solid(Color color) { return {color, color.Shaded(0.74f)}; }
  Wash Outlined() const;
  /// Shines by itself, so the time of day does not dim it.
  Wash Shining() const;

  Color top;
  Color bottom;
  bool outlined = false;
  bool shining = false;
};

/// A picture made of plain shapes, with y up, under the light of one time of day.
class Drawing {
 public:
  /// `view` is the part of the plane that the picture shows.
  Drawing(const Rect& view, Color ambient) : view_(view), ambient_(ambient) {}

  void Polygon(const Points& corners, const Wash& wash);
  /// A closed shape whose corners are rounded away.
  void Blob(const Points& corners, const Wash& wash);
  /// A rectangle that stands on `foot`.
  void Block(Vec2 foot, Vec2 size, const Wash& wash);
  /// A block with a round top.
  void Arch(Vec2 foot, Vec2 size, const Wash& wash);
  void Ellipse(Vec2 center, Vec2 radii, const Wash& wash);
  void Disc(Vec2 center, float radius, const Wash& wash) {
    Ellipse(center, {radius, radius}, wash);
  }
  void Line(const Points& points, float width, Color color);
  /// A line whose corners are rounded away.
  void Curve(const Points& points, float width, Color color);
  /// A light that fades out towards `radius`.
  void Glow(Vec2 center, float radius, Color color);
  /// Draws something else with its origin at `place`.
  void Inset(Vec2 place, float scale, const std::function<void(Drawing&)>& draw);

  std::shared_ptr<const engine::Illustration> Finish() const;

 private:
  std::string Fill(const Wash& wash, float bottom, float top);
  void Stroke(const std::string& path, float width, Color color);

  Rect view_;
  Color ambient_;
  std::string svg_;
  int gradients_ = 0;
};

}  // namespace ui
