// No figure of a follower or of a battle goes past its type, whatever pieces a save may bring:
// eight pieces of the highest level, with as many affixes as a piece may carry, each at the top
// of the affix levels (and enhanced to the top) or at the bottom of what loading keeps. The
// followers are derived as a save derives them, and fought in battles.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/battle.h"
#include "battle/rules/arena.h"
#include "battle/state.h"
#include "core/hooks.h"
#include "core/ui/services.h"
#include "harness/fighting.h"
#include "model/checks.h"
#include "model/derivation/skill_edits.h"
#include "model/state.h"
#include "support/game_test.h"

namespace battle {
namespace {

using model::SaveEquipment;

constexpr int kMostBaseAffixes = 16;
constexpr int kLevel = 250;  ///< The highest that the checks take of a follower.
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kBattleSeconds = 60;

struct Extreme {
  int affix_level;
  int qiang_hua;
};
constexpr Extreme kTop{model::kTopAffixLevel, model::kMaxQiangHua};
/// Loading leaves levels below the lowest as they are.
constexpr Extreme kBottom{std::numeric_limits<std::int8_t>::min(), 0};

/// Of each part, the template whose base affixes grow the most with the level.
int StrongestTemplate(model::PartKind part) {
  const core::Equipment* best = nullptr;
  for (const core::Equipment& row : core::Game().EquipmentList) {
    if (model::PartOf(row) != part) continue;
    const int power = row.Legend != 0 ? row.BaseLevel : 0;
    if (!best || power > (best->Legend != 0 ? best->BaseLevel : 0)) best = &row;
  }
  return best->EquipmentId;
}

/// A piece for every slot, its affixes taken in turn from `ids`. The pieces are harmonic, which
/// multiplies their base affixes by the eight that are worn, and copies, whose level stays.
std::vector<SaveEquipment> Pieces(const std::vector<int>& ids, Extreme extreme) {
  std::vector<SaveEquipment> pieces;
  std::size_t next = 0;
  const auto affix = [&] {
    return model::MakeAffix(ids[next++ % ids.size()], extreme.affix_level);
  };
  for (const model::Slot slot : model::kAllSlots) {
    const int id = StrongestTemplate(model::PartOf(slot));
    SaveEquipment piece{.EquipmentId = core::Game().EquipmentList[id].EquipmentPatrId,
                        .EquipmentLevel = model::kHighestPieceLevel,
                        .ID = static_cast<std::int16_t>(id),
                        .ZhuBao = static_cast<std::uint8_t>(model::SocketKind::Harmonic),
                        .CopyID = 7,
                        .QiangHua = static_cast<std::int16_t>(extreme.qiang_hua)};
    for (int i = 0; i < kMostBaseAffixes; ++i) piece.BasePointList.push_back(affix());
    for (int i = 0; i < model::kRandomAffixCount; ++i) piece.PointList.push_back(affix());
    pieces.push_back(piece);
  }
  return pieces;
}

/// The base profession from which a profession advances.
int RootOf(int profession) {
  const std::vector<core::Profession>& professions = core::Game().ProfessionList;
  for (int root = 0; root < std::ssize(professions); ++root) {
    std::vector<int> open = {root};
    while (!open.empty()) {
      const int current = open.back();
      open.pop_back();
      if (current == profession) return root;
      for (const int next : professions[current].Next) open.push_back(next);
    }
  }
  return profession;
}

/// A follower of every profession, and a tourist, each as strong as a save may make it.
std::vector<model::RoleSave> Followers(const std::vector<SaveEquipment>& pieces) {
  const core::Manage& game = core::Game();
  std::vector<model::RoleSave> followers;
  for (int profession = -1; profession < std::ssize(game.ProfessionList); ++profession) {
    const int base = profession < 0 ? -1 : RootOf(profession);
    const auto role = std::ranges::find(game.RoleList, base, &core::Role::ProfessionID);
    if (role == game.RoleList.end()) continue;
    model::RoleSave record{.RoleId = role->ID,
                           .Level = kLevel,
                           .Grade = model::kTopGrade,
                           .Professionid = static_cast<std::int16_t>(profession)};
    record.StrGrow = record.IntGrow = record.DexGrow = record.TecGrow = record.ConGrow =
        model::kHighestHonestGrowth;
    for (const model::Slot slot : model::kAllSlots) {
      record.*model::SavedSlot(slot) = pieces.at(static_cast<std::size_t>(slot));
    }
    followers.push_back(record);
  }
  return followers;
}

class StrongestGearTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    core::Game().WordLevel = 45;
  }

