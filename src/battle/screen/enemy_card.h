#pragma once

#include "battle/rules/enemy_event.h"
#include "battle/screen/fighter_card.h"

namespace battle {

/// An enemy in its formation slot.
class EnemyCard : public FighterCard {
 public:
  explicit EnemyCard(const EnemyEvent& enemy) : FighterCard(enemy), enemy_(enemy) {}

  void OnAttach() override;
  void Refresh(float frame_time) override;

 private:
  const EnemyEvent& enemy_;
  /// The wind-up, with the skill's name on it.
  ui::Bar* PowerFill = nullptr;
  std::optional<StatusKind> form_shown_;
};

}  // namespace battle
