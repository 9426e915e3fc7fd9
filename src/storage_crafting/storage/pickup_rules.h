#pragma once

// Editing the pickup rules, which are three values in each equipment template's row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/solo_equipment.h"

namespace storage {

/// `Pick`, `PickLevel` or `PickQiangHua`.
using RuleValue = std::uint8_t core::Equipment::*;

/// A whole number that the player typed; none for anything else.
std::optional<int> ParseNumber(std::string_view typed);
/// A typed level or enhancement, which stops at 255; none when it is negative or no number.
std::optional<std::uint8_t> ParseRuleValue(std::string_view typed);

/// Raises one value of every template of a part to at least `least`.
void RaiseRules(model::PartKind part, RuleValue value, std::uint8_t least);
/// Sets one value of every template of a part to 0.
void ResetRules(model::PartKind part, RuleValue value);

/// What pieces of a template can be like and where they come from.
std::string DescribeTemplate(const core::Equipment& row);

}  // namespace storage
