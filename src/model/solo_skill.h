#pragma once

#include <cstdint>
#include <string>

#include "core/manage.h"
#include "model/kinds.h"

namespace model {

/// A follower's own copy of a skill row, changed by equipment, with the numbers it comes to.
struct SoloSkill : core::Skill {
  /// Becomes a fresh copy of a skill row. The tactics stay.
  void CopyRow(int id);
  /// Computes `d`, `p`, `r` and `shield` from the follower's attributes.
  void Set(const SoloRole& role);
  /// The full description, with the numbers of the last `Set`.
  std::string GetStr(const SoloRole& role) const;

  /// The row that it is a copy of.
  const core::Skill& Row() const;
  bool HasStatus() const { return BuffId >= 0; }
  /// The row of the status that it applies; needs `HasStatus()`.
  const core::Buff& Status() const;
  /// A `BuffValue` of 0 stands for the status's own value: spells that out.
  void FillStatusValue();

  int d = 0;  ///< Physical damage of one hit.
  int p = 0;  ///< Magic damage of one hit.
  int r = 0;  ///< Heal; negative: it costs the caster HP.
  int shield = 0;
  std::uint8_t tacvalue = 0;     ///< Priority, 0-3.
  std::int16_t tacvalueadd = 0;  ///< Cast condition; `TacTypes` gives its meaning.
};

}  // namespace model
