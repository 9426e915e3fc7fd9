/*
 * Exercises the workshop both through its panels and through the functions beneath them, and
 * checks what a piece, the stocks and the screen hold afterwards. A typical panel test stores
 * pieces, finishes the quest that opens the building, picks a service and a listed piece, and acts
 * with the button that the services share. Functions such as Punch, Inlay and Advance return the
 * reason for a refusal, so an empty result means success. Enchanting keeps two values in step: the
 * dust in `SlotPointList` and the affix level from -5 to 5, shown on screen as 0 to 10.
 */
#include "storage_crafting/workshop/workshop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/hooks.h"
#include "core/ids.h"
#include "core/ui/tips.h"
#include "engine/json.h"
#include "model/affix_text.h"
#include "online/mail/rewards.h"
#include "online/save/save.h"
#include "storage_crafting/pieces.h"
#include "storage_crafting/storage/equipment_details.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/storage_crafting.h"
#include "storage_crafting/workshop/advance.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/enchant.h"
#include "storage_crafting/workshop/improve.h"
#include "storage_crafting/workshop/rune_workshop.h"
#include "storage_crafting/workshop/sockets.h"
#include "support/game_test.h"

namespace storage::test {
namespace {

using model::PartKind;
using model::PiecePtr;
using model::Slot;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class WorkshopTest : public support::GameTest {
 protected:
  // Starting pieces, team members and runes are cleared after the base has set up the game, so
  // that entry 0 of a list is something the test itself put there.
  void SetUp() override {
    GameTest::SetUp();
    model::State().FightTeam.Clear(true);
    for (const PartKind part : model::kAllParts) model::FindSEL(part).clear();
    for (core::Item& rune : core::Game().RuneItemList) rune.SetValue(0);
  }

  /// Goes to one of the building's services and chooses its first piece.
  void Begin(const std::string& service) {
    // The building turns visitors away until this quest is done, so it comes before the first tap.
    core::Quest(kWorkshopQuest).Finish();
    TapText("装备工坊");
    Tap("RuneWorkShop/" + service);
    TapListed(0);
  }
  void TapListed(int index) { Tap("BackGround/List/Mask/Panle/" + std::to_string(index)); }
  // One button serves the services: it punches, inlays, feeds or advances according to the open
  // panel and the chosen piece or slot, so choose those first.
  void Act() { Tap("BackGround/InlayBTN"); }
  /// Whether some text on screen is exactly `text`, not merely holds it.
  bool SeesExactly(std::string_view text) {
    // A plain search would find 0级 inside 10级, so level corners are compared whole.
    return std::ranges::any_of(Texts(), [text](const auto& seen) { return seen.text == text; });
  }
  /// Opens the first enchant slot of `piece` and gives it `dust` and an affix at `level`, as a
  /// level-up of an older release or an outside record may leave them apart. The recompute brings
  /// them into line as loading does.
  static void SetFirstSlot(model::SoloEquipment& piece, int dust, int level) {
    // Opening comes first because it writes dust and affix itself and would overwrite values set
    // before it. The assertion leaves just this helper, not the calling test.
    ASSERT_FALSE(OpenSlot(piece, 0));
    piece.SlotPointList[0] = static_cast<std::int16_t>(dust);
    piece.PointList[0].PointLevel = static_cast<std::int8_t>(level);
    piece.Recompute();
  }
  /// Chooses the listed piece, whose slot shows `corner`, and previews the feed of that slot.
  void PreviewFirstSlot(int index, std::string_view corner, std::string_view shown) {
    TapListed(index);
    EXPECT_TRUE(SeesExactly(corner)) << Screen();
    Tap("Slot0");
    EXPECT_TRUE(Sees(shown)) << Screen();
  }
  /// Confirms with a double tap.
  void ActAndConfirm() {
    Act();
    // The spot is kept because the first tap may close the dialog, after which the button could no
    // longer be looked up. The second tap lands in the same place and must not carry out the
    // operation again.
    const engine::Vec2 ok = Find("Define/Define")->CanvasRect().center();
    TapAt(ok);
    TapAt(ok);
  }
};

TEST_F(WorkshopTest, TheBuildingStartsItsQuestAndStaysShutUntilItIsDone) {
  core::MainStory().SetStage(29);
  InRuneWorkshop();
  EXPECT_TRUE(Sees("去议事厅找建造师埃菲尔谈谈吧"));
  EXPECT_EQ(core::Quest(kWorkshopQuest).State, core::QuestState::InProgress);
  InRuneWorkshop();
  EXPECT_TRUE(Sees("装备工坊一个人也没有..."));
  EXPECT_FALSE(CanTap("PunchingBTN"));
}

TEST_F(WorkshopTest, EachOperationListsItsOwnPieces) {
  const model::RolePtr role = Fighter();
  const PiecePtr hat = Stored(kSnowmanHat, {0});
  const PiecePtr necklace = Stored(kPlatisNecklace);
  necklace->Lock = true;
  const PiecePtr worn = Stored(kMail, {0, 1});
  Equip(*role, Slot::Body, worn);
  // StoredResonance turns the number of affixes into the variant: none takes runes, three swallows
  // a fourth affix, four is enchant gear.
  const PiecePtr resonance = StoredResonance(kSword, {});
  // A resonance piece of variant 2 fits none of the lists checked below.
  StoredResonance(kMail, {0, 1});
  const PiecePtr swallower = StoredResonance(kSword, {0, 1, 2});
  const PiecePtr gear = StoredResonance(kMail, {0, 1, 2, 3});
  const PiecePtr legendary = StoredLegendary(2);
  const PiecePtr copy = StoredLegendary(2);
  copy->CopyID = -1;
  const PiecePtr full = Stored(kSword, {0, 1, 2, 3});

  EXPECT_THAT(PunchCandidates(), ElementsAre(worn, hat));
  EXPECT_THAT(InlayCandidates(), ElementsAre(resonance));
  // Listed by part, weapons before armour, although the gear was stored first.
  EXPECT_THAT(EnchantCandidates(), ElementsAre(legendary, copy, gear));
  EXPECT_THAT(SwallowCandidates(), ElementsAre(swallower));
  EXPECT_THAT(SwallowMaterials(*swallower), ElementsAre(full));
  EXPECT_THAT(LevelUpCandidates(), ElementsAre(necklace));
  // The piece with a `CopyID` of -1 can be enchanted but not deposited.
  EXPECT_THAT(DepositCandidates(), ElementsAre(legendary));
  core::Item& material = core::RawItem(worn->Template().NextIDItem);
  // The worn mail is a candidate as soon as one unit of its own material is there; with 0 the list
  // is empty.
  material.SetValue(0);
  EXPECT_THAT(AdvanceCandidates(), IsEmpty());
  material.SetValue(1);
  EXPECT_THAT(AdvanceCandidates(), ElementsAre(worn));
}

TEST_F(WorkshopTest, AnEmptyListAsksNobodyToChooseFromIt) {
  core::Quest(kWorkshopQuest).Finish();
  TapText("装备工坊");
  for (const char* service :
       {"PunchingBTN", "InlayBTN", "EnchantBTN", "SwallowBTN", "LevelUpBTN"}) {
    Tap("RuneWorkShop/" + std::string(service));
    EXPECT_TRUE(Sees("没有")) << service;
    EXPECT_FALSE(Sees("在下方选择一件装备")) << service;
    Tap("BackGround/Back");
  }
  Stored(kSnowmanHat, {0});
  Tap("RuneWorkShop/PunchingBTN");
  EXPECT_TRUE(Sees("在下方选择一件装备"));
}

TEST_F(WorkshopTest, PunchingCutsASocketPerEmptyPlace) {
  const PiecePtr sword = Stored(kSword, {0, 1});
  core::Item& punch = core::Consumable(ids::kPunch);
  // Two affixes leave two of the four places empty, so two punches are needed and 1 is too few.
  // With 5 in stock, 3 are left, which shows that the double tap paid once.
  punch.SetValue(1);
  Begin("PunchingBTN");
  Act();
  EXPECT_TRUE(Sees("数量不足2个"));
  punch.SetValue(5);
  ActAndConfirm();
  EXPECT_THAT(sword->SlotPointList, ElementsAre(-1, -1));
  EXPECT_EQ(sword->BasePointList.back().PointId, 84);
  // There are as many sockets as empty places now, so another punch is refused and costs nothing.
  EXPECT_THAT(Punch(*sword), Optional(HasSubstr("不能再容纳")));
  EXPECT_EQ(punch.GetValue(), 3);
}

TEST_F(WorkshopTest, ARuneFillsTheFirstEmptyPlaceOfAWornPiece) {
  const model::RolePtr role = Fighter();
  const PiecePtr sword = Stored(kSword, {1});
  core::Consumable(ids::kPunch).SetValue(3);
  Punch(*sword);
  Equip(*role, Slot::Arms, sword);
  const int strength = role->Str;
  core::Rune(1).SetValue(3);

  Begin("InlayBTN");
  Tap("Slot2");
  EXPECT_TRUE(Sees(core::Rune(1).ItemName)) << "a stone is named before it is tapped";
  TapListed(0);
  EXPECT_TRUE(Sees("力量 +??"));
  ActAndConfirm();
  // Socket and place are separate: the rune goes into socket 2, as tapped, while its affix takes
  // place 1, the first empty one.
  EXPECT_THAT(AffixIds(sword->PointList), ElementsAre(1, 0, -1, -1));
  EXPECT_EQ(sword->PointList[1].PointLevel, 3);
  EXPECT_THAT(sword->SlotPointList, ElementsAre(-1, -1, 1));
  EXPECT_GT(role->Str, strength);

  // Affix 0 is on the sword already, so a second rune 1 conflicts. With the last two places filled
  // by hand, another rune finds no room.
  EXPECT_THAT(Inlay(*sword, 0, 1), Optional(HasSubstr("词缀冲突")));
  sword->PointList[2] = sword->PointList[3] = model::MakeAffix(2, 0);
  core::Rune(4).SetValue(1);
  EXPECT_THAT(Inlay(*sword, 0, 4), Optional(HasSubstr("不能再容纳")))
      << "no rune is spent for nothing";
  // One of the three was spent on the inlay and none on the two refusals: 2 + 1 = 3.
  EXPECT_EQ(core::Rune(1).GetValue() + core::Rune(4).GetValue(), 3);
}

// The most twins that worn pieces give: four thunder runes in each of the resonance weapon and
// armour, and the fire crown, whose base affix twins magic damage, with one more thunder rune
// punched into it, the necklace and each ring. Every place is at its top, so that every twin is
// big enough to have twins of its own.
TEST_F(WorkshopTest, TheMostTwinsThatPlayGivesKeepEveryTerm) {
  constexpr int kThunderRune = 29;
  constexpr int kFireCrown = 222;
  const model::RolePtr role = Fighter();
  // Four runes in each of four resonance pieces and one in each of four punched ones make 20. The
  // punched pieces have four empty places each, so they take 16 punches.
  core::Rune(kThunderRune).SetValue(20);
  core::Consumable(ids::kPunch).SetValue(4 * model::kRandomAffixCount);
  const auto strongest = [](const PiecePtr& piece) {
    piece->EquipmentLevel = model::kHighestPieceLevel;
    piece->QiangHua = model::kMaxQiangHua;
    for (auto& affix : piece->BasePointList) affix.PointLevel = model::kTopAffixLevel;
    // The raised fields take effect through Recompute, so it must come after them and before the
    // piece is put on.
    piece->Recompute();
    return piece;
  };
  const auto wear_punched = [&](Slot slot, int id) {
    const PiecePtr piece = strongest(Stored(id));
    ASSERT_FALSE(Punch(*piece));
    ASSERT_FALSE(Inlay(*piece, 0, kThunderRune));
    Equip(*role, slot, piece);
  };
  wear_punched(Slot::Head, kFireCrown);
  for (const auto& [slot, id] : {std::pair(Slot::Arms, kSword),
                                 {Slot::Body, kMail},
                                 {Slot::Hand, FirstTemplateOf(PartKind::Hand)},
                                 {Slot::Foot, FirstTemplateOf(PartKind::Foot)}}) {
    const PiecePtr piece = strongest(StoredResonance(id, {}));
    for (int socket = 0; socket < model::kRandomAffixCount; ++socket) {
      ASSERT_FALSE(Inlay(*piece, socket, kThunderRune));
    }
    Equip(*role, slot, piece);
  }
  wear_punched(Slot::Necklace, FirstTemplateOf(PartKind::Necklace));
  wear_punched(Slot::RingLeft, FirstTemplateOf(PartKind::Ring));
  wear_punched(Slot::RingRight, FirstTemplateOf(PartKind::Ring));
  // Two physical terms; the weapon's runes give them 8 magic twins, the crown these 8 physical
  // ones, and the 16 runes of the crown, the armour and the jewellery 10 magic twins each.
  for (const model::SoloSkill& skill : role->Skills) {
    ASSERT_EQ(skill.Row().DamageTypeList.size(), 2U) << skill.Row().SkillName;
    // That is 178 terms. The 16 runes are one in the crown, four in each of the body, hand and
    // foot pieces and one in each of the three pieces of jewellery. The 10 terms that such a rune
    // twins are the skill's own two and the eight from the crown.
    EXPECT_EQ(skill.DamageTypeList.size(), 2U + 8 + 8 + 16 * 10) << skill.Row().SkillName;
  }
}

TEST_F(WorkshopTest, ARuneWithoutAnAffixCanBePreviewedButNotInlaid) {
  const PiecePtr ring = StoredResonance(FirstTemplateOf(PartKind::Ring), {});
  core::Rune(7).SetValue(1);
  OpenWorkshop(WorkshopMode::Inlay);
  kRuneInlay.FindIn(*core::Game().MiniGame)->Set(ring);
  Tap("Slot0");
  TapListed(0);
  EXPECT_TRUE(Sees("对该装备没有效果"));
  ActAndConfirm();
  EXPECT_TRUE(Sees("该装备不能插入"));
  EXPECT_EQ(core::Rune(7).GetValue(), 1);
}

TEST_F(WorkshopTest, WhatARuneGivesDependsOnPartAndType) {
  struct Case {
    int rune;
    PartKind part;
    std::uint8_t type;
    int affix;
  };
  using enum PartKind;
  // Rune 7, for example, gives a weapon affix 33, 23 or 22 depending on its type, and a body 18. A
  // result of -2 means that the rune has no affix for the part; it differs from -1, which marks an
  // empty place.
  for (const Case& c : {Case{7, Arms, 0, 33},
                        {7, Arms, 4, 23},
                        {7, Arms, 9, 22},
                        {7, Body, 0, 18},
                        {8, Arms, 11, 69},
                        {8, Arms, 3, 25},
                        {8, Necklace, 0, -2},
                        {17, Arms, 2, 6},
                        {17, Body, 2, 13},
                        {17, Foot, 2, 14},
                        {22, Hand, 0, 16},
                        {32, Head, 0, -2}}) {
    EXPECT_EQ(GetID(c.rune, {.Part = c.part, .Type = c.type}), c.affix) << c.rune;
  }
}

TEST_F(WorkshopTest, ARuneWordNeedsItsLastRuneInTheLastSocket) {
  const core::Echo& word = core::Game().EchoList.at(0);
  const auto spell = [&](std::vector<int> sockets) {
    const PiecePtr mail = StoredResonance(kMail, {});
    for (int i = 0; i < 4; ++i) {
      core::Rune(word.RuneList[i]).Change(1);
      // `sockets[i]` is where the i-th rune of the word goes, so the runes are laid in the word's
      // order whatever the sockets.
      EXPECT_FALSE(Inlay(*mail, sockets[i], word.RuneList[i]));
    }
    return mail;
  };
  // The first three runes go into shuffled sockets, and the word still forms because its fourth
  // rune fills socket 3. In the reverse order that rune ends in socket 0, and the four affixes
  // stay at level 1.
  const PiecePtr spelt = spell({2, 1, 0, 3});
  EXPECT_THAT(AffixIds(spelt->BasePointList), ElementsAreArray(word.BasePoint));
  EXPECT_THAT(AffixIds(spelt->PointList), ElementsAreArray(word.Point));
  EXPECT_THAT(AffixLevels(spell({3, 2, 1, 0})->PointList), ElementsAre(1, 1, 1, 1));
}

TEST_F(WorkshopTest, AdvancingTakesTheStoneAndTheMaterial) {
  const PiecePtr sword = Stored(kSword, {0, 1});
  Equip(*Fighter(), Slot::Arms, sword);
  const int successor = sword->Template().NextID;
  const AdvancePrice price = PriceOfAdvance(*sword);
  price.material->SetValue(2);
  price.stone->SetValue(0);
  bool closed = false;
  OpenWorkshop(WorkshopMode::Advance, [&] { closed = true; });
  TapListed(0);
  Act();
  EXPECT_TRUE(Sees(price.stone->ItemName + "】不足。"));

  // With two of each in stock, one advance takes one stone and one material. The sum of 2 further
  // down also shows that the refused try took no material.
  price.stone->SetValue(2);
  Act();
  EXPECT_FALSE(CanTap("BackGround/InlayBTN")) << "a second tap must not advance again";
  // The piece changes in place: the handle stays good, and the random affixes stay with it.
  EXPECT_EQ(sword->ID, successor);
  EXPECT_THAT(AffixIds(sword->PointList), ElementsAre(0, 1, -1, -1));
  EXPECT_EQ(price.stone->GetValue() + price.material->GetValue(), 2);
  Tap("BackGround/Back");
  EXPECT_TRUE(closed);
}

TEST_F(WorkshopTest, AnAdvanceWithTwoCostsKeepsItsNoteClearOfThePanesAround) {
  constexpr int kRoninsBlade = 143;  // Its successor also wants a keepsake.
  const PiecePtr sword = Stored(kRoninsBlade, {0, 1});
  Equip(*Fighter(), Slot::Arms, sword);
  const AdvancePrice price = PriceOfAdvance(*sword);
  ASSERT_TRUE(price.material);
  price.stone->SetValue(999);
  price.material->SetValue(999);
  OpenWorkshop(WorkshopMode::Advance, [] {});
  TapListed(0);
  const engine::Text& note = *Find("BackGround/Note")->Get<engine::Text>();
  EXPECT_THAT(note.text, HasSubstr(price.material->ItemName + "】x1（拥有999）"));
  // Text that needs more height than its node has would be shrunk to fit.
  EXPECT_LE(note.PreferredSize().y, note.node().size.y) << "shrunk: " << note.text;
  // Its lines keep a row's gap from the panes above and the list below.
  const engine::Rect local = note.InkRect();
  // InkRect is relative to the node, so its centre is moved by the node's centre on the canvas
  // before it can be compared with the neighbouring panes. Heights grow upwards, hence the lower
  // edge of the pane above minus the top of the ink.
  const engine::Rect ink =
      engine::Rect::Around(local.center() + note.node().CanvasRect().center(), local.size());
  EXPECT_GE(Find("BackGround/EquipPoint")->CanvasRect().bottom() - ink.top(), 24);
  EXPECT_GE(ink.bottom() - Find("BackGround/List")->CanvasRect().top(), 24);
}

TEST_F(WorkshopTest, ASpecialSuccessorBringsItsAffixesAndALegendaryOneRefuses) {
  const PiecePtr sword = Stored(kSword, {0, 1});
  // One base affix at level 2, whose level both base affixes of the successor take over.
  sword->BasePointList = {model::MakeAffix(23, 2)};
  core::Equipment& successor = core::Game().EquipmentList.at(sword->Template().NextID);
  successor.BasePoint = {21, 6};
  successor.FixedPoint = {4};
  successor.PointIdList = {3, 2, 5};
  const AdvancePrice price = PriceOfAdvance(*sword);
  price.stone->SetValue(1);
  price.material->SetValue(1);

  // The stock covers a single advance. As that one succeeds right after the refusal, the refusal
  // took nothing.
  successor.Legend = 2;
  EXPECT_EQ(Advance(*sword), "该类型装备不可增幅。");
  successor.Legend = 1;
  ASSERT_FALSE(Advance(*sword));
  EXPECT_THAT(AffixIds(sword->BasePointList), ElementsAre(21, 6));
  EXPECT_THAT(AffixLevels(sword->BasePointList), ElementsAre(2, 2));
  // The number of affixes stays at two: the fixed one comes first, and the rest is filled from the
  // start of `PointIdList`, here with 3.
  EXPECT_THAT(AffixIds(sword->PointList), ElementsAre(4, 3, -1, -1));
}

TEST_F(WorkshopTest, DustLevelsDouble) {
  // The steps cost 10, 20, 40 and so on up to 5120, together 10230. Dust 69 has paid 10 + 20 and
  // holds 39 of the next 40, which is level -3; one more makes 70 and level -2.
  for (const auto& [dust, level, text] : {std::tuple{9, -5, "9/10"},
                                          {10, -4, "0/20"},
                                          {69, -3, "39/40"},
                                          {70, -2, "0/80"},
                                          {10229, 4, "5119/5120"},
                                          {10230, 5, "已满级"}}) {
    EXPECT_EQ(ProgressOf(dust).level, level);
    EXPECT_EQ(SlotValue(dust), text);
  }
}

TEST_F(WorkshopTest, EnchantingOpensSlotsInOrderAndFeedsThem) {
  const PiecePtr fang = StoredLegendary(2);
  core::Item& dust = core::RawItem(DustID(fang->Template().PointIdList[0]));
  // Opening is free and puts 1 dust in the slot. A feed of 1 and one of 100 bring it to 102, which
  // is 32 beyond the 70 of the third level, and leave 1 of the 102 in stock, too little for the
  // feed of 10.
  dust.SetValue(102);
  Begin("EnchantBTN");
  EXPECT_FALSE(CanTap("Slot2"));
  Tap("Slot0");
  Act();
  Tap("Slot1");
  Act();
  EXPECT_TRUE(Sees("未达到解锁要求"));

  Tap("Slot0");
  Act();
  Tap("InlayBTN100");
  EXPECT_TRUE(Sees("等级：3　进度：32/80")) << Screen();
  EXPECT_FALSE(CanTap("InlayBTN10"));
  Act();
  EXPECT_EQ(dust.GetValue(), 1) << "the last dust is never taken";
  Tap("Slot1");
  Act();
  EXPECT_THAT(fang->SlotPointList, ElementsAre(102, 1));
  EXPECT_THAT(AffixLevels(fang->PointList), ElementsAre(-2, -5, testing::_, testing::_));
}

// The slot before must reach the third level, at 70 dust; short of it, opening changes nothing.
TEST_F(WorkshopTest, TheNextSlotOpensOnceTheOneBeforeHoldsTheDustOfTheThirdLevel) {
  const std::pair<std::int16_t, bool> rows[] = {{69, false}, {70, true}};
  std::vector<PiecePtr> fangs;
  for (const auto& row : rows) {
    const PiecePtr fang = StoredLegendary(2);
    SetFirstSlot(*fang, row.first, model::kLowestAffixLevel);
    fangs.push_back(fang);
  }
  const int second = fangs[0]->Template().PointIdList[1];
  Begin("EnchantBTN");
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto [before, opens] = rows[i];
    SCOPED_TRACE(before);
    TapListed(static_cast<int>(i));
    Tap("Slot1");
    // Removes the refusal of the row before, which could otherwise still be on screen and be taken
    // for this row's.
    core::ClearTip();
    Act();
    EXPECT_EQ(Sees("未达到解锁要求"), !opens) << Screen();
    EXPECT_EQ(IsSlotOpen(*fangs[i], 1), opens);
    // A refused opening leaves 0 dust, the sign of a closed slot, and -1 for the affix; a granted
    // one starts at 1 dust.
    EXPECT_THAT(fangs[i]->SlotPointList, ElementsAre(before, opens ? 1 : 0));
    EXPECT_EQ(fangs[i]->PointList[1].PointId, opens ? second : -1);
  }
}

TEST_F(WorkshopTest, ASlotShowsTheLevelOfItsAffixAndTheProgressOfItsDust) {
  struct Row {
    int dust;
    int level;  ///< Of the affix, as a save from elsewhere may hold it.
    const char* corner;
    const char* shown;  ///< Level and progress.
    const char* action;
    int fed_dust;  ///< After tapping the action.
    int fed_level;
  };
  // Loading brings the two into line: an affix above its dust is at the top or has the dust that
  // its level needs, and one below its dust rises to the dust's level.
  const std::vector<Row> rows = {{9, 5, "10级", "等级：10　进度：已满级", "满级", 10230, 5},
                                 {10, -4, "1级", "等级：1　进度：0/20", "升级", 11, -4},
                                 {69, 0, "5级", "等级：5　进度：0/320", "升级", 311, 0},
                                 {10229, 4, "9级", "等级：9　进度：5119/5120", "升级", 10230, 5},
                                 {10230, -5, "10级", "等级：10　进度：已满级", "满级", 10230, 5}};
  std::vector<PiecePtr> pieces;
  for (const Row& row : rows) {
    const PiecePtr fang = StoredLegendary(1);
    // In the third row level 0 needs 10 + 20 + 40 + 80 + 160 = 310 dust, so 69 becomes 310 and a
    // feed of 1 gives 311. In the last row the dust of the top lifts the affix from -5 to 5.
    SetFirstSlot(*fang, row.dust, row.level);
    pieces.push_back(fang);
  }
  // The pieces share a template, hence one kind of dust. Three rows take a feed of 1 and the two
  // at the top none: 50 - 3 = 47.
  core::Item& dust = core::RawItem(DustID(pieces[0]->PointList[0].PointId));
  dust.SetValue(50);
  Begin("EnchantBTN");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].dust);
    PreviewFirstSlot(static_cast<int>(i), rows[i].corner, rows[i].shown);
    EXPECT_TRUE(SeesExactly(rows[i].action));
    Act();
    EXPECT_EQ(pieces[i]->SlotPointList[0], rows[i].fed_dust);
    EXPECT_EQ(pieces[i]->PointList[0].PointLevel, rows[i].fed_level);
  }
  EXPECT_EQ(dust.GetValue(), 47) << "nothing taken at the top";
}

