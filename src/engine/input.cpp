/*
 * Follows one pointer from press to release and passes typing on to the focused field. PointerDown
 * picks the handlers that hold the press; leaving their node or starting a drag calls Release,
 * which empties pressed_, so PointerUp taps only handlers that still hold it. Callbacks may
 * destroy nodes, so scene objects are kept as handles and checked again between calls.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/input_field.h"
#include "engine/node.h"

namespace engine {
namespace {

/// How far the pointer may wander, in canvas units, before a press becomes a drag.
constexpr float kDragThreshold = 20;

Node* HitTest(Node& node, Vec2 in_parent) {
  // An inactive node hides its whole subtree, and a scale of zero could not be undone below.
  if (!node.active() || node.scale.x <= 0 || node.scale.y <= 0) return nullptr;
  const Vec2 local = Transform{node.position, node.scale}.Undo(in_parent);
  bool catches = false;
  for (const auto& component : node.components()) {
    // One refusal shuts out the children too, as with a Mask or a CanvasGroup that lets the
    // pointer through.
    if (!component->AdmitsPointer(local)) return nullptr;
    catches = catches || component->CatchesPointer();
  }
  // Later children are tried first and the node itself last, so the topmost wins. A child can be
  // hit outside its parent's rectangle unless a component refused the point.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* hit = HitTest(node.Child(i), local)) return hit;
  }
  return catches && node.LocalRect().Contains(local) ? &node : nullptr;
}

/// The handlers from `hit` upwards; none when a group on the way is locked.
std::vector<Handle<PointerHandler>> HandlersFrom(const Node* hit) {
  std::vector<Handle<PointerHandler>> handlers;
  for (const Node* node = hit; node; node = node->parent()) {
    const auto* group = node->Get<CanvasGroup>();
    // A locked group discards even the handlers already collected below it.
    if (group && !group->interactable) return {};
    for (const auto& component : node->components()) {
      if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) {
        handlers.emplace_back(*handler);
      }
    }
  }
  return handlers;
}

}  // namespace

Node* Input::RayCast(Vec2 point) const {
  return kCanvas.Contains(point) ? HitTest(root_, point) : nullptr;
}

void Input::PointerDown(Vec2 point) {
  if (held_) return;
  pointer_ = press_point_ = point;
  held_ = true;
  drag_offered_ = false;
  // Dropping the focus runs the field's end-of-edit callback, which may change the scene, so the
  // point is tested again afterwards.
  if (focus_ && RayCast(point) != &focus_->node()) Focus(nullptr);
  hit_ = RayCast(point);
  pressed_world_ = !hit_ && kCanvas.Contains(point);

  for (const auto& handler : HandlersFrom(hit_.get())) {
    // Handlers come nearest first; only those that share the first one's node get the press.
    if (!pressed_.empty() && &handler->node() != &pressed_.front()->node()) break;
    pressed_.push_back(handler);
  }
  // Loops over a copy, because a handler may cause pressed_ to change.
  for (const auto& handler : Handlers(pressed_)) {
    if (handler) handler->OnPointerDown(point);
  }
}

void Input::PointerMove(Vec2 point) {
  Vec2 step = point - pointer_;
  pointer_ = point;
  if (!held_) return;
  if (!drag_offered_ && (point - press_point_).Length() > kDragThreshold) {
    TryBeginDrag();
    // The first step counts from the press, so the distance under the threshold is not lost: a
    // press at 0 that moves to 15 and then 25 starts with a step of 25, not 10.
    step = point - press_point_;
  }
  if (dragged_) {
    dragged_->OnDrag(point, step);
  } else if (!IsOverPressed(point)) {
    Release();
  }
}

void Input::PointerUp(Vec2 point) {
  if (!held_) return;
  // Handles the last stretch first: a drag gets its final step, and a press that ended off its
  // node is released before taps are given out.
  PointerMove(point);
  held_ = false;
  if (const auto dragged = std::exchange(dragged_, nullptr)) dragged->OnDragEnd(point);
  if (pressed_world_ && !IsPointerOverUIObject()) tapped_world_ = true;
  for (const auto& handler : Release()) {
    if (handler) handler->OnTap();
  }
}

void Input::PointerLost() {
  // With the press dropped beforehand, PointerUp can still end a drag but finds nothing to tap.
  pressed_world_ = false;
  Release();
  PointerUp(pointer_);
}

void Input::TryBeginDrag() {
  // Set even when no handler accepts, so a press is offered as a drag only once.
  drag_offered_ = true;
  for (const auto& handler : HandlersFrom(hit_.get())) {
    if (!handler || !handler->OnDragBegin(press_point_)) continue;
    dragged_ = handler;
    Release();
    return;
  }
}

bool Input::IsOverPressed(Vec2 point) const {
  if (pressed_.empty() || !pressed_.front()) return false;
  const Node* hit = RayCast(point);
  return hit && hit->IsInside(pressed_.front()->node());
}

Input::Handlers Input::Release() {
  Handlers released = std::exchange(pressed_, {});
  for (const auto& handler : released) {
    if (handler) handler->OnPointerUp();
  }
  return released;
}

void Input::Wheel(Vec2 point, float notches) {
  for (const auto& handler : HandlersFrom(RayCast(point))) {
    if (handler && handler->OnWheel(notches)) return;
  }
}

void Input::TypeText(std::string_view text) {
  if (focus_) focus_->Insert(text);
}

void Input::Compose(std::string_view text) {
  if (focus_) focus_->Compose(text);
}

void Input::PressKey(Key key) {
  if (focus_) focus_->Press(key);
}

void Input::Focus(InputField* field) {
  const Handle<InputField> previous = std::exchange(focus_, field);
  TextEntry& entry = Current().services().text_entry;
  if (field) {
    entry.Begin(field->node().CanvasRect());
  } else if (entering_text_) {
    entry.End();
  }
  entering_text_ = field != nullptr;
  // Comes last because the callback may itself call Focus, and must find the new state complete.
  if (previous && previous.get() != field) previous->EndEdit();
}

void Input::EndFrame() {
  tapped_world_ = false;
  // focus_ turns null by itself when its field is destroyed, so entering_text_ is what tells that
  // text entry must still be closed.
  if (entering_text_ && !(focus_ && focus_->node().ActiveInScene())) Focus(nullptr);
}

}  // namespace engine
