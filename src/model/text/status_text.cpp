/*
 * Turns a status into Chinese text. BuffStr wraps the status's name and a body; BuffBody writes
 * the body, either in its own cases or through StatusEffect, which looks the type up in a table of
 * format strings. Values and durations travel as ready text, so a caller can pass something other
 * than a plain number, or nothing. AilmentName and ZY are plain lookups of names, and nothing here
 * keeps state.
 */
#include "model/text/status_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/affix_text.h"

namespace model {
namespace {

/// {0} is the value, {1} the duration and {2} the kind of damage.
struct StatusText {
  int buff_type;
  std::string_view text;
};

// An entry may use just some of the arguments: type 10 takes only {1}. Types absent here, such as
// 18 or 30, give an empty text in StatusEffect, so BuffBody has its own cases for them.
constexpr StatusText kStatusTexts[] = {
    {0, "每秒造成{0}点{2}伤害，持续{1}秒"},
    {1, "每秒造成{0}点流血{2}伤害，持续{1}秒"},
    {2, "每秒造成{0}燃烧{2}伤害，持续{1}秒"},
    {3, "每秒造成{0}点中毒{2}伤害，持续{1}秒"},
    {4, "{1}秒后造成{0}点{2}伤害"},
    {5, "降低目标{0}点抗性，持续{1}秒"},
    {6, "降低目标{0}点护甲，持续{1}秒"},
    {7, "造成的伤害降低{0}%，持续{1}秒"},
    {8, "速度降低{0}点，持续{1}秒"},
    {9, "技巧降低{0}点，持续{1}秒"},
    {10, "冻结目标{1}秒"},
    {11, "眩晕目标{1}秒"},
    {12, "每秒恢复{0}点生命值，持续{1}秒"},
    {13, "提高目标{0}点抗性，持续{1}秒"},
    {14, "提高目标{0}点护甲，持续{1}秒"},
    {15, "造成的伤害提高{0}%，持续{1}秒"},
    {16, "提高目标{0}点速度，持续{1}秒"},
    {17, "为目标抵消{0}点伤害，持续{1}秒"},
    {19, "使自身成为仇恨目标，造成的仇恨值提高500%，提高{0}点抗性，持续{1}秒"},
    {20, "提高目标{0}点技巧，持续{1}秒"},
    {21, "提高目标{0}点闪避，持续{1}秒"},
    {22, "提高目标{0}点命中，持续{1}秒"},
    {23, "降低目标{0}点闪避，持续{1}秒"},
    {24, "降低目标{0}点命中，持续{1}秒"},
    {25, "使目标受到的伤害提高{0}%，持续{1}秒"},
    {26, "使目标受到的伤害降低{0}%，持续{1}秒"},
    {27, "使目标免疫接下来的{0}次伤害，持续{1}秒"},
    {28, "使目标的暴击率提高{0}%，持续{1}秒"},
    {33, "使目标的治疗效果降低{0}%，持续{1}秒"},
    {35, "使目标每次受到伤害时，额外受到{0}点伤害，持续{1}秒"},
};

std::string BuffBody(const core::Buff& buff, const std::string& seconds) {
  // A nonzero Addition leaves the number out of the text, while bonus still goes by Value alone.
  const std::string value = buff.Addition != 0 ? "" : std::to_string(buff.Value);
  const bool bonus = buff.Value > 0;
  switch (buff.BuffType) {
    case 18:
      return TauntEffect(bonus ? fmt::format("提高{0}点护甲", value) : "", seconds);
    case 30:
      // Tourist has no case in ZY, so the resource gets the general name 职业能量.
      return fmt::format("使目标的{0}回复速度提高{1}%，持续{2}秒", ZY(BaseClass::Tourist), value,
                         seconds);
    case 34:
      return TauntEffect(bonus ? fmt::format("魔法回复速度提高{0}%", value) : "", seconds);
    case 39:
      return fmt::format("持续{0}秒", seconds);
    default:
      return StatusEffect(buff, value, seconds);
  }
}

}  // namespace

std::string StatusEffect(const core::Buff& buff, std::string_view value, std::string_view seconds) {
  const auto* found = std::ranges::find(kStatusTexts, buff.BuffType, &StatusText::buff_type);
  if (found == std::end(kStatusTexts)) return "";
  // runtime is needed because the format string is picked from the table at run time. Type 0 with
  // "12", "5" and Magic set gives 每秒造成12点魔法伤害，持续5秒.
  return fmt::format(fmt::runtime(found->text), value, seconds, buff.Magic ? "魔法" : "物理");
}

std::string TauntEffect(std::string_view bonus, std::string_view seconds) {
  return fmt::format("使自身成为仇恨目标，造成的仇恨值提高500%{0}持续{1}秒", bonus, seconds);
}

std::string_view AilmentName(int buff_type) {
  switch (buff_type) {
    case 1:
      return "流血";
    case 2:
      return "燃烧";
    case 3:
      return "中毒";
    case 8:
      return "冰缓";
    case 10:
      return "冰冻";
    case 11:
      return "眩晕";
    default:
      return "";
  }
}

std::string BuffStr(const core::Buff& buff, int seconds) {
  return fmt::format("【{0}】状态，{1}。", buff.BuffName, BuffBody(buff, std::to_string(seconds)));
}

std::string ZY(BaseClass base) {
  switch (base) {
    case BaseClass::Mage:
    case BaseClass::Priest:
      return "魔法";
    case BaseClass::Hunter:
      return "集中";
    case BaseClass::Assassin:
      return "能量";
    case BaseClass::Warrior:
      return "怒气";
    case BaseClass::Fighter:
      return "战意";
    case BaseClass::Knight:
      return "圣能";
    case BaseClass::DeathKnight:
      return "符文能量";
    default:
      return "职业能量";
  }
}

}  // namespace model
