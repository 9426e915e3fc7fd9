#pragma once

#include <cstdint>

#include "core/settings.h"
#include "engine/engine.h"
#include "platform/machine.h"

namespace app {

inline constexpr const char* kGameTitle = "霜岚古堡";

/// The whole game, assembled on an engine and waiting for its first frame.
class App {
 public:
  /// `machine` outlives the game.
  App(const platform::Machine& machine, const core::Settings& settings, std::uint64_t seed);

  engine::Engine& engine() { return engine_; }
  /// Whether the loader has read everything.
  bool loaded() const;

 private:
  engine::Engine engine_;
};

}  // namespace app
