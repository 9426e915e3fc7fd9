#pragma once

#include <cstdint>
#include <vector>

#include "model/solo_equipment.h"
#include "model/solo_role.h"
#include "model/tan_xian_team.h"
#include "model/team.h"

namespace model {

using PieceList = std::vector<PiecePtr>;

/// The player's followers, teams and stored equipment.
struct ModelState {
  std::vector<RolePtr> SoloRoleList;  ///< The roster, fallen followers included.
  std::vector<RolePtr> DieRoleList;   ///< The fallen.

  std::vector<RolePtr> PubRuleList;  ///< The tavern's offers.
  RolePtr NextRole;                  ///< The SS recruit that the countdown will offer.
  std::uint8_t NextRoleNumber = 0;   ///< Ordinary offers to come before it.

  Team FightTeam;
  std::vector<TeamPtr> TeamList;  ///< Saved teams.
  TanXianTeam TXTeam;             ///< The expedition team.

  /// The warehouses, newest piece first.
  PieceList HeadEquipmentList, BodyEquipmentList, HandEquipmentList, FootEquipmentList;
  PieceList ArmsEquipmentList, NecEquipmentList, RingEquipmentList;
};

ModelState& State();

/// The warehouse list of a part.
PieceList& FindSEL(PartKind part);

}  // namespace model
