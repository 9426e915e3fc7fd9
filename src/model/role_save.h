#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"
#include "model/solo_equipment.h"

namespace model {

/// The saved tactic values of one skill.
struct RoleSuitA {
  std::uint8_t tacvalue = 0;
  std::int16_t tacvalueadd = 0;
  JSON_FIELDS(tacvalue, tacvalueadd)
};

/// A follower as it is saved. Everything else is derived again on load.
struct RoleSave {
  bool NoDelete = false;
  bool Lock = false;
  std::int16_t RoleId = 0;
  std::string RoleName;
  std::string RoleNickName;
  int Level = 0;
  std::uint8_t Grade = 0;
  std::int16_t Number = 0;
  std::int16_t Professionid = 0;
  std::uint8_t AttTactics = 0;
  std::uint8_t ReplayTactics = 0;
  float StrGrow = 0, IntGrow = 0, DexGrow = 0, TecGrow = 0, ConGrow = 0;
  SaveEquipment Head, Body, Hand, Foot, Arms, Neck, RingL, RingR;
  std::vector<RoleSuitA> SkillList;
  bool Die = false;
  JSON_FIELDS(NoDelete, Lock, RoleId, RoleName, RoleNickName, Level, Grade, Number, Professionid,
              AttTactics, ReplayTactics, StrGrow, IntGrow, DexGrow, TecGrow, ConGrow, Head, Body,
              Hand, Foot, Arms, Neck, RingL, RingR, SkillList, Die)
};

/// The field of a `RoleSave` that holds a slot's piece.
constexpr SaveEquipment RoleSave::*SavedSlot(Slot slot) {
  constexpr std::array kFields = {&RoleSave::Head,  &RoleSave::Body, &RoleSave::Hand,
                                  &RoleSave::Foot,  &RoleSave::Arms, &RoleSave::Neck,
                                  &RoleSave::RingL, &RoleSave::RingR};
  return kFields.at(static_cast<std::size_t>(slot));
}

/// What a follower's key leaves when it is missing from a save.
inline bool IsAbsent(const RoleSave& record) { return record.Level == 0; }

inline bool IsEmptySlot(const SaveEquipment& record) {
  return record.EquipmentId < 0 || record.ID < 0;
}

/// A team as it is saved: each member's roster number and cell.
struct TeamSave {
  std::vector<int> TeamRoleNumber;
  std::vector<int> TeamROlePos;
  std::string TeamName;
  JSON_FIELDS(TeamRoleNumber, TeamROlePos, TeamName)
};

}  // namespace model
