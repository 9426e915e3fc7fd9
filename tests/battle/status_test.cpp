/*
 * Puts statuses on a follower and an enemy of a simulated arena, lets time run, and compares
 * wounds, live figures and battle phases with values worked out by hand. `AddStatus` makes the
 * row, `Begin` starts the battle, `AddBuff` applies a value with its duration in seconds, and
 * `Run` advances the time. Followers take a status by the row's id and enemies by the row itself,
 * so many tests apply both and expect the two sides to agree, or to differ where their rules do.
 */
#include <limits>
#include <tuple>

#include "arena_fixture.h"

namespace battle {
namespace {

using Statuses = ArenaTest;

TEST_F(Statuses, StackAndRunOutByTheirType) {
  // A stack of 10 a second for 5 seconds is followed by one of 20 for 2. Replacing leaves 20 * 2 =
  // 40, own timers let both run out for 50 + 40 = 90, and a shared timer adds the values but takes
  // the later time, (10 + 20) * 2 = 60.
  const struct {
    Stacking stacking;
    int total_damage;
  } cases[] = {{Stacking::Replace, 20 * 2},
               {Stacking::OwnTimers, 10 * 5 + 20 * 2},
               {Stacking::SharedTimer, 30 * 2},
               {Stacking::Transform, 20 * 2}};
  for (const auto& [stacking, total_damage] : cases) {
    const core::Buff& row = AddStatus(StatusKind::Dot, stacking);
    Begin();
    for (const SoloBuff stack : {SoloBuff{10, 5}, SoloBuff{20, 2}}) {
      follower().AddBuff(stack, row.BuffId);
      enemy().AddBuff(stack, row, 0);
    }
    EXPECT_EQ(enemy().form.has_value(), stacking == Stacking::Transform);
    Run(6);
    EXPECT_NEAR(Wounds()[0], total_damage, 1.5);
    EXPECT_NEAR(EnemyWounds(), total_damage, 1.5);
    // The follower is credited with the enemy's wounds alone; its own, just as large, would double
    // the sum.
    EXPECT_NEAR(follower().AllAttDamage, total_damage, 1.5);
    EXPECT_TRUE(follower().statuses().empty() && enemy().statuses().empty() && !enemy().form);
  }
}

TEST_F(Statuses, AnEnemyAtItsStackLimitSwapsTheOldest) {
  const core::Buff& row = AddStatus(StatusKind::Dot, Stacking::OwnTimers, 3);
  Begin();
  // Powers of two give every set of stacks its own sum, so 14 proves that it was the 1 that went.
  for (const float value : {1, 2, 4, 8}) enemy().AddBuff({value, 9}, row);
  EXPECT_EQ(enemy().FindStatus(row.BuffId)->value, 2 + 4 + 8);
}

TEST_F(Statuses, DefencesWeakenOrRefuseDamageOverTime) {
  const core::Buff& bleed = AddStatus(StatusKind::Bleed);
  AddFollower(0).Armor = 60;
  AddFollower(1);
  AddEnemy().Armor = 100;
  Begin();
  follower(0).NoBlood = 40;
  follower(1).NoBlood = 100;
  for (const int number : {0, 1}) follower(number).AddBuff({100, 9}, bleed.BuffId, 30);
  enemy().AddBuff({100, 9}, bleed);
  // A status that a defence stops entirely isn't kept at all: `NoBlood` of 100 for the follower,
  // and armour of 100 against a value of 100 for the enemy.
  EXPECT_TRUE(follower(1).statuses().empty() && enemy().statuses().empty());
  Run(1);
  EXPECT_EQ(Wounds()[0], 30);
}

TEST_F(Statuses, RebuildLiveValuesInOrderAndUndoThem) {
  Begin();
  const auto afflict = [&](StatusKind kind, float value) {
    // A new row for each call, so the two `DamageDown` statuses multiply, 0.5 * 0.5 = 0.25, and
    // don't stack as one.
    const core::Buff& row = AddStatus(kind);
    follower().AddBuff({value, 1}, row.BuffId);
    enemy().AddBuff({value, 1}, row);
  };
  afflict(StatusKind::DamageDown, 50);
  afflict(StatusKind::DamageDown, 50);
  afflict(StatusKind::TakenDown, 95);
  afflict(StatusKind::DodgeUp, 20);
  afflict(StatusKind::Slow, 9999);
  EXPECT_FLOAT_EQ(follower().AttMore, 0.25f);
  EXPECT_EQ(enemy().Att, 25);
  // The same 95 percent off leaves a follower at a floor of 0.1, while the enemy goes down to
  // 0.05.
  EXPECT_FLOAT_EQ(follower().DamageRatio, 0.1f);
  EXPECT_NEAR(enemy().DamageRatio, 0.05f, 1e-5);
  EXPECT_FLOAT_EQ(enemy().Dodge, 0.8f) << "more dodge makes an enemy harder to hit";
  EXPECT_FLOAT_EQ(enemy().Speed, 0.1f);
  Run(1.1f);
  EXPECT_EQ(follower().AttMore, 1);
  EXPECT_EQ(enemy().Att, 100);
}

// The strongest followers give statuses beyond the range of a figure, which then stops at its
// limit; and a blow that no number holds does nothing where a defence stops it all.
TEST_F(Statuses, ValuesBeyondAnyFigureStopAtTheLimits) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  Begin();
  // The second round adds to figures that are already at their limits, where a plain sum of
  // integers would overflow.
  for (int twice = 0; twice < 2; ++twice) {
    for (const StatusKind kind : {StatusKind::Haste, StatusKind::HitUp, StatusKind::DodgeUp,
                                  StatusKind::CritUp, StatusKind::ArmorUp, StatusKind::TecUp}) {
      follower().AddBuff({1e12f, 9}, AddStatus(kind).BuffId);
    }
    enemy().AddBuff({1e12f, 9}, AddStatus(StatusKind::ResDown));
  }
  EXPECT_EQ(std::tuple(follower().Speed, follower().Hit, follower().Dodge, follower().Crit,
                       follower().Armor, follower().Tec),
            std::tuple(kMost, kMost, kMost, kMost, kMost, kMost));
  EXPECT_EQ(enemy().Res, std::numeric_limits<int>::min());

