/*
 * Searches the player's belongings for a piece or a follower, for offers that may be had only
 * once.
 */
#include "storage_crafting/crafting/ownership.h"

#include <algorithm>

#include "model/state.h"

namespace storage {

bool FindEquip(int id) {
  const auto matches = [id](const model::PiecePtr& piece) {
    // Empty pieces are passed over, whatever ID they carry.
    return !piece->IsEmpty() && piece->ID == id;
  };
  const auto wears_it = [&matches](const model::RolePtr& role) {
    return std::ranges::any_of(model::kAllSlots,
                               [&](model::Slot slot) { return matches(role->Worn(slot)); });
  };
  // The template decides which store to search, so `id` must be a valid index of the equipment
  // list, or at() throws.
  const model::PartKind part = model::PartOf(core::Game().EquipmentList.at(id));
  return std::ranges::any_of(model::FindSEL(part), matches) ||
         std::ranges::any_of(model::State().SoloRoleList, wears_it);
}

bool FindRole(std::string_view name) {
  return std::ranges::any_of(model::State().SoloRoleList,
                             [name](const model::RolePtr& role) { return role->RoleName == name; });
}

}  // namespace storage
