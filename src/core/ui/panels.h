#pragma once

#include <string>

#include "engine/controls.h"
#include "engine/graphics.h"

namespace core {

/// Shows a panel, and calls off a pending YinCanging.
void XianShi(engine::CanvasGroup& group);
/// Hides a panel at once.
void YingCang(engine::CanvasGroup& group);
/// Hides a panel in the next frame, unless it is shown again before. It takes no more taps.
void YinCanging(engine::CanvasGroup& group);
/// Whether a panel is shown and not about to be hidden.
inline bool IsShown(const engine::CanvasGroup& group) {
  return group.alpha > 0 && group.interactable;
}

/// Names the current place in the header.
void MapChange(std::string name);

/// Rebinds a button to run the story node of that name.
void NpcButtonSet(engine::Button& button, std::string name);

/// Makes its node pulse, as a highlight.
class PingPang : public engine::Behaviour {
 public:
  void Update(float frame_time) override;

 private:
  bool big_ = false;  ///< Growing.
};

}  // namespace core
