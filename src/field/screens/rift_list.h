#pragma once

#include "engine/node.h"

namespace field {

/// Whether the passage to the other world is open; says so when it is not.
bool CheckPassage();

/// The rifts that lead to the other world's battlefields, as the buttons "Mask/Panle/i", and the
/// summoning of the sea monster.
class RiftList : public engine::Component {
 public:
  /// Shows the rifts that were found.
  void SetLieXi();
  /// Offers to enter a battlefield for one echo.
  void YiJieBTN(int battlefield);
  /// Offers the sea monster's three modes.
  void BattleWar();
  /// Offers to close the passage.
  void EndCampaign();

  void OnAttach() override;
};

inline constexpr engine::Template<RiftList> kLieXiList{"PreFab/LieXiList"};

}  // namespace field
