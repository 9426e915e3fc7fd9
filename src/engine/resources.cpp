/*
 * Reaches resources through the current engine's services: a missing text throws, while a missing
 * sound is noted and the caller goes on.
 */
#include "engine/resources.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace engine {

ResourceError::ResourceError(std::string_view path, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", path, reason)) {}

std::string LoadText(std::string_view path) {
  std::optional<std::string> text = Current().services().assets.Text(path);
  if (!text) throw ResourceError(path, "no such resource");
  return std::move(*text);
}

void PlaySound(std::string_view path) {
  Engine& engine = Current();
  // Tested before the volume, so a missing clip is noted even when muted.
  if (!engine.services().assets.HasSound(path)) {
    engine.NoteMissing(path);
  } else if (engine.volume > 0) {
    engine.services().audio.Play(path, engine.volume);
  }
}

}  // namespace engine