  /// Loads every follower as a save would, which derives it.
  static std::vector<model::RolePtr> Load(const std::vector<SaveEquipment>& pieces) {
    std::vector<model::RolePtr> roles;
    for (const model::RoleSave& record : Followers(pieces)) {
      EXPECT_FALSE(model::CheckRole(record)) << *model::CheckRole(record);
      roles.push_back(model::LoadRole(record));
    }
    return roles;
  }

  /// Fights four followers at a time against a team of the other world, and returns the damage
  /// that they dealt.
  float Fight(const std::vector<model::RolePtr>& roles) {
    core::GameHooks().GoHome = [] {};
    core::GameHooks().PlaceEnemyMarker = [](int, std::string_view) {};
    const core::EnemyTeam& enemies = core::Game().EnemyTeamList.back();
    core::Game().InMap = harness::HomeMapOf(enemies);
    constexpr int kCells[] = {0, 1, 3, 4};
    float dealt = 0;
    for (std::size_t first = 0; first < roles.size(); first += std::size(kCells)) {
      model::Team& team = model::State().FightTeam;
      team.Clear(true);
      model::State().SoloRoleList.clear();
      for (std::size_t i = 0; i < std::size(kCells) && first + i < roles.size(); ++i) {
        model::State().SoloRoleList.push_back(roles[first + i]);
        team.Set(static_cast<int>(i), kCells[i], roles[first + i], true);
      }
      ToBattle(enemies.EnemyTeamId);
      EXPECT_TRUE(InBattle());
      for (int frame = 0; frame < kBattleSeconds * harness::kFrameRate && InBattle(); ++frame) {
        Arena& arena = *State().arena;
        arena.Step(harness::kFrameTime);
        if (!arena.fighting() || frame % harness::kFrameRate == 0) {
          for (const RoleEvent& follower : arena.RoleEventList) {
            dealt = std::max(dealt, follower.AllAttDamage);
          }
          Frames();
        }
      }
      if (InBattle()) EscapeBTN();
      Frames();
      core::CloseDeFine();
    }
    return dealt;
  }
};

// Under the sanitizers, a figure that passes its type stops the test.
TEST_F(StrongestGearTest, EachAffixAloneKeepsEveryFigureInRange) {
  for (const core::Affix& affix : core::Game().AffixList) {
    for (const Extreme extreme : {kTop, kBottom}) {
      SCOPED_TRACE(testing::Message()
                   << "affix " << affix.AffixId << " at level " << extreme.affix_level);
      for (const model::RolePtr& role : Load(Pieces({affix.AffixId}, extreme))) {
        for (const model::SoloSkill& skill : role->Skills) {
          EXPECT_TRUE(std::isfinite(skill.BuffTime)) << role->Professionid;
        }
      }
    }
  }
}

TEST_F(StrongestGearTest, StaminaAndItsPercentageTakeLifeToTheLimit) {
  constexpr int kStamina = 4;
  constexpr int kStaminaPercentage = 42;
  for (const Extreme extreme : {kTop, kBottom}) {
    SCOPED_TRACE(extreme.affix_level);
    const std::vector<model::RolePtr> roles = Load(Pieces({kStamina, kStaminaPercentage}, extreme));
    for (const model::RolePtr& role : roles) EXPECT_EQ(role->HP, kMost) << role->Professionid;
    Fight(roles);
  }
}

