#pragma once

#include "battle/rules/role_event.h"
#include "battle/screen/fighter_card.h"

namespace battle {

/// A follower on the grid.
class RoleCard : public FighterCard {
 public:
  explicit RoleCard(const RoleEvent& follower) : FighterCard(follower), follower_(follower) {}

  const RoleEvent& follower() const { return follower_; }
  /// Marks the card as the one that the next tap moves.
  void SetSelected(bool selected) { EnterObj->SetActive(selected); }

  void OnAttach() override;
  void Refresh(float frame_time) override;
  /// Over the follower's own name under the portrait, where it hides neither the number badge nor
  /// the face. It stays there, inside the follower's cell, and so covers the name whole.
  float NameLift() const override { return -108; }
  int NameRise() const override { return 0; }

 private:
  const RoleEvent& follower_;
  ui::Bar* energy_ = nullptr;
  engine::Text* ShieldText = nullptr;
  engine::Node* EnterObj = nullptr;  ///< The selection marker.
  int shield_shown_ = -1;
};

}  // namespace battle
