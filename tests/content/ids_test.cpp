// The ids that the code names point at the rows that it means.

#include "battle/ids.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "content/content_test.h"
#include "field/fu_ben.h"
#include "field/ids.h"
#include "field/map_data.h"
#include "manor/ids.h"
#include "model/ids.h"
#include "online/ids.h"
#include "story/ids.h"

namespace {

// One expectation: a row number that the code uses and the exact name which that row has to carry.
struct Meant {
  int id;
  std::string_view name;
};

// The constants are row numbers into data files, and the compiler cannot tell when a row moves.
// Inserting a row near the top of a table would shift the later ones and leave their constants
// pointing at neighbours that exist but mean something else. Comparing names turns such a shift
// into a failure, so a new constant belongs in the list of its table.
class NamedIds : public ContentTest {
 protected:
  // Works for any table: name is a pointer to the member that holds the row's name, such as
  // &core::Map::MapName, and is applied to each row with .*.
  static void ExpectNames(const char* file, const auto& table, auto name,
                          std::initializer_list<Meant> rows) {
    for (const Meant& row : rows) {
      // ASSERT protects the index on the next line and ends this list at the first missing row. A
      // wrong name is only an EXPECT, so the rows after it are still compared.
      ASSERT_TRUE(engine::InRange(table, row.id)) << file << ".json has no row " << row.id;
      EXPECT_EQ(table[row.id].*name, row.name) << file << ".json, row " << row.id;
    }
  }

