#pragma once

// How followers are described.

#include <string>
#include <string_view>

#include "model/kinds.h"

namespace manor {

/// The follower's name for use in markup: it may have been typed, so it is escaped.
std::string ShownName(const model::SoloRole& role);
/// "普拉提斯\nCP:486".
std::string NameAndPower(const model::SoloRole& role);
/// The profession's name, or "游客".
std::string ProfessionName(const model::SoloRole& role);
/// "评价：" and the grade's letter in its colour.
std::string GradeLine(const model::SoloRole& role);

/// The trait of a profession.
std::string_view GetTX(int profession);
/// The flame that marks a high growth rate; empty for an ordinary one.
std::string FlameSprite(float growth);

// The three blocks of five attributes.
std::string BaseData(const model::SoloRole& role);
std::string AdvancedData(const model::SoloRole& role);
std::string SeniorData(const model::SoloRole& role);

/// "412(回复速度：2)".
std::string HealthLine(const model::SoloRole& role);
std::string EnergyLine(const model::SoloRole& role);

}  // namespace manor
