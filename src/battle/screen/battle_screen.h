#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/grid.h"
#include "battle/rules/cue.h"
#include "battle/screen/backdrop.h"
#include "core/ui/widgets.h"

namespace battle {

class Arena;
class CellView;
class DamageMeter;
class Effects;
class FighterCard;
class RoleCard;

/// Shows an arena, and turns the player's taps into moves on the grid.
class BattleScreen : public engine::Component {
 public:
  /// `arena` must live until `Close`, or until another one is opened.
  void Open(const Arena& arena, bool with_statistics);
  /// Leaves the scenery and the empty grid.
  void Close();
  /// Shows the arena as it is now, with the cues of its last step.
  void Refresh(float frame_time);

  void OnAttach() override;

 private:
  void AddGrid();
  void AddCards();
  FighterCard& CardOf(const Fighter& fighter) const;
  void Play(const Cue& cue);

  /// A tap on a follower selects it, lets it go, or swaps it with the selected one.
  void BTN(RoleCard& card);
  /// A tap on a cell moves the selected follower there.
  void MoveREBTN(int cell);
  void SetEnterRE(RoleCard* card);

  const Arena* arena_ = nullptr;
  std::vector<FighterCard*> cards_;
  std::vector<RoleCard*> role_cards_;
  RoleCard* EnterRE = nullptr;  ///< The follower selected for a move.
  engine::Handle<DamageMeter> meter_;

  std::optional<Setting> setting_;
  engine::Image* backdrop_ = nullptr;
  engine::Node* EnemyListTransform = nullptr;
  std::array<CellView*, kCellCount> cells_{};
  engine::Text* hint_ = nullptr;
  engine::Node* retreat_ = nullptr;
  Effects* effects_ = nullptr;
};

}  // namespace battle
