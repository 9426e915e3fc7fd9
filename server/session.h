#pragma once

// What the server says to what a game says, apart from how the bytes travel.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "online/net/protocol.h"
#include "server/store.h"

namespace server {

/// The way to one game.
class Line {
 public:
  virtual ~Line() = default;
  virtual void Send(const online::InPut& message) = 0;
  /// Ends the connection, once what was sent has had a moment to arrive.
  virtual void HangUp() = 0;
  /// False once the game has hung up, even if some of what it sent is still to be answered.
  virtual bool StillThere() { return true; }
};

class Session;

/// What the sessions share.
struct Lobby {
  Store& store;
  std::int32_t check_value;
  std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
  /// The seed of each day's black market.
  std::function<std::uint32_t()> seed = [] { return std::random_device()(); };
  std::map<PlayerId, Session*> present;
  std::int64_t latest_notice = 0;

  /// Hands newly posted notices to the players who are present.
  void DeliverNotices();
  /// Rolls it if this is the day's first call.
  online::BlackShop TodaysOffer();
};

/// One game's visit. It is served as the account that it logged in with, whatever ids it sends.
class Session {
 public:
  Session(Lobby& lobby, Line& line) : lobby_(lobby), line_(line) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { Leave(); }

  /// Answers one message. Throws a std::exception, whose text holds nothing of the message, when
  /// the peer is to be dropped: it broke the protocol, or the store failed.
  void Handle(std::string text);
  /// Stops being the account's session.
  void Leave();
  void Notify(std::string text);
  /// False once its game has hung up.
  bool StillThere() { return line_.StillThere(); }

  bool logged_in() const { return player_.has_value(); }

 private:
  void Serve(const online::OutPut& request);
  void LogIn(const std::string& account);
  void ForceOut();
  void Upload(const std::string& json);
  void AnnounceSave();
  void SendSave();
  void SendCloud(online::CloudCode code, std::string size = {}, std::string json = {});
  void ListMail();
  void ClaimMail(int row);
  void OpenMarket();
  void FindCrystal(int change);
  void Purchase(int slot);

  Lobby& lobby_;
  Line& line_;
  std::string account_;
  std::optional<PlayerId> player_;
  bool forced_out_ = false;
  std::optional<std::string> announced_save_;
  std::vector<std::int32_t> listed_mail_;  ///< The ids of the rows that the game shows.
  std::optional<int> shown_offer_;
};

}  // namespace server
