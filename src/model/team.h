#pragma once

#include <string>
#include <vector>

#include "model/kinds.h"
#include "model/role_save.h"

namespace model {

inline constexpr int kTeamSize = 4;
/// The formation grid has three columns in two rows.
inline constexpr int kFormationCells = 6;

struct TeamPos {
  RolePtr soloRole;
  int pos = 0;  ///< Cell on the formation grid.
};

/// The fight team or a saved team. Followers do not list their teams: the teams are few, and are
/// searched. `fight` says that this is the fight team, whose members have `war` set.
struct Team {
  /// Makes `role` member `number` (0-3), replacing that member or joining at the end.
  void Set(int number, int pos, RolePtr role, bool fight);
  void Remove(const SoloRole& role, bool fight);
  void Clear(bool fight);

  TeamSave Save() const;
  /// Finds the members in the roster by their numbers.
  void Load(const TeamSave& record, bool fight);

  std::vector<TeamPos> TeamPosList;
  std::string TeamName;
};

}  // namespace model
