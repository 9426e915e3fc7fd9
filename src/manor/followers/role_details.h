#pragma once

#include <string>

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace manor {

class PriceTag;
class RoleSheet;

/// The detail screen: one follower in full, with everything that the player can do to it. It covers
/// the building in whose content area it stands.
class RoleDetails : public engine::Component {
 public:
  /// Shows a follower of the roster. `on_closed` runs when the screen goes, with the roster sorted.
  void Set(model::RolePtr role, engine::Action on_closed);
  /// Shows a tavern offer, which can only be looked at and recruited.
  void SetZhaoMu(model::RolePtr offer, engine::Action on_closed);

  void OnAttach() override;

 private:
  void AddHeading();
  void AddButtons();
  void Redraw();
  void ShowLevelUp();
  /// One of this screen's operations for a dialog to run, should the screen still be there.
  engine::Action Later(void (RoleDetails::*operation)());

  /// Closes the screen.
  void OutBTN();
  void LevelUp();
  /// Opens the tactics panel.
  void TecBTN();
  void LockBTN();
  void ToggleLock();
  /// Opens a worn piece's card, or the swap screen for an empty slot.
  void SetEquipmentBTN(model::Slot slot);
  void CloseEquipmentCard();
  void EditNickName();
  void SetNickName(const std::string& typed);
  /// Talks to the follower.
  void ZhuanZhi();
  void AskToReset();
  void ResetRole();
  /// Asks whether to recruit an offer, or to dismiss a follower.
  void DestroyRoleBTN();
  void DestroyRole();
  void AddRole();

  model::RolePtr role_;
  bool recruiting_ = false;
  engine::Action on_closed_;

  engine::Node* panel_ = nullptr;
  RoleSheet* sheet_ = nullptr;
  engine::Button* name_ = nullptr;
  engine::InputField* name_input_ = nullptr;
  engine::Button* lock_ = nullptr;
  engine::Button* expel_ = nullptr;
  engine::Button* tactics_ = nullptr;
  engine::Button* level_up_ = nullptr;
  PriceTag* level_price_ = nullptr;
};

inline constexpr engine::Template<RoleDetails> kRoleDetails{"PreFab/RoleDetails"};

}  // namespace manor