TEST_F(StrongestGearTest, AttackAndPowerStopAtTheLimit) {
  constexpr int kJudgeKnight = 49;            ///< Wisdom raises attack.
  const std::vector<int> ids = {24, 39, 61};  // Melee attack, wisdom in percent, strength.
  const std::vector<model::RolePtr> roles = Load(Pieces(ids, kTop));
  const auto knight = std::ranges::find(roles, kJudgeKnight, &model::SoloRole::Professionid);
  ASSERT_NE(knight, roles.end());
  EXPECT_EQ((*knight)->Att, kMost);
  EXPECT_EQ((*knight)->CP, kMost);
  EXPECT_EQ((*knight)->PX, kMost);
  for (const model::SoloSkill& skill : (*knight)->Skills) {
    if (std::ranges::any_of(skill.DamageTypeList, [](const auto& term) { return !term.Magic; })) {
      EXPECT_EQ(skill.d, kMost) << skill.SkillName;
    }
  }
}

// A figure that wrapped around would come out anywhere, and not at its limit.
TEST_F(StrongestGearTest, SumsAndProductsOfAttributesStopAtTheLimit) {
  constexpr int kAgility = 2;
  constexpr int kTechnique = 3;
  constexpr int kAgilityPercentage = 40;
  constexpr int kTechniquePercentage = 41;
  constexpr int kHitPercentage = 45;
  /// What a passive adds once the figures are summed: a marksman's hit rises by three a level.
  constexpr int kAddedLater = 3 * kLevel;
  struct Row {
    int model::SoloRole::*figure;
    std::vector<int> affixes;
    Extreme extreme;
    int limit;
  };
  const Row rows[] = {
      // Agility, raised by its percentage, adds to the speed and to the speed's percentage.
      {&model::SoloRole::Speed, {kAgility, kAgilityPercentage}, kTop, kMost},
      {&model::SoloRole::Speed, {kAgility, kAgilityPercentage}, kBottom, kMost},
      // Technique, raised by its percentage, adds to the hit before the hit's own percentage.
      {&model::SoloRole::Hit, {kTechnique, kTechniquePercentage, kHitPercentage}, kBottom, kLeast},
  };
  for (const auto& [figure, affixes, extreme, limit] : rows) {
    SCOPED_TRACE(testing::Message() << "affix " << affixes[0] << " at " << extreme.affix_level);
    for (const model::RolePtr& role : Load(Pieces(affixes, extreme))) {
      EXPECT_NEAR((*role).*figure, limit, kAddedLater) << role->Professionid;
    }
  }
}

// Each twin of one kind of damage gives every term of the other kind a twin: in turn, they would
// double a skill's terms with every affix place.
TEST_F(StrongestGearTest, TwinsOfBothKindsInTurnStopAtTheMostTerms) {
  constexpr int kMagicTwin = 99;
  constexpr int kPhysicalTwin = 112;
  const std::vector<model::RolePtr> roles = Load(Pieces({kMagicTwin, kPhysicalTwin}, kTop));
  for (const model::RolePtr& role : roles) {
    for (const model::SoloSkill& skill : role->Skills) {
      EXPECT_EQ(skill.DamageTypeList.size(),
                skill.Row().DamageTypeList.empty() ? 0 : model::kMostDamageTerms)
          << role->Professionid << " " << skill.Row().SkillName;
    }
  }
  Fight(roles);
}

// Below the attribute cap, where the skills keep their force. At the bottom of the affix levels,
// the attack and its percentage are both far below 0, and their product far above the limit.
TEST_F(StrongestGearTest, TheStrongestAttackFights) {
  constexpr int kMeleeAttack = 24;
  constexpr int kMeleeAttackPercentage = 43;
  const std::vector<model::RolePtr> roles =
      Load(Pieces({kMeleeAttack, kMeleeAttackPercentage}, kBottom));
  for (const model::RolePtr& role : roles) {
    // A passive that adds the percentage once more takes it to the other limit.
    if (role->HasProfession() && !role->IsRanged()) {
      EXPECT_THAT(role->Att, testing::AnyOf(kMost, kLeast)) << role->Professionid;
    }
  }
  const float dealt = Fight(roles);
  EXPECT_GT(dealt, 1e9F);
}

}  // namespace
}  // namespace battle
