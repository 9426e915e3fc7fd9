/*
 * Plays the opening of the game through its real screens: choosing a follower, entering the first
 * map, winning a fight, going home and restarting. FightWayTo links the steps, walking in short
 * taps and winning the battles it runs into.
 */
#include "battle/state.h"
#include "core/ui/services.h"
#include "field/field_test.h"
#include "field/objects/map_objects.h"
#include "model/state.h"

namespace field {
namespace {

class MainRoad : public FieldTest {
 protected:
  static Cell CellOf(const engine::Component& object) {
    return NearestCell(object.node().position);
  }

  static Cell NearestEnemy() {
    // Needs at least one enemy on the map, as the minimum of an empty range is undefined.
    return CellOf(*std::ranges::min(Objects<DiRen>(), {}, [](const DiRen* enemy) {
      return (enemy->node().position - game().PlayerRole->position).Length();
    }));
  }

  static Cell ReturnPoint() {
    return CellOf(*std::ranges::min(Objects<FieldEvents>(), {}, &FieldEvents::EventId));
  }

  /// Taps toward the goal, never beyond the screen, and wins every battle on the way.
  void FightWayTo(Cell goal) {
    constexpr int kReach = 3;
    // Steps at most 3 cells along each axis, so going from (5, 5) to (12, 6) taps (8, 6), (11, 6)
    // and (12, 6). Twenty taps without arriving count as stuck.
    for (int taps = 0; PartyCell() != goal; ++taps) {
      ASSERT_LT(taps, 20) << Screen();
      const Cell here = PartyCell();
      Walk(here + Cell{std::clamp(goal.x - here.x, -kReach, kReach),
                       std::clamp(goal.y - here.y, -kReach, kReach)});
      // If the party is neither free nor facing a question, a battle must have stopped it.
      if (IsFree() || game().DefineDialog->shown()) continue;
      WinBattle();
      ASSERT_TRUE(Sees("战斗胜利")) << Screen();
      TapText("确定");
    }
  }
};

TEST_F(MainRoad, LootWonOnTheFirstMapIsStillThereAfterARestart) {
  // Removes the fixture's champion, so the team comes from the choice on screen.
  model::State().FightTeam.Clear(true);
  Tap("Adventure");
  TapText("选择追随者");
  Tap("Panle/0/Role(Clone)");
  TapText("确定");
  TapText("出发");
  TapText("迷雾森林");
  Frames(2);
  const std::size_t enemies = Objects<DiRen>().size();
  ASSERT_GT(enemies, 0u);
  FightWayTo(NearestEnemy());
  EXPECT_LT(Objects<DiRen>().size(), enemies);
  // Read before walking on, since another battle may replace the team.
  const int enemy = battle::State().FightEnemyTeam.EnemyIDList.at(0);

  FightWayTo(ReturnPoint());
  Tap("Define/Define");
  EXPECT_TRUE(Sees("保存成功")) << Screen();
  const int gold = game().Glod;
  // Keeps the comparison after the restart from passing as 0 against 0.
  EXPECT_GT(gold, 0);

  Restart();
  EXPECT_EQ(game().Glod, gold);
  EXPECT_GT(game().EnemyAtlasList.at(enemy).KillNumber, 0);
  EXPECT_EQ(model::State().FightTeam.TeamPosList.size(), 1u);
}

}  // namespace
}  // namespace field
