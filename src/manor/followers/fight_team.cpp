/*
 * Edits the fight team in model::State() in place; redrawing is left to the callers.
 */
#include "manor/followers/fight_team.h"

#include <algorithm>

#include "core/ui/tips.h"
#include "model/state.h"

namespace manor {
namespace {

model::Team& FightTeam() { return model::State().FightTeam; }
int MemberCount() { return static_cast<int>(FightTeam().TeamPosList.size()); }

// With cells 0, 1 and 3 taken, this gives 2.
int FirstFreeCell() {
  int cell = 0;
  while (std::ranges::count(FightTeam().TeamPosList, cell, &model::TeamPos::pos) > 0) ++cell;
  return cell;
}

}  // namespace

void GoWar(const model::RolePtr& role) {
  if (role->war) return FightTeam().Remove(*role, true);
  if (MemberCount() >= model::kTeamSize) return core::NewTip("上阵追随者已满");
  FightTeam().Set(MemberCount(), FirstFreeCell(), role, true);
}

// If one cell is empty, the member simply moves. The else keeps a member that was just moved from
// being moved straight back.
void SwapCells(int first, int second) {
  for (model::TeamPos& member : FightTeam().TeamPosList) {
    if (member.pos == first) {
      member.pos = second;
    } else if (member.pos == second) {
      member.pos = first;
    }
  }
}

void Deploy(const model::Team& saved) {
  FightTeam().Clear(true);
  for (const model::TeamPos& member : saved.TeamPosList) {
    // Counting the members placed so far keeps the indices gapless when a fallen one is skipped,
    // while each survivor keeps its saved cell.
    if (!member.soloRole->Die) FightTeam().Set(MemberCount(), member.pos, member.soloRole, true);
  }
  if (MemberCount() < std::ssize(saved.TeamPosList)) core::NewTip("阵亡追随者不能出战。");
}

}  // namespace manor
