#pragma once

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class InputField;

/// A component that reacts to the pointer. A press goes to the handlers of the nearest node, from
/// the one hit upwards, that has any; a drag or a turn of the wheel to the nearest handler that
/// takes it. Points are canvas coordinates.
class PointerHandler : public Component {
 public:
  bool CatchesPointer() const override { return true; }

  virtual void OnPointerDown(Vec2) {}
  /// The press is over: released, moved off the node, or turned into a drag.
  virtual void OnPointerUp() {}
  /// Pressed and released on the node without a drag in between; follows OnPointerUp.
  virtual void OnTap() {}

  /// Returns whether this handler takes the drag that began at `start`.
  virtual bool OnDragBegin(Vec2 /*start*/) { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*step*/) {}
  virtual void OnDragEnd(Vec2 /*point*/) {}

  /// Returns whether this handler takes the turn; `notches` is positive away from the user.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

enum class Key { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter, kEscape, kPaste };

/// Turns the platform's pointer and keyboard events into calls on the scene, as they arrive.
class Input {
 public:
  explicit Input(Node& root) : root_(root) {}

  // Events from the platform.

  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  /// The release will never come: a drag ends where it is, and a press is no tap.
  void PointerLost();
  void Wheel(Vec2 point, float notches);
  void TypeText(std::string_view text);
  /// The input method's unfinished text.
  void Compose(std::string_view text);
  void PressKey(Key key);

  // Questions from the game.

  Vec2 pointer() const { return pointer_; }
  bool held() const { return held_; }
  /// Whether, since the last frame, the pointer went down and up with no control under it.
  bool tapped_world() const { return tapped_world_; }
  /// The topmost node that catches the pointer at a point of the canvas, or null.
  Node* RayCast(Vec2 point) const;
  bool IsPointerOverUIObject() const { return RayCast(pointer_) != nullptr; }

  InputField* focus() const { return focus_.get(); }
  /// Gives the keyboard to a field, or to none.
  void Focus(InputField* field);

  void EndFrame();

 private:
  using Handlers = std::vector<Handle<PointerHandler>>;
  /// Ends the press and returns the handlers that had it.
  Handlers Release();
  bool IsOverPressed(Vec2 point) const;
  void TryBeginDrag();

  Node& root_;
  Vec2 pointer_;
  Vec2 press_point_;
  bool held_ = false;
  bool pressed_world_ = false;
  bool tapped_world_ = false;
  bool drag_offered_ = false;
  bool entering_text_ = false;
  Handle<Node> hit_;
  Handlers pressed_;
  Handle<PointerHandler> dragged_;
  Handle<InputField> focus_;
};

}  // namespace engine
