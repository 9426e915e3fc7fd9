#pragma once

#include <string>

namespace monkey {

/// From now on a crash or a sanitizer's report is followed by `hint`, and the exit status is 1.
void PrintOnCrash(const std::string& hint);

}  // namespace monkey
