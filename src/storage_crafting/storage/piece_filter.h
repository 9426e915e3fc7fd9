#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/state.h"

namespace storage {

/// Every affix of one type and class, whatever its numbers.
struct AffixFamily {
  int type = 0;
  int affix_class = 0;
  std::string text;
};

/// The families that a search can ask for.
std::vector<AffixFamily> AffixCatalogue();

/// Asks for a random affix of a family, at a least affix level.
struct AffixCondition {
  std::optional<AffixFamily> family;
  int least_level = 0;
};

inline constexpr int kAnyTemplate = -1;
inline constexpr int kQualityCount = 5;

/// What the filter searches for. A fresh one lets every piece through.
struct PieceFilter {
  bool Matches(const model::SoloEquipment& piece) const;
  /// The matching pieces, in their order.
  model::PieceList Apply(model::PieceList pieces) const;
  /// The matches in all seven part lists, weapons first.
  model::PieceList SearchWarehouses() const;

  int equipid = kAnyTemplate;                                            ///< The template.
  std::array<bool, kQualityCount> pinzhi{true, true, true, true, true};  ///< Accepted qualities.
  int cp = 0;                                                            ///< Least power score.
  int level = 0;                                                         ///< Least level.
  std::array<AffixCondition, 4> conditions;
};

}  // namespace storage
