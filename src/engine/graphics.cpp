/*
 * Turns components into shapes for the painter, each Paint handing over at most one. Partial fills
 * and masks narrow the painter's clip and leave the shape at its full size. AdjustPainter changes
 * the painter it is given, whereas Filled and Mesh work on a copy.
 */
#include "engine/graphics.h"

#include "engine/engine.h"
#include "engine/painter.h"

namespace engine {
namespace {

/// A painter that lets only the filled part of `rect` through.
Painter Filled(Painter painter, const Rect& rect, const Fill& fill) {
  if (fill.amount >= 1) return painter;
  const bool horizontal = fill.direction == Fill::Direction::kHorizontal;
  // Negative amounts become 0, and so does NaN, since it fails both comparisons.
  const float amount = fill.amount > 0 ? fill.amount : 0;
  // An amount of 0.25 on a rectangle from -100 to 100 lets -100 to -50 through. Clipping keeps the
  // corners, gradient and proportions of the full shape.
  painter.ClipTo(Rect::FromEdges(rect.left(), rect.bottom(),
                                 rect.left() + rect.w * (horizontal ? amount : 1),
                                 rect.bottom() + rect.h * (horizontal ? 1 : amount)));
  return painter;
}

}  // namespace

void Box::Paint(Painter& painter) const {
  const Rect rect = node().LocalRect();
  Filled(painter, rect, fill).Draw(DrawBox{rect, style});
}

void Image::SetSprite(std::string_view path) {
  // Each setter clears the other's source, so an image never holds both.
  illustration_.reset();
  sprite_ = path;
  if (!path.empty() && !Current().services().assets.HasSprite(path)) Current().NoteMissing(path);
}

void Image::SetIllustration(std::shared_ptr<const Illustration> illustration) {
  sprite_.clear();
  illustration_ = std::move(illustration);
}

void Image::Paint(Painter& painter) const {
  const Rect rect = node().LocalRect();
  if (illustration_) {
    Filled(painter, rect, fill).Draw(DrawIllustration{rect, illustration_, color});
  } else if (!sprite_.empty()) {
    Filled(painter, rect, fill).Draw(DrawSprite{rect, sprite_, color});
  }
}

void RawImage::Paint(Painter& painter) const {
  // The version goes into the command because the pointer stays the same when texels change;
  // without it the two commands would compare equal.
  if (texture) painter.Draw(DrawTexture{node().LocalRect(), texture, texture->version, color});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Splits the quad along the diagonal from a to c, which is why the corners must come in order.
  vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void Mesh::AddLine(Vec2 from, Vec2 to, float thickness, const Color& line_color) {
  const Vec2 along = to - from;
  // A line without length has no direction, and the next step would divide by zero.
  if (along.Length() <= 0) return;
  // A quarter turn of the direction, scaled to half the thickness: from (0, 0) to (30, 40) with
  // thickness 10 it is (-40, 30) * 0.1 = (-4, 3), which has length 5.
  const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2 / along.Length());
  AddQuad({from + side, line_color}, {to + side, line_color}, {to - side, line_color},
          {from - side, line_color});
}

void Mesh::Paint(Painter& painter) const {
  Painter tinted = painter;
  tinted.tint = tinted.tint * color;
  tinted.Draw(DrawTriangles{vertices});
}

void CanvasGroup::AdjustPainter(Painter& painter) const { painter.tint.a *= alpha; }

void Mask::AdjustPainter(Painter& painter) const { painter.ClipTo(node().LocalRect()); }

bool Mask::AdmitsPointer(Vec2 local) const { return node().LocalRect().Contains(local); }

}  // namespace engine
