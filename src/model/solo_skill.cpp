#include "model/solo_skill.h"

#include "model/arithmetic.h"
#include "model/solo_role.h"

namespace model {
namespace {

int Amount(const core::AdditionType& term, const SoloRole& role) {
  switch (static_cast<TermScale>(term.Addition)) {
    case TermScale::Flat:
      return term.Value;
    case TermScale::Attack:
      return CeilPercent(role.Att, term.Value);
    case TermScale::Str:
      return CeilPercent(role.Str, term.Value);
    case TermScale::Int:
      return CeilPercent(role.Int, term.Value);
    case TermScale::Dex:
      return CeilPercent(role.Dex, term.Value);
    case TermScale::Tec:
      return CeilPercent(role.Tec, term.Value);
    case TermScale::Con:
      return CeilPercent(role.Con, term.Value);
    case TermScale::Level:
      return CeilPercent(role.Level, term.Value);
    case TermScale::Speed:
      return CeilPercent(role.Speed, term.Value);
  }
  return 0;
}

}  // namespace

void SoloSkill::CopyRow(int id) {
  static_cast<core::Skill&>(*this) = core::Game().SkillList.at(id);
}

void SoloSkill::Set(const SoloRole& role) {
  d = p = r = shield = 0;
  if (SkillSound == 0) SkillSound = SkillTypeId;
  for (const auto& term : DamageTypeList) (term.Magic ? p : d) += Amount(term, role);
  for (const auto& term : RecoveryTypeList) (term.Magic ? shield : r) += Amount(term, role);
  if (HasStatus()) FillStatusValue();
}

const core::Skill& SoloSkill::Row() const { return core::Game().SkillList.at(SkillId); }

const core::Buff& SoloSkill::Status() const { return core::Game().BuffList.at(BuffId); }

void SoloSkill::FillStatusValue() {
  if (BuffValue == 0) BuffValue = Status().Value;
}

}  // namespace model
