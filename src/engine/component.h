#pragma once

#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class Node;
class Painter;

/// Something attached to a node with Node::Add. It lives exactly as long as its node.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Valid from OnAttach on, not in the constructor.
  Node& node() const { return *node_; }
  const LifeFlag& life() const;

  /// Called by Node::Add: the place to build children.
  virtual void OnAttach() {}

  /// Changes how the node and everything under it is painted.
  virtual void AdjustPainter(Painter&) const {}
  /// Paints under the node's children. Painting must not change the game.
  virtual void Paint(Painter&) const {}
  virtual void PaintOverChildren(Painter&) const {}

  /// Whether the pointer stops at this node's rectangle instead of reaching what lies under it.
  virtual bool CatchesPointer() const { return false; }
  /// Whether the pointer, at this point of the node, may reach the node and its children at all.
  virtual bool AdmitsPointer(Vec2 /*local*/) const { return true; }

 private:
  friend class Node;
  Node* node_ = nullptr;
};

/// A component that acts in every frame in which its node is active.
class Behaviour : public Component {
 public:
  virtual void Update(float frame_time) = 0;
};

}  // namespace engine
