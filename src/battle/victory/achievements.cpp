#include <algorithm>

#include "battle/ids.h"
#include "battle/rules/arena.h"
#include "battle/victory/victory.h"
#include "core/ui/tips.h"
#include "engine/numeric.h"

namespace battle {
namespace {

/// An achievement's `Type`, for those that a victory can grant.
enum class AchievementKind { Challenge = 2, Conquest = 4 };
/// The `Class` of each; `Value` is the parameter.
enum class Challenge { FewMembers, InTime, WithoutJob, OnlyJob, Feat, OnlyBaseClass };
enum class Conquest { Beaten, AllRareEnemies };

/// Tank, healer, or any kind of attacker.
int JobOf(const RoleEvent& follower) {
  if (!follower.SR->HasProfession()) return -1;
  return static_cast<int>(std::min(follower.SR->Kind(), model::ProfessionKind::MagicAttacker));
}

bool MeetsChallenge(const core::Collection& row, const Arena& arena) {
  const auto& party = arena.RoleEventList;
  const auto has_job = [&](const RoleEvent& one) { return JobOf(one) == row.Value; };
  switch (static_cast<Challenge>(row.Class)) {
    case Challenge::FewMembers:
      return party.size() <= row.Value;
    case Challenge::InTime:
      return std::ranges::any_of(party, [&](const RoleEvent& one) {
        return !one.die && one.fighttime <= static_cast<float>(row.Value);
      });
    case Challenge::WithoutJob:
      return std::ranges::none_of(party, has_job);
    case Challenge::OnlyJob:
      return std::ranges::all_of(party, has_job);
    case Challenge::Feat:
      return engine::InRange(arena.BatCJ, row.Value) && arena.BatCJ[row.Value];
    case Challenge::OnlyBaseClass:
      return std::ranges::all_of(party, [&](const RoleEvent& one) {
        return static_cast<int>(one.ProfessionID) == row.Value;
      });
  }
  return false;
}

/// The leader of the team just beaten is not in the atlas yet.
bool KilledAllRareEnemies(const core::EnemyTeam& team) {
  for (int id = ids::kFirstRareEnemy; id <= ids::kLastRareEnemy; ++id) {
    const bool just_now = !team.EnemyIDList.empty() && team.EnemyIDList.front() == id;
    if (!just_now && core::Game().EnemyAtlasList.at(id).KillNumber <= 0) return false;
  }
  return true;
}

bool Holds(const core::Collection& row, const Arena& arena, const core::EnemyTeam& team) {
  if (row.TargetID != 0 && row.TargetID != team.EnemyTeamId) return false;
  const auto kind = static_cast<AchievementKind>(row.Type);
  if (kind == AchievementKind::Challenge) return MeetsChallenge(row, arena);
  if (kind != AchievementKind::Conquest) return false;
  const auto conquest = static_cast<Conquest>(row.Class);
  return conquest == Conquest::Beaten ||
         (conquest == Conquest::AllRareEnemies && row.CollectionID == ids::kAllRareEnemies &&
          KilledAllRareEnemies(team));
}

}  // namespace

void GrantAchievement(int id) {
  core::Collection& row = core::Game().CollectionList.at(id);
  if (row.Have) return;
  row.SetHave();
  if (row.Have) core::NewPoint("获得了成就【" + row.Name + "】", 3);
}

void TestMapAchievements(const Arena& arena, const core::EnemyTeam& team) {
  const core::Manage& game = core::Game();
  for (const int id : game.InMap.CollectList) {
    if (Holds(game.CollectionList.at(id), arena, team)) GrantAchievement(id);
  }
}

}  // namespace battle
