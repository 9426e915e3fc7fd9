#pragma once

#include <string>

#include "engine/node.h"
#include "engine/text.h"

namespace core {

/// Shows a short message in the middle of the screen, rising at `speed` units a second. Earlier
/// ones make room for it.
void NewTip(std::string text, int speed = 0, float size = 1);
/// Removes the tips that still show.
void ClearTip();
/// Adds a line to the log of progress and rewards.
void NewPoint(std::string text, float seconds);

/// An outlined text that drifts and expires.
class Tip : public engine::Behaviour {
 public:
  /// Starts it at (100 × `x`, 0), drifting along (`x`, 1).
  void TipSet(std::string text, int speed, float size, float lifetime, float x);

  engine::Text* Txt = nullptr;
  float TipTime = 0;  ///< Seconds left.
  int Speed = 0;
  engine::Vec2 POS;  ///< The direction of drift.

  void OnAttach() override;
  void Update(float frame_time) override;
  void AdjustPainter(engine::Painter& painter) const override;
};

/// Puts the tip's text, at most `max_width` wide, on a plate that fits it, so that it reads well on
/// anything.
void AddPlate(Tip& tip, float max_width);

inline constexpr engine::Template<Tip> kTip{"PreFab/Tip"};
inline constexpr engine::Template<Tip> kPointOut{"PreFab/PointOut"};

}  // namespace core
