/*
 * Fights whole battles through the real entry points and tables instead of made-up rows. One test
 * runs a weak and a strong party against every listed team and requires each battle to end; the
 * other records HP frame by frame to show that a battle depends on its seed and not on drawing.
 */
#include "battle/battle.h"
#include "battle/rules/arena.h"
#include "battle/state.h"
#include "core/hooks.h"
#include "core/ui/services.h"
#include "harness/fighting.h"
#include "model/state.h"
#include "support/game_test.h"

namespace battle {
namespace {

constexpr int kTrainingTreant = 38;
constexpr int kLongestBattleSeconds = 1800;

/// The parameter is the party's level.
class EveryTeam : public support::GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryTeam, IsFoughtToItsEnd) {
  core::Manage& game = core::Game();
  // Empty hooks keep a defeat or a new marker from leading out of the loop's control.
  core::GameHooks().GoHome = [] {};
  core::GameHooks().PlaceEnemyMarker = [](int, std::string_view) {};
  harness::FormParty(GetParam());
  const model::Team party = model::State().FightTeam;
  for (const core::EnemyTeam& team : game.EnemyTeamList) {
    SCOPED_TRACE(team.EnemyTeamId);
    const int leader = team.EnemyIDList.at(0);
    game.InMap = harness::HomeMapOf(team);
    // Restored for every team, because a lost battle empties FightTeam.
    model::State().FightTeam = party;
    for (const model::TeamPos& member : party.TeamPosList) member.soloRole->UpData();

    ToBattle(team.EnemyTeamId);
    Frames();
    // The rules run on their own, far faster than the scene, which looks in once a second.
    const int patience = leader == kTrainingTreant ? 20 : kLongestBattleSeconds;
    for (int second = 0; second < patience && InBattle(); ++second) {
      // Starts at 1 to make one bare step fewer than a second holds, leaving the scene its own
      // turn in Frames().
      for (int frame = 1; frame < harness::kFrameRate; ++frame)
        State().arena->Step(harness::kFrameTime);
      harness::MindTheGrid();
      Frames();
    }
    // This team is left after 20 seconds instead of being beaten. Any other battle that outlasts
    // its limit fails the assertion below.
    if (leader == kTrainingTreant) EscapeBTN();
    ASSERT_FALSE(InBattle());
    core::CloseDeFine();
    WinAdd();
  }
}

INSTANTIATE_TEST_SUITE_P(WeakAndStrong, EveryTeam, testing::Values(1, 70));

class Replay : public support::LaunchTest {
 protected:
  /// Every fighter's HP in every frame of a boss fight.
  std::vector<float> Fight(std::uint64_t seed, bool painted) {
    // The seed must be in the options before Restart.
    options.seed = seed;
    Restart();
    harness::FormParty(30);
    ToBattle(GetBossId(0));
    std::vector<float> record;
    for (int frame = 0; frame < 600 && InBattle(); ++frame) {
      // HP is taken before the frame runs, so the opening values are recorded too. A battle that
      // ends sooner gives a shorter record, which also counts as a difference.
      for (const Fighter& each : State().arena->RoleEventList) record.push_back(each.HpNow);
      for (const Fighter& each : State().arena->EnemyEventList) record.push_back(each.HpNow);
      if (painted && frame % 100 == 0) Paint();
      Frames();
    }
    return record;
  }
};

TEST_F(Replay, TheSameSeedGivesTheSameBattle) {
  const std::vector<float> first = Fight(7, false);
  // The second run paints every 100 frames, so drawing that disturbed the battle would show up
  // here.
  EXPECT_EQ(Fight(7, true), first);
  EXPECT_NE(Fight(8, false), first);
}

}  // namespace
}  // namespace battle
