/*
 * Checks the followers' side of the rules: gauge, armour, shields, dodging, tactics, conditions
 * for casting, boosts and threat. A typical test keeps the reference from AddFollower, changes the
 * role or its skill, calls Begin, and then calls AI or Act directly so that no waiting is
 * involved. The running follower reads that same role, so tactics and skills can be changed in
 * mid-battle, while starting attributes need another Begin.
 */
#include <gmock/gmock.h>

#include "arena_fixture.h"

namespace battle {
namespace {

using model::BaseClass;
using testing::ElementsAre;
using Follower = ArenaTest;

TEST_F(Follower, GaugeFollowsSpeedAndNeverStops) {
  // The role lives on the heap, so the reference stays valid when more followers join the party.
  model::SoloRole& role = AddFollower(0);
  role.Level = 10;
  role.BaseTime = 35;
  const struct {
    int speed;
    float first, later;
  } cases[] = {{40, 3.25f, 3.35f}, {-40, 7, 7.2f}, {-120, 14, 14.4f}};
  for (const auto& [speed, first, later] : cases) {
    role.Speed = speed;
    Begin();
    EXPECT_NEAR(1 / follower().actiontime, first, 1e-3) << speed;
    follower().AddBuff({0, 1}, AddStatus(StatusKind::HitUp).BuffId);
    EXPECT_NEAR(1 / follower().actiontime, later, 1e-3) << speed;
  }
  // Asked before any frame has run in this battle.
  EXPECT_EQ(follower().DamagePerSecond(), 0);
}

TEST_F(Follower, ArmourCountsAgainstTheAttackersLevelWithinBounds) {
  model::SoloRole& role = AddFollower(0);
  const struct {
    int armour, level;
    float taken;
  } cases[] = {{60, 30, 50}, {200, 50, 50},  {99999, 30, 10},
               {60, 0, 100}, {-60, 30, 200}, {-500, 30, 200}};
  for (const auto& [armour, level, taken] : cases) {
    role.Armor = armour;
    Begin();
    EXPECT_FLOAT_EQ(follower().Damage({100, 0}, {level}), taken) << armour;
  }
}

TEST_F(Follower, ShieldThenAbsorbThenHp) {
  AddFollower(0).Absorb = 50;
  AddFollower(1, BaseClass::Warrior);
  Begin();
  follower().Reply(0, 40);
  // Of 100, the shield takes 40. Absorb sends half of the remaining 60 to energy, which drops from
  // 100 to 70, and HP loses 30.
  EXPECT_FLOAT_EQ(follower().Damage({100, 0}, {30}), 30);
  EXPECT_FLOAT_EQ(follower().MpNow, 70);

  // A shield can't exceed the maximum HP: 5000 becomes 1000, and the hit leaves 900.
  follower(1).Reply(0, 5000);
  EXPECT_EQ(follower(1).Damage({100, 0}, {30}), 0);
  EXPECT_EQ(follower(1).Shield, 900);
  EXPECT_EQ(follower(1).MpNow, 2) << "a shielded hit still enrages";
  follower(1).Damage({100, 0}, {});
  EXPECT_EQ(follower(1).MpNow, 2) << "damage over time does not";
}

TEST_F(Follower, FallsOnlyBelowZeroAndRevivesOnce) {
  AddFollower(0).Reborn = true;
  AddFollower(1);
  Begin();
  enemy().HatredList[0] = 77;
  // Negative healing stops at 1 HP. The first point of damage then brings HP to exactly 0, which
  // is still alive, and the second goes below and uses up the revival.
  follower().Reply(-5000, 0);
  follower().Damage({1, 0}, {});
  EXPECT_TRUE(follower().Reborn);
  follower().Damage({1, 0}, {});
  EXPECT_EQ(follower().HpNow, 1000);
  // A revival keeps the threat; the real death below clears it.
  EXPECT_EQ(enemy().HatredList[0], 77);
  follower().Damage({1001, 0}, {});
  EXPECT_TRUE(follower().die);
  EXPECT_EQ(enemy().HatredList[0], 0);
  EXPECT_TRUE(arena->fighting());
}

TEST_F(Follower, DodgeHasACeilingAndBuildsUpToASureMiss) {
  AddFollower(0).Dodge = 1'000'000;
  AddFollower(1).Dodge = 40;
  Begin();
  int landed = 0;
  // Hits of 0.1 cost at most 200 HP in all, so the follower outlives the 2000 tries. Dodge is
  // capped at 75 percent, which leaves about 500 hits.
  for (int hit = 0; hit < 2000; ++hit) landed += follower().Damage({0.1f, 0}, {30}) > 0;
  EXPECT_NEAR(landed, 500, 70);
  Run(10.2f);
  EXPECT_NEAR(follower(1).DogAdd, 76.5, 0.1);
  // The dodge built up over ten seconds works even against level 3000, and the miss spends it.
  EXPECT_EQ(follower(1).Damage({100, 0}, {3000}), 0);
  EXPECT_EQ(follower(1).DogAdd, 0);
}

TEST_F(Follower, BattleAffixesApplyAtEntry) {
  model::SoloRole& role = AddFollower(0, BaseClass::Hunter);
  role.Mp = 101;
  Begin();
  // A hunter starts with half its energy, rounded down: 101 gives 50.
  EXPECT_EQ(follower().MpNow, 50);

  auto& affixes = core::Game().AffixList;
  const std::int16_t guard = AddStatus(StatusKind::ArmorUp).BuffId;
  for (const auto& [kind, value] :
       {std::pair<std::int16_t, int>{0, 70}, {0, 70}, {3, 40}, {7, 0}, {9, 100}, {10, 50}}) {
    // The affix id is the index that the push below will fill, so this line has to come first.
    role.BattlePoint.push_back({static_cast<std::int16_t>(affixes.size()), value});
    affixes.push_back({.AffixType = 2,
                       .AffixClass = kind,
                       .AffixBase = guard,
                       .LineGrowUp = 5,
                       .IndexGrowUp = 33});
  }
  Begin();
  // The two points of 70 add up to 140 and stop at 100.
  EXPECT_EQ(follower().NoBlood, 100);
  EXPECT_FLOAT_EQ(follower().gauge, 0.4f);
  EXPECT_EQ(follower().Armor, 33);
  EXPECT_EQ(follower().MpNow, 101);
  EXPECT_FLOAT_EQ(follower().ArmorRatio, 0.01f);
}

TEST_F(Follower, AnAttributeAboveTheCapDisarmsItsSkills) {
  model::SoloRole& role = AddFollower(0);
  role.Skills[0].d = 100;
  // One point over 100 per world level is enough to make a skill that normally deals 100 do
  // nothing.
  role.Str = core::Game().WordLevel * 100 + 1;
  Begin();
  Act();
  EXPECT_EQ(EnemyWounds(), 0);
}

TEST_F(Follower, AimsByItsTactics) {
  model::SoloRole& role = AddFollower(0);
  AddFollower(1).HP = 4000;
  AddFollower(2);
  for (const int hp : {500, 100, 900}) AddEnemy().Hp = hp;
  Begin();
  // Current HP is set apart from the rows' HP, so that a tactic reading one can be told from a
  // tactic reading the other.
  enemy(0).HpNow = enemy(1).HpNow = 1500;
  enemy(2).HpNow = 2000;
  for (const auto& [tactic, target] : {std::pair{1, 0}, {2, 2}, {3, 2}, {4, 2}}) {
    role.AttTactics = tactic;
    follower().AI();
    EXPECT_EQ(follower().EnemyTar, &enemy(target)) << tactic;
  }
  // Follower 2 now has the least HP, 500, but follower 1 has the smallest share, 1000 of 4000.
  // Tactics that go by amount and by share therefore part ways.
  follower(0).HpNow = 600;
  follower(2).HpNow = 500;
  follower(2).Shield = 200;
  follower(1).Taunt = true;
  for (const auto& [tactic, target] : {std::pair{1, 2}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 0}}) {
    role.ReplayTactics = tactic;
    follower().AI();
    EXPECT_EQ(follower().RoleTar, &follower(target)) << tactic;
  }

