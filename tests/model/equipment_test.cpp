/*
 * Runs equipment through its life on the fixture's small tables: affix values, loading and saving,
 * random generation, salvage, intake into the warehouse and the choice of drops. The tests build a
 * piece from a hand-made record with LoadPiece or at random with MakePiece, then read its fields
 * or the game's counters. Game state set in a test stays in force for its later steps, so their
 * order matters. Where the result is random, the draw is repeated hundreds or thousands of times
 * and the set or tally of results is compared.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "model/affix_value.h"
#include "model/dust.h"
#include "model/ids.h"
#include "model/intake.h"
#include "model/pools.h"
#include "model/rules_test.h"

namespace model {
namespace {

using testing::ElementsAre;
using Equipment = RulesTest;

TEST_F(Equipment, AffixValuesFollowLevelPowerAndEnhancement) {
  const core::Affix growing = {.AffixBase = 4, .LineGrowUp = 15, .IndexGrowUp = 20};
  // 1.02^21 + 4 + 31 = 36.52
  EXPECT_EQ(RandomAffixValue(growing, 5, 21, 0), 37);
  // At affix level 0 the same row gives 19, about half of the 37 at level 5; ten enhancements
  // double that 37 to 74.
  EXPECT_EQ(RandomAffixValue(growing, 0, 21, 0), 19);
  EXPECT_EQ(RandomAffixValue(growing, 5, 21, 10), 74);
  EXPECT_EQ(BaseAffixValue(growing, 0, 21, 0), 28);
  EXPECT_EQ(BaseAffixValue(growing, 5, 21, 10), 55);

  for (const core::Affix& fixed :
       {core::Affix{.AffixBase = 9, .NQH = true}, core::Affix{.AffixType = 2, .AffixBase = 9}}) {
    // Without growth the power term stays 1, so the value is 1 + 9 = 10, and neither row gains
    // from the ten enhancements.
    EXPECT_EQ(RandomAffixValue(fixed, 5, 21, 10), 10);
  }
  // A negative line growth pulls the value below its base of 50, even at +10.
  EXPECT_EQ(RandomAffixValue({.AffixBase = 50, .LineGrowUp = -5}, 0, 21, 10), 46);
}

TEST_F(Equipment, LoadDerivesQualityAndPowerAndFillsMissingEntries) {
  // The stored 9999 is not kept: the table's line growth of 10 gives 1 + 40 = 41 at level 40. Two
  // filled affixes make quality 2, and the list is padded to four entries.
  const PiecePtr piece = LoadPiece(Record(4, 40, {MakeAffix(0, 5, 9999), MakeAffix(1, 3)}));
  EXPECT_EQ(piece->CP, 112);
  EXPECT_EQ(piece->PinZhi, 2);
  EXPECT_EQ(piece->PointList,
            (std::vector{MakeAffix(0, 5, 41), MakeAffix(1, 3, 33), EmptyAffix(), EmptyAffix()}));
  EXPECT_EQ(piece->Sprite(), "Equipment/Arms/7");
  EXPECT_EQ(LoadPiece(Record(4, 45, {MakeAffix(0, 0)}))->CP, 67) << "22.5 goes to even";
  EXPECT_FALSE(game().zuobi);
}

TEST_F(Equipment, LoadUpgradesOldRecordsAndCatchesTampering) {
  // The number after the record decides the upgrade: with 20 the level drops from 40 to 37, with
  // 21 it stays.
  EXPECT_EQ(LoadPiece(Record(4, 40), 20)->EquipmentLevel, 37);
  EXPECT_EQ(LoadPiece(Record(4, 40), 21)->EquipmentLevel, 40);
  const SoloEquipmentPoint plain = MakeAffix(0, 0);
  // The fourth affix decides here: with row 58 in that place template 34 becomes 219, without it
  // the ID stays.
  EXPECT_EQ(LoadPiece(Record(34, 5, {plain, plain, plain, MakeAffix(58, 0)}))->ID, 219);
  EXPECT_EQ(LoadPiece(Record(34, 5, {plain}))->ID, 34);

  SaveEquipment head = Record(0, 12);
  head.BasePointList = {MakeAffix(50, 7)};
  // Loading cuts the 14 enhancements to 10 and turns the base affix level 7 into 0, and zuobi is
  // set afterwards.
  head.QiangHua = 14;
  const PiecePtr piece = LoadPiece(head);
  EXPECT_EQ(piece->ID, 218);
  EXPECT_EQ(piece->GetLevel(), "12(+10)");
  EXPECT_EQ(piece->BasePointList[0].PointLevel, 0);
  EXPECT_TRUE(game().zuobi);
}

TEST_F(Equipment, ALegendaryOriginalFollowsTheWorldLevel) {
  game().EquipmentList[9] = {.EquipmentId = 9,
                             .BasePoint = {0},
                             .BaseLevel = 20,
                             .PointIdList = {1, 2, 3, 4},
                             .Legend = kLegendary};
  game().WordLevel = 40;
  const PiecePtr piece = MakePiece(9, 5, false, false, 1000);
  EXPECT_EQ(piece->PointList, std::vector(4, EmptyAffix(kLowestAffixLevel)));
  EXPECT_FALSE(piece->XiYou);

  piece->BasePointList[0].PointLevel = 5;
  piece->PointList[3] = MakeAffix(77, 2);
  // Saved before Recompute, while the piece is still at level 5. With its nonzero CopyID this
  // record keeps level 5 when loaded, whereas the original moves to the world's 40.
  SaveEquipment copy = piece->Save();
  copy.CopyID = 8;
  piece->Recompute();
  EXPECT_EQ(piece->EquipmentLevel, 40);
  EXPECT_EQ(piece->BasePointList[0].PointValue, 31);
  // The id comes back from the template's PointIdList, so the 77 written above gives way to 4.
  EXPECT_EQ(piece->PointList[3].PointId, 4);
  EXPECT_EQ(LoadPiece(copy)->EquipmentLevel, 5);
}

TEST_F(Equipment, GenerationDrawsEveryQualityAlikeAndNoAffixTwice) {
  game().EquipmentList[4].BasePoint = {0};
  std::map<int, int> qualities;
  for (int i = 0; i < 2000; ++i) {
    const PiecePtr piece = MakePiece(4, 45, true, true, 1000);
    ++qualities[piece->PinZhi];
    // A repeated affix would collapse in the set and leave fewer ids than the quality counts.
    std::set<int> ids;
    for (const SoloEquipmentPoint& entry : FilledAffixes(piece->PointList)) {
      ids.insert(entry.PointId);
      ASSERT_GE(entry.PointLevel, 3);
    }
    ASSERT_EQ(ids.size(), piece->PinZhi);
    ASSERT_EQ(piece->QiangHua, 0);
    // A generated piece must pass through loading unchanged, or saving and loading would alter it.
    ASSERT_EQ(LoadPiece(piece->Save())->Save(), piece->Save());
  }
  // 2000 pieces over five qualities make 400 each. Such a count has a standard deviation of about
  // 18, so 80 leaves ample room for chance.
  for (int quality = 0; quality <= 4; ++quality) EXPECT_NEAR(qualities[quality], 400, 80);
}

TEST_F(Equipment, EnhancementComesWithHighLevelsOrRiftDepth) {
  const auto found = [](int level) {
    std::set<int> enhancements;
    for (int i = 0; i < 300; ++i)
      enhancements.insert(MakePiece(4, level, false, true, 0)->QiangHua);
    return enhancements;
  };
  EXPECT_THAT(found(46), ElementsAre(0, 1, 2));
  // Level 46 is checked before the rift fields are set, so its enhancements do not depend on these
  // values.
  game().yijie = true;
  game().LargeBattleByte = 2;
  game().LargeBattleLevel = 3;
  EXPECT_THAT(found(5), ElementsAre(0, 1));
}

TEST_F(Equipment, ResonanceDependsOnQualityAndPart) {
  using Found = std::set<std::tuple<int, int, std::size_t>>;
  // Gathers the distinct triples of quality, socket kind and slot count, leaving out pieces
  // without XiYou.
  const auto found = [](int id) {
    Found variants;
    for (int i = 0; i < 200; ++i) {
      const PiecePtr piece = MakePiece(id, 20, false, false, 1000);
      if (!piece->XiYou) continue;
      EXPECT_TRUE(piece->Lock);
      variants.emplace(piece->PinZhi, static_cast<int>(piece->ZhuBao), piece->SlotPointList.size());
      if (piece->ZhuBao != SocketKind::Enchant) continue;
      EXPECT_EQ(piece->PointList[2].PointLevel, DustLevel(piece->SlotPointList[2]));
    }
    return variants;
  };
  // Below quality 4 the slots make up for the missing affixes, 4 minus the quality, so quality 1
  // has three. Quality 4 has four slots besides its four affixes.
  EXPECT_EQ(found(0), (Found{{0, 1, 4}, {1, 2, 3}, {2, 4, 2}, {3, 5, 1}, {4, 6, 4}}));
  EXPECT_EQ(found(4), (Found{{0, 1, 4}, {1, 2, 3}, {3, 5, 1}, {4, 6, 4}}));
  EXPECT_EQ(found(6), (Found{{4, 6, 4}}));
  EXPECT_THAT((std::vector{DustLevel(9), DustLevel(10), DustLevel(5109), DustLevel(10229)}),
              ElementsAre(-5, -4, 3, 4));
}

// Found enchant gear rolls each slot's dust below the top level, and its affix at the level that
// the dust gives. Enough pieces come up for each level's least dust, and the dust just below it.
TEST_F(Equipment, FoundEnchantGearHasTheLevelsOfItsDust) {
  // Each threshold is twice the one before plus 10, as 30 leads to 70. One more step would be
  // 10230, just above kFound.
  constexpr std::array kLevelsFrom = {0, 10, 30, 70, 150, 310, 630, 1270, 2550, 5110};
  constexpr int kFound = 10229;  ///< The most that a slot is found with.
  const auto level_of = [&](int dust) {
    // upper_bound counts the thresholds that are not above the dust. For 40 these are 0, 10 and
    // 30, so the level is -5 + 3 - 1 = -3.
    return kLowestAffixLevel +
           static_cast<int>(std::ranges::upper_bound(kLevelsFrom, dust) - kLevelsFrom.begin()) - 1;
  };
  std::set<int> wanted = {kFound};
  // The max turns the -1 below the first threshold into 0, since an amount that no slot can hold
  // would never be erased.
  for (const int least : kLevelsFrom) wanted.insert({least, std::max(least - 1, 0)});
  // Four affixes always: the piece is of the best quality, which is enchant gear.
  game().EquipmentList[6].FixedPoint = {0, 1, 2, 3};
  // Ends once every wanted amount has been seen; the bound turns an amount that never comes up
  // into a failure instead of an endless loop.
  for (int i = 0; i < 40'000 && !wanted.empty(); ++i) {
    const PiecePtr piece = MakePiece(6, 20, false, false, 1000);
    ASSERT_EQ(piece->ZhuBao, SocketKind::Enchant);
    for (int slot = 0; slot < kRandomAffixCount; ++slot) {
      const int dust = piece->SlotPointList[slot];
      ASSERT_TRUE(dust >= 0 && dust <= kFound) << dust;
      ASSERT_EQ(piece->PointList[slot].PointLevel, level_of(dust)) << dust;
      wanted.erase(dust);
    }
  }
  EXPECT_THAT(wanted, testing::IsEmpty()) << "never found";
}

TEST_F(Equipment, SalvageGivesDustStonesAndFragments) {
  game().EquipmentList[140].BaseLevel = 30;
  SaveEquipment record = Record(
      140, 10, {MakeAffix(AddAffix({0, 8}), 5), MakeAffix(0, 2), MakeAffix(AddAffix({7, 7}), 0)});
  record.GongZhen = true;
  record.QiangHua = 3;
  LoadPiece(record)->Decompose();
  EXPECT_EQ(core::RawItem(ids::kCriticalDust).GetValue(), 3);
  EXPECT_EQ(core::RawItem(ids::kAttributeDust).GetValue(), 0);
  EXPECT_EQ(core::RawItem(ids::kSkillDust).GetValue(), 1);
  // Only the sum of the two materials is checked, not how it divides between them.
  EXPECT_EQ(core::RawItem(44).GetValue() + core::RawItem(45).GetValue(), 2);
  EXPECT_EQ(core::Consumable(60).GetValue(), 1);
  // Three enhancements return 9 stones; the intake test gets 4 for two.
  EXPECT_EQ(game().QHStoneList[140], 9);

  game().EquipmentList[9].Legend = kLegendary;
  // The first affix at the level of the 40 dust in its slot.
  record = Record(9, 10, {MakeAffix(0, -3), MakeAffix(1, 0)});
  record.SlotPointList = {40};
  LoadPiece(record)->Decompose();
  // The counter stood at 0 after the first salvage, so all 39 come from this piece.
  EXPECT_EQ(core::RawItem(ids::kAttributeDust).GetValue(), 39);
}

TEST_F(Equipment, IntakeAppliesThePickupRuleAndTheCapacity) {
  core::Equipment& rule = game().EquipmentList[4];
  rule.Pick = 3;
  rule.PickQiangHua = 3;
  // Quality 2 and two enhancements both lie below the rule's limits of 3, so the first pickup is
  // broken up.
  SaveEquipment record = Record(4, 10, {MakeAffix(0, 0), MakeAffix(1, 0)});
  record.QiangHua = 2;
  EXPECT_EQ(NewEquipmentT(record, true), "【铁器】已被自动分解");
  EXPECT_EQ(game().QHStoneList[4], 4);
  EXPECT_EQ(SalvageIfUnwanted(*LoadPiece(record)), std::nullopt) << "found with enhancement";
  // With false the piece is kept in spite of the rule, which also gives the list the entry that
  // front() needs below.
  EXPECT_EQ(NewEquipmentT(record, false), "铁器");
  rule.PickQiangHua = 1;
  // The two enhancements now reach the limit of 1, which saves the piece although its quality is
  // still below 3.
  EXPECT_EQ(NewEquipmentT(record, true), "铁器");

  PieceList& arms = FindSEL(PartKind::Arms);
  // Leaves one free place, filling the rest with pointers to a single piece, as the count is what
  // matters. The next intake takes that place and the one after it is salvaged.
  arms.resize(kWarehouseCapacity - 1, arms.front());
  rule.NoAC = true;
  EXPECT_EQ(NewEquipment(4, 33, false, 0), "铁器");
  EXPECT_EQ(arms.front()->EquipmentLevel, 33);
  EXPECT_EQ(NewEquipment(4, 33, false, 1000), "仓库已满【铁器】已被自动分解");
  EXPECT_EQ(arms.size(), kWarehouseCapacity);
}

TEST_F(Equipment, PoolsDependOnPartAndType) {
  // Row 14 stands twice, so a pool is a list with repeats and not a set.
  EXPECT_THAT(PublicPoint(PartKind::Head, 1),
              ElementsAre(0, 1, 2, 3, 4, 5, 6, 10, 12, 14, 32, 33, 14, 15, 19, 20));
  EXPECT_EQ(PublicPoint(PartKind::Head, 6).size(), 14U);
  // Indexed by weapon type: type 0 has only 6 entries, type 9 one fewer than its neighbours and
  // type 12 none.
  const std::size_t weapon_sizes[] = {6, 23, 23, 23, 23, 23, 23, 23, 23, 22, 23, 23, 0};
  for (int type = 0; type < std::ssize(weapon_sizes); ++type) {
    EXPECT_EQ(PublicPoint(PartKind::Arms, type).size(), weapon_sizes[type]) << type;
  }
}

TEST_F(Equipment, DropsFollowTheMapTheWorldAndTheStory) {
  const auto drops = [](const core::Map& map) {
    std::set<int> ids;
    for (int i = 0; i < 2000; ++i) ids.insert(ChoseEquipmentID(map, 30));
    return ids;
  };
  const core::Map easy = {.MapLevel = 7};
  core::MainStory().StageNumber = 27;
  EXPECT_EQ(drops(easy).size(), 31U);
  // Story stage and world level are raised one after the other, and each step looks for a template
  // of its own.
  core::MainStory().StageNumber = 28;
  EXPECT_TRUE(drops(easy).contains(96));
  game().WordLevel = 31;
  EXPECT_TRUE(drops(easy).contains(57));
  EXPECT_THAT(drops({.MapLevel = 50, .JingYing = 40}),
              testing::Each(testing::AllOf(testing::Ge(144), testing::Le(167))));
  // Template ids start at 0, so -1 means that the draw chose no template.
  EXPECT_TRUE(drops({.MapLevel = 60}).contains(-1));
}

}  // namespace
}  // namespace model
