#pragma once

#include <string>

#include "core/clock.h"
#include "core/records/maps.h"

namespace field {

/// Whether a map event's `Condition` allows that weather and time of day.
bool ConditionHolds(int condition, core::Weather weather, core::TimeSlot time);

/// Turns an event of the map being built into its objects: none, one or several. `text` is what a
/// barrier or a note says.
void SpawnMapEvent(const core::MapEvent& event, const std::string& text = {});

}  // namespace field
