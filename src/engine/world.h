#pragma once

// A world is a node with a Camera and a Physics component. The nodes under it are measured in
// world units and use the same graphics as the rest of the scene.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {

/// Scales and shifts its node so that the world point `position` lies at the parent's origin.
class Camera : public Component {
 public:
  explicit Camera(float pixels_per_unit) : pixels_per_unit_(pixels_per_unit) {}

  Vec2 position() const { return position_; }
  void SetPosition(Vec2 position);
  Vec2 ScreenToWorld(Vec2 canvas_point) const;
  Vec2 WorldToScreen(Vec2 world_point) const;

  void OnAttach() override { SetPosition(position_); }

 private:
  float pixels_per_unit_;
  Vec2 position_;
};

/// Darkens all that was painted before it, except around its node.
class Light : public Component {
 public:
  float inner_radius = 1;
  float outer_radius = 2;
  /// The colour laid over what the light does not reach.
  Color shade{0, 0, 0, 0.5f};

  void Paint(Painter& painter) const override;
};

class Physics;

/// A box around a node under a Physics component. The node's scale does not change it, and it
/// counts only while the node is active. Its tag is the node's.
class Collider : public Component {
 public:
  /// Contacts are found between a body and the triggers, never between two triggers.
  enum class Kind { kTrigger, kBody };

  explicit Collider(Vec2 box_size, Kind kind = Kind::kTrigger) : size(box_size), kind_(kind) {}

  Vec2 size;
  /// Called on a trigger when a body begins to overlap it.
  std::function<void(Collider& body)> on_enter;

  Rect WorldRect() const;
  void OnAttach() override;

 private:
  Kind kind_;
  Physics* physics_ = nullptr;
};

class Physics : public Component {
 public:
  /// A trigger with that tag that covers the point, or null.
  Collider* PointQuery(Vec2 point, std::string_view tag) const;
  /// The first trigger with that tag on the way from `from` to `to`, or null.
  Collider* RayQuery(Vec2 from, Vec2 to, std::string_view tag) const;

  void OnAttach() override;
  /// Reports new contacts. The engine calls it at the end of every frame.
  void Step();

 private:
  friend class Collider;
  struct Contact {
    Handle<Collider> body;
    Handle<Collider> trigger;
    bool operator==(const Contact&) const = default;
  };

  std::vector<Handle<Collider>> bodies_;
  std::vector<Handle<Collider>> triggers_;
  std::vector<Contact> contacts_;
};

}  // namespace engine
