/*
 * Works out which pieces each workshop operation may act on. The candidate functions gather pieces
 * that the fight team wears, pieces in storage, or both, and Where filters them with the
 * operation's own test. The material functions start from Expendable instead, which narrows
 * storage to what may be used up for a given target. The lists are built anew on each call, so
 * they show the state at that time and must be asked for again after a change.
 */
#include "storage_crafting/workshop/candidates.h"

#include "model/dust.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/workshop/sockets.h"

namespace storage {
namespace {

using model::PieceList;
using model::Slot;
using model::SocketKind;
using model::SoloEquipment;
using enum model::PartKind;

/// The `Legend` of templates that are better than ordinary drops, but not made of dust.
constexpr int kSpecial = 1;
/// Enchant gear may be this many levels below the piece that it levels up.
constexpr int kEnchantGearLevelGap = 2;

// Takes the list by value, so filtering leaves the player's own lists untouched, and the remaining
// pieces keep their order.
template <class Test>
PieceList Where(PieceList pieces, Test test) {
  std::erase_if(pieces, [&](const model::PiecePtr& piece) { return !test(*piece); });
  return pieces;
}

PieceList WornByFightTeam(std::initializer_list<Slot> slots) {
  PieceList pieces;
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    for (const Slot slot : slots) {
      const model::PiecePtr& piece = member.soloRole->Worn(slot);
      // An unfilled slot is expected to hold an empty piece and not a null pointer, since it is
      // dereferenced here. Pieces come out member by member, and within a member in the order of
      // `slots`.
      if (!piece->IsEmpty()) pieces.push_back(piece);
    }
  }
  return pieces;
}

PieceList WeaponsAndArmour() {
  PieceList pieces = WornByFightTeam({Slot::Arms, Slot::Head, Slot::Body, Slot::Hand, Slot::Foot});
  const PieceList stored = StoredPieces({Arms, Head, Body, Hand, Foot});
  pieces.insert(pieces.end(), stored.begin(), stored.end());
  return pieces;
}

PieceList EverythingStored() {
  return StoredPieces({Arms, Head, Body, Hand, Foot, Ring, Necklace});
}

PieceList Expendable(const SoloEquipment& target) {
  // Only pieces of the target's own part qualify. The target is left out by address, because its
  // ID names a template that other pieces can share.
  return Where(model::FindSEL(target.Part),
               [&](const SoloEquipment& piece) { return !piece.Lock && &piece != &target; });
}

bool LevelsUp(const SoloEquipment& material, const SoloEquipment& target) {
  // A material is related when it has the target's template or one that advances to it, and being
  // ahead in either number is enough. Against a target with level 5 and QiangHua 3, the same
  // template with level 4 and QiangHua 6 counts. Zero or less means that there is no successor.
  const int successor = material.Template().NextID;
  const bool related = material.ID == target.ID || (successor > 0 && successor == target.ID);
  const bool ahead =
      material.EquipmentLevel > target.EquipmentLevel || material.QiangHua > target.QiangHua;
  if (related && ahead) return true;
  // Enchant gear needs no relation to the target: for a target of level 10 it counts from level 8
  // up.
  return material.ZhuBao == SocketKind::Enchant && target.ZhuBao != SocketKind::Resonance &&
         material.EquipmentLevel >= target.EquipmentLevel - kEnchantGearLevelGap;
}

}  // namespace

bool IsLegendary(const SoloEquipment& piece) {
  return piece.Template().Legend == model::kLegendary;
}

PieceList PunchCandidates() {
  return Where(WeaponsAndArmour(), [](const SoloEquipment& piece) {
    return SocketsToPunch(piece) > 0 && piece.ZhuBao != SocketKind::Harmonic && !IsLegendary(piece);
  });
}

PieceList InlayCandidates() {
  return Where(WeaponsAndArmour(), [](const SoloEquipment& piece) {
    // The range test depends on the order of SocketKind: a kind added between these two would be
    // offered for inlaying as well.
    return piece.ZhuBao >= SocketKind::Resonance && piece.ZhuBao <= SocketKind::Punched &&
           !IsLegendary(piece);
  });
}

PieceList EnchantCandidates() {
  return Where(EverythingStored(),
               [](const SoloEquipment& piece) { return model::HoldsDust(piece); });
}

PieceList SwallowCandidates() {
  return Where(EverythingStored(),
               [](const SoloEquipment& piece) { return piece.ZhuBao == SocketKind::Swallow; });
}

PieceList LevelUpCandidates() {
  return Where(EverythingStored(), [](const SoloEquipment& piece) {
    // The required lock also keeps these pieces out of Expendable, so one of them is never offered
    // as material for another.
    return piece.Lock && piece.Template().Legend == kSpecial;
  });
}

PieceList AdvanceCandidates() {
  const PieceList worn =
      WornByFightTeam({Slot::Arms, Slot::Head, Slot::Body, Slot::Hand, Slot::Foot, Slot::Necklace,
                       Slot::RingLeft, Slot::RingRight});
  return Where(worn, [](const SoloEquipment& piece) {
    const core::Equipment& row = piece.Template();
    // An item number of 0 means that no material is needed, and it is tested first so that 0 is
    // not looked up. The stone and the successor's rank are not tested here, so Advance can still
    // refuse a listed piece.
    return row.NextID > 0 && (row.NextIDItem == 0 || core::RawItem(row.NextIDItem).GetValue() > 0);
  });
}

PieceList DepositCandidates() {
  return Where(StoredPieces({Arms, Head, Body, Hand, Foot, Ring}),
               [](const SoloEquipment& piece) { return piece.CopyID == 0 && IsLegendary(piece); });
}

PieceList SwallowMaterials(const SoloEquipment& target) {
  return Where(Expendable(target),
               [](const SoloEquipment& piece) { return piece.PointList.back().PointId >= 0; });
}

PieceList LevelUpMaterials(const SoloEquipment& target) {
  return Where(Expendable(target),
               [&](const SoloEquipment& piece) { return LevelsUp(piece, target); });
}

}  // namespace storage