TEST_F(WorkshopTest, TwoBladesWithTheSameDustShowTheLevelsOfTheirOwnAffixes) {
  struct Blade {
    int level;
    const char* affix;  ///< As the panel writes it.
    const char* corner;
    const char* shown;
    const char* fed_corner;
    const char* fed_shown;
    int fed_dust;
  };
  // The second affix is at the top, as a level-up left it in an older save: its dust catches up,
  // and no feed is offered.
  const Blade blades[] = {
      {-5, "力量 +0", "0级", "(等级：0　进度：9/10)", "1级", "(等级：1　进度：0/20)", 10},
      {5, "力量 +27", "10级", "(等级：10　进度：已满级)", "10级", "(等级：10　进度：已满级)",
       10230}};
  std::vector<PiecePtr> pieces;
  for (const Blade& blade : blades) {
    const PiecePtr piece = Stored(kBronzeBlade);
    piece->SlotPointList.assign(1, 0);
    // Both get 9 dust, and just the level differs. The first stays at 9, one feed short of level
    // -4; the second is lifted to 10230 by its affix.
    SetFirstSlot(*piece, 9, blade.level);
    pieces.push_back(piece);
  }
  core::Item& dust = core::RawItem(DustID(pieces[0]->PointList[0].PointId));
  dust.SetValue(50);
  Begin("EnchantBTN");
  for (std::size_t i = 0; i < std::size(blades); ++i) {
    SCOPED_TRACE(blades[i].level);
    PreviewFirstSlot(static_cast<int>(i), blades[i].corner, blades[i].shown);
    EXPECT_TRUE(Sees(blades[i].affix));
    Act();
    EXPECT_TRUE(SeesExactly(blades[i].fed_corner)) << Screen();
    EXPECT_TRUE(Sees(blades[i].fed_shown)) << Screen();
    EXPECT_EQ(pieces[i]->SlotPointList[0], blades[i].fed_dust);
  }
  EXPECT_TRUE(Sees("该词缀已经满级"));
  EXPECT_EQ(dust.GetValue(), 49);
  EXPECT_EQ(pieces[0]->PointList[0].PointLevel, -4);
  EXPECT_EQ(pieces[1]->PointList[0].PointLevel, 5);
}

