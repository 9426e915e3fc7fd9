#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/machine.h"

namespace engine {
class Engine;
}

namespace platform {

/// The machine as a player has it: a window, sound, the real clock and the network.
class Desktop {
 public:
  /// Opens the window. Throws std::runtime_error, with a message for the player, when the display,
  /// the font or the game's files are missing, or when another game runs on `data_dir`.
  Desktop(const std::string& title, const std::filesystem::path& data_dir);
  ~Desktop();

  const Machine& machine() const;
  /// Runs the game until it quits. Closing the window asks it to (`Engine::RequestClose`).
  void Run(engine::Engine& engine);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

/// Tells the player why the game can't go on: in the log and, if there is a display, in a box.
void ShowFatalError(const std::string& message);

}  // namespace platform
