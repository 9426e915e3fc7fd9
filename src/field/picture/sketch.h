#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/random.h"

namespace field {

using Points = std::vector<engine::Vec2>;

/// A colour such as "#3c6238" and how much it covers.
struct Ink {
  std::string_view color;
  float opacity = 1;
};

/// Builds an illustration from shapes given in the caller's own units, y up. It has a generator of
/// its own, so a picture is the same every time and drawing it does not touch the game's chance.
class Sketch {
 public:
  Sketch(const engine::Rect& area, std::uint64_t seed);

  const engine::Rect& area() const { return area_; }

  float Between(float low, float high) { return random_.Float(low, high); }
  engine::Vec2 PointIn(const engine::Rect& rect);
  engine::Vec2 Jitter(engine::Vec2 point, float reach);
  template <class Entry>
  const Entry& Pick(const std::vector<Entry>& list) {
    return list.at(random_.Int(0, static_cast<int>(list.size())));
  }
  /// An uneven ring of points, for FillCurve.
  Points Blob(engine::Vec2 center, engine::Vec2 radii);
  /// Points around the edge of `rect`, each up to `roughness` off it.
  Points RoughOutline(const engine::Rect& rect, float roughness, float spacing = 0.7f);

  void FillRect(const engine::Rect& rect, Ink ink);
  void FillEllipse(engine::Vec2 center, engine::Vec2 radii, Ink ink);
  /// Fills the smooth closed curve that the points guide.
  void FillCurve(const Points& points, Ink ink);
  void StrokeLoop(const Points& points, Ink ink, float width);
  /// Strokes the smooth curve from the first point to the last.
  void StrokeCurve(const Points& points, Ink ink, float width);
  void StrokeLines(const Points& points, Ink ink, float width);
  /// Fades the ground to black over `width` along the area's four edges.
  void FadeEdges(float width);

  /// Stands a sprite on the ground. Lower ones cover higher ones.
  void Stamp(std::string sprite, engine::Vec2 center, float size, engine::Color tint = {});

  std::shared_ptr<const engine::Illustration> Finish();

 private:
  engine::Vec2 ToSvg(engine::Vec2 point) const;
  std::string Coordinates(engine::Vec2 point) const;
  std::string LoopPath(const Points& points) const;
  void Fill(float x, std::string_view path, Ink ink);
  void Stroke(float x, std::string_view path, Ink ink, float width);
  /// The rasteriser pays for each element, and for all the width between its parts. So shapes
  /// that follow each other in one style become one element for each narrow column.
  void AddPath(float x, std::string_view path, std::string style);
  void FlushPaths();

  engine::Rect area_;
  engine::Random random_;
  engine::Illustration picture_;
  std::string pending_style_;
  std::map<int, std::string> pending_columns_;
};

}  // namespace field
