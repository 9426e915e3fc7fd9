/*
 * Decides whether a new piece is stored or salvaged, and looks after the part lists and the daily
 * drops. NewEquipment and NewEquipmentT build a piece, pass it through SalvageIf and store it only
 * if no message comes back, so a salvaged piece never enters a list. StoreFirst and StoreLast skip
 * those checks and can take a list past its capacity.
 */
#include "model/intake.h"

#include <fmt/core.h>

#include <utility>

#include "model/state.h"

namespace model {
namespace {

bool FailsPickupRule(const SoloEquipment& piece) {
  const core::Equipment& rule = piece.Template();
  // Any one of these exempts a piece; otherwise falling short in either quality or level is enough
  // to fail.
  if (piece.XiYou || rule.NoAC || piece.QiangHua > rule.PickQiangHua) return false;
  return piece.PinZhi < rule.Pick || piece.EquipmentLevel < rule.PickLevel;
}

std::optional<std::string> SalvageIf(const SoloEquipment& piece, bool apply_rule) {
  // A full list overrides everything: even a piece exempt from the rule is salvaged then.
  const bool full = FindSEL(piece.Part).size() >= kWarehouseCapacity;
  if (!full && !(apply_rule && FailsPickupRule(piece))) return std::nullopt;
  piece.Decompose();
  return full ? fmt::format("仓库已满【{0}】已被自动分解", piece.EquipmentName)
              : fmt::format("【{0}】已被自动分解", piece.EquipmentName);
}

std::string Keep(const PiecePtr& piece) {
  StoreFirst(piece);
  return piece->EquipmentName;
}

}  // namespace

std::optional<std::string> SalvageIfUnwanted(const SoloEquipment& piece) {
  // An enhanced piece skips the pickup rule here, so only a full list can salvage it.
  return SalvageIf(piece, piece.QiangHua == 0);
}

std::string NewEquipment(int id, int level, bool max, int daydrop) {
  const PiecePtr piece = MakePiece(id, level, max, false, daydrop);
  if (auto message = SalvageIfUnwanted(*piece)) return *std::move(message);
  return Keep(piece);
}

std::string NewEquipmentT(SaveEquipment record, bool fj) {
  const PiecePtr piece = LoadPiece(std::move(record));
  if (auto message = SalvageIf(*piece, fj)) return *std::move(message);
  return Keep(piece);
}

void RollDayDropPiece(core::DayDrop& drop, int level) {
  const core::MoeDrop& entry = drop.MoreDropList;
  // For other kinds of entry, SE keeps whatever it held.
  if (!entry.IsPiece()) return;
  drop.SE =
      MakePiece(entry.DropId, level, entry.Type == core::DropKind::FinePiece, false, 1)->Save();
}

void ResetDayDrop(core::DayDrop& drop) {
  constexpr std::uint8_t kUnluckiestRoll = 99;
  drop.Have = false;
  drop.HaveValue = kUnluckiestRoll;
  RollDayDropPiece(drop, core::Game().WordLevel);
}

void RollDayDrops() {
  for (core::DayDrop& drop : core::Game().DayDropList) ResetDayDrop(drop);
}

void StoreFirst(PiecePtr piece) {
  // The list is looked up before the move, which leaves the pointer null.
  PieceList& list = FindSEL(piece->Part);
  list.insert(list.begin(), std::move(piece));
}

void StoreLast(PiecePtr piece) {
  PieceList& list = FindSEL(piece->Part);
  list.push_back(std::move(piece));
}

bool Unstore(const SoloEquipment& piece) {
  const SoloEquipment* const target = &piece;
  // Matches by address, so an identical twin stays. Erasing drops the list's share of ownership,
  // and the reference may dangle afterwards unless the caller holds a PiecePtr.
  return std::erase_if(FindSEL(piece.Part), [target](auto& p) { return p.get() == target; }) > 0;
}

}  // namespace model
