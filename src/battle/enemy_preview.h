#pragma once

#include "core/manage.h"
#include "engine/node.h"

namespace battle {

/// The area that formation slots are laid out in, and an enemy's card at `Size` 1.
inline constexpr engine::Vec2 kEnemyAreaSize{1040, 760};
inline constexpr engine::Vec2 kEnemyCardSize{260, 330};

/// Adds a still card, portrait and name, at the origin of `parent`, for the caller to place.
engine::Node& AddEnemyPreview(engine::Node& parent, const core::Enemy& enemy);

}  // namespace battle
