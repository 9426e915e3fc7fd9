/*
 * Keeps a frame up to date with the latest draw list. Render works out the pixel bounds of each
 * command, compares them with the list shown before, and repaints the damaged areas from black, in
 * the order of the commands. Those bounds serve both to find damage and to clip the drawing, so
 * bounds that are too small cut a shape off. Canvas coordinates grow upwards and pixel rows
 * downwards; Projection converts between them for all shapes.
 */
#include "platform/draw/renderer.h"

#include <cmath>

namespace platform {
namespace {

using engine::kCanvas;
using engine::Rect;
using engine::Vec2;

/// From canvas units to the frame's pixels.
class Projection {
 public:
  explicit Projection(const Bitmap& frame)
      : scale_{static_cast<float>(frame.width) / kCanvas.w,
               static_cast<float>(frame.height) / kCanvas.h} {}

  // A length has no direction, so the horizontal scale stands for both: radii, borders and glyph
  // sizes follow the frame's width.
  float Length(float units) const { return units * scale_.x; }
  Vec2 Point(Vec2 point) const {
    return Vec2{point.x - kCanvas.left(), kCanvas.top() - point.y} * scale_;
  }
  Extent Exact(const Rect& rect) const {
    const Vec2 corner = Point({rect.left(), rect.top()});
    return {corner.x, corner.y, rect.w * scale_.x, rect.h * scale_.y};
  }
  /// Each edge moved to the nearest pixel border, which keeps it sharp.
  Area Snapped(const Rect& rect) const {
    const Vec2 first = Point({rect.left(), rect.top()});
    const Vec2 last = Point({rect.right(), rect.bottom()});
    return {Snap(first.x), Snap(first.y), Snap(last.x), Snap(last.y)};
  }
  /// Like Snapped, but a thin line does not vanish.
  Area Box(const Rect& rect) const {
    if (rect.empty()) return {};
    const Area area = Snapped(rect);
    // A line from 10.1 to 10.3 snaps to 10 at both edges and is widened to end at 11.
    return {area.left, area.top, std::max(area.right, area.left + 1),
            std::max(area.bottom, area.top + 1)};
  }

 private:
  static int Snap(float position) {
    // Rounds halves up, so 2.5 gives 3. The limits keep the cast within the range of int, and NaN
    // fails the comparison and becomes -kFar.
    constexpr float kFar = 1e6f;
    return static_cast<int>(std::floor(position > -kFar ? std::min(position, kFar) + 0.5f : -kFar));
  }

  Vec2 scale_;
};

/// The part of the canvas outside which a shape draws nothing.
struct Reach {
  Rect operator()(const auto& shape) const { return shape.rect; }
  // A light shades everything beyond its radius, so it reaches the whole canvas.
  Rect operator()(const engine::DrawLight&) const { return kCanvas; }
  Rect operator()(const engine::DrawGlyphs& glyphs) const {
    const Vec2 pen = glyphs.origin;
    // Glyphs may stick out of their line. At size 20 this allows 8 units to the left, to the right
    // and below the origin, and 22 above it.
    const float overhang = 0.4f * glyphs.size;
    return Rect::FromEdges(pen.x - overhang, pen.y - overhang, pen.x + glyphs.width + overhang,
                           pen.y + glyphs.size * 1.1f);
  }
  Rect operator()(const engine::DrawTriangles& triangles) const {
    // Both start at the opposite edges of the canvas, so that vertices within it pull them into
    // place. Without vertices the rectangle stays inside out.
    Vec2 low{kCanvas.right(), kCanvas.top()};
    Vec2 high{kCanvas.left(), kCanvas.bottom()};
    for (const auto& [position, color] : triangles.vertices) {
      low = {std::min(low.x, position.x), std::min(low.y, position.y)};
      high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return Rect::FromEdges(low.x, low.y, high.x, high.y);
  }
};

struct ShapeDrawer {
  void operator()(const engine::DrawBox& box) const {
    engine::BoxStyle style = box.style;
    style.radius = projection.Length(style.radius);
    if (style.border_width > 0) {
      // Keeps a thin border from fading away on a small frame.
      style.border_width = std::max(projection.Length(style.border_width), 1.0f);
    }
    FillBox(target, projection.Box(box.rect), style);
  }
  void operator()(const engine::DrawSprite& sprite) const {
    pictures.DrawSprite(target, sprite.path, projection.Exact(sprite.rect), ToPixel(sprite.tint));
  }
  void operator()(const engine::DrawIllustration& picture) const {
    pictures.DrawIllustration(target, picture.illustration, projection.Exact(picture.rect),
                              ToPixel(picture.tint));
  }
  void operator()(const engine::DrawTexture& picture) const {
    pictures.DrawTexture(target, picture.texture, projection.Exact(picture.rect),
                         ToPixel(picture.tint));
  }
  void operator()(const engine::DrawGlyphs& glyphs) const {
    pictures.DrawGlyphs(target, glyphs, projection.Point(glyphs.origin),
                        projection.Length(glyphs.size));
  }
  void operator()(const engine::DrawTriangles& triangles) const {
    const auto corner = [&](std::size_t index) {
      const engine::Vertex& vertex = triangles.vertices[index];
      return engine::Vertex{projection.Point(vertex.position), vertex.color};
    };
    // One or two vertices left over at the end are ignored. Adding to i, not subtracting from the
    // unsigned size, avoids wrapping on a short list.
    for (std::size_t i = 0; i + 2 < triangles.vertices.size(); i += 3) {
      FillTriangle(target, {corner(i), corner(i + 1), corner(i + 2)});
    }
  }
  void operator()(const engine::DrawLight& light) const {
    FillLight(target, {projection.Point(light.center), projection.Length(light.inner_radius),
                       projection.Length(light.outer_radius), light.shade});
  }

