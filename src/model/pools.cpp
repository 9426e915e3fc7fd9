/*
 * Holds the id pools for random affixes and dropped templates, and draws templates from them.
 * PublicPoint picks an affix pool by part and type for the rolls of a new piece. A battle drop
 * rolls a level, rounds it to one of four tiers and then chooses between that tier's special and
 * ordinary templates, while an expedition haul rolls the tier directly. The stage of the main
 * story gates the specials in both. DroppableTemplates reads the same tier tables, so a template
 * added to one of them appears there as well.
 */
#include "model/pools.h"

#include <algorithm>
#include <initializer_list>

#include "engine/numeric.h"
#include "engine/random.h"
#include "model/solo_equipment.h"

namespace model {
namespace {

constexpr int kTierCount = 4;
constexpr int kTopTier = kTierCount - 1;
/// Special pieces drop once the main story is past these stages.
constexpr int kSpecialsStage = 27;
constexpr int kTopSpecialsStage = 52;
/// From here on the world level lifts the drops of easier maps.
constexpr int kLiftingWorldLevel = 31;
constexpr int kHaulSpecialPercent = 2;

// Both ends are included: Range(40, 42) gives three ids.
IdPool Range(std::int16_t first, std::int16_t last) {
  IdPool ids;
  for (std::int16_t id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

IdPool Join(std::initializer_list<IdPool> pools) {
  IdPool ids;
  for (const IdPool& pool : pools) ids.insert(ids.end(), pool.begin(), pool.end());
  return ids;
}

IdPool WeaponPool(int type) {
  // Frames a type's own affixes with the blocks that types 1 to 11 share; type 0 has a short pool
  // of its own instead.
  const auto framed = [](const IdPool& own, const IdPool& tail) {
    return Join({Range(0, 8), own, Range(29, 33), Range(38, 42), tail});
  };
  switch (type) {
    case 0:
      return {0, 4, 17, 18, 10, 12};
    case 1:
    case 4:
      return framed({23}, {43, 44, 60});
    case 2:
    case 3:
      return framed({24}, {43, 44, 60});
    case 5:
    case 6:
      return framed({22}, {43, 44, 60});
    case 7:
      return framed({26}, {76, 44, 45});
    case 8:
      return framed({27}, {76, 44, 60});
    case 9:
      return framed({16, 20}, {44});
    case 10:
      return framed({15, 19, 20}, {44});
    case 11:
      return framed({69}, {76, 44, 60});
    default:
      return {};
  }
}

/// Armour of the casters' types may also roll mana and its regeneration.
IdPool ArmourPool(const IdPool& common, int type) {
  return type == 1 || type == 3 || type == 5 ? Join({common, {19, 20}}) : common;
}

IdPool OrdinaryTemplates(int tier) {
  switch (tier) {
    case 0:
      return Range(0, 30);
    case 1:
      return Join({Range(40, 42), Range(44, 55)});
    case 2:
      return Join({Range(57, 76), Range(98, 101)});
    default:
      return Range(144, 167);
  }
}

IdPool SpecialTemplates(int tier) {
  if (tier == kTopTier) return {188, 199, 96, 109, 210, 213, 225};
  // These also serve tiers 0 and 1, so an easy map can give the same specials as a harder one.
  const IdPool specials = {96, 97, 102, 109, 110, 115, 116};
  return tier == 2 ? Join({specials, {134, 135}}) : specials;
}

int MainStage() { return core::MainStory().StageNumber; }

int DrawFrom(const IdPool& pool) { return engine::RandomEntry(pool); }

float RollDropLevel(const core::Map& map) {
  // Elite maps draw a whole level from JingYing to one below MapLevel, and the world level does
  // not lift them.
  if (map.JingYing != 0) return static_cast<float>(engine::RandomInt(map.JingYing, map.MapLevel));
  const std::int16_t world = core::Game().WordLevel;
  // At world level 40 a map of level 20 rolls up to 40, while one of level 50 keeps its own bound.
  const int bound = world >= kLiftingWorldLevel ? std::max(world, map.MapLevel) : map.MapLevel;
  return engine::RandomFloat(0, static_cast<float>(bound));
}

bool RollSpecial(int tier, int weight) {
  if (tier == kTopTier) {
    // A weight of 20 gives 48 in 500 here, just under 10 percent, but 48 percent in the lower
    // tiers. There the weight counts only up to 25, for at most 58 percent; here it has no cap.
    return MainStage() > kTopSpecialsStage && engine::RandomInt(0, 500) < 2 * weight + 8;
  }
  return MainStage() > kSpecialsStage && engine::Chance(2 * std::min(weight, 25) + 8);
}

}  // namespace

IdPool PublicPoint(PartKind part, int type) {
  switch (part) {
    case PartKind::Head:
      return ArmourPool({0, 1, 2, 3, 4, 5, 6, 10, 12, 14, 32, 33, 14, 15}, type);
    case PartKind::Body:
      return ArmourPool({0, 1, 2, 3, 4, 5, 6, 9, 11, 17, 18, 13, 15}, type);
    case PartKind::Hand:
      return ArmourPool({0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 21, 25, 32, 33, 14, 15}, type);
    case PartKind::Foot:
      return ArmourPool({0, 1, 2, 3, 4, 5, 10, 12, 28, 32, 33, 34, 13, 15}, type);
    case PartKind::Arms:
      return WeaponPool(type);
    case PartKind::Necklace:
      return {0, 1, 2, 3, 4, 5, 6, 21, 25, 29, 30, 31, 32, 33, 19, 20};
    case PartKind::Ring:
      return {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 21, 25, 28, 29, 30, 31, 42, 43, 45, 48, 49, 76};
  }
  return {};
}

int ChoseEquipmentID(const core::Map& map, int weight) {
  // Rounding to the nearest tier puts the borders halfway: tier 1 begins at about half of
  // kLevelsPerTier, and levels beyond about three and a half times it give no drop.
  const int tier = engine::RoundToInt(RollDropLevel(map) / kLevelsPerTier);
  if (tier > kTopTier) return -1;
  if (RollSpecial(tier, weight)) return DrawFrom(SpecialTemplates(tier));
  const IdPool ordinary = OrdinaryTemplates(tier);
  // Tier 2 battles also give most of tier 1's ordinary templates; hauls do not mix tiers this way.
  return DrawFrom(tier == 2 ? Join({ordinary, Range(44, 55)}) : ordinary);
}

int ChoseHaulEquipmentID(int tiers) {
  const int tier = engine::RandomInt(0, tiers);
  const bool special =
      tier < kTopTier && MainStage() > kSpecialsStage && engine::Chance(kHaulSpecialPercent);
  return DrawFrom(special ? SpecialTemplates(tier) : OrdinaryTemplates(tier));
}

IdPool DroppableTemplates() {
  IdPool ids;
  for (int tier = 0; tier < kTierCount; ++tier) {
    // Specials shared between tiers, such as 96, are repeated in the result, so it is not a set of
    // unique ids. The extra range of tier 2 battles needs no entry, since tier 1 covers it.
    ids = Join({ids, OrdinaryTemplates(tier), SpecialTemplates(tier)});
  }
  return ids;
}

}  // namespace model