// What was fed towards the next level still counts after it, and the top holds its least dust.
TEST_F(WorkshopTest, ALevelUpCarriesTheProgressOfAnOpenSlotIntoTheNextLevel) {
  struct Row {
    int level;  ///< Of the first affix.
    int fed;    ///< The dust that feeding it to that level leaves.
    int raised_to;
    const char* corner;
    const char* shown;
    const char* action;
    int dust;  ///< After the level-up.
  };
  // An affix goes up one level and keeps what was fed beyond its old threshold. In the third row,
  // level 3 starts at 2550, so 5109 holds 2559 of progress; level 4 starts at 5110, and 5110 +
  // 2559 = 7669. In the last row the progress of 5119 is dropped, since the top has no next level
  // to count towards.
  const Row rows[] = {{-5, 1, -4, "1级", "等级：1　进度：1/20", "升级", 11},
                      {-3, 30, -2, "3级", "等级：3　进度：0/80", "升级", 70},
                      {3, 5109, 4, "9级", "等级：9　进度：2559/5120", "升级", 7669},
                      {3, 2550, 4, "9级", "等级：9　进度：0/5120", "升级", 5110},
                      {4, 10229, 5, "10级", "等级：10　进度：已满级", "满级", 10230}};
  std::vector<PiecePtr> targets;
  for (const Row& row : rows) {
    // Special enchant gear, which the workshop levels up.
    const PiecePtr target = StoredResonance(kRainbowSword, {0, 1, 2, 3});
    for (auto& affix : target->PointList) affix.PointLevel = model::kLowestAffixLevel;
    SetFirstSlot(*target, row.fed, row.level);
    targets.push_back(target);
  }
  // Materials are stored in the order of the targets. A used one leaves the list, so that entry 0
  // in the loop below is the material meant for that target.
  for (const Row& row : rows) {
    const PiecePtr material = StoredResonance(kSword, {0, 1, 2, 3});
    // Resonance pieces come locked, and a locked material is refused.
    material->Lock = false;
    material->PointList[0].PointLevel = static_cast<std::int8_t>(row.raised_to);
    material->PointList[1].PointLevel = -4;
  }
  core::Item& dust = core::RawItem(DustID(0));
  dust.SetValue(50);
  core::Quest(kWorkshopQuest).Finish();
  TapText("装备工坊");
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    Tap("RuneWorkShop/LevelUpBTN");
    TapListed(static_cast<int>(i));
    Tap("Slot0");
    TapListed(0);
    ActAndConfirm();
    Tap("BackGround/Back");
    EXPECT_EQ(targets[i]->PointList[0].PointLevel, rows[i].raised_to);
    EXPECT_EQ(targets[i]->SlotPointList[0], rows[i].dust);
    EXPECT_EQ(targets[i]->SlotPointList[1], 0) << "a closed slot stays closed";
  }
  Tap("RuneWorkShop/EnchantBTN");
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].level);
    PreviewFirstSlot(static_cast<int>(i), rows[i].corner, rows[i].shown);
    EXPECT_TRUE(SeesExactly(rows[i].action));
  }
  Act();
  EXPECT_TRUE(Sees("该词缀已经满级"));
  EXPECT_EQ(targets.back()->SlotPointList[0], 10230);
  EXPECT_EQ(dust.GetValue(), 50);

  // The slot raised to the third level lets the next one open, and the second affix, raised
  // behind its closed slot, keeps its level.
  TapListed(1);
  Tap("Slot1");
  Act();
  EXPECT_TRUE(IsSlotOpen(*targets[1], 1)) << Screen();
  // The opened slot starts with 10 dust rather than 1, the least that level -4 needs.
  EXPECT_THAT(targets[1]->SlotPointList, ElementsAre(70, 10, 0, 0));
  EXPECT_EQ(targets[1]->PointList[1].PointLevel, -4);
  EXPECT_TRUE(Sees("(等级：1)")) << Screen();
}

