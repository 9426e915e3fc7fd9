#pragma once

// What a player learns by reading, and the tables do not say in numbers.

#include <optional>
#include <string_view>

#include "core/records/maps.h"

namespace playthrough {

enum QuestId {
  kMainQuest,
  kGuardQuest,
  kRainbowQuest,
  kGourmetQuest,
  kTowerQuest,
  kSoulQuest,
  kWorkshopQuest,
  kThiefQuest,
  kKnightQuest,
};

/// The stage of the main story whose ritual makes every enemy of the world stronger.
inline constexpr int kFirstRitual = 43;
inline constexpr int kLastRitual = 53;

inline constexpr int kRainbowSword = 32;
/// The profession that can follow the thief.
inline constexpr int kTracker = 17;
/// The thief only robs the rich.
inline constexpr int kThiefsBait = 1000;

bool IsDone(int quest);

/// An event point that a stage's text sends the player to.
struct Direction {
  int event;
  /// The level of the battle that awaits there; 0 for none.
  int battle_level = 0;
};

std::optional<Direction> DirectionFor(int quest, int stage);
/// The event point at which a quest is offered.
std::optional<int> OfferOf(int quest);
/// The event point that leads into a dungeon.
std::optional<int> EntranceOf(int dungeon);
/// Whether the story lets the party through an exit of a map yet.
bool IsPassable(const core::MapEvent& exit);
/// Whether a choice is one that a quest's text asks for.
bool IsRightAnswer(std::string_view label);

}  // namespace playthrough
