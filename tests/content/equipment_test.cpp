/*
 * Puts the equipment tables through the model's own code: affixes are described, built and worn,
 * and templates become pieces that are saved, loaded and salvaged. Other tests follow the row
 * numbers of suits and rune words and ask for the names and pictures of items, factions and
 * achievements. The last one wraps item descriptions as a tooltip does and measures what is left
 * on the final line. All of them read the shared tables behind game().
 */
#include <gmock/gmock.h>

#include "content/content_test.h"
#include "core/ui/tooltip.h"
#include "engine/utf8.h"
#include "model/affix_text.h"
#include "model/affix_value.h"
#include "model/checks.h"
#include "model/ids.h"
#include "model/pools.h"
#include "model/roster.h"

namespace {

using EquipmentContent = ContentTest;

TEST_F(EquipmentContent, EveryAffixHasATextAndCanBeWorn) {
  // One follower and one piece serve all the rows. Each pass replaces the piece's whole
  // BasePointList, so affixes do not pile up from row to row.
  const model::RolePtr role = model::NewRole(game().NomalRoleList.at(0).ID, 0);
  const model::PiecePtr piece = model::MakePiece(0, 30, true, true, 0);
  ForEachRow("Affixs", game().AffixList, &core::Affix::AffixId, [&](const core::Affix& row) {
    // The calls run in the order of play: build the affix, recompute the piece that now holds it,
    // then put the piece on. A throw from any of them fails this row alone, and the loop goes on.
    EXPECT_NO_THROW({
      EXPECT_NE(model::PointStrA(row, "1", 1, "white"), "") << "AffixType, AffixClass";
      piece->BasePointList = {model::MakeAffix(row.AffixId, model::kTopAffixLevel)};
      piece->Recompute();
      role->ChangeEquipment(piece, static_cast<model::Slot>(piece->Part));
    }) << "AffixClass, AffixBase or LineGrowUp names no row";
    if (model::KindOf(row) == model::AffixKind::SuitCount) {
      EXPECT_EQ(row.AffixBase, row.AffixClass) << "AffixBase: another suit than AffixClass";
    }
  });
}

TEST_F(EquipmentContent, EveryTemplateGivesPiecesThatSaveAndSalvage) {
  ForEachRow("Equipments", game().EquipmentList, &core::Equipment::EquipmentId, [&](auto& row) {
    ExpectOwnName("EquipmentName", row.EquipmentName);
    ExpectRow("NextID", row.NextID, game().EquipmentList);
    ExpectRows("BasePoint", row.BasePoint, game().AffixList);
    ExpectRows("FixedPoint", row.FixedPoint, game().AffixList);
    ExpectRows("PointIdList", row.PointIdList, game().AffixList);
    // The pool is chosen by the template's part and Type together, so a wrong Type can show up
    // here as a pool with bad rows.
    ExpectRows("Type: its pool", model::PublicPoint(model::PartOf(row), row.Type),
               game().AffixList);
    ExpectSprite(model::PieceSprite(row));
    // Takes a new piece through its whole life. The check has to find nothing to object to in the
    // saved form, and loading has to give back the same template, or a fresh piece would turn into
    // another one after a restart.
    EXPECT_NO_THROW({
      const model::PiecePtr piece = model::MakePiece(row.EquipmentId, 45, false, false, 1000);
      EXPECT_EQ(model::CheckPiece(piece->Save()), std::nullopt);
      EXPECT_EQ(model::LoadPiece(piece->Save())->ID, row.EquipmentId) << "loading migrates it";
      piece->Decompose();
    });
  });
}

TEST_F(EquipmentContent, TheRowsThatTheRulesNameExist) {
  namespace ids = model::ids;
  ExpectRows("the drop pools", model::DroppableTemplates(), game().EquipmentList);
  ExpectRows("migrated templates", std::array{ids::kFlameStrikeVariant, ids::kWisdomGiftHead},
             game().EquipmentList);
  // The label ids are fixed in code while their rows are data, so a moved row would give a piece
  // the wrong label. With an empty value and colour the text comes back bare and can be compared
  // whole.
  const std::pair<int, const char*> labels[] = {
      {ids::kResonanceLabel, "共鸣"},        {ids::kThreeSocketsLabel, "镶孔（3）"},
      {ids::kFourSocketsLabel, "镶孔（4）"}, {ids::kHighInlayLabel, "高阶镶嵌"},
      {ids::kUniqueLabel, "唯一装备"},       {ids::kHarmonicLabel, "魔法谐振"},
      {ids::kSwallowLabel, "吞噬"},          {ids::kEnchantLabel, "融合"}};
  for (const auto& [id, text] : labels) {
    EXPECT_EQ(model::PointStrA(model::AffixRow(id), "", 0, ""), text) << "Affixs.json, row " << id;
  }
}

TEST_F(EquipmentContent, SuitsAndRuneWordsNameTheirAffixes) {
  ForEachRow("Suits", game().SuitList, &core::Suit::SuitID,
             [](const core::Suit& row) { ExpectRow("AffixID", row.AffixID, game().AffixList); });
  ForEachRow("Echos", game().EchoList, &core::Echo::EchoID, [&](const core::Echo& row) {
    ExpectOwnName("EchosName", row.EchosName);
    ExpectRows("BasePoint", row.BasePoint, game().AffixList);
    ExpectRows("Point", row.Point, game().AffixList);
    ExpectRows("RuneList", row.RuneList, game().RuneItemList);
    // The level lists run parallel to the affix lists: three entries in BasePoint need three in
    // BaseLevel, and likewise for Point and Level.
    EXPECT_EQ(row.BaseLevel.size(), row.BasePoint.size()) << "BaseLevel";
    EXPECT_EQ(row.Level.size(), row.Point.size()) << "Level";
  });
}

TEST_F(EquipmentContent, ItemsFactionsAndAchievementsHaveNamesAndPictures) {
  // The tables are held by reference, not copied. An empty folder, as for BossItems, turns the
  // picture check off.
  const std::tuple<const char*, const std::vector<core::Item>&, std::string> tables[] = {
      {"RawItems", game().RawItemList, "RawImage/"},
      {"ExpendItems", game().ExpendItemList, "ExpendImage/"},
      {"RuneItems", game().RuneItemList, "RuneImage/"},
      {"BossItems", game().BossItemList, ""}};
  for (const auto& [file, items, pictures] : tables) {
    ForEachRow(file, items, &core::Item::ItemID, [&, folder = pictures](const core::Item& row) {
      ExpectOwnName("ItemName", row.ItemName);
      if (!folder.empty()) ExpectSprite(folder + std::to_string(row.ItemID));
    });
  }
  ForEachRow("Prestiges", game().PrestigeList, &core::Prestige::PrestigeID,
             [&](const core::Prestige& row) { ExpectOwnName("Name", row.Name); });
  ForEachRow("Collections", game().CollectionList, &core::Collection::CollectionID, [&](auto& row) {
    ExpectOwnName("Name", row.Name);
    // A nonzero Im borrows another picture: row 12 looks for CollectionImage/12 when Im is 0 and
    // for CollectionImage/3 when Im is 3.
    ExpectSprite(fmt::format("CollectionImage/{}", row.Im != 0 ? row.Im : row.CollectionID));
  });
}

TEST_F(EquipmentContent, ItemTooltipsLeaveNoCharacterAloneOnTheirLastLine) {
  // A tooltip breaks a description every twenty characters; the last line keeps at least two
  // besides punctuation.
  constexpr std::u32string_view kPunctuation = U"，。！？、；：…）】》」』”’ 　";
  for (const auto* items :
       {&game().RawItemList, &game().ExpendItemList, &game().RuneItemList, &game().BossItemList}) {
    for (const core::Item& item : *items) {
      std::string wrapped = core::MiaoShu(item.ItemMiaoShu).miaoshu();
      // A break at the very end would make the last line empty, so it goes first: "ab\ncd\n" has
      // to yield "cd".
      if (wrapped.ends_with('\n')) wrapped.pop_back();
      const std::size_t last_break = wrapped.rfind('\n');
      // Without a break the description is a single line, which may be as short as it likes.
      if (last_break == std::string::npos) continue;
      // Decoded first because a Chinese character takes three bytes in UTF-8, so a byte count
      // would let a lone one pass. As characters, "好。" counts 1 and fails, while "好的。" counts 2.
      const std::u32string last_line = engine::DecodeUtf8(wrapped.substr(last_break + 1));
      EXPECT_GE(std::ranges::count_if(
                    last_line,
                    [&](char32_t c) { return kPunctuation.find(c) == std::u32string_view::npos; }),
                2)
          << item.ItemName << ": " << item.ItemMiaoShu;
    }
  }
}

}  // namespace
