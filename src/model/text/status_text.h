#pragma once

#include <string>
#include <string_view>

#include "core/manage.h"

namespace model {

/// Closes every text of a special boost, of which a skill can have only one.
inline constexpr std::string_view kOnlyBoost = "。（唯一：特殊增幅）";

/// What a status does, for the types that skills and affixes describe alike; else empty.
std::string StatusEffect(const core::Buff& buff, std::string_view value, std::string_view seconds);

/// A taunting status, with `bonus` beside the threat.
std::string TauntEffect(std::string_view bonus, std::string_view seconds);

/// "流血", "燃烧" ...: a `BuffType` that skills can deal more damage against; else empty.
std::string_view AilmentName(int buff_type);

}  // namespace model
