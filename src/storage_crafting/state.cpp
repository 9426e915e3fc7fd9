/*
 * Looks the state up in the current game on every call and keeps no copy.
 */
#include "storage_crafting/state.h"

#include "core/manage.h"

namespace storage {

StorageState& State() { return core::Game().Subsystem<StorageState>(); }

}  // namespace storage
