#pragma once

namespace storage {

/// What storage keeps in the save, apart from the part lists and the pickup rules.
struct StorageState {
  /// One-click decompose spares the pieces that the pickup rules keep.
  bool GZ = false;
};

StorageState& State();

}  // namespace storage
