/*
 * Adds everything that one worn piece gives to the derivation. SEUp works out the piece's base
 * attack and hands its base affixes, then its other ones, to PointSet, which sorts them by kind.
 * Attributes change the role at once, percentages are summed in `run.AL`, suit pieces are counted,
 * and affixes that depend on later results are parked in `run.MorePoint`. Kinds that PointSet does
 * not know go on to ApplySkillAffix. Each call adds to what is there, so a piece must be passed
 * once per derivation.
 */
#include <algorithm>

#include "model/arithmetic.h"
#include "model/derivation/derivation.h"
#include "model/derivation/skill_edits.h"
#include "model/ids.h"

namespace model {
namespace {

constexpr int kMeleeAttackClass = 5;
constexpr int kRangedAttackClass = 19;
constexpr int kStatusTimeClass = 22;
/// A status duration bonus from here on does nothing.
constexpr int kStatusTimeBound = 100;

/// By `AffixClass`.
constexpr std::array<StrikeStatus, 3> kStrikeStatuses = {{
    {.buff_id = ids::kBleeding,
     .magic = false,
     .buff_type = 1,
     .addition = 5,
     .add_type = 1,
     .tenths = 30},
    {.buff_id = ids::kBurning,
     .magic = true,
     .buff_type = 1,
     .addition = 2,
     .add_type = 1,
     .tenths = 60},
    {.buff_id = ids::kFrostbite,
     .magic = false,
     .buff_type = 33,
     .addition = 0,
     .add_type = 0,
     .tenths = 60},
}};

/// `value` for each ordinary piece of armour worn; half of that for all but tanks.
int PerPlainArmour(const SoloRole& role, int value) {
  // The sum is halved, not each share, which loses less to rounding: `value` 5 and three plain
  // pieces give 15 to a tank and 15 / 2 = 7 to others.
  int sum = 0;
  for (const Slot slot : {Slot::Head, Slot::Body, Slot::Hand, Slot::Foot}) {
    if (!role.Worn(slot)->IsEmpty() && !role.Worn(slot)->XiYou) sum += value;
  }
  return role.HasProfession() && role.Kind() == ProfessionKind::Tank ? sum : sum / 2;
}

/// Lengthens every skill's status by a share of its row's time, or of the time it has by now.
void LengthenStatuses(SoloRole& role, int percent, bool compound) {
  // The bound drops the whole bonus instead of capping it: 99 still counts, 100 does not.
  if (percent >= kStatusTimeBound) return;
  for (SoloSkill& skill : role.Skills) {
    if (!skill.HasStatus()) continue;
    // Two bonuses of 20 on a row time of 100 give 140 from the row's time, but 144 when
    // compounded.
    AddFinite(skill.BuffTime,
              PercentOfTime(compound ? skill.BuffTime : skill.Row().BuffTime, percent));
  }
}

/// The attribute affixes that only followers with one kind of energy profit from.
void ApplyEnergyAttribute(SoloRole& role, int affix_class, int value) {
  // An affix meant for another kind of energy falls through without effect. Classes that
  // ApplyAttribute does not list end here too.
  const BaseClass base = role.Base();
  if (UsesMana(base)) {
    if (affix_class == 13) RaiseChance(role.Absorb, value);
    if (affix_class == 17) role.Mp += value;
    if (affix_class == 18) role.MPUp += value;
  } else if (base == BaseClass::Warrior) {
    if (affix_class == 26) role.MPUp += value;
    if (affix_class == 30) role.Mp += value;
  } else if ((base == BaseClass::DeathKnight && affix_class == 27) ||
             (base == BaseClass::Assassin && affix_class == 28)) {
    role.MPUp += value;
  }
}

void ApplyAttribute(Derivation& run, int affix_class, const SoloEquipmentPoint& entry,
                    int baseatt) {
  SoloRole& role = run.role;
  const int v = entry.PointValue;
  switch (affix_class) {
    case 0:
      role.Str += v;
      break;
    case 1:
      role.Int += v;
      break;
    case 2:
      role.Dex += v;
      break;
    case 3:
      role.Tec += v;
      break;
    case 4:
      role.Con += v;
      break;
    case kMeleeAttackClass:
      if (!role.IsRanged() || role.Professionid == ids::kMeleeHunter) AddSaturating(role.Att, v);
      break;
    case 6:
      role.Hit += v;
      break;
    case 7:
      role.Speed += v;
      break;
    case 8:
      RaiseChance(role.Crit, v);
      break;
    case 9:
      AddWrapping(role.CritD, v);
      break;
    case 10:
      role.Armor += v;
      break;
    case 11:
      role.Res += v;
      break;
    case 12:
      role.Dodge += v;
      break;
    case 14:
      AddWrapping(role.Suck, v);
      break;
    case 15:
      role.HP += v;
      break;
    case 16:
      role.HPUp += v;
      break;
    case kRangedAttackClass:
      if (role.IsRanged()) AddSaturating(role.Att, v);
      break;
    case 20:
      AddWrapping(role.FieldSpeed, v);
      break;
    case 21:
      // The share is of this piece's own base attack, so other pieces do not matter: `baseatt` 300
      // and `v` 10 add 30.
      AddSaturating(role.Att, Percent<std::int64_t>(baseatt, v));
      break;
    case kStatusTimeClass:
      LengthenStatuses(role, v, false);
      break;
    case 23:
      for (SoloSkill& skill : role.Skills) RaiseStatusValue(skill, v);
      break;
    case 24:
      AddWrapping(role.CritRatio, v);
      // Holds the ratio to at most 100, so 70 and 45 end at 100.
      role.CritRatio = std::min<std::uint8_t>(role.CritRatio, 100);
      break;
    case 25:
      role.Reborn = true;
      break;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
      // ApplyTrait handles these later, since they read totals such as `Att`, `Crit` or `Mp` that
      // the next piece may still raise.
      run.MorePoint.push_back(entry);
      break;
    case 36:
      // Looks at the worn slots rather than at this piece, so the order in which pieces are
      // applied makes no difference.
      role.Armor += PerPlainArmour(role, v);
      break;
    case 37:
      role.Res += PerPlainArmour(role, v);
      break;
    case 38:
      // Set, not added: several such affixes still count as one extra piece, which ApplySuits adds
      // to the progress of every suit.
      role.AddSuit = 1;
      break;
    default:
      ApplyEnergyAttribute(role, affix_class, v);
  }
}

void CountSuit(SoloRole& role, std::int16_t suit) {
  // Keeps one entry per suit, because ApplySuits grants a bonus for each entry that is complete.
  const auto found = std::ranges::find(role.SuitList, suit, &RoleSuit::SuitID);
  if (found == role.SuitList.end()) {
    role.SuitList.push_back({suit, 1});
  } else {
    ++found->SuitValue;
  }
}

/// Applies one affix of a piece. `baseatt` is the attack that the piece's base affixes give.
void PointSet(Derivation& run, const SoloEquipmentPoint& entry, int baseatt,
              const SoloEquipment& piece) {
  const core::Affix& affix = AffixRow(entry.PointId);
  // A negative class turns into a huge index, which the size checks below reject.
  const auto index = static_cast<std::size_t>(affix.AffixClass);
  switch (KindOf(affix)) {
    case AffixKind::Attribute:
      ApplyAttribute(run, affix.AffixClass, entry, baseatt);
      break;
    case AffixKind::CappedAttribute:
      // Here the duration bonus compounds, while the plain attribute takes its share of the row's
      // time.
      if (affix.AffixClass == kStatusTimeClass) {
        LengthenStatuses(run.role, entry.PointValue, true);
      } else if (IsCappedAttribute(affix.AffixClass)) {
        ApplyAttribute(run, affix.AffixClass, entry, baseatt);
      }
      break;
    case AffixKind::Percentage:
      if (index < run.AL.size()) run.AL[index] += entry.PointValue;
      break;
    case AffixKind::BattleOnly:
      run.role.BattlePoint.push_back(entry);
      break;
    case AffixKind::SuitCount:
      CountSuit(run.role, affix.AffixBase);
      break;
    case AffixKind::StrikeStatus:
      if (index < kStrikeStatuses.size()) {
        SetStrikeStatus(run.role, kStrikeStatuses[index], entry.PointValue);
      }
      break;
    case AffixKind::StrikeBoost:
    case AffixKind::Conversion:
      run.MorePoint.push_back(entry);
      break;
    case AffixKind::Composite:
      // Class and base hold the ids of two other affixes, each built at this entry's level. A half
      // that is itself composite is unfolded in turn, so the rows must not lead back to
      // themselves.
      for (const int id : {affix.AffixClass, affix.AffixBase}) {
        PointSet(run, CompositeHalf(id, entry.PointLevel, piece), baseatt, piece);
      }
      break;
    default:
      ApplySkillAffix(run, affix, entry);
  }
}

int BaseAttack(const SoloRole& role, const SoloEquipment& piece) {
  // Counts the attack class that suits the follower's way of fighting; affixes of 120 and 30 give
  // 150.
  const int attack_class = role.IsRanged() ? kRangedAttackClass : kMeleeAttackClass;
  int attack = 0;
  for (const SoloEquipmentPoint& entry : FilledAffixes(piece.BasePointList)) {
    if (IsAttribute(entry, attack_class)) attack += entry.PointValue;
  }
  return attack;
}

}  // namespace

void SEUp(Derivation& run, const SoloEquipment& piece, int xiezhen) {
  AddWrapping(run.role.BaseTime, piece.BaseTime);
  // Taken from the stored values, before the factor below is applied.
  const int baseatt = BaseAttack(run.role, piece);
  // The entry is a copy, so the multiplication leaves the piece itself unchanged. With `xiezhen` 3
  // a value of 20 counts as 60; the affixes of `PointList` are not multiplied.
  for (SoloEquipmentPoint entry : FilledAffixes(piece.BasePointList)) {
    if (piece.ZhuBao == SocketKind::Harmonic) entry.PointValue *= xiezhen;
    PointSet(run, entry, baseatt, piece);
  }
  for (const SoloEquipmentPoint& entry : FilledAffixes(piece.PointList)) {
    PointSet(run, entry, baseatt, piece);
  }
}

}  // namespace model
