/*
 * Edits a team's ordered member list and, for the fight team, updates the members' `war` flags
 * with it. A member's number is its index, so `Remove` shifts later members down. `Load` clears
 * the old members first, while their flags can still be reached, and adds the recorded ones
 * through `Set`.
 */
#include "model/team.h"

#include <utility>

#include "model/state.h"

namespace model {

void Team::Set(int number, int pos, RolePtr role, bool fight) {
  if (number >= kTeamSize) return;
  if (number >= std::ssize(TeamPosList)) {
    TeamPosList.push_back({role, pos});
  } else {
    // Must precede the assignment, which drops the link to the replaced follower.
    if (fight) TeamPosList.at(number).soloRole->war = false;
    TeamPosList.at(number) = {std::move(role), pos};
  }
  // All of them: the replaced follower may stand in another place as well while two are swapped.
  for (const TeamPos& member : TeamPosList) member.soloRole->war |= fight;
}

void Team::Remove(const SoloRole& role, bool fight) {
  std::erase_if(TeamPosList, [target = &role, fight](const TeamPos& member) {
    if (member.soloRole.get() != target) return false;
    if (fight) member.soloRole->war = false;
    return true;
  });
}

void Team::Clear(bool fight) {
  if (fight) {
    for (const TeamPos& member : TeamPosList) member.soloRole->war = false;
  }
  TeamPosList.clear();
}

TeamSave Team::Save() const {
  TeamSave record;
  for (const TeamPos& member : TeamPosList) {
    record.TeamRoleNumber.push_back(member.soloRole->Number);
    record.TeamROlePos.push_back(member.pos);
  }
  record.TeamName = TeamName;
  return record;
}

void Team::Load(const TeamSave& record, bool fight) {
  Clear(fight);
  for (int i = 0; i < std::ssize(record.TeamRoleNumber); ++i) {
    // Counting up from 0 makes `Set` append in record order; it ignores entries past `kTeamSize`.
    Set(i, record.TeamROlePos.at(i), State().SoloRoleList.at(record.TeamRoleNumber[i]), fight);
  }
  TeamName = record.TeamName;
}

}  // namespace model
