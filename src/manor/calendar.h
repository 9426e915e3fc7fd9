#pragma once

// The real date, and what changes with it.

#include <memory>

#include "engine/routine.h"
#include "engine/services.h"

namespace manor {

/// Asks the date source for today's date.
void GetTime();
/// Waits behind the loading screen for the answer to `request`, takes the date from its header,
/// then runs the rollovers and seasonal events that are due.
engine::Routine GteTimeing(std::unique_ptr<engine::HttpRequest> request);

/// The day rollover, for the stored date. Throws engine::ResourceError.
void NewDays();

}  // namespace manor
