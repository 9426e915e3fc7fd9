#pragma once

#include <span>
#include <vector>

#include "model/solo_equipment.h"

namespace model {

inline const core::Affix& AffixRow(int id) { return core::Game().AffixList.at(id); }

inline AffixKind KindOf(const core::Affix& affix) {
  return static_cast<AffixKind>(affix.AffixType);
}

/// Whether the entry is a flat bonus to the attribute `affix_class`.
bool IsAttribute(const SoloEquipmentPoint& entry, int affix_class);
/// Whether an attribute class also exists as an `AffixKind::CappedAttribute`.
bool IsCappedAttribute(int affix_class);

/// The entries of an affix list that count: those before the first empty one.
std::span<const SoloEquipmentPoint> FilledAffixes(const std::vector<SoloEquipmentPoint>& list);

/// The value of a base affix of `level` at `power`, on a piece enhanced to `qiang_hua`.
int BaseAffixValue(const core::Affix& affix, int level, int power, int qiang_hua);
/// The same for a random affix, whose level weighs twice as much. Its power is the piece's level.
int RandomAffixValue(const core::Affix& affix, int level, int power, int qiang_hua);

/// What a random affix's level does to its value and its combat power: 0 at -5, 1 at 5.
float RandomLevelFactor(int level);
/// One of the two affixes, row `id`, of a composite affix of `level` on `piece`.
SoloEquipmentPoint CompositeHalf(int id, int level, const SoloEquipment& piece);

/// The raw material that is this affix's dust, or -1 when it has none.
int DustOf(const core::Affix& affix);

}  // namespace model