TEST_F(WorkshopTest, ALevelUpRaisesEveryOpenSlotWithItsProgress) {
  const PiecePtr target = StoredResonance(kRainbowSword, {0, 1, 2, 3});
  const std::int8_t levels[] = {3, -3, -5, -5};
  for (int place = 0; place < model::kRandomAffixCount; ++place) {
    target->PointList[place].PointLevel = levels[place];
  }
  // The first two slots are open, with 2559 of progress at level 3 and 10 at level -3; the other
  // two are closed.
  target->SlotPointList = {5109, 40, 0, 0};
  target->Recompute();
  const PiecePtr material = StoredResonance(kSword, {0, 1, 2, 3});
  material->Lock = false;
  for (auto& affix : material->PointList) affix.PointLevel = model::kTopAffixLevel;
  core::Quest(kWorkshopQuest).Finish();
  TapText("装备工坊");
  Tap("RuneWorkShop/LevelUpBTN");
  TapListed(0);
  Tap("Slot0");
  TapListed(0);
  ActAndConfirm();
  Tap("BackGround/Back");
  // Material affixes at the top still raise by a single level. Slot 1 goes from 30 + 10 to 70 + 10
  // = 80, and the closed slots keep 0 although their affixes rise.
  EXPECT_THAT(AffixLevels(target->PointList), ElementsAre(4, -2, -4, -4));
  EXPECT_THAT(target->SlotPointList, ElementsAre(7669, 80, 0, 0));
  Tap("RuneWorkShop/EnchantBTN");
  TapListed(0);
  Tap("Slot0");
  EXPECT_TRUE(Sees("(等级：9　进度：2559/5120)")) << Screen();
  Tap("Slot1");
  EXPECT_TRUE(Sees("(等级：3　进度：10/80)")) << Screen();
}

