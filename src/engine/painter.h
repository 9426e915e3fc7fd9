#pragma once

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace engine {

class Node;

/// What a component paints with. Shapes are given in the node's own coordinates.
class Painter {
 public:
  explicit Painter(DrawList& list) : list_(&list) {}

  /// From the node's coordinates to the canvas.
  Transform transform;
  /// Multiplies every colour.
  Color tint;
  /// In canvas coordinates.
  Rect clip = kCanvas;

  void ClipTo(const Rect& local) { clip = clip.Intersect(transform.Apply(local)); }

  void Draw(DrawBox box);
  void Draw(DrawSprite sprite);
  void Draw(DrawIllustration illustration);
  void Draw(DrawTexture texture);
  void Draw(DrawGlyphs glyphs);
  void Draw(DrawTriangles triangles);
  void Draw(DrawLight light);

  /// The painter for `node`, a child of the node that this painter is for.
  Painter Enter(const Node& node) const;
  /// Whether anything painted with this painter can be seen.
  bool shows() const { return tint.a > 0 && !clip.empty() && transform.scale.x > 0; }
  /// Paints `node`, a child of the node that this painter is for, with all under it.
  void PaintTree(const Node& node) const;

 private:
  template <class Picture>
  void DrawPicture(Picture picture);
  void Emit(DrawCommand::Shape shape, const Rect& bounds);

  DrawList* list_;
};

}  // namespace engine