  // Gives the row in EnemyList of the team's first enemy. An unknown team or one without enemies
  // makes at() throw, which fails the test that asked.
  static int Leader(int team) { return game().EnemyTeamList.at(team).EnemyIDList.at(0); }
};

// Some names stand here twice, such as 死亡骑士 for ids::kGuardStanceKnight and
// model::ids::kDeathKnight. Each constant is checked against the name alone; nothing here compares
// the two ids with each other.
TEST_F(NamedIds, Professions) {
  ExpectNames("Professions", game().ProfessionList, &core::Profession::ProfessionName,
              {{ids::kRoamingMage, "灵风法师"},
               {ids::kGuardStanceKnight, "死亡骑士"},
               {ids::kGuardStanceLord, "符文领主"},
               {ids::kUnyieldingFighter, "守墓战魂"},
               {model::ids::kSlowRageSecondRank, "狂战士"},
               {model::ids::kSlowRageThirdRank, "战争领主"},
               {model::ids::kDeathKnight, "死亡骑士"},
               {model::ids::kDeathKnightThirdRank, "符文领主"},
               {model::ids::kMeleeHunter, "巡林客"},
               {model::ids::kTirelessFighter, "守墓战魂"},
               {online::ids::kAnthonysProfession, "冰法师"},
               {online::ids::kToilersProfession, "刺客"},
               {ids::kTrackerProfession, "追猎者"}});
}

// With the first and the last rare enemy both pinned, a row inserted between them pushes the last
// one off its name. Two rows that trade places inside that span go unnoticed.
TEST_F(NamedIds, Enemies) {
  ExpectNames("Enemys", game().EnemyList, &core::Enemy::EnemeyName,
              {{ids::kFirstRareEnemy, "月影白鹿"},
               {ids::kLastRareEnemy, "酒香树妖"},
               {ids::kAmbusher, "异界潜伏者"},
               {ids::kTrainingTreant, "训练树人"},
               {ids::kQuizPunisher, "神使的惩戒者"},
               {ids::kDemonWarrior, "恶魔战士"},
               {ids::kScruffySwordsman, "邋遢的武士"},
               {ids::kBoneDemon, "骨魔"},
               {ids::kTombKeeper, "守墓人"},
               {ids::kManaSprite, "魔力精灵"},
               {ids::kRiftDemon, "裂隙恶魔"}});
}

// The comparison is exact down to the punctuation: the colon in these names is the ASCII one, and
// a full-width colon in the data would fail.
TEST_F(NamedIds, Collections) {
  ExpectNames("Collections", game().CollectionList, &core::Collection::Name,
              {{ids::kAllRareEnemies, "珍兽猎人"},
               {ids::kRiftDepthTen, "深渊先驱"},
               {ids::kRiftDepthTwenty, "深渊征服者"},
               {ids::kWindPeakAchievement, "征伐:御风之巅"},
               {ids::kRiftRaidAchievement, "征伐:裂隙突袭战"},
               {ids::kKaliyaMedal, "卡利亚的勋章"},
               {ids::kCallToArms, "兽王之危集结令"}});
}

// A status that is merely renamed fails as well, although its constant is still right. The name
// here then has to follow the data, and the constant stays as it is.
TEST_F(NamedIds, Buffs) {
  ExpectNames("Buffs", game().BuffList, &core::Buff::BuffName,
              {{ids::kUncountedStatus, "余烬"},
               {model::ids::kBurning, "燃烧"},
               {model::ids::kBleeding, "流血"},
               {model::ids::kHardArmor, "坚甲"},
               {model::ids::kFrostbite, "冻伤"},
               {model::ids::kWindBlade, "风刃"}});
}

// Only the name of a quest is compared, so its steps and rewards can change without touching this
// list.
TEST_F(NamedIds, Tasks) {
  ExpectNames("Tasks", game().TaskList, &core::TasK::TaskName,
              {{ids::kMainStory, "血月之下"},
               {ids::kPlatisQuest, "流浪的护卫"},
               {ids::kKaliyaQuest, "彩虹之剑"},
               {ids::kMirQuest, "矮人美食家"},
               {ids::kTowerQuest, "铭文之塔"},
               {ids::kKaerDannyQuest, "荒魂"},
               {ids::kWorkshopQuest, "装备工坊"},
               {ids::kDianaQuest, "幻影小偷"},
               {ids::kStarQuest, "皇家学院的骑士"}});
}

// Maps that the code does not name are absent, so moving one matters here only if it shifts a
// listed row.
TEST_F(NamedIds, Maps) {
  ExpectNames("Maps", game().MapList, &core::Map::MapName,
              {{ids::kWilderness, "荒野"},
               {ids::kDragonEmpire, "龙腾帝国"},
               {ids::kGreatCemetery, "大墓地"},
               {ids::kMountainsOfWrath, "怒焰山脉"},
               {ids::kLandOfGhosts, "幽魂之地"}});
}

// ids::kFirstDust and model::ids::kAttributeDust both expect 本源之尘. If a second row bore that name,
// either constant could point at it and still pass.
TEST_F(NamedIds, RawItems) {
  ExpectNames("RawItems", game().RawItemList, &core::Item::ItemName,
              {{ids::kFirstDust, "本源之尘"},          {ids::kFirstPrayerStone, "晴天祈福石"},
               {ids::kCrystalPicture, "魔晶"},         {model::ids::kAttributeDust, "本源之尘"},
               {model::ids::kAttackDust, "锋锐之尘"},  {model::ids::kCriticalDust, "致命之尘"},
               {model::ids::kDefenceDust, "守护之尘"}, {model::ids::kLifeDust, "生命之尘"},
               {model::ids::kManaDust, "魔力之尘"},    {model::ids::kSkillDust, "技艺之尘"},
               {model::ids::kSpecialDust, "奇异之尘"}, {ids::kMeat, "兽肉"},
               {ids::kObserverEye, "观察者之眼"},      {ids::kDemonHeart, "恶魔之心"},
               {ids::kGoldenMeat, "黄金肉"},           {ids::kInkGrass, "灵墨草"},
               {ids::kRiftShard, "裂隙结晶"},          {ids::kGoldenApple, "黄金苹果"},
               {ids::kSpringWater, "山泉水"},          {ids::kSparringPrize, "强效增幅石"},
               {ids::kManaCrystal, "魔力水晶"},        {ids::kManaFruit, "魔力果实"},
               {ids::kSwordsmanGourd, "武士的酒葫芦"}, {ids::kSpriteLight, "精灵之光"},
               {ids::kFestivalLeaf, "青箬叶"},         {ids::kFestivalRibbon, "五彩丝绦"}});
}

// The last entry pins the row after its constant, because the constant itself stands one row
// before the stones: if it were 40, row 41 would have to be 初级增幅石.
TEST_F(NamedIds, ExpendItems) {
  ExpectNames("ExpendItems", game().ExpendItemList, &core::Item::ItemName,
              {{ids::kReturnScroll, "回城卷轴"},
               {ids::kPunch, "打孔器"},
               {ids::kOtherWorldEcho, "异界回响"},
               {ids::kSeaMonsterLure, "虚无诱饵"},
               {ids::kMirsToken, "传说招募券"},
               {ids::kSkyfireBook, "高阶天火之书"},
               {ids::kHolyHealingBook, "高阶圣愈之书"},
               {ids::kTricksterBook, "高阶欺诈之书"},
               {ids::kChampionBook, "高阶勇士之书"},
               {ids::kBulwarkBook, "高阶壁垒之书"},
               {ids::kOscillator, "魔力振荡器"},
               {model::ids::kBeforeAdvanceStones + 1, "初级增幅石"}});
}

// Two pairs of constants share a name, 烈焰之击 and 茱萸冠, and a name cannot tell which of several equal
// rows was meant. The variant of 烈焰之击 is told apart by its longer name, since the whole string has
// to match.
TEST_F(NamedIds, Equipments) {
  ExpectNames("Equipments", game().EquipmentList, &core::Equipment::EquipmentName,
              {{model::ids::kFlameStrike, "烈焰之击"},
               {model::ids::kFlameStrikeVariant, "烈焰之击·燎原"},
               {model::ids::kWisdomGiftHead, "茱萸冠"},
               {online::ids::kSpringShoes, "踏春履"},
               {online::ids::kFestivalCrown, "茱萸冠"},
               {ids::kPriestGloves, "祭祀护手"},
               {ids::kPlatisShield, "橡木圆盾"},
               {ids::kPlatisNecklace, "普拉提斯的传家宝"},
               {ids::kRainbowSword, "彩虹剑"},
               {ids::kMirStaff, "烈焰之击"},
               {ids::kSnowmanHat, "雪人帽"},
               {ids::kSnowmanCoat, "雪人外套"},
               {ids::kSnowmanGloves, "雪人手套"},
               {ids::kSnowmanBoots, "雪人靴"},
               {ids::kRuneGreatsword, "符文大剑"},
               {ids::kSwordsmanBlade, "浪人的佩刀"},
               {ids::kSpriteRing, "精灵的指环"}});
}

// Teams are recognised by their leader, so each team id is first turned into the row of its first
// enemy. Changing the order inside EnemyIDList can therefore fail this test even when the members
// stay the same. The three sea monster teams expect one name, so two of them trading places would
// not show.
TEST_F(NamedIds, Teams) {
  ExpectNames("Enemys", game().EnemyList, &core::Enemy::EnemeyName,
              {{Leader(ids::kSwampDemonTeam), "不灭的异界恶魔"},
               {Leader(ids::kCrocodileDemonTeam), "驭鳄恶魔"},
               {Leader(ids::kVoidSeaTeam), "虚无水母"},
               {Leader(ids::kSeaMonsterEasy), "虚无海怪"},
               {Leader(ids::kSeaMonsterHard), "虚无海怪"},
               {Leader(ids::kSeaMonsterNightmare), "虚无海怪"}});
  for (const int id : ids::kVoidSeaCreatures) {
    // Only the beginning of the name is fixed, which leaves room for different creatures.
    EXPECT_TRUE(game().EnemyList.at(id).EnemeyName.starts_with("虚无")) << "enemy " << id;
  }
  for (const ids::SeaMonster& monster : ids::kSeaMonsters) {
    // Compares rows, not names: a team led by another enemy that is also called 虚无海怪 would fail.
    EXPECT_EQ(Leader(monster.team), Leader(ids::kSeaMonsterEasy));
    EXPECT_TRUE(game().CollectionList.at(monster.achievement).Name.starts_with("虚海"));
  }
  // For the bosses of the two battlefields only the existence of the teams is checked, so a moved
  // row can go unnoticed here.
  ExpectRows("kFirstBattlefieldBosses", ids::kFirstBattlefieldBosses, game().EnemyTeamList);
  ExpectRows("kSecondBattlefieldBosses", ids::kSecondBattlefieldBosses, game().EnemyTeamList);
}

// The name is read from the script that the id loads, so two dungeons that changed places would
// each show the other's name.
TEST_F(NamedIds, Dungeons) {
  EXPECT_EQ(field::LoadFuBen(ids::kDemonNestDungeon).FuBenName, "恶魔巢穴");
  EXPECT_EQ(field::LoadFuBen(ids::kWindPeakDungeon).FuBenName, "御风之巅");
  EXPECT_EQ(field::LoadFuBen(ids::kRiftRaidDungeon).FuBenName, "裂隙突袭战");
  EXPECT_EQ(field::LoadFuBen(ids::kFireForgeDungeon).FuBenName, "火神熔炉");
}

TEST_F(NamedIds, EveryBattlefieldHasTheTeleporter) {
  for (int id = 0; id < ids::kBattlefieldCount; ++id) {
    // The battlefield is turned into a plain map so that its events can be searched. One event
    // whose ValueOne is the teleporter's id is enough; a map without events fails, since any_of
    // over nothing is false.
    const core::Map map = field::PlainMap(field::LoadBattlefield(id));
    EXPECT_TRUE(std::ranges::any_of(
        map.MapEventList,
        [](const core::MapEvent& event) { return event.ValueOne == ids::kDepthTeleporterEvent; }))
        << "battlefield " << id;
  }
}

// Followers are recognised by the first entry of NameList, so that entry has to stay in front if
// others are added.
TEST_F(NamedIds, GiftsAndLegends) {
  namespace gifts = online::ids;
  EXPECT_EQ(game().RoleList.at(gifts::kAnthony).NameList.at(0), "安东尼");
  EXPECT_EQ(game().RoleList.at(gifts::kToiler).NameList.at(0), "吃苦女");
  // Takes the suit as auto, so suits of different array types fit. Each piece has to begin with
  // the suit's name, which ties it to the right set, while its affixes only have to exist.
  const auto expect_suit = [](const auto& suit, std::string_view name) {
    for (const online::SuitPiece& piece : suit) {
      EXPECT_TRUE(game().EquipmentList.at(piece.equipment).EquipmentName.starts_with(name))
          << "Equipments.json, row " << piece.equipment;
      ExpectRows("affixes", piece.affixes, game().AffixList);
    }
  };
  expect_suit(gifts::kCourageSuit, "勇气");
  expect_suit(gifts::kArcaneSuit, "奥术");
  ExpectRows("kKeepsakes", gifts::kKeepsakes, game().EquipmentList);
  ExpectRow("kGiftWisdomAffix", model::ids::kGiftWisdomAffix, game().AffixList);
  ExpectRow("kFlameStrikeAffix", model::ids::kFlameStrikeAffix, game().AffixList);
  // Each pair joins two tables: the first number is a piece of equipment and the second a raw
  // item, so they are looked up separately.
  for (const auto& [equipment, raw_item] : model::ids::kLegendMaterials) {
    ExpectRow("kLegendMaterials", equipment, game().EquipmentList);
    ExpectRow("kLegendMaterials", raw_item, game().RawItemList);
  }
}

}  // namespace
