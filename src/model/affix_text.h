#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/solo_role.h"

namespace model {

/// One coloured line per affix of `piece`. `suits` and `moresuit` are the wearer's suit progress;
/// `basep` gives every line the colour of base affixes.
std::string PointStr(const std::vector<SoloEquipmentPoint>& affixes, const SoloEquipment& piece,
                     const std::vector<RoleSuit>& suits, bool basep, int moresuit);

/// The effect of one affix. `second` is the suit progress or a composite's second value, `colour`
/// that of the suit progress.
std::string PointStrA(const core::Affix& affix, std::string_view value, int second,
                      std::string_view colour);

/// The text of a status that lasts `seconds`.
std::string BuffStr(const core::Buff& buff, int seconds);

/// The name of a base profession's energy.
std::string ZY(BaseClass base);

}  // namespace model
