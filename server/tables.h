#pragma once

#include <cstdint>
#include <memory>

namespace server {

/// While it lives, a game that has the game's tables and nothing else: no screen, no sound, no
/// player. The server rolls and checks what it hands out in one, by the game's own rules. No
/// other game may be running in this process meanwhile.
class Tables {
 public:
  explicit Tables(std::uint64_t seed = 0);
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;
  ~Tables();

 private:
  class Machine;
  std::unique_ptr<Machine> machine_;
};

}  // namespace server
