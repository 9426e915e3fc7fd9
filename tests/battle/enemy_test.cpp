/*
 * Checks how enemies scale, pick skills and targets, and deliver strikes, zones, bounces and
 * revivals. Most tests build one skill, pass it to Face, which starts a new battle and prompts the
 * enemy, then compare the marks on the cells or the HP lost after some seconds. Expected lists are
 * in follower order, which differs from cell order: followers 0 to 3 stand in cells 0, 1, 4 and 5
 * of a grid three cells wide.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "arena_fixture.h"

namespace battle {
namespace {

using testing::ElementsAre;

class Enemy : public ArenaTest {
 protected:
  /// Followers in cells 0, 1, 4 and 5 against one enemy with this skill, which it begins.
  void Face(const core::EnemySkill& skill) {
    // Emptying both lists lets a test call Face again and again. The global tables keep their old
    // rows, which no longer matter because the new enemy refers to its own.
    party = {};
    enemies = {};
    for (const int cell : {0, 1, 4, 5}) AddFollower(cell);
    AddEnemy({skill});
    Begin();
    // Set after Begin, since a new arena has its own threat lists. Follower 2 leads with 40, then
    // come 1, 0 and 3.
    enemy().HatredList = {20, 30, 40, 10};
    Prompt();
  }
  static Aim Cell(int cell) { return static_cast<Aim>(static_cast<int>(Aim::FixedCell) + cell); }
  // Gives the skill a one-second wind-up, so that after Prompt the strike is still pending and its
  // marks can be read. Run(1.2f) then carries it past the moment it lands.
  static core::EnemySkill Wound(core::EnemySkill skill) {
    skill.PowerTime = 1;
    return skill;
  }
};

TEST_F(Enemy, ScalesToWhereThePartyIs) {
  core::Manage& game = core::Game();
  game.InMap.MapLevel = 12;
  game.LargeBattleLevel = 10;
  const struct {
    int world;
    bool dungeon, other_world;
    int team, slot, level, dodge_level, enhancement;
  } cases[] = {{30, false, false, 0, 2, 14, 10, 0},
               {35, false, false, 20, 0, 35, 35, 0},
               {35, true, false, 20, 3, 41, 35, 0},
               {30, false, true, 20, 1, 36, 30, 10},
               {30, false, false, 50, 0, 50, 30, 10}};
  // The rows differ in more than one input, so read them against each other: team level 50 raises
  // the level to 50 while the dodge level stays at the world's 30, and slot 3 of a dungeon gives
  // 41 at world level 35.
  for (const auto& each : cases) {
    game.WordLevel = each.world;
    game.fuben = each.dungeon;
    game.yijie = each.other_world;
    const EnemyScale scale = EnemyScale::For(each.team, each.slot);
    EXPECT_THAT((std::array{scale.level, scale.DodgeLevel, scale.QHLevel}),
                ElementsAre(each.level, each.dodge_level, each.enhancement));
  }
  core::Enemy row;
  row.Hp = 100;
  row.Att = 20;
  // Still uses the state left by the last row above: world level 30, neither dungeon nor other
  // world.
  const BaseAttribute base = BaseAttribute::Roll(row, EnemyScale::For(14, 0));
  EXPECT_EQ(base.Hp, 332);
  EXPECT_EQ(base.Att, 57);
}

TEST_F(Enemy, CooldownsCountItsOwnActionsAndNeverWrap) {
  core::EnemySkill heavy = Skill(Aim::Nearest, Area::Single, true);
  heavy.CD = 3;
  heavy.StarReady = 5;
  AddEnemy({heavy, Skill(Aim::Nearest, Area::Single, true)});
  Begin();
  // The heavy skill opens although StarReady exceeds CD, then sits out two actions and returns on
  // the fourth, three actions after its first use.
  for (const int slot : {0, 1, 1, 0}) {
    Prompt();
    EXPECT_EQ(enemy().ai, slot);
    Run(0.5f);
  }
}

TEST_F(Enemy, TargetRules) {
  const struct {
    Aim aim;
    // By threat, a ranged skill finds 2, 1 and 3 as the top, second and lowest. Melee reaches just
    // the front row, followers 0 and 1, so its top threat is 1 with 30; -1 means that no skill was
    // chosen.
    int ranged, melee;
  } cases[] = {{Aim::TopThreat, 2, 1}, {Aim::SecondThreat, 1, -1}, {Aim::LowestThreat, 3, -1},
               {Aim::Nearest, 0, 0},   {Aim::Farthest, 3, -1},     {Aim::EachCell, 0, 0}};
  for (const auto& [aim, ranged, melee] : cases) {
    for (const bool long_range : {true, false}) {
      core::EnemySkill skill = Skill(aim, Area::Single, true);
      skill.LongRange = long_range;
      Face(skill);
      // RoleTar is read only when a skill was chosen.
      const int target = enemy().ai < 0 ? -1 : enemy().RoleTar->number;
      EXPECT_EQ(target, long_range ? ranged : melee) << +skill.AttTar << " " << long_range;
    }
  }
  for (const auto& [aim, target] : {std::pair{Aim::TopThreat, 0}, {Aim::SecondThreat, 3}}) {
    Face(Skill(aim, Area::Single, true));
    follower(0).Taunt = follower(3).Taunt = true;
    // Face has already chosen a target, so the enemy must choose again for the taunts to count.
    // They narrow the field to followers 0 and 3, with threats 20 and 10, making these the top and
    // the second.
    enemy().AI();
    EXPECT_EQ(enemy().RoleTar->number, target);
  }
}

TEST_F(Enemy, AreasHitExactlyWhomTheyMark) {
  core::EnemySkill shared = Skill(Aim::TopThreat, Area::Row, true);
  shared.Share = true;
  // The top threat stands in cell 4. Its column adds cell 1, and its row adds cell 5, where a
  // shared strike splits 100 into 50 and 50. A cross on cell 3 takes that cell's whole row and
  // column, so it hits cells 0, 4 and 5 but not cell 1.
  const std::pair<core::EnemySkill, std::vector<int>> cases[] = {
      {Skill(Aim::TopThreat, Area::Single, true), {0, 0, 100, 0}},
      {Skill(Aim::TopThreat, Area::Column, true), {0, 100, 100, 0}},
      {shared, {0, 0, 50, 50}},
      {Skill(Cell(2), Area::Row, false), {100, 100, 0, 0}},
      {Skill(Cell(3), Area::Cross, false), {100, 0, 100, 100}},
      {Skill(Aim::TopThreat, Area::All, false), {100, 100, 100, 100}}};
  for (const auto& [skill, wounds] : cases) {
    Face(Wound(skill));
    // Must be copied before the strike lands, because landing clears the marks.
    const Threats threats = arena->ThreatenedCells();
    EXPECT_THAT(Wounds(), testing::Each(0));
    Run(1.2f);
    EXPECT_EQ(Wounds(), wounds) << +skill.AttSize;
    for (const RoleEvent& each : arena->RoleEventList) {
      // Marks are indexed by cell, wounds by follower.
      EXPECT_EQ(threats[each.pos] != CellThreat{}, wounds[each.number] > 0) << +skill.AttSize;
    }
    EXPECT_EQ(arena->ThreatenedCells(), Threats{});
  }
}

TEST_F(Enemy, ScatteredStrikesMarkDistinctCells) {
  Face(Wound(Skill(Aim::RandomCell, Area::FourCells, false)));
  const Threats threats = arena->ThreatenedCells();
  // Two strikes on one cell would set a single flag and bring the count below 4.
  EXPECT_EQ(std::ranges::count(threats, true, &CellThreat::strike), 4);
  Run(1.2f);
  for (const RoleEvent& each : arena->RoleEventList) {
    EXPECT_EQ(Wounds()[each.number], threats[each.pos].strike ? 100 : 0);
  }
}

TEST_F(Enemy, ACellStrikeCanBeDodgedButALockFollows) {
  Face(Wound(Skill(Aim::Nearest, Area::Single, false)));
  // Cell 2 is outside the marked cell 0, so the strike finds nobody.
  arena->SetPos(follower(0), 2);
  Run(1.2f);
  EXPECT_THAT(Wounds(), testing::Each(0));
  EXPECT_TRUE(Kept(Feat::DodgedStrikes));

  Face(Wound(Skill(Aim::Nearest, Area::Row, true)));
  // The lock moves the marked row along with its target, from cells 0 to 2 to cells 3 to 5.
  // Follower 1 stays behind in cell 1 and is spared.
  arena->SetPos(follower(0), 3);
  EXPECT_TRUE(arena->ThreatenedCells()[5].locked);
  Run(1.2f);
  EXPECT_THAT(Wounds(), ElementsAre(100, 0, 100, 100));
}

TEST_F(Enemy, AnExplosiveStrikeMustBeSoaked) {
  for (const bool delayed : {false, true}) {
    core::EnemySkill skill = Skill(Aim::Nearest, Area::Single, false);
    skill.NoAttBoom = true;
    skill.Delayed = delayed ? 5 : 0;
    // Delay and wind-up are set so that either strike is still pending after 1.7 seconds and has
    // landed by 2.1.
    skill.PowerTime = delayed ? 0 : 1.8f;
    Face(skill);
    Run(1.7f);
    EXPECT_TRUE(arena->ThreatenedCells()[0].soak);
    Run(0.4f);
    EXPECT_THAT(Wounds(), ElementsAre(100, 0, 0, 0));
    EXPECT_TRUE(Kept(Feat::NoExplosion) && !Kept(Feat::SoakedNothing));

    // Face makes a new arena, so the feats broken in the first half start out kept again.
    Face(skill);
    arena->SetPos(follower(0), 2);
    Run(2.1f);
    EXPECT_THAT(Wounds(), testing::Each(100));
    EXPECT_TRUE(!Kept(Feat::NoExplosion) && Kept(Feat::SoakedNothing));
  }
}

TEST_F(Enemy, TheFollowerInFrontCoversAStrike) {
  core::EnemySkill skill = Wound(Skill(Aim::TopThreat, Area::Single, true));
  skill.MoreAtt = static_cast<int>(Twist::Coverable);
  Face(skill);
  Run(1.2f);
  EXPECT_THAT(Wounds(), ElementsAre(0, 100, 0, 0));
  EXPECT_TRUE(Kept(Feat::AlwaysCovered));
  // Follower 1 had covered cell 4 from cell 1, directly in front. Once it leaves the column the
  // second strike reaches follower 2, and the 100 it already lost stays in the totals.
  arena->SetPos(follower(1), 2);
  Prompt();
  Run(1.2f);
  EXPECT_THAT(Wounds(), ElementsAre(0, 100, 100, 0));
  EXPECT_FALSE(Kept(Feat::AlwaysCovered));
}

TEST_F(Enemy, ZonesHurtOverTimeAndTrapsOnce) {
  core::EnemySkill skill = Wound(Skill(Aim::Nearest, Area::Single, false));
  skill.GroundEffect = true;
  skill.BuffId = AddStatus(StatusKind::Dot).BuffId;
  skill.BuffValue = 30;
  skill.BuffTime = 10;
  for (const bool trap : {false, true}) {
    skill.XianJing = trap;
    Face(skill);
    // The follower steps out before the strike lands and returns afterwards, so only what is left
    // on the ground can hurt it. Two seconds in the zone cost 2 x 30 = 60; a trap deals its full
    // 10 x 30 = 300 at once and is gone.
    arena->SetPos(follower(0), 2);
    Run(2);
    EXPECT_TRUE(arena->ThreatenedCells()[0].Avoid());
    arena->SetPos(follower(0), 0);
    Run(2);
    EXPECT_THAT(Wounds(), ElementsAre(trap ? 300 : 60, 0, 0, 0));
    EXPECT_EQ(Kept(Feat::AvoidedTraps), !trap);
    EXPECT_EQ(arena->GroundList.empty(), trap);
  }
}

TEST_F(Enemy, ABounceNeverHitsTheSameFollowerTwiceRunning) {
  core::EnemySkill skill = Skill(Aim::Nearest, Area::Bounce, true);
  skill.AttNumber = 5;
  AddFollower(0);
  AddFollower(1);
  AddEnemy({skill});
  Begin();
  Prompt();
  Run(2);
  // Five hits of 100 alternate 0, 1, 0, 1, 0.
  EXPECT_THAT(Wounds(), ElementsAre(300, 200));
}

TEST_F(Enemy, DeathEnragesTheOthersAndARevivalUndoesIt) {
  AddEnemy({Wound(Skill(Aim::Nearest, Area::Revive, false))});
  AddEnemy().Type = static_cast<int>(Special::Enrage);
  Begin();
  const float hp = enemy().HpNow;
  Prompt();
  EXPECT_EQ(enemy().ai, -1) << "nobody to revive yet";
  enemy(1).Damage({1e9f, 0}, {});
  EXPECT_EQ(enemy().Att, 300);
  EXPECT_EQ(enemy().HpNow, 2 * hp);
  // No second Prompt is needed: with a body to revive, the enemy starts by itself, and 1.3 seconds
  // cover the one-second wind-up.
  Run(1.3f);
  EXPECT_FALSE(enemy(1).die || enemy(1).faded());
  EXPECT_EQ(enemy(1).HpNow, hp);
}

TEST_F(Enemy, StartsWithItsStatusInForce) {
  core::EnemySkill skill = Skill(Aim::Nearest, Area::Single, true);
  skill.BuffId = AddStatus(StatusKind::ArmorUp).BuffId;
  // The row that AddStatus returned is const, so it is changed through the table, where it is
  // still the last one.
  core::Game().BuffList.back().Addition = 1;
  skill.BuffValue = 100;
  skill.BuffTime = 9;
  core::Enemy& row = AddEnemy({skill});
  row.Type = static_cast<int>(Special::EntryStatus);
  row.Tec = 20;
  Begin();
  // Rules out a match of 0 with 0 in the comparison below.
  EXPECT_GT(enemy().Tec, 0);
  EXPECT_EQ(enemy().Armor, enemy().Tec);
}

TEST_F(Enemy, AReflectedKillingBlowWipesThePartyInsteadOfWinning) {
  AddFollower(0).Skills[0].d = 100;
  core::Enemy& row = AddEnemy();
  row.Type = static_cast<int>(Special::ReflectPhysical);
  row.DamageBoom = 30;
  Begin();
  Act();
  EXPECT_EQ(Wounds()[0], 30);
  // With 1 HP on each side, the blow kills the enemy and its reflection kills the attacker. The
  // wipe must take precedence over the win.
  enemy().HpNow = follower().HpNow = 1;
  Act();
  Run(1);
  EXPECT_EQ(arena->phase(), Phase::Wipe);
}

}  // namespace
}  // namespace battle
