/*
 * Checks the exact wording that players read for skills, single affixes and whole affix lists. The
 * tests alter table rows, let the model build the text from them and the follower's numbers, and
 * compare it with its colour tags and line breaks. Because the follower's attributes are 100 and
 * the level is 10, the expected numbers can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "model/affix_text.h"
#include "model/affix_value.h"
#include "model/rules_test.h"

namespace model {
namespace {

using Text = RulesTest;

TEST_F(Text, SkillsDescribeThemselvesWithTheFollowersNumbers) {
  core::Skill& slash = game().SkillList[kSlash];
  // The physical entries add up to 5 + 100 x 150% = 155, and the level entry gives 10 x 200% = 20.
  // The last entry leaves no trace in the text.
  slash.DamageTypeList = {{false, 0, 5}, {false, 2, 150}, {true, 7, 200}, {true, 11, 9}};
  slash.RecoveryTypeList = {{false, 0, -8}};
  slash.OnleSelf = true;
  slash.BuffId = -1;
  slash.AttNumber = 3;
  // A negative cost is worded as a gain and counts for each of the three attacks: 3 x 5 = 15.
  slash.Expend = -5;
  slash.MoreType = 3;
  slash.BuffAddition = 1;
  slash.BuffAdditionValue = 20;
  game().SkillList[kMend].RecoveryTypeList.push_back({true, 6, 50});
  const RolePtr role = Follower(4);

  EXPECT_EQ(
      role->Skills[kSlash].GetStr(*role),
      "斩击（近战）\n对单体目标造成3次 155(5+力量x150%)点物理伤害和3次 20(等级x200%)点魔法伤害"
      ",且消耗自身8(8)点生命值(该技能不会将生命消耗至1点以下)。"
      "\n消耗目标的【燃烧】状态，每层【燃烧】可以使技能额外造成20%的伤害。（唯一：特殊增幅）"
      "\n技能回复：15点怒气。\n使用该技能后需要额外1.0秒进行恢复。");
  EXPECT_EQ(role->Skills[kFireball].GetStr(*role),
            "火球（远程）\n对全体目标造成200(智慧x200%)点魔法伤害。"
            "\n100%的概率对命中的目标施加【燃烧】状态（最大3层），每秒造成50(智慧x50%)"
            "燃烧魔法伤害，持续6秒。"
            "\n技能消耗：20点怒气。\n使用该技能后需要额外1.5秒进行恢复。");
  // Only the beginning is compared, so the closing lines on cost and recovery are left open here.
  EXPECT_THAT(
      role->Skills[kMend].GetStr(*role),
      testing::StartsWith("治愈（近战）\n回复单体目标30(30)点生命值和50(体力x50%)点护盾。"
                          "\n100%的概率对我方单体施加【坚甲】状态，提高目标8点护甲，持续2.5秒。"));
}

TEST_F(Text, EachFamilyOfAffixesHasItsWords) {
  // The draft's numbers change meaning with the type: in the type 2 rows base picks the status and
  // line gives the seconds, while the type 17 row holds the id of another affix in base. An empty
  // text marks a row that has nothing to show.
  const std::pair<AffixDraft, const char*> cases[] = {
      {{0, 12}, "闪避 7"},
      {{0, 28}, "能量回复速度 +0.7点/秒"},
      {{0, 34, 2}, "每拥有10点怒气上限，暴击+2%"},
      {{0, 39}, ""},
      {{1, 13}, "远程攻击 +7%"},
      {{2, 7, 15, 9}, "战斗开始时对自身施加【坚甲】状态，提高目标8点护甲，持续9秒。"},
      {{2, 7, 1, 6}, "战斗开始时对自身施加【燃烧】状态，每秒造成燃烧魔法伤害，持续6秒。"},
      {{4, 23}, "治愈造成的基础伤害 +7%"},
      {{7, 16}, "嘲讽技能状态效果提高7%"},
      {{8, 1, 3}, "镶孔（3）"},
      {{11, 1, 1}, "<color=#ff4b00>将斩击施加的中毒状态替换为对命中的目标施加燃烧状态</color>"},
      {{14, 1}, "【燃烧】状态效果增加7%"},
      {{16, 0, 1, 4}, "。（唯一：特殊增幅）"},
      {{16, 1, 2, kPoison, 30},
       "目标拥有中毒状态可使【火球】额外造成30%的伤害。（唯一：特殊增幅）"},
      {{16, 0, 7, 3}, ""},
      {{17, 0, AddAffix({0, 8})}, "力量 +7\n暴击 +2"},
      {{19, 24}, "暴击抗性 +7%"},
      {{19, 0}, ""},
      {{20, 25}, ""},
  };
  for (const auto& [affix, text] : cases) {
    // The 7 is the affix's own value, shown as 0.7 for energy per second; the 2 appears as the
    // value of the second affix in the type 17 row.
    EXPECT_EQ(PointStrA(AffixRow(AddAffix(affix)), "7", 2, "white"), text);
  }
}

TEST_F(Text, ListsAreColouredByLevelAndShowSuitProgress) {
  const SoloEquipment piece;
  // Only the first two entries get a line; the empty affix and the one made without a value are
  // left out.
  const std::vector list = {MakeAffix(0, 0, 3), MakeAffix(0, -2, 1), EmptyAffix(), MakeAffix(0, 5)};
  EXPECT_EQ(PointStr(list, piece, {}, false, 0),
            "<color=write>力量 +3</color>\n<color=white>力量 +1</color>\n");

  // The suit's text takes its number from the linked affix row, so {0} becomes 15.
  game().SuitList = {{0, 3, static_cast<std::int16_t>(AddAffix({0, 8, 15})), "暴击+{0}%"}};
  const std::vector suit = {Affix({3, 0, 0}, 1)};
  EXPECT_EQ(PointStr(suit, piece, {{0, 2}}, true, 1),
            "<color=#afaf00>暴击+15%　<color=green>2/3</color></color>\n");
  EXPECT_THAT(PointStr(suit, piece, {{0, 2}}, true, 0), testing::HasSubstr("<color=white>2/3"));
  // A suit that is absent from the counts is shown as 0 of 3.
  EXPECT_THAT(PointStr(suit, piece, {}, true, 1), testing::HasSubstr("<color=white>0/3"));
}

}  // namespace
}  // namespace model
