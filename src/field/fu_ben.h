#pragma once

// The script of a text dungeon (FuBen).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace field {

/// What a choice leads to.
enum class Outcome : std::uint8_t {
  NextPage = 0,
  Battle = 1,
  Leave = 2,
  Clear = 3,
  Tactics = 4,
  Advance = 5,  ///< Opens the workshop's advance mode.
};

/// Some member of the team must have an attribute at `Value` or more.
struct FuBenContentNeed {
  /// Base profession × 10 + attribute: 0 strength, 1 wisdom, 2 agility, 3 technique, 4 stamina.
  std::int16_t Type = 0;
  std::int16_t Value = 0;
  JSON_FIELDS(Type, Value)
};

/// A choice.
struct FuBenContent {
  Outcome ContentType{};
  std::int16_t ContentID = 0;  ///< The enemy team of a battle.
  std::vector<FuBenContentNeed> NeedList;
  std::int16_t NextStage = 0;
  std::string ContentMiaoShu;  ///< The button's label.
  JSON_FIELDS(ContentType, ContentID, NeedList, NextStage, ContentMiaoShu)
};

/// A page.
struct FuBenStage {
  std::string StageMiaoShu;  ///< Its text.
  std::vector<FuBenContent> FuBenContentList;
  JSON_FIELDS(StageMiaoShu, FuBenContentList)
};

struct FuBen {
  std::int16_t FuBenId = 0;
  std::string FuBenName;
  std::vector<FuBenStage> FuBenStageList;
  JSON_FIELDS(FuBenId, FuBenName, FuBenStageList)
};

/// Reads "Plot/FuBen{id}".
FuBen LoadFuBen(int id);

}  // namespace field
