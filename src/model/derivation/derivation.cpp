/*
 * Works out a follower's figures anew from its level, profession and worn pieces. `UpData` runs
 * the steps in a fixed order and passes a `Derivation` along, which carries the summed percentages
 * and the parked affixes from step to step. Skills are computed between the two parked passes,
 * since the first changes their terms and the second looks at their damage. The run starts by
 * resetting skills, effects and values, so that repeating it doesn't pile up bonuses.
 */
#include "model/derivation/derivation.h"

#include <algorithm>

#include "model/arithmetic.h"
#include "model/ids.h"

namespace model {
namespace {

constexpr std::int16_t kBareHandedTime = 5;
/// The weapon comes first: some affixes look at the attack that the follower has by then.
constexpr std::array kWearingOrder = {Slot::Arms, Slot::Head,     Slot::Body,     Slot::Hand,
                                      Slot::Foot, Slot::Necklace, Slot::RingLeft, Slot::RingRight};

void CopySkills(SoloRole& role) {
  // Copying the rows over undoes what affixes did to the skills in an earlier run; a missing or
  // incomplete set is learned instead.
  if (!role.HasProfession() || role.Skills.size() != kSkillCount) return role.LearnSkills();
  for (int i = 0; i < kSkillCount; ++i) role.Skills[i].CopyRow(role.Profession().Skills.at(i));
}

void ClearEffects(SoloRole& role) {
  role.AddSuit = 0;
  role.Reborn = false;
  role.SuitList.clear();
  role.BattlePoint.clear();
  role.AddBuff = {};
  role.AddBuff.BuffId = -1;
  role.AddBuffPoint = role.AddBuffTime = 0;
}

void SetBaseValues(SoloRole& role) {
  // Adds half a percent per level: at level 100 a base of 21 becomes 31.5, rounded up to 32.
  const float seniority = static_cast<float>(role.Level) / 200.0F + 1.0F;
  role.Str = CeilTimes(role.BStr(), seniority);
  role.Int = CeilTimes(role.BInt(), seniority);
  role.Dex = CeilTimes(role.BDex(), seniority);
  role.Tec = CeilTimes(role.BTec(), seniority);
  role.Con = CeilTimes(role.BCon(), seniority);
  role.Att = role.Speed = role.Armor = role.Res = role.Dodge = role.HPUp = 0;
  role.Crit = role.CritRatio = role.Absorb = role.FieldSpeed = 0;
  role.Suck = 0;
  role.CritD = 150;
  role.HP = 20;
  role.Hit = 100;
  role.BaseTime = role.ArmsEquipment->IsEmpty() ? kBareHandedTime : 0;
}

struct Energy {
  int most;
  int regeneration;
};

Energy BaseEnergy(const SoloRole& role) {
  const bool slow_rage =
      role.Professionid == ids::kSlowRageSecondRank || role.Professionid == ids::kSlowRageThirdRank;
  switch (role.Base()) {
    case BaseClass::Hunter:
      return {120, 20};
    case BaseClass::Assassin:
    case BaseClass::Knight:
    case BaseClass::DeathKnight:
      return {5, 0};
    case BaseClass::Warrior:
      return {80, slow_rage ? -2 : -10};
    case BaseClass::Fighter:
      return {100, role.Professionid == ids::kTirelessFighter ? 5 : 0};
    default:
      // Uses the Int from `SetBaseValues`, before pieces and percentages: 60 gives 160. `UpData`
      // adds the Mp percentage later.
      return {role.Int + 100, 10};
  }
}

void SetEnergy(SoloRole& role) {
  const Energy energy = BaseEnergy(role);
  role.Mp = energy.most;
  role.MPUp = energy.regeneration;
}

void WearPieces(Derivation& run) {
  // Counted before the first piece is applied, because `SEUp` takes the full number for each
  // piece.
  const auto harmonic = std::ranges::count_if(
      kAllSlots, [&](Slot slot) { return run.role.Worn(slot)->ZhuBao == SocketKind::Harmonic; });
  for (const Slot slot : kWearingOrder) {
    const SoloEquipment& piece = *run.role.Worn(slot);
    if (!piece.IsEmpty()) SEUp(run, piece, static_cast<int>(harmonic));
  }
}

void SumTotals(Derivation& run) {
  SoloRole& role = run.role;
  // Takes the percentage of the value reached so far: 200 with 15 percent becomes 230. The
  // attributes go first because the figures below are built from them.
  const auto boost = [&run](int& value, Boost kind) {
    AddSaturating(value, Percent<std::int64_t>(value, run.Pct(kind)));
  };
  role.BaseTime = std::max<std::int16_t>(role.BaseTime, 1);
  boost(role.Str, Boost::Str);
  boost(role.Int, Boost::Int);
  boost(role.Dex, Boost::Dex);
  boost(role.Tec, Boost::Tec);
  boost(role.Con, Boost::Con);

  // Dex counts twice, as a flat bonus and as a percentage: without a boost, Speed 50 with Dex 200
  // becomes 70, then 84.
  AddSaturating(role.Speed, role.Dex / 10);
  AddSaturating(role.Speed,
                Percent<std::int64_t>(role.Speed, role.Dex / 10 + run.Pct(Boost::Speed)));
  boost(role.Armor, Boost::Armor);
  boost(role.Res, Boost::Res);
  boost(role.Dodge, Boost::Dodge);
  // Runs after the boosts, so the boosted Armor and Res weigh Dodge down, below zero if they
  // exceed it.
  SubtractSaturating(role.Dodge, std::int64_t{role.Armor} + role.Res);
  if (role.HasProfession()) {
    const bool ranged = role.IsRanged();
    AddSaturating(role.Att, CeilRatio<std::int64_t>(role.Att, ranged ? role.Dex : role.Str, 500));
    AddSaturating(role.Att,
                  CeilPercent<std::int64_t>(
                      role.Att, run.Pct(ranged ? Boost::RangedAttack : Boost::MeleeAttack)));
  }
  AddSaturating(role.Hit, role.Tec);
  boost(role.Hit, Boost::Hit);
  AddSaturating(role.HP, role.Con);
  // Con counts again as a factor: with HP at 400 after the line above, Con 250 and a boost of 50
  // percent, the gain is 400 × (0.5 + 0.5) = 400.
  AddSaturating(role.HP, CeilTimes<std::int64_t>(
                             role.HP, static_cast<float>(role.Con) / 500.0F +
                                          static_cast<float>(run.Pct(Boost::HP)) / 100.0F));
}

}  // namespace

void SoloRole::UpData() {
  Derivation run{*this};
  CopySkills(*this);
  ClearEffects(*this);
  SetBaseValues(*this);
  SetEnergy(*this);
  WearPieces(run);
  SumTotals(run);
  ApplySuits(run);
  ApplyPassive(run);
  if (UsesMana(Base())) AddSaturating(Mp, Percent<std::int64_t>(Mp, run.Pct(Boost::Mp)));
  // A recalculation also fills the follower's health.
  HpNow = static_cast<float>(HP);
  SetCP();
  ApplyParkedToTerms(run);
  for (SoloSkill& skill : Skills) skill.Set(*this);
  ApplyParkedToDamage(run);
}

void RaiseChance(std::uint8_t& chance, int amount) {
  chance = static_cast<std::uint8_t>(std::min(chance + amount, 100));
}

// Replaces the status set before, so the last call in a run wins.
void SetStrikeStatus(SoloRole& role, const StrikeStatus& status, int value) {
  role.AddBuff = {};
  role.AddBuff.BuffId = status.buff_id;
  role.AddBuff.Magic = status.magic;
  role.AddBuff.BuffType = status.buff_type;
  role.AddBuff.Addition = status.addition;
  role.AddBuff.AddType = status.add_type;
  role.AddBuff.Value = value;
  role.AddBuffPoint = 100;
  role.AddBuffTime = status.tenths;
}

}  // namespace model
