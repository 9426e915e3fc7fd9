/*
 * Keeps the tree of nodes, in which each parent owns its children and each child points back to
 * its parent. Moving, reordering and destroying all go through `Detach`, which hands over
 * ownership and leaves the node without a parent until the caller places it. A shared flag per
 * node tells others whether it still lives, and destroying a node clears the flags of its whole
 * subtree at once. Geometry is stored relative to the parent and combined on demand.
 */
#include "engine/node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"

namespace engine {

const LifeFlag& Component::life() const { return node_->life(); }

// `life_` shares the flag with outside holders, who can read it after the node is gone; `alive_`
// is the node's own way to write it.
Node::Node(std::string node_name) : name(std::move(node_name)) {
  auto flag = std::make_shared<bool>(true);
  alive_ = flag.get();
  life_ = std::move(flag);
}

Node::~Node() { *alive_ = false; }

// The child copies the parent's flag, so one added under a destroyed node counts as destroyed from
// the start.
Node& Node::AddChild(std::string child_name, const Rect& place) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(child_name)));
  child.parent_ = this;
  *child.alive_ = *alive_;
  child.Place(place);
  return child;
}

// A copy, so that callers may add, move or destroy children while looping over it.
std::vector<Node*> Node::Children() const {
  std::vector<Node*> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.push_back(child.get());
  return snapshot;
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name != first) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: if the first "a" has no "b" inside, "a/b" is still sought in the
    // next "a".
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* found = Find(path);
  if (!found) ThrowMissing(path);
  return *found;
}

void Node::ThrowMissing(std::string_view path) const {
  throw std::logic_error(fmt::format("\"{}\" has no fitting \"{}\"", Path(), path));
}

// Leaves out the root's name unless the node is the root itself, so the result suits a `Find` from
// the root.
std::string Node::Path() const {
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

// `Detach` clears `parent_`, hence the saved reference. The index counts without the node itself:
// among A, B and C, moving A to 2 gives B, C, A, and the 3 that `BringToFront` passes is clamped
// to 2.
void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

void Node::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::SetParent(Node& new_parent) {
  if (destroyed()) return;
  // Without this check the node would end up owning its own ancestor, cut off from the tree.
  if (new_parent.IsInside(*this)) throw std::logic_error("a node can't be put inside itself");
  new_parent.children_.push_back(Detach());
  parent_ = &new_parent;
  if (new_parent.destroyed()) MarkDestroyed();
}

// Needs a parent. The caller must store the result, or the node is deleted.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::Destroy() {
  if (destroyed() || !parent_) return;
  MarkDestroyed();
  // The engine's list takes ownership instead of the node being freed here, so a node can destroy
  // itself from its own code.
  Current().destroyed_.push_back(Detach());
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::MarkDestroyed() {
  *alive_ = false;
  for (const auto& child : children_) child->MarkDestroyed();
}

bool Node::ActiveInScene() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->active_) return false;
  }
  // The node's own flag is enough, since destroying an ancestor clears it too.
  return !destroyed();
}

RoutineHandle Node::Start(Routine routine) const {
  return Current().scheduler_.Start(std::move(routine), life_);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // The owner and the behaviour's registration are set before `OnAttach`, which can therefore
  // already use the node.
  attached.node_ = this;
  if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
    Current().behaviours_.emplace_back(*behaviour);
  }
  attached.OnAttach();
}

void Node::Place(const Rect& place) {
  size = place.size();
  // The position is where the pivot lies: with left 10, bottom 20, size 100 by 40 and a centred
  // pivot it is (60, 40). Changing the pivot later shifts the rectangle.
  position = Vec2{place.left(), place.bottom()} + size * pivot;
}

Rect Node::LocalRect() const { return Rect::Around(size * (Vec2{0.5f, 0.5f} - pivot), size); }

Transform Node::ToCanvas() const {
  const Transform local{position, scale};
  return parent_ ? parent_->ToCanvas().Then(local) : local;
}

std::string InstanceName(std::string_view path) {
  // Without a slash, `rfind` returns `npos`, and adding 1 wraps to 0, which keeps the whole path.
  // "UI/Shop" gives "Shop(Clone)".
  return fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1));
}

}  // namespace engine
