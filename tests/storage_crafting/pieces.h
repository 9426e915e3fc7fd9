#pragma once

// Pieces and followers for the tests of storage and crafting.

#include <algorithm>
#include <vector>

#include "model/intake.h"
#include "model/roster.h"
#include "model/state.h"

namespace storage::test {

// Templates.
inline constexpr int kSword = 0;     ///< An ordinary weapon of type 1.
inline constexpr int kMail = 1;      ///< An ordinary body.
inline constexpr int kWoodAxe = 12;  ///< An ordinary weapon whose template names no affixes.
inline constexpr int kPlatisNecklace = 31;
inline constexpr int kRainbowSword = 32;  ///< A special weapon.
inline constexpr int kSnowmanHat = 35;
inline constexpr int kBronzeBlade = 86;  ///< A forged weapon, legendary.
inline constexpr int kDragonFang = 136;  ///< A legendary weapon.

/// A piece at the end of its part list, with exactly these random affixes, all at level 0.
inline model::PiecePtr Stored(int id, const std::vector<int>& affixes = {}, int level = 10) {
  model::SaveEquipment record = model::MakePiece(id, level, false, true, 0)->Save();
  record.PointList.clear();
  for (const int affix : affixes) record.PointList.push_back(model::MakeAffix(affix, 0));
  const model::PiecePtr piece = model::LoadPiece(record);
  model::StoreLast(piece);
  return piece;
}

/// The same as resonance equipment of the variant that its number of affixes gives.
inline model::PiecePtr StoredResonance(int id, const std::vector<int>& affixes) {
  const model::PiecePtr piece = Stored(id, affixes);
  model::SetXY(*piece, static_cast<int>(affixes.size()));
  piece->Recompute();
  return piece;
}

/// A legendary piece with closed dust slots.
inline model::PiecePtr StoredLegendary(int slots) {
  const model::PiecePtr piece = Stored(kDragonFang);
  piece->SlotPointList.assign(slots, 0);
  return piece;
}

/// A new member of the fight team who wears nothing.
inline model::RolePtr Fighter() {
  const model::RolePtr role = model::NewRole(5, 2);
  model::Team& team = model::State().FightTeam;
  const int number = static_cast<int>(team.TeamPosList.size());
  team.Set(number, number, role, true);
  return role;
}

inline int FirstTemplateOf(model::PartKind part) {
  return std::ranges::find(core::Game().EquipmentList, part,
                           [](const core::Equipment& row) { return model::PartOf(row); })
      ->EquipmentId;
}

inline std::vector<int> AffixIds(const std::vector<model::SoloEquipmentPoint>& affixes) {
  std::vector<int> ids;
  for (const auto& affix : affixes) ids.push_back(affix.PointId);
  return ids;
}

inline std::vector<int> AffixLevels(const std::vector<model::SoloEquipmentPoint>& affixes) {
  std::vector<int> levels;
  for (const auto& affix : affixes) levels.push_back(affix.PointLevel);
  return levels;
}

}  // namespace storage::test
