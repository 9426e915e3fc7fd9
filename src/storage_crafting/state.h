#pragma once

#include <vector>

namespace storage {

/// What storage and crafting keep in the save, apart from the part lists.
struct StorageState {
  /// One-click decompose spares the pieces that the pickup rules keep.
  bool GZ = false;

  // Flag k says that the player owns recipe k of the list.
  std::vector<bool> FormulaHaveList = std::vector<bool>(16);
  std::vector<bool> TailorFormulaHaveList = std::vector<bool>(16);
  std::vector<bool> InscriptionHaveList = std::vector<bool>(128);
  std::vector<bool> RuneJewelryHaveList = std::vector<bool>(32);
};

StorageState& State();

}  // namespace storage
