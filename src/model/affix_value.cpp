/*
 * Computes what an affix is worth from its table row, its level, the power and the piece's
 * enhancement, and tells which dust belongs to it. Base and random affixes run through one shared
 * formula and differ only in the level factor handed to it. Rounding up happens once, after that
 * factor is applied.
 */
#include "model/affix_value.h"

#include <algorithm>
#include <array>

#include "engine/numeric.h"
#include "model/ids.h"

namespace model {
namespace {

using LevelFactor = float (*)(int level);

float BaseFactor(int level) { return 0.75F + static_cast<float>(level) / 20.0F; }

// Without enhancement, base 10, `LineGrowUp` 5, `IndexGrowUp` 0 and power 30 give 1 + 10 + 15 =
// 26, which a random affix of level 0 halves to 13. The compound part counts 1 even when it
// doesn't grow.
int AffixValue(const core::Affix& affix, int level, int power, int qiang_hua, LevelFactor factor) {
  const float compound = engine::Pow(1.0F + static_cast<float>(affix.IndexGrowUp) / 1000.0F,
                                     static_cast<float>(power));
  const int linear = power * affix.LineGrowUp / 10;
  // A shrinking affix keeps its base outside the level factor and ignores enhancement: base 50,
  // `LineGrowUp` -10, no compound growth, power 20 and factor 1 give 50 + (1 - 20) = 31.
  if (affix.LineGrowUp < 0) {
    return affix.AffixBase +
           engine::CeilToInt((compound + static_cast<float>(linear)) * factor(level));
  }
  const bool enhanced = !affix.NQH && KindOf(affix) != AffixKind::BattleOnly;
  const float full = compound + static_cast<float>(affix.AffixBase) + static_cast<float>(linear);
  return engine::CeilToInt(full * factor(level + (enhanced ? qiang_hua : 0)));
}

// The bounds rise, so a test needs just the upper one; 19, 21 and 24 are named because they lie
// outside their group's range.
int AttributeDust(int affix_class) {
  if (affix_class <= 4) return ids::kAttributeDust;
  if (affix_class <= 7 || affix_class == 19 || affix_class == 21) return ids::kAttackDust;
  if (affix_class <= 9) return ids::kCriticalDust;
  if (affix_class <= 13 || affix_class == 24) return ids::kDefenceDust;
  if (affix_class <= 16) return ids::kLifeDust;
  if (affix_class <= 18) return ids::kManaDust;
  return ids::kSpecialDust;
}

// Follows the numbering of `Boost`, not that of `AttributeDust`: 13 is the ranged attack here.
int PercentageDust(int affix_class) {
  if (affix_class <= 4) return ids::kAttributeDust;
  if (affix_class <= 7 || affix_class == 13) return ids::kAttackDust;
  if (affix_class == 8) return ids::kLifeDust;
  if (affix_class == 9) return ids::kManaDust;
  return ids::kDefenceDust;
}

}  // namespace

bool IsAttribute(const SoloEquipmentPoint& entry, int affix_class) {
  const core::Affix& affix = AffixRow(entry.PointId);
  return KindOf(affix) == AffixKind::Attribute && affix.AffixClass == affix_class;
}

bool IsCappedAttribute(int affix_class) {
  // Must stay sorted for the binary search.
  constexpr std::array kClasses = {8, 13, 22, 23, 24, 26, 27, 28, 30};
  return std::ranges::binary_search(kClasses, affix_class);
}

// Entries after the first empty one are ignored, even filled ones. The span views `list` and must
// not outlive it.
std::span<const SoloEquipmentPoint> FilledAffixes(const std::vector<SoloEquipmentPoint>& list) {
  return {list.begin(), std::ranges::find_if(list, [](auto& entry) { return entry.PointId < 0; })};
}

float RandomLevelFactor(int level) { return 0.5F + static_cast<float>(level) / 10.0F; }

int BaseAffixValue(const core::Affix& affix, int level, int power, int qiang_hua) {
  return AffixValue(affix, level, power, qiang_hua, BaseFactor);
}

int RandomAffixValue(const core::Affix& affix, int level, int power, int qiang_hua) {
  return AffixValue(affix, level, power, qiang_hua, RandomLevelFactor);
}

SoloEquipmentPoint CompositeHalf(int id, int level, const SoloEquipment& piece) {
  return MakeAffix(id, level,
                   RandomAffixValue(AffixRow(id), level, piece.EquipmentLevel, piece.QiangHua));
}

int DustOf(const core::Affix& affix) {
  switch (KindOf(affix)) {
    case AffixKind::Attribute:
      return AttributeDust(affix.AffixClass);
    case AffixKind::Percentage:
      return PercentageDust(affix.AffixClass);
    case AffixKind::BattleOnly:
    case AffixKind::StrikeStatus:
    case AffixKind::StatusSpecialty:
      return ids::kSpecialDust;
    case AffixKind::SkillModifier:
    case AffixKind::DamageRule:
    case AffixKind::SkillSpecial:
      return ids::kSkillDust;
    default:
      return -1;
  }
}

}  // namespace model