  // The product, 3e39, is beyond the largest float, about 3.4e38, and has to stay finite.
  EXPECT_LT((Blow{3e38f, 0} * 10).AD, kInfinite);
  const float hp = enemy().HpNow;
  enemy().Armor = kMost;
  EXPECT_EQ(enemy().Damage({kInfinite, 0}, {}), 0) << "its armour stops everything";
  EXPECT_EQ(enemy().HpNow, hp);
  follower().AddBuff({100, 9}, AddStatus(StatusKind::HealingDown).BuffId);
  follower().HpNow = 10;
  // Infinity times a healing factor of 0 is not a number, and must not reach the life.
  follower().Reply(kInfinite, 0);
  EXPECT_EQ(follower().HpNow, 10);
}

TEST_F(Statuses, ImmunityBlocksHitsButNotDamageOverTime) {
  Begin();
  follower().AddBuff({2, 9}, AddStatus(StatusKind::Immunity).BuffId);
  EXPECT_EQ(follower().Damage({10, 0}, {}), 10);
  // The value 2 counts the hits to block. The damage over time above used up none of them, so two
  // hits do nothing, the third lands, and the status is gone.
  for (const float taken : {0, 0, 10}) EXPECT_EQ(follower().Damage({10, 0}, {30}), taken);
  EXPECT_TRUE(follower().statuses().empty());
}

TEST_F(Statuses, AHoldStopsTheGaugeAndEnemiesGrowUsedToIt) {
  const core::Buff& stun = AddStatus(StatusKind::Stun);
  Begin();
  follower().AddBuff({0, 20}, stun.BuffId);
  enemy().AddBuff({0, 15}, stun);
  Run(15.1f);
  EXPECT_EQ(follower().gauge, 0);
  EXPECT_NEAR(enemy().Stout, 0.5f, 0.01);
  int landed = 0;
  for (int attempt = 0; attempt < 400; ++attempt) {
    enemy().AddBuff({0, 4}, stun);
    if (!enemy().nomove) continue;
    ++landed;
    // With `Stout` at 0.5, about half of the attempts land, and those that do last 4 * 0.5 = 2
    // seconds.
    EXPECT_NEAR(enemy().statuses()[0].SoloBuffList[0].ContinuTime, 2, 0.05);
    // Without the removal, `nomove` would still be set at the next attempt and count a refused
    // stun as landed.
    enemy().RemoveStatus(stun.BuffId);
  }
  // The standard deviation of 400 even chances is 10, so the margin of 40 is four of them.
  EXPECT_NEAR(landed, 200, 40);
}

TEST_F(Statuses, AnAuraBurnsItsBearerAndEveryEnemy) {
  AddEnemy();
  AddEnemy().DotR = 50;
  Begin();
  follower().AddBuff({60, 9}, AddStatus(StatusKind::Burn).BuffId, 0, true);
  Run(1);
  EXPECT_EQ(Wounds()[0], 60);
  EXPECT_NEAR(EnemyWounds(1), 30, 0.1);
  // 60 from the first enemy and 30 from the second, whose `DotR` halves the burn. The bearer's own
  // 60 isn't credited.
  EXPECT_NEAR(follower().AllAttDamage, 90, 0.1);
}

TEST_F(Statuses, ATickThatDecidesTheBattleStopsTheOthers) {
  Begin();
  for (int count = 0; count < 3; ++count) {
    const core::Buff& row = AddStatus(StatusKind::Dot);
    follower().AddBuff({1e9f, 9}, row.BuffId);
    enemy().AddBuff({1e9f, 9}, row);
  }
  Run(0.1f);
  EXPECT_EQ(arena->phase(), Phase::LastEnemyFading);
  Run(0.5f);
  EXPECT_EQ(arena->phase(), Phase::Victory);
  // The follower bears deadly statuses too, but the enemy's tick came first and ended the fight.
  EXPECT_FALSE(follower().die);

  Begin();
  for (int count = 0; count < 3; ++count) {
    // The first status is an aura that would kill the enemy as well; the bearer's death has to
    // stop it before that.
    follower().AddBuff({1e9f, 9}, AddStatus(StatusKind::Dot).BuffId, 0, count == 0);
  }
  Run(1);
  EXPECT_EQ(arena->phase(), Phase::Wipe);
  EXPECT_FALSE(enemy().die);
}

}  // namespace
}  // namespace battle
