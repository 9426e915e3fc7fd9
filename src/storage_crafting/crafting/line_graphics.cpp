/*
 * Builds the bars and strokes as coloured meshes. NewColor and ProgreBssar rebuild a bar from its
 * centre and size, while LineMesh shapes its node through StretchLine and then fades in Update
 * until it destroys itself.
 */
#include "storage_crafting/crafting/line_graphics.h"

#include <algorithm>
#include <array>

namespace storage {

void NewColor::Set(const engine::Color& center_color) {
  struct Column {
    float share;
    engine::Color color;
  };
  // With the default centre 0.5 and size 0.1 the columns stand at 0, 0.4, 0.5, 0.6 and 1. The
  // centre has to stay at least `Size` away from both ends to keep them in order.
  const std::array<Column, 5> columns{{{0, color},
                                       {CenterPos - Size, color},
                                       {CenterPos, center_color},
                                       {CenterPos + Size, color},
                                       {1, color}}};
  const engine::Rect rect = node().LocalRect();
  const auto corner = [&rect](const Column& column, float y) {
    return engine::Vertex{{rect.left() + rect.w * column.share, y}, column.color};
  };
  mesh_->vertices.clear();
  for (std::size_t i = 1; i < columns.size(); ++i) {
    mesh_->AddQuad(corner(columns[i - 1], rect.bottom()), corner(columns[i - 1], rect.top()),
                   corner(columns[i], rect.top()), corner(columns[i], rect.bottom()));
  }
}

void ProgreBssar::MoveTo(float center) {
  CenterPos = center;
  Set(engine::kWhite);
}

void StretchLine(engine::Node& line, engine::Vec2 a, engine::Vec2 b, float thickness) {
  // The node moves to the midpoint, so the vertices must be relative to it: a stroke from x = 0 to
  // 10 is drawn from -5 to 5 around 5.
  line.position = (a + b) * 0.5f;
  line.size = {(a - b).Length(), thickness};
  auto& mesh = line.At<engine::Mesh>("");
  mesh.vertices.clear();
  mesh.AddLine(a - line.position, b - line.position, thickness, engine::kWhite);
}

void LineMesh::OnAttach() {
  image_ = &node().Add<engine::Mesh>();
  image_->color = {1, 0, 0, 1};
}

void LineMesh::SetLine(engine::Vec2 a, engine::Vec2 b) {
  constexpr float kThickness = 5;
  StretchLine(node(), a, b, kThickness);
}

void LineMesh::Update(float frame_time) {
  time -= frame_time;
  // Opaque down to half a second, then fading evenly: 0.25 seconds left gives an alpha of 0.5.
  image_->color.a = std::clamp(2 * time, 0.0f, 1.0f);
  if (time < 0) node().Destroy();
}

}  // namespace storage
