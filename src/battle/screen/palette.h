#pragma once

// The colours that carry meaning in a battle.

#include "core/ui/theme.h"
#include "model/kinds.h"

namespace battle {

inline constexpr ui::Color kStrikeColor{1, 0.2f, 0.16f};
/// A strike that somebody has to stand in.
inline constexpr ui::Color kSoakColor{0.1f, 0.5f, 1};
/// A strike that a friend can share or take over.
inline constexpr ui::Color kCoverColor{1, 0.82f, 0.15f};
inline constexpr ui::Color kZoneColor{0.3f, 0.6f, 0.3f, 0.5f};
inline constexpr ui::Color kTrapColor{0.7f, 0.3f, 0.3f};

constexpr ui::Color EnergyColor(model::BaseClass base) {
  using enum model::BaseClass;
  switch (base) {
    case Hunter:
      return {0.65f, 0.85f, 0};
    case Assassin:
      return {0.9f, 0.75f, 0};
    case Warrior:
      return {0.9f, 0.3f, 0};
    case Fighter:
      return {0.9f, 0.15f, 0.6f};
    case Knight:
      return {0.95f, 1, 0.75f};
    case DeathKnight:
      return {0.4f, 0.3f, 0.5f};
    default:
      return {0.25f, 0.25f, 1};
  }
}

}  // namespace battle
