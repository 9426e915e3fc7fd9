#pragma once

#include <string>

#include "core/solo_task.h"

namespace core {

/// A reminder of a quest in progress: its stage and what to do next.
std::string QuestLine(const SoloTask& quest);

}  // namespace core
