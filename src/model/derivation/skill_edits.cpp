/*
 * Holds the edits of skill copies that several stages of the derivation share: matching a skill to
 * a row, raising its status, and adding or twinning damage terms. They change the follower's
 * copies and only read the rows.
 */
#include "model/derivation/skill_edits.h"

#include <algorithm>

#include "model/arithmetic.h"

namespace model {

bool Matches(const SoloSkill& skill, int row) {
  return skill.SkillTypeId == core::Game().SkillList.at(row).SkillTypeId;
}

SoloSkill* FirstMatching(SoloRole& role, int row) {
  const auto found = std::ranges::find_if(role.Skills, [row](auto& s) { return Matches(s, row); });
  return found == role.Skills.end() ? nullptr : &*found;
}

bool HasStatusOfType(const SoloSkill& skill, int buff_type) {
  return skill.HasStatus() && skill.Status().BuffType == buff_type;
}

int StatusBaseValue(const SoloSkill& skill) {
  // A row value of 0 defers to the status's own value.
  return skill.Row().BuffValue != 0 ? skill.Row().BuffValue : skill.Status().Value;
}

void RaiseStatusValue(SoloSkill& skill, int percent) {
  if (!skill.HasStatus()) return;
  const int base = StatusBaseValue(skill);
  // With base 40 and 25 percent, an unset value becomes 50, and a second call makes it 60.
  if (skill.BuffValue == 0) skill.BuffValue = base;
  AddSaturating(skill.BuffValue, Percent<std::int64_t>(base, percent));
}

core::AdditionType MakeTerm(bool magic, TermScale scale, int value) {
  core::AdditionType term;
  term.Magic = magic;
  term.Addition = static_cast<int>(scale);
  term.Value = value;
  return term;
}

void AddTwinTerms(SoloRole& role, bool from_magic, int percent) {
  for (SoloSkill& skill : role.Skills) {
    // The count is taken beforehand, so twins added in this pass get no twins themselves.
    const std::size_t count = skill.DamageTypeList.size();
    for (std::size_t i = 0; i < count && skill.DamageTypeList.size() < kMostDamageTerms; ++i) {
      // A copy, since push_back may move the list. A term of 200 at 30 percent gains a twin of 60.
      core::AdditionType twin = skill.DamageTypeList[i];
      if (twin.Magic != from_magic || twin.Value < 1) continue;
      twin.Magic = !from_magic;
      twin.Value = Percent(twin.Value, percent);
      skill.DamageTypeList.push_back(twin);
    }
  }
}

void Amplify(SoloSkill& skill, const core::Affix& affix) {
  skill.MoreType = static_cast<std::uint8_t>(affix.AffixBase);
  skill.BuffAddition = affix.LineGrowUp;
  skill.BuffAdditionValue = affix.IndexGrowUp;
}

}  // namespace model