// A save of the last release may hold an affix that a level-up raised above its dust, and one
// from elsewhere any dust: loading brings the two into line at once, so that the panel reads the
// top, and looking at them leaves nothing to save.
TEST_F(WorkshopTest, ASavedSlotLoadsWithItsDustAndItsLevelInLine) {
  struct Saved {
    std::int16_t dust;
    std::int8_t level;
    int loaded_dust;
  };
  // The first blade's level asks for the dust of the top. The second holds the largest signed
  // 16-bit number, which is cut to 10329: the last dust below the top, 10229, plus a feed of 100.
  const Saved saved[] = {{9, 5, 10230}, {32767, -5, 10329}};
  core::Quest(kWorkshopQuest).Finish();
  for (const Saved& slot : saved) {
    const PiecePtr blade = Stored(kBronzeBlade);
    blade->SlotPointList.assign(1, 0);
    ASSERT_FALSE(OpenSlot(*blade, 0));
    // As the save holds them: nothing has loaded them yet.
    blade->SlotPointList[0] = slot.dust;
    blade->PointList[0].PointLevel = slot.level;
  }
  const int dust = DustID(model::FindSEL(PartKind::Arms)[0]->PointList[0].PointId);
  core::RawItem(dust).SetValue(50);
  core::GameHooks().Save();
  Restart();
  // Bringing the values into line on loading must not count as a change by itself.
  ASSERT_FALSE(online::HasUnsavedProgress());

  const model::PieceList blades = model::FindSEL(PartKind::Arms);
  ASSERT_EQ(blades.size(), std::size(saved));
  TapText("装备工坊");
  Tap("RuneWorkShop/EnchantBTN");
  for (std::size_t i = 0; i < std::size(saved); ++i) {
    SCOPED_TRACE(saved[i].dust);
    EXPECT_EQ(blades[i]->SlotPointList[0], saved[i].loaded_dust);
    EXPECT_EQ(blades[i]->PointList[0].PointLevel, model::kTopAffixLevel);
    PreviewFirstSlot(static_cast<int>(i), "10级", "(等级：10　进度：已满级)");
    EXPECT_TRUE(SeesExactly("满级"));
    Act();
    EXPECT_TRUE(Sees("该词缀已经满级"));
  }
  EXPECT_EQ(core::RawItem(dust).GetValue(), 50);
  Tap("BackGround/Back");
  EXPECT_FALSE(online::HasUnsavedProgress()) << "looking changed the game";
}