  // The attack tactic is still the last one tried, which chose enemy 2; the decoy overrides it.
  AddEnemy().Type = static_cast<int>(Special::Decoy);
  Begin();
  follower().AI();
  EXPECT_EQ(follower().EnemyTar, &enemy(3));
}

TEST_F(Follower, ChoosesFromTheBestTierAndAvoidsItsLastSkills) {
  // Cell 3 is in the second row, out of reach for melee.
  auto& skills = AddFollower(3).Skills;
  skills.resize(3, skills[0]);
  Begin();
  follower().lastsk = 2;
  follower().lasttsk = 1;
  EXPECT_EQ(follower().AI(), 0);
  skills[0].LongRange = false;
  EXPECT_EQ(follower().AI(), 1) << "melee is out of reach, and only the last skill is avoided";
  // A lower tacvalue is a better tier, and the tier outweighs variety: skill 2 is taken although
  // it was the last one used.
  skills[1].tacvalue = 1;
  EXPECT_EQ(follower().AI(), 2);
  // Three strikes at 34 cost 102, just over the 100 energy at hand.
  skills[2].Expend = 34;
  skills[2].AttNumber = 3;
  EXPECT_EQ(follower().AI(), 1) << "all three strikes must be affordable";
  // Tier 3 switches a skill off, so nothing is left to choose.
  skills[1].tacvalue = 3;
  EXPECT_EQ(follower().AI(), -1);
}

TEST_F(Follower, CastConditions) {
  const core::Buff& poison = AddStatus(StatusKind::Poison, Stacking::OwnTimers);
  model::SoloRole& role = AddFollower(0);
  role.ReplayTactics = static_cast<int>(HealTactic::Self);
  model::SoloSkill& skill = role.Skills[0];
  skill.BuffId = poison.BuffId;
  skill.BuffTar = static_cast<int>(Receiver::Enemy);
  AddFollower(1).HpNow = 400;
  AddEnemy();
  Begin();
  follower().MpNow = 50;
  follower().Shield = follower(1).Shield = 100;
  // Two separate stacks with 3 and 9 seconds left. Upkeep goes by the shorter one, so it holds at
  // 3 and fails at 2.
  enemy().AddBuff({1, 3}, poison);
  enemy().AddBuff({1, 9}, poison);

  using enum CastCondition;
  const struct {
    CastCondition condition;
    // Each pair sits on the edge of its condition. HP of 400 in 1000 is 40 percent, which passes
    // below 41 but not below 40; 50 energy meets a demand of 50 but not 51.
    int parameter, holds_at, fails_at;
  } cases[] = {{StatusUpkeep, 0, 3, 2},   {EnemyCount, 0, 0, 1},
               {LowestHp, 0, 41, 40},     {MarkedTarget, 3, 0, 2},
               {MarkedTarget, 1, 1, 0},   {TargetStacks, poison.BuffId, 2, 3},
               {Energy, 0, 50, 51},       {AllyShield, 0, 11, 10},
               {LowestShield, 0, 11, 10}, {EnergyOrMissingStatus, 0, 50, 101},
               {AllyHp, 0, 41, 40}};
  for (const auto& [condition, parameter, holds_at, fails_at] : cases) {
    skill.TacTypes = static_cast<int>(condition);
    skill.BuffAddition = parameter;
    skill.tacvalueadd = fails_at;
    EXPECT_EQ(follower().AI(), -1) << +skill.TacTypes;
    skill.tacvalueadd = holds_at;
    EXPECT_EQ(follower().AI(), 0) << +skill.TacTypes;
  }
  // The last case, AllyHp, overrides the tactic, which says to heal oneself.
  EXPECT_EQ(follower().RoleTar, &follower(1)) << "the heal turns to the one who needs it";
}

TEST_F(Follower, BoostsScaleTheHit) {
  const core::Buff& burn = AddStatus(StatusKind::Burn, Stacking::OwnTimers);
  model::SoloSkill& skill = AddFollower(0).Skills[0];
  skill.d = 100;
  skill.BuffAdditionValue = 10;
  skill.Crit = 120;
  skill.NoCrit = true;
  using enum Boost;
  const struct {
    Boost boost;
    int parameter;
    float dealt;
    int stacks_left;
  } cases[] = {{AgainstStatusKind, 2, 110, 2},  {AgainstStatusKind, 3, 100, 2},
               {PerStack, burn.BuffId, 120, 2}, {ConsumeStacks, burn.BuffId, 120, 0},
               {Detonate, burn.BuffId, 170, 0}, {PerEnergy, 0, 1100, 2},
               {CritOverflow, 0, 120, 2}};
  for (const auto& [boost, parameter, dealt, stacks_left] : cases) {
    skill.MoreType = static_cast<int>(boost);
    skill.BuffAddition = parameter;
    // A new battle for each case, so that stacks and wounds don't carry over.
    Begin();
    enemy().AddBuff({10, 3}, burn);
    enemy().AddBuff({10, 4}, burn);
    Act();
    EXPECT_NEAR(EnemyWounds(), dealt, 0.01) << +skill.MoreType;
    EXPECT_EQ(enemy().BuffOverTime(burn.BuffId), stacks_left) << +skill.MoreType;
  }
}

TEST_F(Follower, RepeatsWhileItCanPayTheRisingCost) {
  model::SoloSkill& skill = AddFollower(0).Skills[0];
  skill.d = 100;
  skill.Expend = 15;
  skill.MoreType = static_cast<int>(Boost::Repeat);
  Begin();
  follower().MoreAttNumber = 5;
  // A full gauge makes the follower act on its own during Run, paying as it goes; Act is not used.
  follower().gauge = 1;
  Run(2);
  // The costs 15, 30 and 45 leave 10, too little for a fourth strike at 60. MoreAttNumber adds 5
  // damage per repeat.
  EXPECT_EQ(follower().MpNow, 100 - 15 - 30 - 45);
  EXPECT_NEAR(EnemyWounds(), 100 + 105 + 110, 0.01);
}

TEST_F(Follower, ThreatComesFromDamageHealingAndTaunts) {
  model::SoloSkill& skill = AddFollower(0).Skills[0];
  AddFollower(1);
  skill.d = skill.r = 100;
  skill.All = true;
  Begin();
  enemy().HatredList[1] = 999;
  follower().Taunt = true;
  Act();
  EXPECT_THAT(enemy().HatredList, ElementsAre(540, 999, 0, 0));
  skill.r = 0;
  skill.Taunt = true;
  skill.All = false;
  Act();
  // A single-target taunt clears the others' threat and keeps the taunter's own: 540 + 100 = 640.
  EXPECT_THAT(enemy().HatredList, ElementsAre(640, 0, 0, 0));
  skill.All = true;
  Act();
  // A taunt on all clears the taunter's threat as well, before the hit adds its 100.
  EXPECT_THAT(enemy().HatredList, ElementsAre(100, 0, 0, 0));
}

TEST_F(Follower, AMissGainsNoEnergyAndAfflictsOnlyAChosenTarget) {
  model::SoloSkill& skill = AddFollower(0, BaseClass::Warrior).Skills[0];
  skill.d = 100;
  skill.Hit = 0;
  // A negative cost is a gain, paid out only when the strike hits.
  skill.Expend = -5;
  skill.BuffId = AddStatus(StatusKind::Slow).BuffId;
  skill.BuffHit = 100;
  skill.BuffTar = static_cast<int>(Receiver::Struck);
  Begin();
  Act();
  EXPECT_EQ(follower().MpNow, 0);
  // Struck needs a hit, whereas Enemy below is afflicted even by a miss.
  EXPECT_TRUE(enemy().statuses().empty());
  skill.BuffTar = static_cast<int>(Receiver::Enemy);
  Act();
  EXPECT_EQ(enemy().statuses().size(), 1);
  skill.Hit = 100;
  Act();
  EXPECT_EQ(follower().MpNow, 5);
}

TEST_F(Follower, MovingSwapsCellsAndCostsAMageItsGauge) {
  AddFollower(0, BaseClass::Mage);
  AddFollower(4);
  Begin();
  follower(0).gauge = follower(1).gauge = 0.5f;
  // Cell 0 is taken, so the mage there moves to cell 4 in exchange.
  arena->SetPos(follower(1), 0);
  EXPECT_EQ(follower(0).pos, 4);
  EXPECT_EQ(follower(1).gauge, 0.5f);
  EXPECT_FALSE(Kept(Feat::NeverMoved));
  arena->SetPos(follower(0), 5);
  EXPECT_EQ(follower(0).gauge, 0);
}

}  // namespace
}  // namespace battle
