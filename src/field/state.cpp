/*
 * Hands out the FieldState that the game object holds as a subsystem.
 */
#include "field/state.h"

#include "core/manage.h"

namespace field {

FieldState& State() { return core::Game().Subsystem<FieldState>(); }

}  // namespace field
