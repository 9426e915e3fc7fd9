#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

/// One object of the scene: a named rectangle with components and children. Children are painted
/// in order, so the last one is on top.
class Node {
 public:
  explicit Node(std::string node_name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  std::string name;
  std::string tag;
  /// Where the pivot lies, measured from the parent's pivot.
  Vec2 position;
  Vec2 size;
  /// The node's own origin inside its rectangle: (0, 0) bottom left, (1, 1) top right.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};

  // The tree.

  Node& AddChild(std::string child_name, const Rect& place = {});
  Node* parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// A snapshot, so a loop over it may add and destroy children.
  std::vector<Node*> Children() const;
  /// The descendant at a path such as "Define/Cancel", active or not; null when there is none.
  Node* Find(std::string_view path) const;
  /// Like Find, but throws when there is none.
  Node& At(std::string_view path) const;
  /// The names from below the root down to this node.
  std::string Path() const;
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  /// Moves the node under another one, keeping its local position.
  void SetParent(Node& new_parent);

  // Life.

  /// Takes the node out of the scene at once: handles to it turn null, and its updates and
  /// routines stop. Its memory stays valid until the frame ends, so a button may destroy its own
  /// screen and go on.
  void Destroy();
  void DestroyChildren();
  bool destroyed() const { return !*life_; }
  const LifeFlag& life() const { return life_; }

  /// An inactive node and its children are not painted, updated or hit; their routines go on.
  void SetActive(bool active) { active_ = active; }
  bool active() const { return active_; }
  bool ActiveInScene() const;

  /// Runs the routine up to its first wait, then once per frame until it ends or the node dies.
  RoutineHandle Start(Routine routine) const;

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component));
    return *component;
  }
  /// The first component of the type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The component on this node or on its nearest ancestor that has one, or null.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// The component of the descendant at `path` (of this node when empty); null when missing.
  template <class T>
  T* Find(std::string_view path) const {
    const Node* found = Find(path);
    return found ? found->Get<T>() : nullptr;
  }
  /// Like Find<T>, but throws when missing.
  template <class T>
  T& At(std::string_view path) const {
    T* found = Find<T>(path);
    if (!found) ThrowMissing(path);
    return *found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Geometry.

  /// Sets position and size so that the node covers `place` in its parent.
  void Place(const Rect& place);
  void SetScale(float factor) { scale = {factor, factor}; }
  /// The node's rectangle in its own coordinates, which are also its children's.
  Rect LocalRect() const;
  /// From the node's own coordinates to the canvas.
  Transform ToCanvas() const;
  Rect CanvasRect() const { return ToCanvas().Apply(LocalRect()); }

 private:
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void MarkDestroyed();
  [[noreturn]] void ThrowMissing(std::string_view path) const;

  Node* parent_ = nullptr;
  bool active_ = true;
  bool* alive_;
  LifeFlag life_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
};

/// Destroys the node behind a handle, if it still exists.
template <class T>
void Destroy(const Handle<T>& handle) {
  if (!handle) return;
  if constexpr (std::is_same_v<T, Node>) {
    handle->Destroy();
  } else {
    handle->node().Destroy();
  }
}

/// The name of an instance of the template at `path`: "PreFab/Tip" gives "Tip(Clone)".
std::string InstanceName(std::string_view path);

/// A piece of scene that can be made many times: a resource path and what builds it.
///
///   inline constexpr engine::Template<Tip> kTip{"PreFab/Tip"};          // Tip::OnAttach builds
///   inline constexpr engine::Template<engine::Node> kRoute{"PreFab/Route", &BuildRoute};
template <class T>
struct Template {
  static T& AddComponent(Node& node) { return node.Add<T>(); }

  std::string_view path;
  T& (*build)(Node&) = &AddComponent;

  T& Instantiate(Node& parent) const { return build(parent.AddChild(InstanceName(path))); }
  /// The first instance directly under `parent`, or null.
  T* FindIn(const Node& parent) const {
    if constexpr (std::is_same_v<T, Node>) {
      return parent.Find(InstanceName(path));
    } else {
      return parent.Find<T>(InstanceName(path));
    }
  }
};

}  // namespace engine