TEST_F(WorkshopTest, OpeningASlotOfMailedEnchantGearKeepsTheMailedAffix) {
  constexpr int kEnchantVariant = 4;
  constexpr int kStrength = 0;
  constexpr int kAttack = 23;
  struct Mailed {
    int equipment;
    int affix;  ///< Behind the first slot.
    int level;
    int dust;  ///< Once opened.
    const char* action;
    const char* shown;  ///< On the next tap of the slot.
  };
  // The axe's template names no affixes; the blade's names strength for the first place.
  const Mailed mailed[] = {{kWoodAxe, kStrength, 1, 630, "升级", "(等级：6　进度：0/640)"},
                           {kBronzeBlade, kAttack, 1, 630, "升级", "(等级：6　进度：0/640)"},
                           {kWoodAxe, kAttack, 5, 10230, "满级", "(等级：10　进度：已满级)"}};
  std::vector<PiecePtr> pieces;
  for (const Mailed& piece : mailed) {
    // The letter's body describes the random affix and its level as JSON; the reward entry names
    // the template and the variant.
    const online::EquipEmail described{
        0, {static_cast<std::int16_t>(piece.affix)}, {static_cast<std::int8_t>(piece.level)}};
    const online::EmailData mail{0,
                                 "附魔装备",
                                 "",
                                 {{static_cast<std::int16_t>(online::RewardKind::ResonancePiece),
                                   static_cast<std::int16_t>(piece.equipment), kEnchantVariant}},
                                 engine::ToJson(described)};
    const auto rewards = online::ReadRewards(mail);
    ASSERT_TRUE(rewards && rewards->size() == 1);
    rewards->front().grant();
    // Granted pieces go to the end of their list, and the three are weapons, so back() is the one
    // just received.
    pieces.push_back(model::FindSEL(PartKind::Arms).back());
    ASSERT_EQ(pieces.back()->ZhuBao, model::SocketKind::Enchant);
  }
  EXPECT_THAT(model::PointStr({pieces[0]->PointList[0]}, *pieces[0], {}, true, 0),
              HasSubstr("力量 +17"));

  core::RawItem(DustID(kAttack)).SetValue(50);
  Begin("EnchantBTN");
  for (std::size_t i = 0; i < std::size(mailed); ++i) {
    SCOPED_TRACE(i);
    model::SoloEquipment& piece = *pieces[i];
    // Kept from before the opening, to show that the text does not change.
    const std::string affix = model::PointStr({piece.PointList[0]}, piece, {}, true, 0);
    TapListed(static_cast<int>(i));
    EXPECT_TRUE(SeesExactly("未解锁"));
    Tap("Slot0");
    EXPECT_TRUE(Sees("解锁新词缀：" + AffixPreview(mailed[i].affix, "XX"))) << Screen();
    Act();
    EXPECT_EQ(piece.PointList[0].PointId, mailed[i].affix);
    EXPECT_EQ(piece.PointList[0].PointLevel, mailed[i].level);
    // Opening gives the least dust of the mailed level: 10 + 20 + 40 + 80 + 160 + 320 = 630 for
    // level 1, and 10230 for level 5.
    EXPECT_EQ(piece.SlotPointList[0], mailed[i].dust);
    EXPECT_EQ(model::PointStr({piece.PointList[0]}, piece, {}, true, 0), affix);
    EXPECT_TRUE(Sees(fmt::format("(等级：{})", mailed[i].level + 5))) << Screen();
    EXPECT_TRUE(SeesExactly(mailed[i].action)) << Screen();
    Tap("Slot0");
    EXPECT_TRUE(Sees(mailed[i].shown)) << Screen();
  }
  // The axe at the top is still chosen, so this feed is refused; the openings were free as well,
  // which leaves the 50 untouched.
  Act();
  EXPECT_TRUE(Sees("该词缀已经满级"));
  EXPECT_EQ(core::RawItem(DustID(kAttack)).GetValue(), 50);
}

