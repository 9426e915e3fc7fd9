#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/net/records.h"

namespace online {

/// An EmailDrop's `ItemType`.
enum class RewardKind : std::int16_t {
  Piece = 0,  ///< `Value`: its level.
  Consumable = 1,
  RawMaterial = 2,
  Resource = 3,  ///< `ItemId`: 0 spirit power, 1 gold, 2 wood, 3 iron, 4 fame.
  Rune = 4,
  Follower = 5,
  ResonancePiece = 6,  ///< `Value`: its variant (0-4), or 4 + its enhancement (5-14).
  ArcaneSuit = 7,
};

struct Reward {
  std::string line;  ///< What the mail's text says of it.
  std::string sprite;
  std::function<void()> grant;
};

/// What reading does with a reward that names nothing: one of a kind that this game doesn't know,
/// or a resource other than the five.
enum class Unnamed {
  Skip,    ///< As the game does, since a newer server may mail kinds that it doesn't know.
  Refuse,  ///< Throws BadGift, as the server's mail command does before it posts.
};

/// A mail's rewards in order, without those that name nothing; none when any of them can't be read
/// or given. Reading changes nothing in the game.
std::optional<std::vector<Reward>> ReadRewards(const EmailData& mail);
/// The same, but throws BadGift or engine::JsonError, saying why, when a reward can't be read or
/// given.
std::vector<Reward> RewardsOf(const EmailData& mail, Unnamed unnamed = Unnamed::Skip);

}  // namespace online
