#pragma once

#include <thread>

#include "core/manage.h"
#include "harness/server.h"
#include "online/net/connection.h"
#include "support/game_test.h"

namespace support {

/// A new game in the manor, not yet connected, and the real server on loopback. Frames wait for
/// the replies that the server owes.
class ServerTest : public LaunchTest {
 protected:
  void SetUp() override {
    options.settings.UseServer(server_.address());
    Start();
  }

  harness::Server& server() { return server_; }

  /// Connects and waits for the player's id.
  void Connect() {
    online::LoginNet();
    ASSERT_TRUE(RunUntil([] {
      return core::Game().serverok && !online::Awaits(online::ClientType::Login);
    })) << Screen();
  }

  /// Posts to this game's account, which must have connected before.
  void PostMail(const online::EmailData& mail) { ASSERT_TRUE(server_.PostMail(kAccount, mail)); }

  /// For what the game is not waiting for, such as a notice: runs frames that take no game time
  /// until `done` holds, and returns whether it came to.
  bool Eventually(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(1ms);
      engine::Current().Step(0);
    }
    return true;
  }

 private:
  harness::Server server_;
};

}  // namespace support
