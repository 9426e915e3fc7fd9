#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace engine {

/// A resource that is missing or can't be read. The message names it.
class ResourceError : public std::runtime_error {
 public:
  ResourceError(std::string_view path, std::string_view reason);
};

/// Throws ResourceError.
std::string LoadText(std::string_view path);

/// Reads the text resource at `path` as a record. Throws ResourceError.
template <class Record>
Record LoadRecord(std::string_view path, UnknownKeys unknown = UnknownKeys::kIgnore) {
  try {
    return FromJson<Record>(LoadText(path), unknown);
  } catch (const JsonError& error) {
    throw ResourceError(path, error.what());
  }
}

/// Plays a clip at the global volume. A missing clip is reported to Engine::NoteMissing.
void PlaySound(std::string_view path);

}  // namespace engine
