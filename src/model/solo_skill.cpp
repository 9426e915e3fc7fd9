/*
 * Turns the damage and recovery terms of a skill copy into four totals for a given follower, and
 * looks up the table rows behind the copy. `CopyRow` replaces the row's fields but not the totals,
 * so `Set` must run again before they are used.
 */
#include "model/solo_skill.h"

#include "model/arithmetic.h"
#include "model/solo_role.h"

namespace model {
namespace {

std::int64_t Amount(const core::AdditionType& term, const SoloRole& role) {
  const auto share = [&term](int attribute) {
    // The term's value is a percentage here: 150 with an attribute of 40 gives 60. The result
    // stays 64-bit until `AddSaturating` adds it to an int total.
    return CeilPercent<std::int64_t>(attribute, term.Value);
  };
  switch (static_cast<TermScale>(term.Addition)) {
    case TermScale::Flat:
      return term.Value;
    case TermScale::Attack:
      return share(role.Att);
    case TermScale::Str:
      return share(role.Str);
    case TermScale::Int:
      return share(role.Int);
    case TermScale::Dex:
      return share(role.Dex);
    case TermScale::Tec:
      return share(role.Tec);
    case TermScale::Con:
      return share(role.Con);
    case TermScale::Level:
      return share(role.Level);
    case TermScale::Speed:
      return share(role.Speed);
  }
  return 0;
}

}  // namespace

void SoloSkill::CopyRow(int id) {
  static_cast<core::Skill&>(*this) = core::Game().SkillList.at(id);
}

void SoloSkill::Set(const SoloRole& role) {
  // Starting from zero lets `Set` run again without counting the old totals twice.
  d = p = r = shield = 0;
  if (SkillSound == 0) SkillSound = SkillTypeId;
  for (const auto& term : DamageTypeList) AddSaturating(term.Magic ? p : d, Amount(term, role));
  for (const auto& term : RecoveryTypeList) {
    AddSaturating(term.Magic ? shield : r, Amount(term, role));
  }
  if (HasStatus()) FillStatusValue();
}

const core::Skill& SoloSkill::Row() const { return core::Game().SkillList.at(SkillId); }

const core::Buff& SoloSkill::Status() const { return core::Game().BuffList.at(BuffId); }

void SoloSkill::FillStatusValue() {
  if (BuffValue == 0) BuffValue = Status().Value;
}

}  // namespace model
