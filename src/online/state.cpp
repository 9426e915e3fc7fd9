/*
 * Fetches the shared OnlineState from the game's subsystems by its type.
 */
#include "online/state.h"

#include "core/manage.h"

namespace online {

OnlineState& State() { return core::Game().Subsystem<OnlineState>(); }

}  // namespace online
