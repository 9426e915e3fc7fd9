#pragma once

namespace manor {

struct ManorState {
  /// The feast effect: every recruit is free until the day ends. Not saved.
  bool FreeAddRole = false;
};

ManorState& State();

}  // namespace manor
