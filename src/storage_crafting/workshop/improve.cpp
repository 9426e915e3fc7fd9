#include "storage_crafting/workshop/improve.h"

#include <algorithm>

#include "engine/numeric.h"
#include "model/affix_value.h"
#include "model/dust.h"
#include "model/intake.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/enchant.h"

namespace storage {
namespace {

using model::SoloEquipment;

constexpr const char* kUnfitMaterial = "该装备不能作为材料";

bool Contains(const model::PieceList& pieces, const model::PiecePtr& piece) {
  return std::ranges::find(pieces, piece) != pieces.end();
}

/// The affixes that runes gave a punched piece are its last ones, and never rise.
std::size_t RaisablePlaces(const SoloEquipment& piece) {
  const std::size_t filled = model::FilledAffixes(piece.PointList).size();
  if (piece.ZhuBao != model::SocketKind::Punched) return filled;
  const std::size_t sockets = std::min(piece.SlotPointList.size(), piece.PointList.size());
  return std::min(filled, piece.PointList.size() - sockets);
}

/// The dust of an open slot whose affix rises a level from `level`: it gains the width of the
/// level that it leaves, so that what was fed towards the next level still counts, and never
/// holds less than the new level needs. A slot that reaches the top holds the top's least dust.
std::int16_t RaisedDust(int dust, int level) {
  const int raised = level + 1 == model::kTopAffixLevel ? dust : dust + model::DustWidth(level);
  return static_cast<std::int16_t>(std::max(raised, model::LeastDustOf(level + 1)));
}

void RaiseAffixLevels(SoloEquipment& target, const SoloEquipment& material) {
  const bool holds_dust = model::HoldsDust(target);
  for (std::size_t i = 0; i < RaisablePlaces(target); ++i) {
    std::int8_t& level = target.PointList[i].PointLevel;
    if (level >= model::kTopAffixLevel || level >= material.PointList.at(i).PointLevel) continue;
    const int slot = static_cast<int>(i);
    if (holds_dust && engine::InRange(target.SlotPointList, slot) && IsSlotOpen(target, slot)) {
      target.SlotPointList[i] = RaisedDust(target.SlotPointList[i], level);
    }
    ++level;
  }
}

}  // namespace

Refusal Swallow(SoloEquipment& target, const model::PiecePtr& material) {
  if (!Contains(SwallowMaterials(target), material)) return kUnfitMaterial;
  target.PointList.back() = material->PointList.back();
  target.Recompute();
  model::Unstore(*material);
  return {};
}

Refusal LevelUpWith(SoloEquipment& target, const model::PiecePtr& material) {
  if (!Contains(LevelUpMaterials(target), material)) return kUnfitMaterial;
  if (material->ZhuBao == model::SocketKind::Enchant) RaiseAffixLevels(target, *material);
  if (target.EquipmentLevel < material->EquipmentLevel) ++target.EquipmentLevel;
  if (target.QiangHua < material->QiangHua) ++target.QiangHua;
  target.Recompute();
  model::Unstore(*material);
  return {};
}

int FragmentsOwned(const SoloEquipment& piece) { return core::Game().QHStoneList.at(piece.ID); }

int FragmentsNeeded(const SoloEquipment& piece) {
  const int next = piece.QiangHua + 1;
  return next * next * 5;
}

Refusal EnhanceWithFragments(SoloEquipment& target) {
  if (target.QiangHua >= model::kMaxQiangHua) return "该装备已经强化至上限";
  if (FragmentsOwned(target) < FragmentsNeeded(target)) return "强化碎片不足，强化失败";
  core::Game().QHStoneList.at(target.ID) -= FragmentsNeeded(target);
  ++target.QiangHua;
  target.Recompute();
  return {};
}

}  // namespace storage
