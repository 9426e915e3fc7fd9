#include "storage_crafting/workshop/enchant.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/numeric.h"
#include "model/affix_value.h"
#include "model/ids.h"

namespace storage {
namespace {

using model::SoloEquipment;

/// The affix level that a slot must reach before the next one opens: 3 as the player sees it.
constexpr int kLevelToOpenNext = -2;

}  // namespace

std::string SlotValue(int dust) {
  const DustProgress progress = ProgressOf(dust);
  return progress.needed == 0 ? "已满级" : fmt::format("{0}/{1}", progress.fed, progress.needed);
}

int DustID(int affix_id) {
  const int dust = model::DustOf(core::Game().AffixList.at(affix_id));
  return dust < 0 ? model::ids::kSpecialDust : dust;
}

bool IsSlotOpen(const SoloEquipment& piece, int slot) {
  return piece.SlotPointList.at(slot) != 0 && piece.PointList.at(slot).PointId >= 0;
}

int SlotAffix(const SoloEquipment& piece, int slot) {
  if (!engine::InRange(piece.SlotPointList, slot) || !engine::InRange(piece.PointList, slot))
    return -1;
  // Enchant gear is made from ordinary templates, which need not name an affix for every place,
  // and mail or a level-up may have put an affix behind a closed slot.
  const auto& named = piece.Template().PointIdList;
  if (piece.PointList[slot].PointId >= 0 || !engine::InRange(named, slot))
    return piece.PointList[slot].PointId;
  return named[slot];
}

Refusal OpenSlot(SoloEquipment& piece, int slot) {
  const int affix_id = SlotAffix(piece, slot);
  if (affix_id < 0 || IsSlotOpen(piece, slot) ||
      (slot > 0 && piece.SlotPointList[slot - 1] < LeastDustOf(kLevelToOpenNext))) {
    return "未达到解锁要求";
  }
  model::SoloEquipmentPoint& affix = piece.PointList[slot];
  if (affix.PointId < 0) affix = model::MakeAffix(affix_id, model::kLowestAffixLevel);
  // An open slot holds at least one dust.
  piece.SlotPointList[slot] = static_cast<std::int16_t>(std::max(1, LeastDustOf(affix.PointLevel)));
  piece.Recompute();
  return {};
}

Refusal PointLevelUp(SoloEquipment& piece, int slot, int amount) {
  if (!IsSlotOpen(piece, slot)) return "未达到解锁要求";
  model::SoloEquipmentPoint& affix = piece.PointList[slot];
  std::int16_t& fed = piece.SlotPointList[slot];
  if (affix.PointLevel >= model::kTopAffixLevel) return "该词缀已经满级";
  core::Item& dust = core::RawItem(DustID(affix.PointId));
  if (dust.GetValue() <= amount) return "【" + dust.ItemName + "】不足";

  dust.Change(-amount);
  fed = engine::Saturate<std::int16_t>(fed + amount);
  // Feeding never takes away a level, whatever a record from elsewhere gave the affix.
  affix.PointLevel = std::max(affix.PointLevel, static_cast<std::int8_t>(model::DustLevel(fed)));
  piece.Recompute();
  return {};
}

}  // namespace storage
