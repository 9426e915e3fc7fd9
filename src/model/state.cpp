/*
 * Reaches the `ModelState` held by the game object and picks a warehouse list from it by part.
 */
#include "model/state.h"

#include "core/manage.h"

namespace model {

ModelState& State() { return core::Game().Subsystem<ModelState>(); }

PieceList& FindSEL(PartKind part) {
  // Indexed by the number behind `PartKind`, so the order must match that enum; `at` throws past
  // the end.
  constexpr std::array kLists = {&ModelState::HeadEquipmentList, &ModelState::BodyEquipmentList,
                                 &ModelState::HandEquipmentList, &ModelState::FootEquipmentList,
                                 &ModelState::ArmsEquipmentList, &ModelState::NecEquipmentList,
                                 &ModelState::RingEquipmentList};
  return State().*kLists.at(static_cast<std::size_t>(part));
}

}  // namespace model
