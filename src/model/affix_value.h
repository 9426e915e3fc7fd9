#pragma once

#include <span>
#include <vector>

#include "model/solo_equipment.h"

namespace model {

inline AffixKind KindOf(const core::Affix& affix) {
  return static_cast<AffixKind>(affix.AffixType);
}

/// The entries of an affix list that count: those before the first empty one.
std::span<const SoloEquipmentPoint> FilledAffixes(const std::vector<SoloEquipmentPoint>& list);

/// The value of a base affix of `level` at `power`, on a piece enhanced to `qiang_hua`.
int BaseAffixValue(const core::Affix& affix, int level, int power, int qiang_hua);
/// The same for a random affix, whose level weighs twice as much. Its power is the piece's level.
int RandomAffixValue(const core::Affix& affix, int level, int power, int qiang_hua);

/// The raw material that is this affix's dust, or -1 when it has none.
int DustOf(const core::Affix& affix);

}  // namespace model