TEST_F(WorkshopTest, OnlyAFeedOffersTheLargerFeeds) {
  const PiecePtr fang = StoredLegendary(2);
  core::RawItem(DustID(fang->Template().PointIdList[0])).SetValue(500);
  const auto offers_larger_feeds = [this] { return CanTap("InlayBTN10") || CanTap("InlayBTN100"); };
  Begin("EnchantBTN");
  Tap("Slot0");
  EXPECT_FALSE(offers_larger_feeds()) << "the opening's preview";
  Act();
  EXPECT_TRUE(Sees("(等级：0)")) << Screen();
  EXPECT_FALSE(Sees("进度"));
  EXPECT_FALSE(offers_larger_feeds()) << "the opening";
  Act();
  EXPECT_TRUE(Sees("(等级：0　进度：2/10)")) << Screen();
  EXPECT_TRUE(CanTap("InlayBTN10") && CanTap("InlayBTN100")) << "a feed";
  Tap("Slot0");
  EXPECT_FALSE(offers_larger_feeds()) << "the feed's preview";
  Tap("InlayBTN");
  Tap("InlayBTN10");
  // 1 from the opening, two feeds of 1 and one of 10.
  EXPECT_EQ(fang->SlotPointList[0], 13);
  TapListed(0);
  EXPECT_FALSE(offers_larger_feeds()) << "choosing the piece again";

  // A feed that reaches the top offers none.
  fang->SlotPointList[0] = 10219;
  fang->PointList[0].PointLevel = 4;
  fang->Recompute();
  Tap("Slot0");
  Act();
  EXPECT_TRUE(CanTap("InlayBTN10") && CanTap("InlayBTN100")) << "below the top";
  Tap("InlayBTN10");
  EXPECT_TRUE(Sees("(等级：10　进度：已满级)")) << Screen();
  EXPECT_TRUE(SeesExactly("满级"));
  EXPECT_FALSE(offers_larger_feeds()) << "at the top";
  EXPECT_EQ(fang->SlotPointList[0], 10230);
}

