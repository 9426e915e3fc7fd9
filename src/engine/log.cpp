/*
 * Prints by length, because a string view needs no terminating zero.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

void Log(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine
