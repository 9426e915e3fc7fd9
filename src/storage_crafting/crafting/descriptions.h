#pragma once

// What the detail panel says about a product.

#include <string>

#include "model/solo_equipment.h"

namespace storage {

std::string Describe(const core::Formula& recipe);
/// An offer of anything but equipment.
std::string Describe(const core::Shop& offer);
/// A piece on sale.
std::string Describe(const model::SoloEquipment& piece);

}  // namespace storage
