/*
 * Makes a piece of equipment from the level and quality of the work, and stores it. DeliverWork
 * first grants the mastery achievement if it is earned, then builds the piece with CraftPiece,
 * stores it and returns the message to show.
 */
#include "storage_crafting/crafting/crafted_piece.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/ui/tips.h"
#include "model/intake.h"

namespace storage {
namespace {

constexpr int kMasterSmithAchievement = 10;
constexpr int kQualityPerAffixLevel = 15;
/// The craft level at which each dust slot is won.
constexpr std::array kDustSlotLevels = {40, 60, 80, kTopCraftLevel};

void RewardMastery(const Workmanship& work) {
  core::Collection& achievement = core::Game().CollectionList.at(kMasterSmithAchievement);
  if (achievement.Have || work.quality < kTopCraftQuality || work.level < kTopCraftLevel) return;
  achievement.SetHave();
  // Checked again, so the news appears only if SetHave really took effect.
  if (achievement.Have) core::NewPoint("获得了新成就【匠神】", 3);
}

}  // namespace

int DustSlots(int level) {
  // With a top level above 65, level 65 has passed 40 and 60 and gets 2 slots.
  return static_cast<int>(
      std::ranges::count_if(kDustSlotLevels, [level](int needed) { return level >= needed; }));
}

model::PiecePtr CraftPiece(int id, const Workmanship& work, int world_level) {
  // Multiplied first, since integer division of a lower level by the top one gives 0.
  model::PiecePtr piece =
      model::MakePiece(id, work.level * world_level / kTopCraftLevel, false, false, 1);
  // Each full 15 points of quality add one level: 14 adds none, 15 adds 1.
  const int affix_level = std::clamp(work.quality, 0, kTopCraftQuality) / kQualityPerAffixLevel +
                          model::kWorstForgedAffixLevel;
  for (model::SoloEquipmentPoint& affix : piece->BasePointList) {
    affix.PointLevel = static_cast<std::int8_t>(affix_level);
  }
  piece->PointList.assign(model::kRandomAffixCount, model::EmptyAffix(model::kLowestAffixLevel));
  piece->SlotPointList.assign(DustSlots(work.level), 0);
  // Comes last, once the affixes and slots are set.
  piece->Recompute();
  return piece;
}

std::string DeliverWork(int id, const Workmanship& work, int world_level) {
  RewardMastery(work);
  const model::PiecePtr piece = CraftPiece(id, work, world_level);
  model::StoreLast(piece);
  return fmt::format("获得了新物品【{0}】", piece->EquipmentName);
}

}  // namespace storage
