#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/net/records.h"
#include "server/database.h"

namespace server {

using PlayerId = std::int32_t;

/// All that the server remembers. Each change is one transaction, on the disk when it returns.
class Store {
 public:
  /// Asked once a change holds the write lock, just before it is committed, since the lock may
  /// have kept it waiting for another writer. No undoes the change.
  using StillWanted = std::function<bool()>;

  explicit Store(const std::filesystem::path& file);

  std::optional<PlayerId> FindPlayer(std::string_view account);
  /// The account's player, who is new at the first login.
  PlayerId LogIn(std::string_view account);

  void PutSave(PlayerId player, std::string_view json);
  std::optional<std::string> GetSave(PlayerId player);

  /// Posts to one player or, with none given, to all there are. Returns how many got it.
  int PostMail(std::optional<PlayerId> player, const online::EmailData& mail);
  /// Oldest first, each with its own `ID`.
  std::vector<online::EmailData> ListMail(PlayerId player);
  enum class Claim { kDone, kNoSuchMail, kCalledOff };
  Claim DeleteMail(PlayerId player, std::int32_t mail_id, const StillWanted& wanted);

  /// Posts to all players there are.
  void PostNotice(std::string_view text);
  /// Changes with every notice posted.
  std::int64_t LatestNotice();
  /// The notices that each of these players has not yet been given, as one text. Of each player who
  /// has some, `wanted` is asked once the change holds the write lock: none are taken for one who
  /// is no longer wanted, and the others' are taken all the same.
  std::map<PlayerId, std::string> TakeNotices(const std::vector<PlayerId>& players,
                                              const std::function<bool(PlayerId)>& wanted);

  int Crystals(PlayerId player);
  /// One more, up to the most that a message can carry.
  void AddCrystal(PlayerId player);

  std::optional<online::BlackShop> FindOffer(int number);
  /// Keeps the offer, unless there is one of that number.
  void PutOffer(const online::BlackShop& offer);

  enum class Sale { kDone, kSoldOut, kTooDear, kCalledOff };
  /// Takes the price and marks the slot as sold to this player, or does neither.
  Sale Buy(PlayerId player, int offer_number, int slot, int price, const StillWanted& wanted);

 private:
  Database database_;
};

}  // namespace server
