#pragma once

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace manor {

inline constexpr engine::Vec2 kRoleCardSize{224, 250};

/// A follower's card: portrait, level, name and power in a frame of its grade. It is
/// `kRoleCardSize` large; scale its node for another size. It only draws: whoever makes it binds
/// `button()`.
class RoleUI : public engine::Component {
 public:
  void Set(model::RolePtr role);
  /// Shows an empty place.
  void Clear();
  /// Shows an empty expedition slot with the emblem of its type, 0 to 4.
  void TanXianClear(int type);
  /// Marks the card as member `number` (from 1) of the fight team; 0 removes the mark.
  void ShowFightNumber(int number);

  /// Null on an empty card.
  const model::RolePtr& soloRole() const { return role_; }
  engine::Button& button() const { return *button_; }

  void OnAttach() override;

 private:
  model::RolePtr role_;
  engine::Box* background_ = nullptr;
  engine::Image* head_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* level_ = nullptr;
  engine::Node* lock_ = nullptr;
  engine::Node* badge_ = nullptr;
  engine::Button* button_ = nullptr;
};

inline constexpr engine::Template<RoleUI> kRole{"PreFab/Role"};

}  // namespace manor
