/*
 * Turns shapes given in a node's coordinates into commands on a shared draw list. Each Draw takes
 * its shape by value, moves it to the canvas, multiplies its colours by the tint and passes it to
 * Emit, which records it with the current clip. PaintTree gives each node its own copy of the
 * painter, so what its components change in it reaches the subtree but not the siblings.
 */
#include "engine/painter.h"

#include "engine/node.h"

namespace engine {

// The bounds must be in canvas coordinates, as the clip is. They only decide whether the shape is
// recorded.
void Painter::Emit(DrawCommand::Shape shape, const Rect& bounds) {
  if (bounds.Overlaps(clip)) list_->push_back({std::move(shape), clip});
}

void Painter::Draw(DrawBox box) {
  box.rect = transform.Apply(box.rect);
  BoxStyle& style = box.style;
  for (Color* color : {&style.top, &style.bottom, &style.border}) *color = *color * tint;
  style.border_width *= transform.scale.x;
  style.radius *= transform.scale.x;
  if (style.top.a > 0 || style.bottom.a > 0 || style.border.a > 0) Emit(box, box.rect);
}

template <class Picture>
void Painter::DrawPicture(Picture picture) {
  const Rect bounds = picture.rect = transform.Apply(picture.rect);
  picture.tint = picture.tint * tint;
  if (picture.tint.a > 0) Emit(std::move(picture), bounds);
}

void Painter::Draw(DrawSprite sprite) { DrawPicture(std::move(sprite)); }
void Painter::Draw(DrawIllustration illustration) { DrawPicture(std::move(illustration)); }
void Painter::Draw(DrawTexture texture) { DrawPicture(std::move(texture)); }

void Painter::Draw(DrawGlyphs glyphs) {
  glyphs.origin = transform.Apply(glyphs.origin);
  glyphs.size *= transform.scale.x;
  glyphs.width *= transform.scale.x;
  glyphs.color = glyphs.color * tint;
  glyphs.outline = glyphs.outline * tint;
  const Vec2 at = glyphs.origin;
  // Reaches a third of the size below the origin and a full size above it: at size 30, from 10
  // under to 30 over.
  const Rect bounds =
      Rect::FromEdges(at.x, at.y - glyphs.size / 3, at.x + glyphs.width, at.y + glyphs.size);
  if (glyphs.color.a > 0) Emit(std::move(glyphs), bounds);
}

void Painter::Draw(DrawTriangles triangles) {
  for (Vertex& vertex : triangles.vertices) {
    vertex = {transform.Apply(vertex.position), vertex.color * tint};
  }
  // With the clip itself as bounds, the triangles are not culled by their own extent.
  if (!triangles.vertices.empty()) Emit(std::move(triangles), clip);
}

void Painter::Draw(DrawLight light) {
  light.center = transform.Apply(light.center);
  light.inner_radius *= transform.scale.x;
  light.outer_radius *= transform.scale.x;
  light.shade = light.shade * tint;
  if (light.shade.a > 0) Emit(light, clip);
}

Painter Painter::Enter(const Node& node) const {
  Painter inner = *this;
  inner.transform = transform.Then({node.position, node.scale});
  for (const auto& component : node.components()) component->AdjustPainter(inner);
  return inner;
}

void Painter::PaintTree(const Node& node) const {
  if (!node.active()) return;
  Painter inner = Enter(node);
  // Asked only after Enter, since a component may have just narrowed the clip or faded the tint; a
  // hidden node ends the walk for its whole subtree.
  if (!inner.shows()) return;
  for (const auto& component : node.components()) component->Paint(inner);
  for (int i = 0; i < node.ChildCount(); ++i) inner.PaintTree(node.Child(i));
  for (const auto& component : node.components()) component->PaintOverChildren(inner);
}

}  // namespace engine
