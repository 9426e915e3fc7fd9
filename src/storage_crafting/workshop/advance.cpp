#include "storage_crafting/workshop/advance.h"

#include "model/ids.h"
#include "model/roster.h"

namespace storage {
namespace {

using model::SoloEquipment;

constexpr const char* kCannotAdvance = "该类型装备不可增幅。";
/// There is one advance stone for every so many base levels.
constexpr int kLevelsPerStone = 15;

/// The affix levels stay; an affix that is added takes the level of the one before it.
void TakeBaseAffixes(SoloEquipment& piece, const core::Equipment& successor) {
  auto& affixes = piece.BasePointList;
  for (std::size_t i = 0; i < successor.BasePoint.size(); ++i) {
    if (i == affixes.size()) {
      affixes.push_back(
          model::MakeAffix(0, i == 0 ? model::kTopAffixLevel : affixes[i - 1].PointLevel));
    }
    affixes[i].PointId = successor.BasePoint[i];
  }
}

/// The fixed affixes take the first places, filled or not; the others only replace filled ones.
void TakeRandomAffixes(SoloEquipment& piece, const core::Equipment& successor) {
  auto place = piece.PointList.begin();
  const auto end = piece.PointList.end();
  for (const std::int16_t id : successor.FixedPoint) {
    if (place != end) (place++)->PointId = id;
  }
  for (const std::int16_t id : successor.PointIdList) {
    if (place != end && place->PointId >= 0) (place++)->PointId = id;
  }
}

}  // namespace

const core::Equipment& SuccessorOf(const SoloEquipment& piece) {
  return core::Game().EquipmentList.at(piece.Template().NextID);
}

AdvancePrice PriceOfAdvance(const SoloEquipment& piece) {
  const int stone =
      model::ids::kBeforeAdvanceStones + SuccessorOf(piece).BaseLevel / kLevelsPerStone;
  const int material = piece.Template().NextIDItem;
  return {&core::Consumable(stone), material > 0 ? &core::RawItem(material) : nullptr};
}

Refusal Advance(SoloEquipment& piece) {
  if (piece.Template().NextID <= 0) return kCannotAdvance;
  const AdvancePrice price = PriceOfAdvance(piece);
  for (const core::Item* item : {price.stone, price.material}) {
    if (item && item->GetValue() <= 0) return "【" + item->ItemName + "】不足。";
  }
  const core::Equipment& successor = SuccessorOf(piece);
  if (successor.Legend >= model::kLegendary) return kCannotAdvance;

  price.stone->Change(-1);
  if (price.material) price.material->Change(-1);
  if (successor.Legend != 0) {
    TakeBaseAffixes(piece, successor);
    TakeRandomAffixes(piece, successor);
  }
  piece.ID = successor.EquipmentId;
  piece.EquipmentPatrId = successor.EquipmentPatrId;
  piece.Recompute();
  model::UpDataFightTeam();
  return {};
}

}  // namespace storage
