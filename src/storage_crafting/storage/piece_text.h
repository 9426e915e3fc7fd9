#pragma once

#include <string>
#include <string_view>

#include "model/solo_role.h"

namespace storage {

/// "武器", "头部", ...
std::string PartName(model::PartKind part);
/// "白色" to "橙色", in that colour.
std::string QualityName(int quality);
/// The picture of a part with nothing in it.
std::string EmptySprite(model::PartKind part);

/// Name, level and power score.
std::string TitleText(const model::SoloEquipment& piece);
/// The base affixes, then the random ones, with the suit progress of `wearer` when there is one.
std::string AffixText(const model::SoloEquipment& piece, const model::SoloRole* wearer = nullptr);
/// The affixes, the weight and where a copy came from.
std::string CardText(const model::SoloEquipment& piece, const model::SoloRole* wearer = nullptr);
/// Affixes of `piece`, all in the colour of base affixes.
std::string PlainAffixText(const std::vector<model::SoloEquipmentPoint>& affixes,
                           const model::SoloEquipment& piece);
/// The effect of an affix that no piece has yet, with `value` in place of its number.
std::string AffixPreview(int affix_id, std::string_view value);

}  // namespace storage
