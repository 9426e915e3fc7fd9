#pragma once

// The bars and lines of the crafting mini-games, drawn as meshes.

#include <vector>

#include "engine/graphics.h"
#include "engine/node.h"

namespace storage {

/// A bar in `color` with a marked zone. Positions run from 0 at its left edge to 1 at its right.
class NewColor : public engine::Component {
 public:
  float CenterPos = 0.5f;
  float Size = 0.1f;  ///< Half of the zone's width.
  engine::Color color;

  /// Rebuilds the mesh, all in `color`.
  void INS() { Set(color); }
  /// Rebuilds it so that the zone fades from `color` at its edges to `center_color`.
  void Set(const engine::Color& center_color);

  void OnAttach() override { mesh_ = &node().Add<engine::Mesh>(); }

 private:
  engine::Mesh* mesh_ = nullptr;
};

/// The forge's target band: such a bar with a white centre.
class ProgreBssar : public NewColor {
 public:
  void MoveTo(float center);
};

/// Makes `line`, a node with a Mesh, a stroke from `a` to `b` in its parent's coordinates.
void StretchLine(engine::Node& line, engine::Vec2 a, engine::Vec2 b, float thickness);

/// A thin red line that fades and then removes itself.
class LineMesh : public engine::Behaviour {
 public:
  float time = 0.5f;  ///< Seconds left.

  void SetLine(engine::Vec2 a, engine::Vec2 b);

  void OnAttach() override;
  void Update(float frame_time) override;

 private:
  engine::Mesh* image_ = nullptr;
};

}  // namespace storage