  Target target;
  const Projection& projection;
  Pictures& pictures;
};

Area BoundsOf(const engine::DrawCommand& command, const Projection& projection) {
  // The negative inset grows the bounds to take in pixels that rounding adds: a shape snapped to
  // 10 and 20 gets 8 to 22. The command's own clip is applied afterwards and is not widened.
  constexpr int kRoundingSlack = 2;
  return projection.Snapped(std::visit(Reach{}, command.shape))
      .Inset(-kRoundingSlack, -kRoundingSlack)
      .Intersect(projection.Snapped(command.clip));
}

/// Whether the command is a box through which nothing in `area` shows.
bool Hides(const engine::DrawCommand& command, const Area& area, const Projection& projection) {
  const auto* box = std::get_if<engine::DrawBox>(&command.shape);
  // Both ends of the gradient must be opaque. The border needs no test, because it is blended over
  // the fill.
  if (!box || box->style.top.a < 1 || box->style.bottom.a < 1) return false;
  const float radius = std::clamp(box->style.radius, 0.0f, kCanvas.h);
  const int corner = static_cast<int>(std::ceil(projection.Length(radius)));
  // Taking the corner radius off two opposite sides leaves a rectangle free of rounded corners.
  // The command's clip is not looked at here; Redraw checks it through the bounds.
  return projection.Box(box->rect).Inset(0, corner).Contains(area);
}

}  // namespace

void Renderer::Resize(int width, int height) {
  if (width == frame_.width && height == frame_.height) return;
  frame_ = Bitmap(width, height);
  Invalidate();
}

std::vector<Area> Renderer::Render(engine::DrawList list) {
  const Projection projection(frame_);
  PlacedList next{std::move(list)};
  next.bounds.reserve(next.commands.size());
  for (const engine::DrawCommand& command : next.commands) {
    next.bounds.push_back(BoundsOf(command, projection).Intersect(frame_.area()));
  }
  std::vector<Area> damage =
      valid_ ? FindDamage(shown_, next, frame_.area()) : std::vector{frame_.area()};
  // FindDamage needs the old list and Redraw reads the new one, so the exchange belongs between
  // them.
  shown_ = std::move(next);
  valid_ = true;

  for (const Area& area : damage) Redraw(area);
  if (!damage.empty()) pictures_.EndFrame();
  return damage;
}

void Renderer::Redraw(const Area& area) {
  const Projection projection(frame_);
  const auto& [commands, bounds] = shown_;
  std::size_t first = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // The last command that hides the area wins, and everything before it is skipped. With such
    // boxes at 2 and 6, drawing starts at 6.
    if (bounds[i].Contains(area) && Hides(commands[i], area, projection)) first = i;
  }

  // Without this, translucent shapes would blend with the previous picture.
  Fill({frame_, area}, kOpaqueBlack);
  for (std::size_t i = first; i < commands.size(); ++i) {
    const Area clip = bounds[i].Intersect(area);
    if (clip.empty()) continue;
    std::visit(ShapeDrawer{{frame_, clip}, projection, pictures_}, commands[i].shape);
  }
}

}  // namespace platform
