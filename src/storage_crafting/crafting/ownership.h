#pragma once

#include <string_view>

namespace storage {

/// Whether a piece of that template is stored, or worn by a follower of the roster.
bool FindEquip(int id);
/// Whether a follower of the roster has that name; nicknames don't count.
bool FindRole(std::string_view name);

}  // namespace storage
