/*
 * Turns a follower's numbers into the texts that cards and screens display. The functions keep no
 * state: each reads the follower, or a bare number, and formats it or looks it up in a constant
 * table. Several results contain colour markup or line breaks, and the screens rely on them, as
 * the flames do on the five lines of BaseData().
 */
#include "manor/followers/role_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/markup.h"
#include "manor/followers/rules.h"
#include "model/solo_role.h"

namespace manor {
namespace {

// Indexed by grade, from 0 for D to 5 for SS.
constexpr std::array kGradeLines = {
    "评价：<color=#C8C8C8>D</color>", "评价：<color=#96FF94>C</color>",
    "评价：<color=#62E3FF>B</color>", "评价：<color=#FFE600>A</color>",
    "评价：<color=#FF8B00>S</color>", "评价：<color=red>SS</color>"};

/// The growth rate from which each flame shows.
constexpr std::array kFlameGrowths = {kGiftedGrowth, 3.8F, 4.0F, 4.2F, 4.4F, 4.5F};

// Found by a linear search on `profession`, so the order of the entries carries no meaning.
struct Trait {
  int profession;
  std::string_view text;
};
constexpr auto kTraits = std::to_array<Trait>({
    {9, "最大生命+30%"},
    {18, "最大生命+30%"},
    {21, "怒气消耗速度为2/s"},
    {23, "最大生命+30%"},
    {27, "技能直接伤害+20%\n暴击+50%"},
    {29, "从武器获得的智力+100%"},
    {30, "魔力上限提高100%\n魔法回复速度+400%"},
    {31, "技能直接伤害+20%\n治疗效果+20%"},
    {32, "治疗效果+50%"},
    {34, "技能消耗+200%\n治疗效果+30%\n技能状态效果+30%"},
    {36, "技能的持续伤害+50%"},
    {38, "技能直接伤害+20%\n技能效果+20%"},
    {39, "当敏捷大于等级*10时，每点敏捷额外提供1点攻击\n命中额外提升等级*3"},
    {40, "同时享受远程、近战攻击加成"},
    {41, "技能直接伤害+50%"},
    {42, "获得等同于敏捷的技巧\n中毒效果额外提升100%"},
    {43, "技能效果+50%"},
    {44, "生命回复速度+100%"},
    {45, "武器的基础攻击+80%\n怒气消耗速度为2/s"},
    {46, "最大生命+60%"},
    {47, "技能直接伤害+20%"},
    {48, "最大生命+60%"},
    {49, "智力会对攻击产生加成，加成效果等同于力量"},
    {50, "暴击+30%"},
    {51, "最大生命值+60%，符文屏障的额外生命回复速度提高至300%"},
});

// A template so that a whole rate and a fractional one each print in their own form.
template <class Rate>
std::string PoolLine(int maximum, Rate regeneration) {
  return fmt::format("{0}(回复速度：{1})", maximum, regeneration);
}

}  // namespace

std::string ShownName(const model::SoloRole& role) {
  // Without the escape, a typed name could act as markup in the label that shows it.
  return engine::EscapeMarkup(role.GetRoleName());
}

std::string NameAndPower(const model::SoloRole& role) {
  return fmt::format("{0}\nCP:{1}", ShownName(role), role.CP);
}

std::string ProfessionName(const model::SoloRole& role) {
  return role.HasProfession() ? role.Profession().ProfessionName : "游客";
}

std::string GradeLine(const model::SoloRole& role) {
  // Grades above kTopGrade share its line. A negative grade would make at() throw.
  return kGradeLines.at(std::min<int>(role.Grade, model::kTopGrade));
}

std::string_view GetTX(int profession) {
  const auto found = std::ranges::find(kTraits, profession, &Trait::profession);
  // The view points into string literals, so callers may keep it.
  return found == kTraits.end() ? "无特性" : found->text;
}

std::string FlameSprite(float growth) {
  // Counts the thresholds that `growth` has reached, so the table must stay in ascending order. A
  // growth of 4.1 has passed three of them and gives "Plot/Fire2"; one below kGiftedGrowth has
  // passed none and gives an empty name.
  const auto reached = std::ranges::upper_bound(kFlameGrowths, growth) - kFlameGrowths.begin();
  return reached == 0 ? "" : fmt::format("Plot/Fire{}", reached - 1);
}

std::string BaseData(const model::SoloRole& role) {
  return fmt::format("力量：{0}\n智慧：{1}\n敏捷：{2}\n技巧：{3}\n体力：{4}", role.Str, role.Int,
                     role.Dex, role.Tec, role.Con);
}

std::string AdvancedData(const model::SoloRole& role) {
  return fmt::format("攻击：{0}\n命中：{1}\n速度：{2}\n暴击：{3}%\n爆伤：{4}%", role.Att, role.Hit,
                     role.Speed, role.Crit, role.CritD);
}

std::string SeniorData(const model::SoloRole& role) {
  // A negative dodge is shown as 0; the follower's own value is left alone.
  const int dodge = std::max(role.Dodge, 0);
  // Rests on the order of the BaseClass values: those before Hunter show Absorb in the fourth
  // line, Hunter and those after it show Suck. The other four lines are the same.
  if (role.Base() < model::BaseClass::Hunter) {
    return fmt::format("护甲：{0}\n抗性：{1}\n闪避：{2}\n吸收：{3}%\n加速：{4}", role.Armor,
                       role.Res, dodge, role.Absorb, role.FieldSpeed);
  }
  return fmt::format("护甲：{0}\n抗性：{1}\n闪避：{2}\n吸血：{3}%\n加速：{4}", role.Armor, role.Res,
                     dodge, role.Suck, role.FieldSpeed);
}

std::string HealthLine(const model::SoloRole& role) { return PoolLine(role.HP, role.HPUp); }

// The division by 10.0 yields a double, so a stored 15 is shown as 1.5.
std::string EnergyLine(const model::SoloRole& role) {
  // An assassin's regeneration is kept in tenths.
  if (role.Base() == model::BaseClass::Assassin) return PoolLine(role.Mp, role.MPUp / 10.0);
  return PoolLine(role.Mp, role.MPUp);
}

}  // namespace manor