TEST_F(WorkshopTest, EnchantGearKeepsItsOwnAffixesAndNeverLosesALevelToFeeding) {
  const PiecePtr gear = StoredResonance(kSword, {0, 1, 2, 3});
  gear->PointList[0].PointLevel = 1;
  ASSERT_FALSE(OpenSlot(*gear, 0));
  // Opening must not swap in affixes that the template may name.
  EXPECT_THAT(AffixIds(gear->PointList), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(gear->SlotPointList[0], 630) << "the least dust of the kept level";
  // Set ahead of its dust without a recompute: 630 stands for level 1. The feed to 631 must not
  // pull the affix back to that.
  gear->PointList[0].PointLevel = 2;
  core::RawItem(DustID(0)).SetValue(5);
  ASSERT_FALSE(PointLevelUp(*gear, 0, 1));
  EXPECT_EQ(gear->PointList[0].PointLevel, 2);
}

TEST_F(WorkshopTest, SwallowingTakesTheFourthAffixAndTheMaterial) {
  const PiecePtr target = StoredResonance(kSword, {0, 1, 2});
  // The first three affixes of the material do not matter, even 1 and 2, which the target already
  // has; the fourth moves over with its level 5.
  const PiecePtr material = Stored(kSword, {1, 2, 3, 4});
  material->PointList[3].PointLevel = 5;
  Begin("SwallowBTN");
  Tap("Slot0");
  TapListed(0);
  ActAndConfirm();
  EXPECT_THAT(AffixIds(target->PointList), ElementsAre(0, 1, 2, 4));
  EXPECT_EQ(target->PointList[3].PointLevel, 5);
  EXPECT_THAT(model::FindSEL(PartKind::Arms), ElementsAre(target));
  EXPECT_TRUE(Swallow(*target, material)) << "a material serves once";
}

TEST_F(WorkshopTest, EachHalfOfASplitPanelSaysWhatItWillShowInTwoWholeLines) {
  StoredResonance(kSword, {0, 1, 2});
  core::Quest(kWorkshopQuest).Finish();
  TapText("装备工坊");
  Tap("RuneWorkShop/SwallowBTN");
  const auto pane = [this](std::string_view name) -> engine::Text& {
    return *Find(std::string(name) + "/View/Content/Text")->Get<engine::Text>();
  };
  // As tall as it would be with room for every line: no line wraps.
  const auto wraps_only_where_it_breaks = [](engine::Text& text) {
    const float wrapped = text.InkRect().h;
    const engine::Vec2 size = text.node().size;
    // Widens the text so far that nothing wraps, measures again and restores the size, so that
    // later checks see the true layout. The extra 1 in the comparison allows for small differences
    // in measuring.
    text.node().size.x = 10'000;
    const float unwrapped = text.InkRect().h;
    text.node().size = size;
    return !text.text.empty() && wrapped <= unwrapped + 1;
  };
  EXPECT_TRUE(wraps_only_where_it_breaks(pane("EquipPoint"))) << pane("EquipPoint").text;
  EXPECT_TRUE(wraps_only_where_it_breaks(pane("TCpoint"))) << pane("TCpoint").text;
  TapListed(0);
  EXPECT_TRUE(Sees("所选材料的词缀"))
      << "the material's pane stays explained once a target is chosen";
  EXPECT_TRUE(wraps_only_where_it_breaks(pane("TCpoint")));
}

TEST_F(WorkshopTest, EnchantGearRaisesRolledAffixesButNotRunes) {
  const PiecePtr target = Stored(kSword, {0, 1, 2, 3});
  // Two sockets with runes 3 and 2, whose affixes stand in the last two places.
  target->ZhuBao = model::SocketKind::Punched;
  target->SlotPointList = {3, 2};
  target->PointList[0].PointLevel = 3;
  const PiecePtr gear = StoredResonance(kSword, {0, 1, 2, 3});
  for (auto& affix : gear->PointList) affix.PointLevel = 3;
  EXPECT_TRUE(LevelUpWith(*target, gear)) << "it is locked";
  gear->Lock = false;
  ASSERT_FALSE(LevelUpWith(*target, gear));
  // The first affix is level with the gear's 3 and stays, the second goes up by one, and the last
  // two belong to runes.
  EXPECT_THAT(AffixLevels(target->PointList), ElementsAre(3, 1, 0, 0));
  EXPECT_THAT(target->SlotPointList, ElementsAre(3, 2)) << "runes, not dust";
}

TEST_F(WorkshopTest, ALevelUpFromTheCardLeavesNoTileOfTheMaterial) {
  const PiecePtr target = Stored(kSword, {0});
  target->QiangHua = 5;
  Stored(kSword, {}, 12)->QiangHua = 3;
  InEquipWarehouse();
  Tap("Panle/0");
  EXPECT_FALSE(CanTap("LevepUp"));
  core::Quest(kWorkshopQuest).Finish();
  // The card is opened again after the quest is done, to get its button.
  Tap("Panle/0");
  Tap("LevepUp");
  TapListed(0);
  Act();
  Tap("Define/Define");
  Tap("BackGround/Back");
  // The level goes up by one towards the material's 12, not straight to it, and the target's own
  // +5 stays, being above the material's +3.
  EXPECT_TRUE(Sees("等级：11(+5)")) << Screen();
  EXPECT_TRUE(Sees("空间 1/1000"));
  EXPECT_FALSE(CanTap("Panle/1"));
}

TEST_F(WorkshopTest, FragmentsEnhanceAWornPieceUpToTen) {
  const model::RolePtr role = model::NewRole(5, 2);
  const PiecePtr sword = Stored(kSword, {0});
  Equip(*role, Slot::Arms, sword);
  int& fragments = core::Game().QHStoneList[kSword];
  // Written through a reference to the live count. Nine steps cost 1924 - 499 = 1425 together, and
  // the tenth costs 500, one more than is left.
  fragments = 1924;
  while (!EnhanceWithFragments(*sword)) continue;
  EXPECT_EQ(sword->QiangHua, 9);
  EXPECT_EQ(fragments, 499);

  ++fragments;
  const int strength = role->Str;
  core::Quest(kWorkshopQuest).Finish();
  kEquipmentDetails.Instantiate(*core::Game().MiniGame).Set(sword, role, Slot::Arms, {});
  Tap("LevepUp");
  TapListed(0);
  ActAndConfirm();
  EXPECT_EQ(fragments, 0);
  EXPECT_TRUE(Sees("没有可用的材料"));
  Tap("BackGround/Back");
  EXPECT_GT(role->Str, strength);
}

TEST_F(WorkshopTest, OnePieceADayGoesIntoTheVoid) {
  const PiecePtr fang = StoredLegendary(1);
  fang->PointList.insert(fang->PointList.begin(), model::MakeAffix(0, 3));
  int codes = 0;
  // The first hook tells whether today's deposit is used up, and the second is called with the
  // piece that is deposited. The counter links them here: the first deposit makes `codes` 1, and
  // the next try is refused.
  OpenDeposit({[&] { return codes > 0; }, [&](const model::SoloEquipment&) { ++codes; }});
  TapListed(0);
  // The base affixes, which a copy carries, and none of the random ones, which it leaves behind.
  const std::string& affixes = Find("EquipPoint/View/Content/Text")->Get<engine::Text>()->text;
  EXPECT_EQ(affixes, model::PointStr(fang->BasePointList, *fang, {}, false, 0));
  EXPECT_THAT(affixes,
              testing::Not(HasSubstr(model::PointStr({fang->PointList[0]}, *fang, {}, true, 0))));
  Act();
  EXPECT_TRUE(Sees("交易码已复制到剪切板"));
  Act();
  EXPECT_EQ(codes, 1);
  EXPECT_TRUE(Sees("今天已经不能再往虚空放入更多东西了"));
  // Depositing does not take the piece out of storage.
  EXPECT_TRUE(IsStored(fang));
}

}  // namespace
}  // namespace storage::test
