/*
 * Drives the storage windows the way a player does, by tapping nodes and texts, and compares the
 * part lists of the model with the pieces that the grid lists. The fixture empties the part lists
 * and the tests fill them through Stored, which appends, so a weapon's index in its list is also
 * its tile number under `Panle`. Handles are compared rather than contents, so that equal swords
 * can be told apart. Some tests also call a storage function directly to check it without its
 * buttons.
 */
#include <gmock/gmock.h>

#include "core/ui/services.h"
#include "storage_crafting/pieces.h"
#include "storage_crafting/state.h"
#include "storage_crafting/storage/equipment_change.h"
#include "storage_crafting/storage/equipment_details.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/storage/piece_filter.h"
#include "storage_crafting/storage/piece_grid.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/storage_crafting.h"
#include "support/game_test.h"

namespace storage::test {
namespace {

using model::PartKind;
using model::PiecePtr;
using model::Slot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StorageTest : public support::GameTest {
 protected:
  // The base sets up the game first; the lists are cleared afterwards, so that no starting piece
  // shifts the indices.
  void SetUp() override {
    GameTest::SetUp();
    for (const PartKind part : model::kAllParts) model::FindSEL(part).clear();
  }

  static model::PieceList& Weapons() { return model::FindSEL(PartKind::Arms); }
  const model::PieceList& Listed() { return Find("ItemList/List")->Get<PieceGrid>()->pieces(); }
  // A missing node counts as hidden, so a window that was closed passes the same check as one that
  // is switched off.
  bool Shows(std::string_view path) { return Find(path) && Find(path)->ActiveInScene(); }

  void Enter(std::string_view field, std::string_view text) {
    Tap(field);
    // Emptied first so that the field ends up with just the typed text; Enter then commits it.
    Find(field)->Get<engine::InputField>()->SetText("");
    Type(text);
    Press(engine::Key::kEnter);
  }
  std::string TextOf(std::string_view field) {
    return Find(field)->Get<engine::InputField>()->text();
  }
};

TEST_F(StorageTest, TheItemWarehouseShowsWhatThePlayerHolds) {
  core::RawItem(3).SetValue(4321);
  TapText("仓库");
  TapText("原材料");
  EXPECT_TRUE(Sees(core::RawItem(3).ItemName + "\n4321")) << Screen();
  EXPECT_FALSE(Sees(core::RawItem(20).ItemName));
  TapText("符文石");
  EXPECT_TRUE(Sees("还没有任何符文石"));
}

TEST_F(StorageTest, ANewPieceIsMarkedInItsFirstListingOnly) {
  Stored(kSword)->NewEquip = true;
  TapText("装备库");
  Tap("Panle/0");
  Tap("EquipmentDetails(Clone)/Lock");
  EXPECT_TRUE(Shows("EquipmentUI(Clone)/NewE"));
  EXPECT_TRUE(Shows("EquipmentUI(Clone)/Lock"));
  // Sorting lists the pieces anew, and that second listing drops the mark.
  Tap("ZhengLi");
  EXPECT_FALSE(Shows("EquipmentUI(Clone)/NewE"));
}

TEST_F(StorageTest, SalvagingFromALongListTakesExactlyThatPiece) {
  for (int i = 0; i < 1001; ++i) Stored(kSword);
  // A copy of the list, taken before the change. With 1001 swords of one template, the handles
  // show which piece went.
  model::PieceList expected = Weapons();
  expected[2]->Lock = true;
  expected[2]->QiangHua = 3;
  InEquipWarehouse();
  EXPECT_EQ(Find("BackGround/Level")->Get<engine::Text>()->text,
            "<color=red>空间 1001/1000</color>");

  Tap("Panle/2");
  Tap("Change");
  EXPECT_TRUE(Sees("请先解锁后分解"));
  Tap("EquipmentDetails(Clone)/Lock");
  Tap("Change");
  Tap("Define/Define");
  // Salvaging the same piece again must neither take a neighbour nor pay a second yield.
  Salvage(expected[2]);

  expected.erase(expected.begin() + 2);
  EXPECT_EQ(Weapons(), expected);
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(core::Game().QHStoneList[kSword], 9) << "the yield comes once";
  EXPECT_TRUE(Sees("空间 1000/1000"));
  EXPECT_FALSE(Shows("EquipmentDetails(Clone)"));
}

TEST_F(StorageTest, SortingKeepsTheOrderWithinATemplate) {
  const model::PieceList pieces = {Stored(kRainbowSword), Stored(kSword), Stored(kRainbowSword),
                                   Stored(kSword)};
  InEquipWarehouse();
  Tap("ZhengLi");
  // Template 0 comes before 32, and the two of each keep the order in which they were stored.
  EXPECT_THAT(Weapons(), ElementsAre(pieces[1], pieces[3], pieces[0], pieces[2]));
  EXPECT_EQ(Listed(), Weapons());
}

TEST_F(StorageTest, OneClickDecomposeFollowsThePickupRulesOnlyWhenAsked) {
  core::Equipment& rule = core::Game().EquipmentList[kSword];
  // The rule spares a piece with two affixes at level 10, or one enhanced beyond +2. Of the pieces
  // below, the one with a single affix at +2 and the one at level 9 fall through; a lock or
  // `XiYou` spares a piece regardless of the rule.
  rule.Pick = 2;
  rule.PickLevel = 10;
  rule.PickQiangHua = 2;
  const PiecePtr passing = Stored(kSword, {0, 1});
  const PiecePtr locked = Stored(kSword);
  const PiecePtr rare = Stored(kSword);
  const PiecePtr enhanced = Stored(kSword);
  locked->Lock = true;
  rare->XiYou = true;
  enhanced->QiangHua = 3;
  Stored(kSword, {0})->QiangHua = 2;
  Stored(kSword, {0, 1}, 9);
  const PiecePtr other_part = Stored(kMail);

  State().GZ = true;
  InEquipWarehouse();
  TapText("一键分解");
  Tap("Define/Cancel");
  EXPECT_EQ(Weapons().size(), 6U);
  TapText("一键分解");
  Tap("Define/Define");
  EXPECT_THAT(Listed(), ElementsAre(passing, locked, rare, enhanced));

  // Without the rules a lock is the one thing here that spares a piece, and the other part stays
  // untouched.
  State().GZ = false;
  SalvageUnlocked(PartKind::Arms);
  EXPECT_THAT(Weapons(), ElementsAre(locked));
  EXPECT_TRUE(IsStored(other_part));
}

TEST_F(StorageTest, TheCardTellsWeightAndOrigin) {
  const PiecePtr piece = Stored(kSword);
  // The tens digit gives the weight and the units the number after 前摇: 12 reads 中 and 2, while 45
  // has no weight name for its 4 and reads 未知 and 5. A negative value shows as 迅捷 with its sign
  // dropped.
  for (const auto& [time, line] :
       {std::pair{12, "重量:中  前摇:2"}, {45, "重量:未知  前摇:5"}, {-3, "迅捷:3"}}) {
    piece->BaseTime = static_cast<std::int16_t>(time);
    EXPECT_THAT(CardText(*piece), HasSubstr(line));
  }
  piece->CopyID = 7;
  piece->CopyName = "<size=900>甲";
  EXPECT_THAT(CardText(*piece), testing::Not(HasSubstr("<size=900>")));
  EXPECT_THAT(CardText(*piece), HasSubstr("甲#7制作"));
}

TEST_F(StorageTest, AReportTileOpensACardWithoutControls) {
  engine::Node& holder = core::Game().MiniGame->AddChild("Holder");
  EquipmentUI& tile = kEquipWorkshop.Instantiate(*core::Game().MiniGame);
  tile.node().position.y = 600;
  tile.SetNewDay(Stored(kSword), holder);
  Tap(tile.node());
  Tap(tile.node());
  EXPECT_EQ(holder.ChildCount(), 1);
  EXPECT_FALSE(CanTap("Change") || CanTap("LevepUp") || CanTap("EquipmentDetails(Clone)/Lock"));
  Tap("EquipmentDetails(Clone)/OutBTN");
  EXPECT_EQ(holder.ChildCount(), 0);
}

TEST_F(StorageTest, SwappingPutsTheOldPieceAtTheEndOfItsList) {
  const model::RolePtr role = Fighter();
  const PiecePtr sword = Stored(kSword);
  const PiecePtr rainbow = Stored(kRainbowSword);
  const PiecePtr spare = Stored(kSword);
  int redraws = 0;
  OpenEquipmentChange(role, Slot::Arms, [&] { ++redraws; });
  Tap("Panle/0");
  Tap("ChangeNewE");
  EXPECT_EQ(role->Worn(Slot::Arms), sword);

  kEquipmentDetails.Instantiate(*core::Game().MiniGame).Set(sword, role, Slot::Arms, [&] {
    ++redraws;
  });
  Tap("Change");
  Tap("Panle/0");
  Tap("ChangeNewE");
  EXPECT_EQ(role->Worn(Slot::Arms), rainbow);
  // Before the swap the list was rainbow, spare; the rainbow sword left it and the old one came in
  // behind. The old piece is checked by template, not by handle.
  ASSERT_THAT(Weapons(), ElementsAre(spare, testing::_));
  EXPECT_EQ(Weapons()[1]->ID, kSword);

  OpenEquipmentChange(role, Slot::Arms, [&] { ++redraws; });
  Tap("TuoXia");
  EXPECT_TRUE(role->Worn(Slot::Arms)->IsEmpty());
  EXPECT_EQ(Weapons().size(), 3U);
  // One redraw per change: putting on, swapping and taking off.
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(core::Game().MiniGame->ChildCount(), 0);
}

TEST_F(StorageTest, AUniqueRingIsWornOnce) {
  const model::RolePtr role = Fighter();
  const model::PieceList rings = {Stored(FirstTemplateOf(PartKind::Ring)),
                                  Stored(FirstTemplateOf(PartKind::Ring))};
  // Both rings get affix 111, and the second must be refused while the first is worn. The first
  // leaves the list when it is put on, so the second is tile 0.
  for (const PiecePtr& ring : rings) ring->BasePointList.push_back(model::MakeAffix(111, 5));
  ASSERT_FALSE(Equip(*role, Slot::RingLeft, rings[0]));
  OpenEquipmentChange(role, Slot::RingRight, {});
  Tap("Panle/0");
  Tap("ChangeNewE");
  EXPECT_TRUE(Sees("唯一装备不可重复穿戴"));
  EXPECT_TRUE(IsStored(rings[1]));
  EXPECT_TRUE(CanTap("ChangeNewE"));
}

TEST_F(StorageTest, TheFilterSearchesEveryWarehouse) {
  const PiecePtr ring = Stored(FirstTemplateOf(PartKind::Ring), {1, 0}, 20);
  const PiecePtr sword = Stored(kSword, {0}, 20);
  // These five miss by one thing each: strength is absent, the level is 19, there are three
  // affixes, the affix is at level -1, or an empty place comes before it.
  Stored(kSword, {1}, 20);
  Stored(kSword, {0}, 19);
  Stored(kSword, {0, 1, 2}, 20);
  Stored(kSword, {0}, 20)->PointList[0].PointLevel = -1;
  Stored(kSword, {-1, 0}, 20);

  InSPWarehouse();
  Tap("ShaiXuanBTN");
  EXPECT_FALSE(CanTap("FindE"));
  EXPECT_FALSE(Sees("空间") || Sees("一键分解"));
  TapText("查找装备");
  Tap("PinZhi3");
  Enter("ShaiXuanObj(Clone)/BackGround/Level", "20");
  // Text that is no number leaves the 20 in force; a reset to 0 would let the level 19 sword in.
  Enter("ShaiXuanObj(Clone)/BackGround/Level", "x");
  Tap("Point2");
  TapText("力量 +XX");
  Tap("FindE");
  EXPECT_THAT(Listed(), ElementsAre(sword, ring));

  TapText("查找装备");
  Tap("ChoseEquip");
  Tap("BackList/BackGround/Mask/Panle/" + std::to_string(kMail + 1));
  Tap("FindE");
  EXPECT_THAT(Listed(), IsEmpty());
  TapText("戒指");
  EXPECT_THAT(Listed(), ElementsAre(ring));
  EXPECT_TRUE(Sees("一键分解"));
}

TEST_F(StorageTest, ASkillConditionFindsTheModifierOfAnySkill) {
  const auto& affixes = core::Game().AffixList;
  const auto modifier = std::ranges::find_if(affixes, [](const core::Affix& affix) {
    return affix.AffixType == 4 && affix.AffixClass >= 10;
  });
  ASSERT_NE(modifier, affixes.end());
  const PiecePtr piece = Stored(kSword, {modifier->AffixId});
  const std::vector<AffixFamily> catalogue = AffixCatalogue();
  EXPECT_EQ(catalogue.size(), 58U);
  // Counts the families whose condition finds the piece. Exactly one may, so the family of skill
  // modifiers must cover this one without another family overlapping it.
  EXPECT_EQ(std::ranges::count_if(catalogue,
                                  [&](const AffixFamily& family) {
                                    PieceFilter filter;
                                    filter.conditions[0].family = family;
                                    return filter.Matches(*piece);
                                  }),
            1);
}

TEST_F(StorageTest, PickupRulesAreEditedOneByOneOrForAWholePart) {
  auto& rows = core::Game().EquipmentList;
  InPickEquipment();
  Tap("Toggle");
  EXPECT_TRUE(State().GZ);
  EXPECT_EQ(Find("All"), nullptr) << "nothing is listed before a part is chosen";
  EXPECT_FALSE(Sees("全部设置"));
  Tap("Tabs/Tab0");

  Enter("Rule0/IF", "300");
  // Clamped to 255; wrapping in eight bits would give 300 - 256 = 44.
  EXPECT_EQ(rows[kSword].PickLevel, 255) << "a large number does not wrap";
  // `DJMR` is a command of the set-all row; here it is refused like other text and the field goes
  // back to 255.
  for (const char* refused : {"-1", "abc", "DJMR"}) {
    Enter("Rule0/IF", refused);
    EXPECT_EQ(TextOf("Rule0/IF"), "255") << refused;
  }

  Enter("All/IF", "20");
  Enter("All/QiangHua", "2");
  Tap("All/ED");
  Tap("Option3");
  EXPECT_EQ(rows[kSword].PickLevel, 255) << "the set-all row never lowers";
  EXPECT_EQ(TextOf("Rule0/QiangHua"), "2");
  const auto rule_of = [&](int id) {
    return std::vector<int>{rows[id].Pick, rows[id].PickLevel, rows[id].PickQiangHua};
  };
  EXPECT_THAT(rule_of(kRainbowSword), ElementsAre(3, 20, 2));
  EXPECT_THAT(rule_of(kMail), ElementsAre(0, 0, 0));

  // `PZMR` clears `Pick` alone; further down, `DJMR` clears `PickLevel` and `MR` clears
  // `PickQiangHua`.
  Enter("All/IF", "PZMR");
  EXPECT_THAT(rule_of(kSword), ElementsAre(0, 255, 2));
  Enter("All/IF", "DJMR");
  Enter("All/QiangHua", "MR");
  EXPECT_THAT(rule_of(kSword), ElementsAre(0, 0, 0));

  for (int tab = 1; tab < 7; ++tab) Tap("Tabs/Tab" + std::to_string(tab));
  Tap("BackBTN");
  EXPECT_EQ(core::Game().MiniGame->ChildCount(), 0);
}

}  // namespace
}  // namespace storage::test
