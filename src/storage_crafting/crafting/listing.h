#pragma once

#include <string>
#include <vector>

#include "core/goods.h"

namespace storage {

/// One entry of a price, with the thing that it is paid in.
struct Cost {
  core::Goods goods;
  int amount = 0;
};

/// A recipe or an offer as rows and detail panels show it.
struct Listing {
  std::string name;
  std::string sprite;
  std::vector<Cost> costs;
};

}  // namespace storage
