// The enemies of each map, and the description of an enemy's traits and skills.

#include <fmt/core.h>

#include "atlas/entries.h"
#include "atlas/words.h"

namespace atlas {
namespace {

using core::Enemy;
using core::EnemySkill;
using core::Game;

// Compared with `Enemy::MapID` like the id of a real map, so the other world's enemies are found
// by the same loop in `MapEnemyBTN`.
constexpr int kOtherWorld = -1;
/// The other world has no map picture; its portal stands for it.
constexpr const char* kOtherWorldSprite = "Manor/AlienBattlefield";
// A line break and two full-width spaces. Traits and skills bring their own break, so whatever
// stands before them must not end with one.
constexpr std::string_view kLineStart = "\n　　";

constexpr int kSummon = 4;        ///< `AttSize` of a skill that calls beasts.
// Matches `kAreas`, whose words from index 5 on already say who is hit, such as all targets or two
// random enemies.
constexpr int kFirstUnaimed = 5;  ///< From this `AttSize` on a skill needs no target.
constexpr int kRevenge = 1;       ///< `MoreAtt` of a revenge strike.
constexpr int kCoverable = 2;     ///< `MoreAtt` of a strike that the follower in front takes.
constexpr int kStartsWithStatus = 6;

/// By `Enemy::Type`; {0} is the enemy, {1} the percentage or the status.
constexpr std::string_view kTraits[] = {
    "",
    "{0}受到直接伤害时会对攻击者造成等同于该伤害{1}%的物理伤害",
    "{0}受到直接伤害时会对全体敌人造成物理伤害",
    "{0}死亡后队友会获得激励（大幅强化）效果",
    "{0}受到直接伤害时会对攻击者造成等同于该伤害{1}%的魔法伤害",
    "{0}受到直接伤害时会对全体敌人造成魔法伤害",
    "{0}开局会携带{1}状态",
    "{0}会嘲讽敌人，使敌人强制攻击自己",
};
/// By `AttTar` of a summons.
constexpr std::string_view kBeasts[] = {
    "熔岩战兽进行战斗", "水栖战兽进行战斗", "野兽战兽进行战斗", "亡灵战兽进行战斗",
    "巨龙战兽进行战斗", "机械战兽进行战斗", "魔法战兽进行战斗", "飞行战兽进行战斗",
};
/// By `AttTar`; the values after these name a cell.
constexpr std::string_view kTargets[] = {
    "对仇恨最高目标", "对仇恨第二最高目标", "对仇恨最低目标", "对最近目标",
    "对最远目标",     "对随机目标",         "对随机位置",     "对不同的随机位置",
};
/// By `AttSize`.
constexpr std::string_view kAreas[] = {
    "",           "所在一行",       "所在一列",       "所在行列",       "",
    "对全体目标", "对随机两个敌人", "对随机三个敌人", "对随机四个敌人",
};

// `at` throws for an id that the table lacks. `DamageText` and `SkillLine` therefore take a
// negative id as no status and don't ask for its name.
const std::string& StatusName(int id) { return Game().BuffList.at(id).BuffName; }

// `DamageText` ends with the word for "and" on this condition, and `SkillLine` then adds the
// healing sentence on the same one. Both must go on using one test, or the text would break off
// after the "and".
bool Heals(const EnemySkill& skill) { return skill.RAdd + skill.RAddM > 0; }

// `DamageBoom` has two meanings. For most types it is the number to print. For `kStartsWithStatus`
// it is an index into the enemy's own skill list: 1 picks the second skill, whose `BuffId` gives
// the status name. Type 0 and unknown types have no words and yield an empty string.
std::string TraitLine(const Enemy& enemy) {
  const std::string_view trait = WordFor(kTraits, enemy.Type);
  if (trait.empty()) return {};
  std::string value = std::to_string(enemy.DamageBoom);
  if (enemy.Type == kStartsWithStatus) {
    const int skill = enemy.EnemySkillIdList.at(enemy.DamageBoom);
    value = StatusName(Game().EnemySkillList.at(skill).BuffId);
  }
  // The format is chosen while running, hence `fmt::runtime`. Both values are passed for each
  // trait, and a trait without {1} just ignores the second.
  return std::string(kLineStart) + fmt::format(fmt::runtime(trait), enemy.EnemeyName, value);
}

std::string TargetText(const EnemySkill& skill) {
  if (skill.AttSize >= kFirstUnaimed) return {};
  // Codes 0 to 7 have words in `kTargets`. Higher ones name a cell, shown counting from 1:
  // `AttTar` 8 is cell 0 and reads as position 1, 10 reads as position 3.
  const int cell = skill.AttTar - static_cast<int>(std::size(kTargets));
  return cell < 0 ? std::string(kTargets[skill.AttTar]) : fmt::format("对{}号位置目标", cell + 1);
}

std::string DamageText(const EnemySkill& skill) {
  std::string text = TargetText(skill);
  text += WordFor(kAreas, skill.AttSize);
  text += skill.AttLock ? "（锁定目标）造成" : "造成";
  if (skill.MoreAtt == kRevenge) text += "复仇";
  // Expects at least one of `DAdd` and `PAdd` to be above zero, as `SkillLine` checks. With `DAdd`
  // 0 the damage is magic, with `PAdd` 0 it is physical, and with both set it is mixed.
  if (skill.DAdd == 0) {
    text += "魔法伤害。";
  } else {
    text += skill.PAdd == 0 ? "物理伤害。" : "混合伤害。";
  }
  if (skill.MoreAtt == kCoverable) text += "该伤害可由前方队友阻挡。";
  if (skill.Share) text += "该伤害由所有目标均摊。";
  if (skill.AddBuff >= 0) {
    text += "该技能如果命中带有" + StatusName(skill.AddBuff);
    // The wording turns at 1: a value of 0.5 gives the sentence on weakened damage, 1 or 2 the one
    // on extra damage.
    text += skill.AddBuffValue < 1 ? "的目标则会极大削弱伤害。" : "的目标则会额外造成大量伤害。";
  }
  if (skill.NoAttBoom) text += "该技能如果未能命中目标则会爆炸，造成范围伤害。";
  if (Heals(skill)) text += "并";
  return text;
}

// The four formats share one argument order: chance, status, seconds. The trap text leaves out
// {1}, which numbered fields allow. `BuffTar` wins over the ground flags, and the trap must be
// tested before plain ground, which would match it too.
std::string StatusText(const EnemySkill& skill) {
  std::string_view format = "并有{0}%概率对击中目标施加{1}状态，持续{2:.1f}秒。";
  if (skill.BuffTar) {
    format = "并有 {0}% 概率施加 {1} 状态，持续 {2:.1f} 秒。";
  } else if (skill.GroundEffect && skill.XianJing) {
    format =
        "并有{0}%概率在目标脚下生成陷阱，0.5秒后激活，持续{2:.1f}秒，"
        "如果陷阱激活后进入陷阱，则会造成高额伤害。";
  } else if (skill.GroundEffect) {
    format = "并有{0}%概率在目标脚下生成{1}地面，持续{2:.1f}秒。";
  }
  return fmt::format(fmt::runtime(format), skill.BuffHit, StatusName(skill.BuffId), skill.BuffTime);
}

std::string SkillLine(const EnemySkill& skill) {
  std::string line = fmt::format("{}{}:", kLineStart, skill.EnemySkillName);
  // A summons ends here, because its `AttTar` means a beast; further down it would be read as a
  // target.
  if (skill.AttSize == kSummon) {
    return fmt::format("{}该技能将召唤{}", line, WordFor(kBeasts, skill.AttTar));
  }
  if (skill.DAdd > 0 || skill.PAdd > 0) line += DamageText(skill);
  if (Heals(skill)) line += skill.ReplySelf ? "回复自身生命值。" : "回复全体友军生命值。";
  if (skill.BuffId >= 0) line += StatusText(skill);
  return line;
}

// `CritD` holds what goes beyond 100, so 50 is shown as 150%. The header stops right after its
// last label, since the trait and skill lines open with their own breaks.
std::string Description(const Enemy& enemy, int kills) {
  std::string text = fmt::format(
      "怪物名称：{}\n攻击成长：{}   生命成长：{}   技巧成长：{}\n"
      "暴击率：{}%   暴击伤害：{}%   暴击抗性：{}\n护甲成长：{}   抗性成长：{}   韧性成长：{}\n"
      "   闪避率：{}\n击杀数量：{}\n攻击方式：",
      enemy.EnemeyName, enemy.Att, enemy.Hp, enemy.Tec, enemy.Crit, enemy.CritD + 100, enemy.CritR,
      enemy.Armor, enemy.Res, enemy.DotR, enemy.Dodge, kills);
  text += TraitLine(enemy);
  for (const int skill : enemy.EnemySkillIdList) text += SkillLine(Game().EnemySkillList.at(skill));
  return text;
}

}  // namespace

Entries EnemyBTN() {
  Entries entries;
  for (const core::Map& map : Game().MapList) {
    // The lambda keeps only the id and builds the list when it is called, so newly met enemies and
    // kill counts show up the next time the map is opened.
    entries.push_back(MapEntry(map, [id = map.MapId] { return MapEnemyBTN(id); }));
  }
  entries.push_back(
      {"异界战场", Detail{"异界战场", kOtherWorldSprite}, [] { return MapEnemyBTN(kOtherWorld); }});
  return entries;
}

Entries MapEnemyBTN(int mapid) {
  Entries entries;
  for (const Enemy& enemy : Game().EnemyList) {
    if (enemy.MapID != mapid) continue;
    const core::EnemyAtlas& record = Game().EnemyAtlasList.at(enemy.EnemyId);
    // `Escape` in the battle code also sets `Meet`, so an enemy can be described in full with no
    // kills. An unmet one gets neither detail nor name, but still takes a place in the list.
    if (record.Meet) {
      entries.push_back({enemy.EnemeyName, Detail{Description(enemy, record.KillNumber),
                                                  fmt::format("Enemy/{}", enemy.EnemyImageId)}});
    } else {
      entries.push_back({.label = "未遇见", .unknown = true});
    }
  }
  return entries;
}

}  // namespace atlas
