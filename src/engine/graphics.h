#pragma once

// The components that show something, text aside. Each covers its node's rectangle.

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/draw_list.h"

namespace engine {

/// Shows only part of a graphic, from its left or its bottom edge.
struct Fill {
  enum class Direction { kHorizontal, kVertical };
  float amount = 1;
  Direction direction = Direction::kHorizontal;
};

/// A rounded rectangle: the stuff of panels, buttons and bars.
class Box : public Component {
 public:
  explicit Box(const BoxStyle& box_style) : style(box_style) {}

  BoxStyle style;
  Fill fill;

  void Paint(Painter& painter) const override;
};

/// A sprite, an illustration, or nothing. Under a Camera it is a world sprite.
class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string_view path) { SetSprite(path); }

  Color color;
  Fill fill;

  /// An empty path shows nothing; a missing sprite is reported to Engine::NoteMissing.
  void SetSprite(std::string_view path);
  const std::string& sprite() const { return sprite_; }
  void SetIllustration(std::shared_ptr<const Illustration> illustration);
  bool illustrated() const { return illustration_ != nullptr; }
  const Illustration* illustration() const { return illustration_.get(); }

  void Paint(Painter& painter) const override;

 private:
  std::string sprite_;
  std::shared_ptr<const Illustration> illustration_;
};

class RawImage : public Component {
 public:
  std::shared_ptr<const Texture> texture;
  Color color;

  void Paint(Painter& painter) const override;
};

/// Triangles in the node's coordinates.
class Mesh : public Component {
 public:
  /// Three per triangle.
  std::vector<Vertex> vertices;
  Color color;

  /// Corners in order around the edge.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void AddLine(Vec2 from, Vec2 to, float thickness, const Color& line_color);

  void Paint(Painter& painter) const override;
};

/// Fades and locks a node with everything under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// When false the pointer passes through.
  bool blocks_input = true;
  /// When false the pointer may be stopped, but no control reacts.
  bool interactable = true;

  void AdjustPainter(Painter& painter) const override;
  bool AdmitsPointer(Vec2) const override { return blocks_input; }
};

/// Cuts off whatever lies outside the node's rectangle.
class Mask : public Component {
 public:
  void AdjustPainter(Painter& painter) const override;
  bool AdmitsPointer(Vec2 local) const override;
};

/// Keeps the pointer from reaching what lies under the node.
class PointerBlocker : public Component {
 public:
  bool CatchesPointer() const override { return true; }
};

}  // namespace engine
