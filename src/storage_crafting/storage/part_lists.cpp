/*
 * Sorts, searches and salvages the part lists and moves pieces between them and a follower's
 * slots. FindSEL gives access to the game's own list, so changes made through it take effect at
 * once. Whether a piece is stored is decided by finding its pointer in the list of its part, and
 * both Salvage and Equip test this before they change anything.
 */
#include "storage_crafting/storage/part_lists.h"

#include <algorithm>

#include "model/intake.h"
#include "storage_crafting/state.h"

namespace storage {
namespace {

using model::PiecePtr;
using model::SoloEquipment;

// With Pick 2, PickLevel 10 and PickQiangHua 3, a common piece of quality 3 and level 8 fails on
// level and is rejected at enhancement 3, but kept at 4. XiYou pieces are never rejected.
bool PickupRuleRejects(const SoloEquipment& piece) {
  const core::Equipment& rule = piece.Template();
  const bool passes = piece.PinZhi >= rule.Pick && piece.EquipmentLevel >= rule.PickLevel;
  return !passes && !piece.XiYou && piece.QiangHua <= rule.PickQiangHua;
}

void PutBack(const PiecePtr& taken_off) {
  // Stores a new piece loaded from the saved form, so a pointer to the taken-off piece is not
  // found in the list afterwards. The placeholder of an empty slot is dropped.
  if (!taken_off->IsEmpty()) model::StoreLast(model::LoadPiece(taken_off->Save()));
}

}  // namespace

model::PieceList StoredPieces(std::initializer_list<model::PartKind> parts) {
  model::PieceList pieces;
  for (const model::PartKind part : parts) {
    const model::PieceList& list = model::FindSEL(part);
    pieces.insert(pieces.end(), list.begin(), list.end());
  }
  return pieces;
}

bool IsStored(const PiecePtr& piece) {
  const model::PieceList& list = model::FindSEL(piece->Part);
  return std::ranges::find(list, piece) != list.end();
}

void SortByTemplate(model::PartKind part) {
  std::ranges::stable_sort(model::FindSEL(part), {},
                           [](const PiecePtr& piece) { return piece->ID; });
}

void Salvage(const PiecePtr& piece) {
  if (!IsStored(piece)) return;
  piece->Decompose();
  model::Unstore(*piece);
}

void SalvageUnlocked(model::PartKind part) {
  model::PieceList kept;
  for (const PiecePtr& piece : model::FindSEL(part)) {
    if (!piece->Lock && (!State().GZ || PickupRuleRejects(*piece))) {
      piece->Decompose();
    } else {
      kept.push_back(piece);
    }
  }
  // The list is replaced after the loop, because changing it inside would upset the iteration.
  model::FindSEL(part) = std::move(kept);
}

Refusal Equip(model::SoloRole& role, model::Slot slot, const PiecePtr& piece) {
  if (piece->Part != model::PartOf(slot) || !IsStored(piece)) return "该装备无法穿戴";
  // Fetched before the change, which overwrites the slot. Both lists stay untouched until
  // ChangeEquipment has accepted the piece, so a refusal leaves it in storage.
  const PiecePtr old = role.Worn(slot);
  if (!role.ChangeEquipment(piece, slot)) return "唯一装备不可重复穿戴";
  model::Unstore(*piece);
  PutBack(old);
  return {};
}

void Unequip(model::SoloRole& role, model::Slot slot) {
  const PiecePtr old = role.Worn(slot);
  role.ChangeEquipment(model::EmptyPiece(model::PartOf(slot)), slot);
  PutBack(old);
}

}  // namespace storage
