/*
 * Pays out the yield of a dismantled piece into the game's stores. Fixed materials depend on the
 * template, dust on the random affixes, and iron, wood and gold on combat power. The piece itself
 * stays unchanged.
 */
#include <algorithm>

#include "engine/random.h"
#include "model/affix_value.h"
#include "model/ids.h"
#include "model/solo_equipment.h"

namespace model {
namespace {

constexpr int kPowerPerResource = 50;

/// The dust that random affix `index` gives. A legendary piece gives back what was put into it.
int DustAmount(const SoloEquipment& piece, std::size_t index) {
  if (piece.Template().Legend == kLegendary) {
    // A slot holding 7 dust returns 6; an empty or absent slot returns none.
    return index < piece.SlotPointList.size() ? std::max(piece.SlotPointList[index] - 1, 0) : 0;
  }
  const SoloEquipmentPoint& entry = piece.PointList[index];
  if (KindOf(AffixRow(entry.PointId)) >= AffixKind::BattleOnly) return 1;
  // Level 5 gives 3 dust, level 3 gives 1, and level 2 or lower gives none.
  return std::max(entry.PointLevel - 2, 0);
}

}  // namespace

void SoloEquipment::Decompose() const {
  core::Manage& game = core::Game();
  for (const auto& [equipment, raw_item] : ids::kLegendMaterials) {
    if (equipment == ID) game.RawItemList.at(raw_item).Change(1);
  }
  if (const int tier = Template().BaseLevel / kLevelsPerTier; XiYou && tier > 0) {
    game.ExpendItemList.at(ids::kBeforeAdvanceStones + tier).Change(1);
  }
  const auto affixes = FilledAffixes(PointList);
  for (std::size_t i = 0; i < affixes.size(); ++i) {
    const int dust = DustOf(AffixRow(affixes[i].PointId));
    if (dust >= 0) game.RawItemList.at(dust).Change(DustAmount(*this, i));
  }
  // The bound is excluded and must exceed 0: a CP of 130 gives 3, hence 0 to 2 of each resource.
  const int bound = std::max(CP, 0) / kPowerPerResource + 1;
  game.ChangeIron(engine::RandomInt(0, bound));
  game.ChangeWood(engine::RandomInt(0, bound));
  game.ChangeGlod(engine::RandomInt(0, bound));
  game.QHStoneList.at(ID) += QiangHua * QiangHua;
}

}  // namespace model
