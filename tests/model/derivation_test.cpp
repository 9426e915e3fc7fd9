/*
 * Checks the numbers that a follower's growth, level, profession, worn pieces and suits lead to.
 * The larger tests walk a table: a row names an input, a Reading that picks one value from the
 * follower, and the result to expect. Wear derives the values itself, while a field that is
 * changed directly takes effect in the derived values after UpData. Tests that need other
 * professions or suits change the shared lists returned by game().
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/rules_test.h"

namespace model {
namespace {

using Derivation = RulesTest;
using Reading = std::function<double(const SoloRole&)>;

// Builds a reader for one field of one skill. Index and member pointer are captured by value, so
// the reader stays usable in a table after this call; the role must have a skill at that index
// when it is read.
template <class Field>
Reading OfSkill(int index, Field field) {
  return [=](const SoloRole& role) { return role.Skills[index].*field; };
}

// One table row: the affix, its value, what to read and the number to expect. Readings go through
// double, so flags compare as 1 or 0 and whole numbers stay exact.
struct Effect {
  AffixDraft affix;
  int value;
  Reading read;
  double expected;
  // Rows that omit it use follower 0. The same affix can read differently on another one, as the
  // two {0, 13} rows show with 20 for base 0 and 0 for base 4.
  int base = 0;
};

testing::Message Describe(const AffixDraft& affix) {
  return testing::Message() << "type " << affix.type << " class " << affix.affix_class;
}

TEST_F(Derivation, ATouristWithoutGrowthHasTheBareValues) {
  const RolePtr role = Follower(kTourist);
  role->Level = 1;
  role->StrGrowUp = role->IntGrowUp = role->DexGrowUp = role->TecGrowUp = role->ConGrowUp = 0;
  role->UpData();
  EXPECT_EQ(std::tuple(role->Str, role->HP, role->Hit, role->Speed, role->BaseTime, role->Mp,
                       role->MPUp, role->CP, role->Skills.size()),
            std::tuple(2, 23, 102, 0, 5, 102, 10, 0, 0U));
  role->StrGrowUp = 1.5F;
  role->IntGrowUp = 2.5F;
  EXPECT_EQ(std::pair(role->BStr(), role->BInt()), std::pair(2, 4)) << "halves go to even";
}

TEST_F(Derivation, EnergyFollowsTheBaseProfession) {
  const std::tuple<int, int, int, int> cases[] = {
      {1, 1, 200, 10}, {2, 2, 120, 20}, {3, 3, 5, 0},  {4, 4, 80, -10}, {4, 21, 80, -2},
      {5, 5, 100, 0},  {5, 52, 100, 5}, {7, 23, 5, 0}, {0, 30, 400, 50}};
  for (const auto& [base, profession, most, regeneration] : cases) {
    const RolePtr role = Follower(base);
    // The base stays as Follower set it while the profession is replaced. Base 4 keeps a maximum
    // of 80 with professions 4 and 21, but regenerates -10 with the first and -2 with the second.
    role->Professionid = static_cast<std::int16_t>(profession);
    role->UpData();
    EXPECT_EQ(std::pair(role->Mp, role->MPUp), std::pair(most, regeneration)) << profession;
  }
}

TEST_F(Derivation, PowerScoreWeighsWhatTheJobNeeds) {
  const RolePtr role = Follower();
  Wear(*role, Slot::Arms, {Affix({0, 5}, 50), Affix({0, 10}, 7)});
  // The job figures above rest on these two values, so the test stops here when they differ.
  ASSERT_EQ(std::pair(role->HP, role->Att), std::pair(144, 60));
  const int job_power[] = {86, 243, 193, 133, 243, 251, 133, 0};
  for (std::uint8_t type = 0; type < std::size(job_power); ++type) {
    // The follower belongs to row 0, so a new Type in that row gives it another job without
    // building a new follower. UpData then brings the score up to date.
    game().ProfessionList[0].Type = type;
    role->UpData();
    // The score adds a common 475, the job's share and the weapon's own CP. Type 0 gives 475 + 86
    // = 561 before the weapon, and type 7 has no share of its own.
    EXPECT_EQ(role->CP, 5 * 95 + job_power[type] + role->ArmsEquipment->CP) << int{type};
  }
}

// The follower wields a weapon with 50 melee attack, which its strength raises to 60.
TEST_F(Derivation, EachAffixHasItsEffect) {
  // Attack rows start from 60: {1, 5} with 15 makes 69 and {0, 21} with 50 makes 90. The {0, 8}
  // row asks for 130 crit and reads 100. Where an affix appears twice, the second row can show
  // where it stops: {7, 2} sets the flag on kSlash and leaves kFireball without it.
  const Effect effects[] = {
      {{0, 3}, 10, &SoloRole::Hit, 210},
      {{0, 7}, 90, &SoloRole::Speed, 110},
      {{0, 8}, 130, &SoloRole::Crit, 100},
      {{0, 11}, 9, &SoloRole::Dodge, -9},
      {{0, 13}, 20, &SoloRole::Absorb, 20},
      {{0, 13}, 20, &SoloRole::Absorb, 0, 4},
      {{0, 19}, 50, &SoloRole::Att, 60},
      {{0, 20}, 260, &SoloRole::FieldSpeed, 4},
      {{0, 21}, 50, &SoloRole::Att, 90},
      {{0, 22}, 50, OfSkill(kSlash, &SoloSkill::BuffTime), 6},
      {{0, 22}, 100, OfSkill(kSlash, &SoloSkill::BuffTime), 4},
      {{0, 23}, 50, OfSkill(kFireball, &SoloSkill::BuffValue), 75},
      {{0, 25}, 1, &SoloRole::Reborn, true},
      {{0, 28}, 3, &SoloRole::MPUp, 3, 3},
      {{0, 30}, 20, &SoloRole::Mp, 100, 4},
      {{0, 31, 2}, 0, &SoloRole::CritD, 310, 4},
      {{0, 33}, 0, &SoloRole::Att, 100},
      {{0, 34, 2}, 0, &SoloRole::Crit, 16, 4},
      {{1, 5}, 15, &SoloRole::Att, 69},
      {{1, 8}, 30, &SoloRole::HP, 180},
      {{1, 9}, 50, &SoloRole::Mp, 300},
      {{2, 4}, 1, [](auto& role) { return role.BattlePoint.size(); }, 1},
      {{4, 1}, 50, OfSkill(kSlash, &SoloSkill::BuffValue), 25},
      {{4, 12}, -50, OfSkill(kFireball, &SoloSkill::Expend), 10},
      {{4, 13}, 25, OfSkill(kFireball, &SoloSkill::p), 250},
      {{4, 5}, 50, OfSkill(kSlash, &SoloSkill::d), 30},
      {{4, 8}, 99, OfSkill(kSlash, &SoloSkill::NextTime), 0},
      {{4, 9, 1, 8, 70}, 0, OfSkill(kSlash, &SoloSkill::BuffValue), 50},
      {{5, 1}, 12, &SoloRole::AddBuffTime, 60},
      {{6, 0}, 100, OfSkill(kMend, &SoloSkill::r), 1},
      {{6, 2}, 50, OfSkill(kFireball, &SoloSkill::NextTime), 22},
      {{6, 3}, 0, OfSkill(kSlash, &SoloSkill::d), 0},
      {{7, 0}, 50, OfSkill(kSlash, &SoloSkill::p), 30},
      {{7, 1}, 10, OfSkill(kFireball, &SoloSkill::d), 20},
      {{7, 2}, 0, OfSkill(kSlash, &SoloSkill::LgnoreRes), true},
      {{7, 2}, 0, OfSkill(kFireball, &SoloSkill::LgnoreRes), false},
      {{7, 4}, 0, OfSkill(kSlash, &SoloSkill::d), 0},
      {{7, 6, 25}, 0, OfSkill(kFireball, &SoloSkill::p), 150},
      {{7, 8}, 50, OfSkill(kSlash, &SoloSkill::BuffValue), 30},
      {{7, 8}, 50, OfSkill(kMend, &SoloSkill::BuffValue), 8},
      {{7, 9}, 100, OfSkill(kSlash, &SoloSkill::d), 71},
      {{7, 11}, 50, OfSkill(kSlash, &SoloSkill::d), 90},
      {{7, 12}, 10, OfSkill(kFireball, &SoloSkill::p), 220},
      {{7, 13}, 10, OfSkill(kFireball, &SoloSkill::NoCrit), false},
      {{7, 14}, 0, OfSkill(kMend, &SoloSkill::BuffTar), 2},
      {{7, 15}, 11, OfSkill(kMend, &SoloSkill::r), 34},
      {{10, 0}, 25, OfSkill(kSlash, &SoloSkill::BuffTime), 5},
      {{10, 2}, 10, OfSkill(kFireball, &SoloSkill::BuffValue), 52},
      {{10, 2}, 10, OfSkill(kFireball, &SoloSkill::p), 1},
      {{11, 12}, 25, OfSkill(kFireball, &SoloSkill::p), 150},
      {{11, 19, 30}, 0, OfSkill(kFireball, &SoloSkill::p), 260},
      {{13, 1}, 50, OfSkill(kFireball, &SoloSkill::BuffTime), 9},
      {{14, kPoison}, 50, OfSkill(kSlash, &SoloSkill::BuffValue), 30},
      {{15, 2}, 0, OfSkill(kSlash, &SoloSkill::BuffId), -1},
      {{15, 2}, 0, OfSkill(kFireball, &SoloSkill::BuffId), 1},
      {{16, kSlash, 3, 1, 20}, 0, OfSkill(kSlash, &SoloSkill::TacTypes), 6},
      {{17, 0, 1}, 0, &SoloRole::Str, 122},
      {{19, 8}, 12, &SoloRole::Crit, 12},
      {{19, 0}, 12, &SoloRole::Str, 100},
      {{20, 10, 15, 5, 100}, 0, OfSkill(kFireball, &SoloSkill::BuffTar), 2},
  };
  for (const Effect& effect : effects) {
    // A fresh follower per row keeps one affix from leaking into the next reading.
    const RolePtr role = Follower(effect.base);
    Wear(*role, Slot::Arms, {Affix({0, 5}, 50), Affix(effect.affix, effect.value)});
    role->UpData();  // Effects never pile up.
    EXPECT_EQ(effect.read(*role), effect.expected) << Describe(effect.affix);
  }
}

TEST_F(Derivation, ParkedAffixesSeeTheFinalValues) {
  const RolePtr role = Follower();
  Wear(*role, Slot::Arms,
       {Affix({12, 0}, 50), Affix({12, 1}, 25), Affix({0, 32}, 3), Affix({18, 0}, 0)});
  // The body piece goes on after the weapon, yet the weapon's affixes have to reckon with it. In
  // the attack formula below, 100 * 150 / 500 is 30, and 180 / 3 gives 60.
  Wear(*role, Slot::Body, {Affix({5, 0}, 10), Affix({0, 8}, 20), Affix({0, 2}, 50)});
  EXPECT_EQ(std::pair(role->AddBuffTime, role->AddBuff.Value), std::pair(std::uint8_t{45}, 13));
  EXPECT_EQ(role->Crit, 0);
  EXPECT_EQ(role->CritD, 210);
  EXPECT_EQ(role->Att, 60) << "(150 + 100 * 150 / 500) / 3";
}

TEST_F(Derivation, HarmonicPiecesMultiplyOnlyTheirBaseAffixes) {
  const RolePtr role = Follower();
  for (const Slot slot : {Slot::Head, Slot::Body, Slot::Hand}) {
    SoloEquipment& piece = Wear(*role, slot, {Affix({0, 10}, 10)});
    piece.ZhuBao = SocketKind::Harmonic;
    // The base affix gives 10 on three pieces, and 30 tripled is 90 armour. The first point also
    // gives 10 per piece but stays at 30, and the 999 behind the empty affix must add nothing.
    piece.PointList = {Affix({0, 11}, 10), EmptyAffix(), Affix({0, 11}, 999)};
  }
  // Socket and points were written straight to the piece after Wear had derived the values, so
  // they count after another UpData.
  role->UpData();
  EXPECT_EQ(std::pair(role->Armor, role->Res), std::pair(90, 30));
}

TEST_F(Derivation, ASuitNeedsItsPiecesOrTheExtraCount) {
  // These affixes are tried as suit bonuses. A reader must also work before the suit is complete,
  // which is why the BattlePoint one answers 0 for an empty list instead of reading its first
  // entry.
  const Effect bonuses[] = {
      {{0, 29}, 0, &SoloRole::Armor, 100},
      {{19, 8, 15}, 0, &SoloRole::Crit, 15},
      {{2, 7, 1, 5, 40},
       0,
       [](auto& r) { return r.BattlePoint.empty() ? 0 : r.BattlePoint[0].PointValue; },
       40},
      {{5, 3, 9}, 0, [](auto& role) { return role.AddBuff.BuffId; }, 49},
      {{7, 1, 50}, 0, OfSkill(kFireball, &SoloSkill::d), 100},
      {{10, 1, 20}, 0, OfSkill(kFireball, &SoloSkill::BuffValue), 60},
      {{11, 7, 4}, 0, OfSkill(kSlash, &SoloSkill::CritUpMp), 4},
      {{11, 19, 50}, 0, OfSkill(kFireball, &SoloSkill::p), 300},
      {{17, 0, AddAffix({11, 15, 35})}, 0, OfSkill(kFireball, &SoloSkill::BuffAdditionValue), 35},
  };
  for (const Effect& bonus : bonuses) {
    SCOPED_TRACE(Describe(bonus.affix));
    // The list is replaced by one suit that asks for 2 pieces and refers to its bonus by the index
    // that AddAffix returns. The head piece alone must therefore fall short.
    game().SuitList = {{0, 2, static_cast<std::int16_t>(AddAffix(bonus.affix))}};
    const RolePtr role = Follower();
    Wear(*role, Slot::Head, {Affix({3, 0, 0}, 1), Affix({0, 11}, 300)});
    EXPECT_NE(bonus.read(*role), bonus.expected);
    Wear(*role, Slot::Foot, {Affix({3, 0, 0}, 1)});
    EXPECT_EQ(bonus.read(*role), bonus.expected);
    // The foot piece is exchanged for one without the suit's mark. Its {0, 38} affix of 1 makes up
    // for the missing piece: 1 worn and 1 extra reach 2.
    Wear(*role, Slot::Foot, {Affix({0, 38}, 1)});
    EXPECT_EQ(bonus.read(*role), bonus.expected);
  }
}

TEST_F(Derivation, ProfessionsHaveTheirPassives) {
  // Profession 27 lifts the weapon's 80 crit to 130, past the 100 at which the {0, 8} row of the
  // affix table stops.
  const std::tuple<int, Reading, double> passives[] = {
      {9, &SoloRole::HP, 187},
      {46, &SoloRole::HP, 230},
      {27, &SoloRole::Crit, 130},
      {29, &SoloRole::Int, 120},
      {31, OfSkill(kMend, &SoloSkill::r), 36},
      {34, OfSkill(kFireball, &SoloSkill::Expend), 60},
      {38, OfSkill(kSlash, &SoloSkill::BuffValue), 24},
      {39, &SoloRole::Hit, 230},
      {41, OfSkill(kSlash, &SoloSkill::d), 90},
      {42, &SoloRole::Tec, 200},
      {45, &SoloRole::Att, 108},
      {47, OfSkill(kSlash, &SoloSkill::d), 73},  // 100 * 1.2F is a little above 120.
      {49, &SoloRole::Att, 74},
  };
  for (const auto& [profession, read, expected] : passives) {
    const RolePtr role = Follower();
    role->Professionid = static_cast<std::int16_t>(profession);
    // The profession is set before Wear, which derives the values with it, so no UpData has to
    // follow. The rows share one weapon, so their differences come from the profession.
    Wear(*role, Slot::Arms, {Affix({0, 5}, 50), Affix({0, 8}, 80), Affix({0, 1}, 10)});
    EXPECT_EQ(read(*role), expected) << "profession " << profession;
  }
}

}  // namespace
}  // namespace model
