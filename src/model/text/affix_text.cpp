/*
 * Renders equipment affixes as coloured rich text. `PointStr` takes the filled affixes of a piece
 * one by one, opens a colour tag, and sends suit bonuses through `SuitLine` and the rest through
 * `EffectLine`, which works out the values to show. `PointStrA` then chooses the wording by affix
 * kind, largely from the tables below, and calls itself for the two halves of a composite affix.
 */
#include "model/affix_text.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "model/affix_value.h"
#include "model/derivation/skill_edits.h"
#include "model/text/status_text.h"

namespace model {
namespace {

// One table per family of affixes, by class or skill effect. {0} is the affix's value, {1} its
// row's `AffixBase` and {2} the skill or status that it names.
using Texts = std::span<const char* const>;

// The index is `AffixClass`, so moving or removing an entry changes what existing affixes say.
// Capped attributes share this table.
constexpr const char* kAttributes[] = {
    "力量 +{0}",
    "智慧 +{0}",
    "敏捷 +{0}",
    "技巧 +{0}",
    "体力 +{0}",
    "近战攻击 +{0}",
    "命中 +{0}",
    "速度 +{0}",
    "暴击 +{0}",
    "暴击伤害 +{0}%",
    "护甲 +{0}",  // 10
    "抗性 +{0}",
    "闪避 {0}",
    "吸收率 +{0}%",
    "吸血 +{0}",
    "最大生命值 +{0}",
    "生命回复速度 +{0}点/秒",
    "最大魔法值 +{0}",
    "魔法回复速度 +{0}点/秒",
    "远程攻击 +{0}",
    "加速(野外移动速度) +{0}",  // 20
    "该装备的基础攻击 +{0}%",
    "状态的持续时间 +{0}%",
    "状态效果 +{0}%",
    "暴击抗性 +{0}%",
    "每场战斗中可以复活一次，并回复最大生命值。",
    "怒气回复速度 +{0}点/秒",
    "符文能量回复速度 +{0}点/秒",
    "能量回复速度 +0.{0}点/秒",
    "护甲和抗性相等，且取较大值",
    "怒气上限 +{0}",  // 30
    "每拥有1点怒气上限，暴击伤害+{1}%",
    "不再拥有暴击率，每1点暴击率转换为{0}点暴击伤害",
    "用智力加持自身攻击，提升攻击至与智力相同（提高值不能超过等级*10）",
    "每拥有10点怒气上限，暴击+{1}%",
    "轻武器精通：若速度不低于等级*5，则刺客系职业可以免除轻武器的前摇",
    "每穿戴一键非特殊防具，护甲提升{0}（非坦克职业效果减半）",
    "每穿戴一键非特殊防具，抗性提升{0}（非坦克职业效果减半）",
    "套装属性生效所需的件数-1（不可叠加）",
};

// The first eight classes match `kAttributes`, but the later ones do not: class 8 is critical rate
// there and maximum health here.
constexpr const char* kPercentages[] = {
    "力量 +{0}%",     "智慧 +{0}%", "敏捷 +{0}%", "技巧 +{0}%",       "体力 +{0}%",
    "近战攻击 +{0}%", "命中 +{0}%", "速度 +{0}%", "最大生命值 +{0}%", "最大魔法值 +{0}%",
    "护甲 +{0}%",     "抗性 +{0}%", "闪避 +{0}%", "远程攻击 +{0}%",
};

// Entry 7 is the one that prints a status name. `BattleText` tests for that number, so the two
// must change together.
constexpr const char* kBattleEffects[] = {
    "受到的流血伤害降低{0}%",
    "受到的中毒伤害降低{0}%",
    "受到的燃烧伤害降低{0}%",
    "战斗开始时可以直接拥有 {0}%的行动进度",
    "免疫眩晕",
    "免疫冰冻",
    "免疫减速",
    "战斗开始时对自身施加{2}",
    "单次释放技能每攻击一次，下一次造成的伤害提高{0}%（最多可叠加4次）",
    "战斗开始时拥有{0}%的职业能量",
    "护甲带来的物理伤害减免上限提高{0}%",
    "抗性带来的魔法伤害减免上限提高{0}%",
};

constexpr const char* kSkillModifiers[] = {
    "{2}触发状态效果的概率 +{0}%",
    "{2}触发的状态效果 +{0}%",
    "{2}的魔力消耗 +{0}%",
    "{2}造成的基础伤害 +{0}%",
    "{2}触发的状态效果可以扩散至其他目标",
    "{2}变为群体技能，但伤害降低为原本的{0}%",
    "{2}的基础暴击率 +{0}%",
    "{2}可以连续释放 {0}次",
    "{2}的恢复时间降低 {0}",
};

// The last two entries are each split over two adjacent literals, which the language joins. A
// comma between the halves would add an entry and break the numbering.
constexpr const char* kStrikeStatuses[] = {
    "对单体技能命中目标造成流血效果，每秒造成技巧x{0}%点伤害，持续3秒（唯一：攻击效果）",
    "对单体技能命中目标造成燃烧效果，每秒造成力量x{0}%点伤害，持续6秒（唯一：攻击效果）",
    "对单体技能命中目标造成冻伤（不可叠加）效果，使目标生命恢复降低{0}%"
    "，持续10秒（唯一：攻击效果）",
    "对单体技能命中目标造成风刃效果，使目标每次受到伤害时额外承受速度x{0}%"
    "点伤害，持续3秒（唯一：攻击效果）",
};

constexpr const char* kDrawbacks[] = {
    "技能的直接伤害/治疗降低 {0}%",
    "不能暴击",
    "技能的额外恢复时间增加 {0}%",
    "技能不能造成伤害",
};

// Entries 5 and 6 print {1}, the `AffixBase`, as the damage lost; the computed value does not
// appear in them.
constexpr const char* kDamageRules[] = {
    "技能附加直接物理伤害{0}%的魔法伤害",
    "技能附加直接魔法伤害{0}%的物理伤害",
    "当技能的物理伤害不低于魔法伤害时，无视目标抗性",
    "当技能的魔法伤害不低于物理伤害时，无视目标护甲",
    "技能的物理伤害和魔法伤害会相等，且值会取较低的值",
    "技能的直接伤害降低{1}%，无视目标抗性",
    "技能的直接伤害降低{1}%，无视目标护甲",
    "技能的直接伤害提高{0}%",
    "技能的持续伤害+{0}%",
    "伤害技能附加{0}%速度的物理伤害",
    "远程群体攻击技能附加{0}%攻击的物理伤害",  // 10
    "近战单体攻击技能附加{0}%攻击的物理伤害",
    "伤害技能的智力加成提高{0}%",
    "攻击技能的伤害提高{0}%，但不能造成暴击",
    "治疗技能的单体坚甲状态变为群体",
    "技能的直接治疗量提高{0}%",
    "嘲讽技能状态效果提高{0}%",
};

constexpr const char* kLabels[] = {"共鸣",     "镶孔（{1}）", "高阶镶嵌", "唯一装备",
                                   "魔法谐振", "吞噬",        "融合"};

constexpr const char* kStatusSpecialties[] = {
    "施加的中毒状态时间额外提高{0}%",
    "施加的燃烧状态效果提高{0}%",
    "施加的燃烧状态效果百分比提高等同于攻击的{0}%，但技能将不能造成直接伤害",
};

// The empty entry 1 keeps effects 2 to 9 at their index; `PointStrA` words effect 1 through
// `ReplacementText` instead.
constexpr const char* kSkillSpecials[] = {
    "{2}的暴击率如果溢出，则每溢出1%的暴击率额外提升1%的伤害（唯一：特殊增幅）",
    "",  // Replaces the status.
    "{2}造成的基础伤害额外-{0}%",
    "{2}无视目标抗性",
    "{2}不能暴击",
    "{2}对缓速状态敌人额外造成{0}%伤害（唯一：特殊增幅）",
    "{2}不会被反伤。",
    "{2}如果造成暴击，可以回复{0}点职业能量。",
    "{2}将消耗{0}职业能量。",
    "{2}造成的基础伤害额外 +{0}%",
};

constexpr const char* kStrikeBoosts[] = {"击中状态持续时间增加{0}%", "击中状态效果增加{0}%"};

const core::Buff& BuffRow(int id) { return core::Game().BuffList.at(id); }
const core::Skill& SkillRow(int id) { return core::Game().SkillList.at(id); }

std::string Entry(Texts texts, int index, const core::Affix& affix, std::string_view value,
                  std::string_view name = "") {
  // An index outside the table yields no text. All three arguments are passed to any text, since
  // the formatter ignores the ones that go unused; `fmt::runtime` is needed because the text is
  // not known at compile time.
  if (index < 0 || index >= std::ssize(texts)) return "";
  return fmt::format(fmt::runtime(texts[index]), value, affix.AffixBase, name);
}

std::string ClassText(Texts texts, const core::Affix& affix, std::string_view value) {
  return Entry(texts, affix.AffixClass, affix, value);
}

std::string SkillText(Texts texts, const core::Affix& affix, std::string_view value) {
  // The skill's name is looked up before `Entry` checks the index, so the affix must name a valid
  // skill row even when its effect has no text.
  return Entry(texts, SkillEffectOf(affix), affix, value, SkillRow(SkillRowOf(affix)).SkillName);
}

std::string BattleText(const core::Affix& affix, std::string_view value) {
  const std::string status =
      affix.AffixClass == 7 ? BuffStr(BuffRow(affix.AffixBase), affix.LineGrowUp) : "";
  return Entry(kBattleEffects, affix.AffixClass, affix, value, status);
}

std::string SuitText(const core::Affix& affix, int progress, std::string_view colour) {
  const core::Suit& suit = core::Game().SuitList.at(affix.AffixClass);
  const core::Affix& bonus = AffixRow(suit.AffixID);
  // The suit's text comes from the data and numbers its placeholders from 0, so it is formatted
  // apart from the progress counter, which uses the same numbers. A progress of 2 against a
  // condition of 4 ends in 2/4.
  return fmt::format(fmt::runtime(suit.AffixMiaoShu), bonus.AffixBase, bonus.LineGrowUp,
                     bonus.IndexGrowUp) +
         fmt::format("　<color={0}>{1}/{2}</color>", colour, progress, suit.SuitCondition);
}

std::string ReplacementText(const core::Affix& affix, std::string_view target) {
  // This is the table's row, not a follower's changed copy, so the status named as replaced is the
  // one that the row itself applies.
  const core::Skill& skill = SkillRow(SkillRowOf(affix));
  const std::string& status = BuffRow(affix.AffixBase).BuffName;
  // Without a status there is nothing to replace, and the negative `BuffId` must not reach
  // `BuffRow`.
  if (skill.BuffId < 0) {
    return fmt::format("<color=#ff4b00>{0}将{1}{2}状态</color>", skill.SkillName, target, status);
  }
  return fmt::format("<color=#ff4b00>将{0}施加的{1}状态替换为{2}{3}状态</color>", skill.SkillName,
                     BuffRow(skill.BuffId).BuffName, target, status);
}

/// {0} is the skill, {1} the amount and {2} the status or ailment. Null: no text.
const char* AmplificationFormat(int kind, int parameter) {
  // The array is local, but the pointers returned from it lead to string literals, which live as
  // long as the program.
  constexpr std::array kRepeats = {
      "当职业能量足够的时候该技能可以一直释放【{0}】，但消耗的职业能量会越来越多",
      "\n当职业能量足够的时候【{0}】有{1}%的概率可以一直释放",
      "\n当职业能量足够的时候【{0}】若造成暴击，则有{1}%的概率可以一直释放"};
  switch (kind) {
    case 1:
      // An ailment without a name gives an empty string, not null, so `AmplificationText` still
      // appends `kOnlyBoost`.
      return AilmentName(parameter).empty() ? ""
                                            : "如果目标存在{2}状态，则【{0}】造成{1}%的额外伤害";
    case 2:
      // A nonzero `AddType` means that the status stacks, so the bonus is worded per layer.
      return BuffRow(parameter).AddType != 0 ? "目标每拥有1层{2}状态可使【{0}】额外造成{1}%的伤害"
                                             : "目标拥有{2}状态可使【{0}】额外造成{1}%的伤害";
    case 3:
      return BuffRow(parameter).AddType != 0
                 ? "【{0}】会消耗目标的【{2}】状态，每层【{2}】状态可以使【{0}】额外造成{1}%的伤害"
                 : "【{0}】会消耗目标的【{2}】状态，使【{0}】额外造成{1}%的伤害";
    case 4:
      return "【{0}】会使目标的{2}状态立即造成全部伤害";
    case 5:
      return "每拥有1点职业能量可使【{0}】造成的伤害提高{1}%";
    case 7:
      return parameter >= 0 && parameter < std::ssize(kRepeats) ? kRepeats[parameter] : nullptr;
    case 8:
      return "【{0}】的暴击率如果超过100%，则每溢出1%暴击提高1%额外伤害";
    case 9:
      return "【{0}】的治疗效果享受暴击加成";
    case 11:
      return "【{0}】会消耗全部职业能量，且额外消耗的职业能量越多，技能所施加的状态效果越强";
    case 12:
      return "【{0}】造成的状态效果会提高目标所有{2}状态的持续时间{1}秒";
    default:
      return nullptr;
  }
}

// The affix's fields have their own roles here: `AffixBase` is the kind, `AffixClass` the skill
// row, `LineGrowUp` the parameter and `IndexGrowUp` the amount. Kind 5 with an amount of 3 says
// that one point of energy raises the skill's damage by 3%.
std::string AmplificationText(const core::Affix& affix) {
  const int kind = affix.AffixBase;
  const char* format = AmplificationFormat(kind, affix.LineGrowUp);
  if (format == nullptr) return "";
  // Must list the kinds whose wording puts a status row's name in {2}. Kinds 1 and 7 use the
  // parameter as an ailment or an index, which must not go to `BuffRow`.
  const bool names_status = (kind >= 2 && kind <= 4) || kind == 12;
  const std::string_view status =
      names_status ? BuffRow(affix.LineGrowUp).BuffName : AilmentName(affix.LineGrowUp);
  return fmt::format(fmt::runtime(format), SkillRow(affix.AffixClass).SkillName, affix.IndexGrowUp,
                     status)
      .append(kOnlyBoost);
}

std::string_view LevelTag(int level) {
  constexpr std::array kTags = {"<color=write>",   "<color=#7dff7d>", "<color=#7d7dff>",
                                "<color=#ffff7d>", "<color=#ffaa00>", "<color=#ff4b00>"};
  // Levels above the top share its colour. `kTopAffixLevel` has to be a valid index into the tags,
  // as this access is unchecked.
  return level < 0 ? "<color=white>" : kTags[std::min(level, kTopAffixLevel)];
}

std::string SuitLine(const core::Affix& affix, const std::vector<RoleSuit>& suits, int moresuit) {
  const auto worn = std::ranges::find(suits, affix.AffixBase, &RoleSuit::SuitID);
  if (worn == suits.end()) return SuitText(affix, 0, "white");
  const int needed = core::Game().SuitList.at(worn->SuitID).SuitCondition;
  // `moresuit` counts towards the colour but not the printed number: 3 worn pieces and 1 extra
  // turn green for a need of 4, while the count still reads 3.
  return SuitText(affix, worn->SuitValue, worn->SuitValue + moresuit >= needed ? "green" : "white");
}

std::string EffectLine(const core::Affix& affix, const SoloEquipmentPoint& entry,
                       const SoloEquipment& piece) {
  if (KindOf(affix) != AffixKind::Composite) {
    return PointStrA(affix, std::to_string(entry.PointValue), 0, "grey");
  }
  // A composite holds the row numbers of its halves in `AffixClass` and `AffixBase`. Their values
  // are worked out from the entry's level, so the entry's own `PointValue` is not used.
  const int first = CompositeHalf(affix.AffixClass, entry.PointLevel, piece).PointValue;
  const int second = CompositeHalf(affix.AffixBase, entry.PointLevel, piece).PointValue;
  return PointStrA(affix, std::to_string(first), second, "grey");
}

}  // namespace

std::string PointStr(const std::vector<SoloEquipmentPoint>& affixes, const SoloEquipment& piece,
                     const std::vector<RoleSuit>& suits, bool basep, int moresuit) {
  std::string text;
  for (const SoloEquipmentPoint& entry : FilledAffixes(affixes)) {
    const core::Affix& affix = AffixRow(entry.PointId);
    // With `basep` set, the colour is the same at any level. The tag is closed after the text, so
    // it also spans both lines of a composite.
    text += basep ? "<color=#afaf00>" : LevelTag(entry.PointLevel);
    text += KindOf(affix) == AffixKind::SuitCount ? SuitLine(affix, suits, moresuit)
                                                  : EffectLine(affix, entry, piece);
    text += "</color>\n";
  }
  return text;
}

// `second` has two uses: the value of a composite's second half, or the progress of a suit bonus.
// `colour` matters to suit bonuses alone.
std::string PointStrA(const core::Affix& affix, std::string_view value, int second,
                      std::string_view colour) {
  const int effect = SkillEffectOf(affix);
  switch (KindOf(affix)) {
    case AffixKind::Attribute:
      return ClassText(kAttributes, affix, value);
    case AffixKind::Percentage:
      return ClassText(kPercentages, affix, value);
    case AffixKind::BattleOnly:
      return BattleText(affix, value);
    case AffixKind::SuitCount:
      return SuitText(affix, second, colour);
    case AffixKind::SkillModifier:
      return effect == 9 ? ReplacementText(affix, "对自身施加")
                         : SkillText(kSkillModifiers, affix, value);
    case AffixKind::StrikeStatus:
      return ClassText(kStrikeStatuses, affix, value);
    case AffixKind::Drawback:
      return ClassText(kDrawbacks, affix, value);
    case AffixKind::DamageRule:
      return ClassText(kDamageRules, affix, value);
    case AffixKind::Label:
      return ClassText(kLabels, affix, value);
    case AffixKind::RuneWord:
      return "符文共鸣：" + core::Game().EchoList.at(affix.AffixClass).EchosName;
    case AffixKind::StatusSpecialty:
      return ClassText(kStatusSpecialties, affix, value);
    case AffixKind::SkillSpecial:
      return effect == 1 ? ReplacementText(affix, "对命中的目标施加")
                         : SkillText(kSkillSpecials, affix, value);
    case AffixKind::StrikeBoost:
      return ClassText(kStrikeBoosts, affix, value);
    case AffixKind::StatusTime:
      return fmt::format("【{0}】状态持续时间增加{1}%", BuffRow(affix.AffixClass).BuffName, value);
    case AffixKind::StatusValue:
      return fmt::format("【{0}】状态效果增加{1}%", BuffRow(affix.AffixClass).BuffName, value);
    case AffixKind::OnlyStatus:
      return affix.AffixClass == kBurningType ? "技能仅能造成【燃烧】状态效果" : "";
    case AffixKind::Amplification:
      return AmplificationText(affix);
    case AffixKind::Composite:
      // Each half is worded by its own kind, and `second` is 0 for both, so a half that is a suit
      // bonus shows a progress of 0.
      return PointStrA(AffixRow(affix.AffixClass), value, 0, "white") + "\n" +
             PointStrA(AffixRow(affix.AffixBase), std::to_string(second), 0, "white");
    case AffixKind::Conversion:
      if (affix.AffixClass != 0) return "";
      return "如果敏捷大于力量，则每3点敏捷增加1点近战攻击；如果力量大于智力，则每点3力量增加1点远"
             "程攻击；"
             "如果智力大于敏捷，则每5点智力增加1点魔法上限";
    case AffixKind::CappedAttribute:
      // Checked first because the shared table would also give a text for classes that are not
      // capped.
      return IsCappedAttribute(affix.AffixClass) ? ClassText(kAttributes, affix, value) : "";
    case AffixKind::TeamStatus:
      return effect == 0 ? ReplacementText(affix, "对全体友军施加") : "";
  }
  // Reached by a kind without a case. As there is no `default`, compilers can warn when a new
  // enumerator is left out.
  return "";
}

}  // namespace model
