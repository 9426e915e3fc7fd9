/*
 * Measures how saves travel to a server and back, and whether they outlive its sudden end.
 * CloudSave drives a whole game through an upload and a download and watches how long its frames
 * get meanwhile. ThousandConnections does without a game: bare peers upload together, the server
 * is killed and restarted, and what can't be found again is counted.
 */
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench.h"
#include "engine/random.h"
#include "harness/peer.h"
#include "harness/server.h"
#include "model/intake.h"
#include "online/net/connection.h"
#include "online/save/cloud.h"
#include "online/save/save.h"
#include "platform/file_limit.h"

namespace {

using online::ClientType;

constexpr std::size_t kSaveBytes = 8'000'000;
constexpr int kConnections = 1000;

/// A quick run sends a new game's save.
void FillWarehouses() {
  // Each check builds the whole save to learn its size, so pieces are added 250 at a time. In a
  // quick run the limit is 0 and none are added.
  while (online::SaveAdd().size() < bench::Times(kSaveBytes, std::size_t{0})) {
    for (int i = 0; i < 250; ++i) {
      const core::Equipment& row = engine::RandomEntry(core::Game().EquipmentList);
      model::StoreLast(model::MakePiece(row.EquipmentId, 45, true, false, 50));
    }
  }
}

/// Starts a request in a frame and runs frames, at the window's pace, until it is answered.
/// Returns the longest of them.
double LongestFrame(harness::Game& game, void (*request)(), ClientType type) {
  double longest = 0;
  bool started = false;
  // Before the request is made nothing is awaited, so without `started` the loop could end before
  // its first frame.
  while (!started || online::Awaits(type)) {
    // The deadline is set before the frame, so the frame's own work shortens the sleep; a frame
    // longer than kFrameTime is followed by the next at once.
    const auto next =
        std::chrono::steady_clock::now() + std::chrono::duration<float>(harness::kFrameTime);
    const auto act = [&](int) {
      // exchange returns the old value, so the request goes out in the first frame only.
      if (!std::exchange(started, true)) request();
    };
    longest = std::max(longest, bench::TimeFrames(game, 1, bench::Redraw::kChanges, act).front());
    std::this_thread::sleep_until(next);
  }
  return longest;
}

SCENARIO(CloudSave) {
  const harness::Server server;
  harness::Game game;
  game.options.settings.UseServer(server.address());
  game.Start();
  FillWarehouses();
  online::LoginNet();
  game.RunUntil([] { return core::Game().PlayerID > 0; });
  game.options.patience = {};
  game.Paint();

  double up = 0;
  double down = 0;
  // The total includes the sleeps between frames, so it is the time a player waits, not the work
  // done.
  const double total = bench::Milliseconds([&] {
    up = LongestFrame(game, online::YunCunDang, ClientType::Upload);
    down = LongestFrame(game, online::LoadYun, ClientType::Download);
  });
  // Checked before any figure is added: a download that failed quickly must not pass for a fast
  // one.
  if (!game.Sees("云存档读取成功")) throw std::runtime_error("the save did not come back");
  const double megabytes = static_cast<double>(online::SaveAdd().size()) / 1e6;
  figures.Add(fmt::format("{:.1f} MB up and back", megabytes), total, 1000, "ms");
  figures.Add("longest frame going up", up, 150, "ms");
  figures.Add("longest frame coming back", down, 150, "ms");
}

std::string AccountOf(int player) { return fmt::format("player{}", player); }

// Accounts are named by index, so logging in again after the restart gives peer i the same account
// as before.
std::vector<harness::Peer> LogInAll(const harness::Server& server, int count) {
  std::vector<harness::Peer> peers;
  for (int i = 0; i < count; ++i) peers.emplace_back(server.address()).LogIn(AccountOf(i));
  return peers;
}

SCENARIO(ThousandConnections) {
  const int connections = bench::Times(kConnections, 2);
  platform::RaiseOpenFileLimit();
  harness::Server server;
  std::vector<harness::Peer> peers = LogInAll(server, connections);
  // The same request after the restart must answer 2; any other number counts this crystal as
  // lost.
  for (harness::Peer& peer : peers) peer.Ask({ClientType::FindCrystal, -1});

  // All upload at once, and the server dies when half of them have heard back.
  const auto save_of = [](int player) { return AccountOf(player) + std::string(20'000, '.'); };
  for (int i = 0; i < connections; ++i) {
    peers[i].Send({ClientType::Upload, 0, AccountOf(i), save_of(i)});
  }
  std::vector<bool> confirmed;
  for (int i = 0; i < connections; ++i) {
    // Of 1000 peers, 500 have been read by now. A later Read that brings nothing is noted as
    // unconfirmed.
    if (i == connections / 2) server.Kill();
    confirmed.push_back(peers[i].Read().has_value());
  }

  server.Restart();
  peers.clear();
  peers = LogInAll(server, connections);
  int lost = 0;
  for (int i = 0; i < connections; ++i) {
    // A peer can add two losses, one for its crystal and one for its save. A save that was never
    // confirmed may be missing without counting.
    lost += peers[i].Ask({ClientType::FindCrystal, -1}).ID != 2;
    if (!confirmed[i]) continue;
    const bool stored = !peers[i].Ask({ClientType::Download, 0, AccountOf(i)}).TapID.empty();
    // The content is fetched only if the request before found the save, and must match the upload
    // byte for byte.
    lost += !stored || peers[i].Ask({ClientType::Download}).Content != save_of(i);
  }
  figures.Add(fmt::format("lost of {} crystals and {} confirmed saves", connections,
                          std::ranges::count(confirmed, true)),
              lost, 0, "");
}

}  // namespace
