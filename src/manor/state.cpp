/*
 * Keeps one shared `ManorState` for the manor's code among the game's subsystems.
 */
#include "manor/state.h"

#include "core/manage.h"

namespace manor {

ManorState& State() { return core::Game().Subsystem<ManorState>(); }

}  // namespace manor
