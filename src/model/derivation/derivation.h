#pragma once

#include <array>
#include <vector>

#include "model/affix_value.h"
#include "model/solo_role.h"

namespace model {

/// What a percentage affix's `AffixClass` raises.
enum class Boost {
  Str,
  Int,
  Dex,
  Tec,
  Con,
  MeleeAttack,
  Hit,
  Speed,
  HP,
  Mp,
  Armor,
  Res,
  Dodge,
  RangedAttack,
  Count
};

/// One run of `SoloRole::UpData`: the follower and what the steps hand on to each other.
struct Derivation {
  int Pct(Boost boost) const { return AL[static_cast<std::size_t>(boost)]; }

  SoloRole& role;
  std::array<int, static_cast<std::size_t>(Boost::Count)> AL{};  ///< Summed percentage affixes.
  std::vector<SoloEquipmentPoint> MorePoint{};  ///< Affixes that wait for the final attributes.
};

/// Applies a worn piece. `xiezhen` is the number of harmonic pieces worn.
void SEUp(Derivation& run, const SoloEquipment& piece, int xiezhen);
/// Applies the bonus of every completed suit.
void ApplySuits(Derivation& run);
/// Applies the passive of the current profession.
void ApplyPassive(Derivation& run);
/// Applies the parked affixes that change attributes and skill terms.
void ApplyParkedToTerms(Derivation& run);
/// Applies the parked affixes that look at the skills' computed damage.
void ApplyParkedToDamage(Derivation& run);

/// Applies an affix of a piece that changes the follower's skills.
void ApplySkillAffix(Derivation& run, const core::Affix& affix, const SoloEquipmentPoint& entry);

/// Raises a chance, to 100 percent at most.
void RaiseChance(std::uint8_t& chance, int amount);

/// A strike status is certain; only its kind, value and duration differ.
struct StrikeStatus {
  std::int16_t buff_id;
  bool magic;
  std::uint8_t buff_type;
  std::uint8_t addition;
  std::uint8_t add_type;
  std::uint8_t tenths;
};
void SetStrikeStatus(SoloRole& role, const StrikeStatus& status, int value);

}  // namespace model
