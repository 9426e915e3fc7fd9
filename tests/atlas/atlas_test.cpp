/*
 * Checks the atlas at two levels. Some tests call the functions that build entries, such as
 * MapEventBTN, on prepared tables and compare labels, texts and positions. Others tap through the
 * open atlas and inspect the nodes on screen. Entries are built from the current game state, so a
 * test sets that state first and then asks for the list or opens the page again.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "atlas/entries.h"
#include "online/save/save.h"
#include "support/game_test.h"

namespace atlas {
namespace {

using core::DropKind;
using core::MapEventKind;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class AtlasTest : public support::GameTest {
 protected:
  // Reduces entries to their labels, so that one ElementsAre checks content, order and number
  // together.
  static std::vector<std::string> Labels(const Entries& entries) {
    std::vector<std::string> labels;
    for (const Entry& entry : entries) labels.push_back(entry.label);
    return labels;
  }
};

TEST_F(AtlasTest, EnemiesShowOnceMetAndLookingChangesNothing) {
  const std::string wolf = core::Game().EnemyList[0].EnemeyName;
  Tap("Atlas");
  Tap("EnemyBTN");
  Tap("Entry0");
  EXPECT_TRUE(Sees("未遇见"));
  EXPECT_FALSE(Sees(wolf));

  // Twelve kills, and met. The page already open was built before this, so the test goes up and
  // enters the map again to see the name.
  core::Game().EnemyAtlasList[0] = {12, true};
  core::Game().star = false;
  // The serialized game is compared before and after browsing, which catches a change in any saved
  // field and not just in the enemy's record.
  const std::string before = online::SaveAdd();
  Tap("UpBTN");
  Tap("Entry0");
  TapText(wolf);
  EXPECT_TRUE(Sees("击杀数量：12"));
  Tap("BackBTN");
  EXPECT_TRUE(CanTap("Atlas"));
  EXPECT_EQ(online::SaveAdd(), before);
}

TEST_F(AtlasTest, EveryPlaceInTheEnemyTabHasAPicture) {
  for (const Entry& entry : EnemyBTN()) {
    // Throws for an entry without a detail, so this also checks that each place has one.
    const Detail& detail = entry.detail.value();
    EXPECT_TRUE(detail.map != nullptr || !detail.sprite.empty()) << entry.label;
  }
  Tap("Atlas");
  Tap("EnemyBTN");
  ScrollToText("异界战场");
  TapText("异界战场");
  Paint();  // The fixture fails on a picture that does not exist.
  EXPECT_NE(Find("Detail/Frame"), nullptr) << "the portal stands in the place of a map";
}

TEST_F(AtlasTest, DescribesSkills) {
  const std::string burn = core::Game().BuffList[1].BuffName;
  // A BuffId or AddBuff of -1 means none and leaves its sentence out. AttSize picks the wording: 4
  // summons, 1 hits the row of the target, 5 hits all. In the last case BuffHit 40 becomes 40% and
  // BuffTime 3 becomes 3.0 seconds.
  const std::pair<core::EnemySkill, std::string> cases[] = {
      {{.BuffId = -1, .AddBuff = -1}, ""},
      {{.AttTar = 9, .AttSize = 4, .BuffId = 1}, "该技能将召唤"},
      {{.DAdd = 5,
        .RAdd = 1,
        .AttTar = 9,
        .AttSize = 1,
        .BuffId = -1,
        .AddBuff = -1,
        .ReplySelf = true},
       "对2号位置目标所在一行造成物理伤害。并回复自身生命值。"},
      {{.PAdd = 5, .AttSize = 5, .BuffId = 1, .BuffHit = 40, .BuffTime = 3, .AddBuff = -1},
       "对全体目标造成魔法伤害。并有40%概率对击中目标施加" + burn + "状态，持续3.0秒。"},
  };
  // An enemy not yet met would hide its description.
  core::Game().EnemyAtlasList[0].Meet = true;
  core::Enemy& enemy = core::Game().EnemyList[0];
  enemy.Type = 0;
  // A single skill, so that its text is the end of the whole description and EndsWith can match
  // it.
  enemy.EnemySkillIdList = {0};
  for (const auto& [skill, text] : cases) {
    // Overwrites the skill in place; the entries are built anew on the next line and pick it up.
    core::Game().EnemySkillList[0] = skill;
    EXPECT_THAT(MapEnemyBTN(enemy.MapID)[0].detail->text, EndsWith("攻击方式：\n　　:" + text));
  }
}

TEST_F(AtlasTest, PoolsRegularPointsAfterTheOtherEvents) {
  // Team 1 is what the map below refers to by index. The reputation of 150 is expected to read as
  // +50, and the crystal's 2 as a chance of 2%.
  core::Game().EnemyTeamList[1].MoreDropList = {{DropKind::Reputation, 0, 150},
                                                {DropKind::Crystal, 0, 2}};
  core::Map map;
  map.EnemyTeamList = {1};
  map.MapEventList = {
      {.PosList = {{1, 1}}, .Tyte = MapEventKind::Resource, .ValueOne = -1},
      {.PosList = {{2, 2}}, .Tyte = MapEventKind::Enemy},
      {.PosList = {{3, 3}}, .Tyte = MapEventKind::Enemy},
      {.PosList = {{4, 4}}, .Tyte = MapEventKind::Resource, .ValueOne = -4},
      {.PosList = {{5, 5}}, .Tyte = MapEventKind::Block},
      {{{6, 6}}, 70, false, MapEventKind::LocalTeleport, 7, 8, 32},
  };
  // Six events give four entries. The two enemy points merge into one with two positions, the
  // resources split into gold for -1 and wood for -4, and the block gets none. The teleporter
  // comes first although it is last in the list.
  const Entries entries = MapEventBTN(map);
  ASSERT_THAT(Labels(entries),
              ElementsAre("地图内传送点", "常规怪物刷新点", "常规金币刷新点", "常规木材刷新点"));
  EXPECT_THAT(entries[0].detail->text, EndsWith("\n刷新条件：下雨白天\n出现概率 70%："));
  // A teleporter marks both ends: its own place at 6, 6 and its target, taken from the values 7
  // and 8.
  EXPECT_THAT(entries[0].detail->positions, ElementsAre(core::DataPos{6, 6}, core::DataPos{7, 8}));
  EXPECT_EQ(entries[1].detail->positions.size(), 2u);
  EXPECT_THAT(entries[1].detail->text, HasSubstr("声望+50\n魔晶 掉落概率：2%（线上模式专属）"));
}

TEST_F(AtlasTest, ListsOnlyWhatThePlayerMayKnowOfAchievementsAndFactions) {
  // An achievement not yet earned shows as a nameless row in category 0, but is left out
  // altogether in category 4, so 丙 must not appear. Moon counts from 0, hence January for 0. 丁 has
  // no date and shows its description alone.
  core::Game().CollectionList = {
      {.Name = "甲", .MiaoShu = "描述", .Have = true, .Year = 2027, .Moon = 0, .Day = 5},
      {.Name = "乙"},
      {.Name = "丙", .Type = 4},
      {.Name = "丁", .MiaoShu = "未知日期", .Have = true},
  };
  const Entries story = CollectionAllBTN()[0].open();
  ASSERT_THAT(Labels(story), ElementsAre("甲", "未获得", "丁"));
  EXPECT_EQ(story[0].detail->text, "描述\n你在2027年1月5日获得了该成就");
  EXPECT_EQ(story[2].detail->text, "未知日期");
  EXPECT_TRUE(CollectionAllBTN()[4].open().empty());

  // Just this one faction has a value that makes it known. At 3000 it stands at the very start of
  // its rank, so progress reads 0 out of 6000.
  core::Game().PrestigeList[2].Value = 3000;
  ASSERT_EQ(PretigeBTN().size(), 1u);
  EXPECT_THAT(PretigeBTN()[0].detail->text, HasSubstr("0/6000 友善"));
}

TEST_F(AtlasTest, EveryEventOfEveryMapShowsAPictureOfItAndItsMarkersOnTheMap) {
  Tap("Atlas");
  for (const core::Map& map : core::Game().MapList) {
    // Returns to the list of maps, as the previous round left the page of another map's events
    // open.
    Tap("MapBTN");
    ScrollTo(fmt::format("Entry{}", map.MapId));
    Tap(fmt::format("Entry{}", map.MapId));
    for (std::size_t i = 0; i < MapEventBTN(map).size(); ++i) {
      // The list shows a few rows at a time, so the row is brought into view before the tap.
      ScrollTo(fmt::format("Entry{}", i));
      Tap(fmt::format("Entry{}", i));
      EXPECT_TRUE(Find("Detail/Frame") || Find("Detail/Formation")) << map.MapName << " " << i;
      const engine::Node& picture = *Find("MapImage");
      // Without this check, a picture with no markers would pass the loop below unnoticed.
      ASSERT_TRUE(picture.Find("EventPos")) << map.MapName << " " << i;
      for (const engine::Node* marker : picture.Children()) {
        // Marker positions are local to the picture, hence LocalRect and not CanvasRect.
        EXPECT_TRUE(picture.LocalRect().Contains(marker->position)) << map.MapName << " " << i;
      }
    }
  }
}

TEST_F(AtlasTest, TheListShowsWholeRowsAndMoreOfThemUnderALittleDetail) {
  constexpr float kRow = 110;
  // How many rows the list shows; fails unless its view ends at a row's edge, inside its well,
  // under the detail.
  const auto rows = [this](const std::string& where) {
    const engine::Rect view = Find("List/Mask")->CanvasRect();
    const engine::Rect well = Find("BackGround/List")->CanvasRect();
    const engine::Rect detail = Find("BackGround/Detail")->CanvasRect();
    // A view of 660 passes as six rows of 110, while 700 would cut a row and leave a remainder of
    // 40.
    EXPECT_FLOAT_EQ(std::fmod(view.h, kRow), 0) << where;
    EXPECT_TRUE(well.Contains(view.center()) && view.h < well.h) << where;
    // Canvas y grows upwards, so the well lies under the detail when its top is below the detail's
    // bottom.
    EXPECT_LT(well.top(), detail.bottom()) << where;
    // Rounds, since a plain cast would turn 5.999 rows into 5.
    return static_cast<int>(std::lround(view.h / kRow));
  };
  Tap("Atlas");
  EXPECT_EQ(rows("contents"), 3);
  Tap("EnemyBTN");
  EXPECT_EQ(rows("the enemy tab"), 6);
  Tap("Entry0");
  EXPECT_EQ(rows("a map of the enemy tab"), 6);
  Tap("MapBTN");
  Tap("Entry3");
  EXPECT_EQ(rows("a map of the map tab"), 6);

  // A detail of a long text takes the room, and the list keeps the chosen row in view.
  Tap("ShuoMingBTN");
  const int last = static_cast<int>(ShuoMingBTN().size()) - 1;
  // At least eight rows, more than either layout can show, so the last one has to be scrolled to.
  ASSERT_GE(last, 7);
  ScrollTo(fmt::format("Entry{}", last));
  Tap(fmt::format("Entry{}", last));
  EXPECT_EQ(rows("a help text"), 3);
  // Measured again after the tap, because the long text has shrunk the list from six rows to
  // three.
  const engine::Rect view = Find("List/Mask")->CanvasRect();
  const engine::Rect chosen = Find(fmt::format("Entry{}", last))->CanvasRect();
  // Both edges of the chosen row must lie within the view, with one unit of tolerance for
  // rounding.
  EXPECT_GE(chosen.bottom(), view.bottom() - 1);
  EXPECT_LE(chosen.top(), view.top() + 1);
}

}  // namespace
}  // namespace atlas
