/*
 * Carries out what the pointer does to buttons and sliders: a tap runs a copied list of actions,
 * and a press or drag on a slider becomes a value from 0 to 1.
 */
#include "engine/controls.h"

#include "engine/node.h"
#include "engine/painter.h"
#include "engine/resources.h"

namespace engine {

void Button::Bind(Action action) {
  RemoveAllListeners();
  AddListener(std::move(action));
}

void Button::OnTap() {
  if (!interactable) return;
  if (!sound.empty()) PlaySound(sound);
  // Copied first: an action may rebind or destroy this very button.
  std::vector<Action> actions = listeners_;
  actions.insert(actions.begin(), template_action);
  for (const Action& action : actions) {
    if (action) action();
  }
}

void Button::AdjustPainter(Painter& painter) const {
  constexpr float kDisabledShade = 0.5f;
  constexpr float kPressedShade = 0.75f;
  constexpr float kPressedDepth = 4;
  if (!interactable) {
    painter.tint = painter.tint.Shaded(kDisabledShade);
  } else if (pressed_) {
    painter.tint = painter.tint.Shaded(kPressedShade);
    // Y points up, so subtracting sinks the button.
    painter.transform.offset.y -= kPressedDepth;
  }
}

void Slider::OnPointerDown(Vec2 point) {
  // A press at x = 50 on a track from -100 to 100 gives 150 / 200 = 0.75; points beyond an end
  // clamp to it.
  const Rect track = node().CanvasRect();
  ChangeByPlayer(std::clamp((point.x - track.left()) / track.w, 0.0f, 1.0f));
}

}  // namespace engine
