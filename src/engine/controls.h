#pragma once

// How buttons, toggles, sliders and dropdowns behave. How they look is the game's business.

#include <functional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {

using Action = std::function<void()>;

/// Runs its actions on a tap: first the template's own, then those bound later. It sinks while
/// pressed and is dimmed while not interactable.
class Button : public PointerHandler {
 public:
  explicit Button(Action own_action = {}) : template_action(std::move(own_action)) {}

  /// Stays when the button is rebound.
  Action template_action;
  bool interactable = true;
  /// Played on a tap; empty for silence.
  std::string sound;

  void AddListener(Action action) { listeners_.push_back(std::move(action)); }
  void RemoveAllListeners() { listeners_.clear(); }
  /// Replaces the actions bound later by this one.
  void Bind(Action action);

  void OnPointerDown(Vec2) override { pressed_ = true; }
  void OnPointerUp() override { pressed_ = false; }
  void OnTap() override;
  void AdjustPainter(Painter& painter) const override;

 private:
  std::vector<Action> listeners_;
  bool pressed_ = false;
};

/// The value of a control.
template <class T>
class Valued {
 public:
  /// Called when the player changes the value, not when code does.
  std::function<void(T)> on_change;
  /// Brings the control's looks in line with the value.
  std::function<void(T)> show;

  T value() const { return value_; }
  void SetValue(T value) {
    value_ = value;
    if (show) show(value);
  }

 protected:
  void ChangeByPlayer(T value) {
    if (value == value_) return;
    SetValue(value);
    if (const auto notify = on_change) notify(value);
  }

 private:
  T value_{};
};

class Toggle : public PointerHandler, public Valued<bool> {
 public:
  void OnTap() override { ChangeByPlayer(!value()); }
};

/// Runs from 0 at the node's left edge to 1 at its right.
class Slider : public PointerHandler, public Valued<float> {
 public:
  void OnPointerDown(Vec2 point) override;
  bool OnDragBegin(Vec2) override { return true; }
  void OnDrag(Vec2 point, Vec2) override { OnPointerDown(point); }
};

/// One of several options; the value is its index.
class Dropdown : public PointerHandler, public Valued<int> {
 public:
  std::vector<std::string> options;
  /// Shows the options, each of which calls Choose.
  std::function<void(Dropdown&)> open_list;

  void Choose(int index) { ChangeByPlayer(index); }
  void OnTap() override {
    if (open_list) open_list(*this);
  }
};

}  // namespace engine
