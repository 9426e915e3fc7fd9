#pragma once

// The rules of the notice board's daily tasks.

#include <cstdint>
#include <string>

#include "core/goods.h"
#include "core/records/quests.h"

namespace manor {

/// The slot of the feast, which is done once a day. The others get a new task at each hand-in.
inline constexpr int kFeastSlot = 0;
inline constexpr int kFirstTierSlots = 3;
inline constexpr int kDailySlots = 5;

/// A reward's `Type`.
enum class RewardKind : std::uint8_t {
  Spirit,
  Gold,
  RawItem,     ///< One of the raw material `Value`.
  Consumable,  ///< One of the consumable `Value`.
  Fame,
  NextDay,     ///< The bonus `Value` for tomorrow.
  Reputation,  ///< With the faction `Value`.
};
inline constexpr int kNextDayBonusCount = 7;

inline RewardKind KindOf(const core::TaskReward& reward) {
  return static_cast<RewardKind>(reward.Type);
}

/// Fills all five slots for the stored date. Throws engine::ResourceError.
void DrawDailyTasks();

/// The task's description, progress and rewards.
std::string DayTaskText(const core::DayTask& task);
/// What a reward gives, with the amount in `held`.
core::Goods RewardGoods(const core::TaskReward& reward);

/// Takes the materials, grants the rewards and settles the slot; or says in a tip why not.
void HandIn(int slot);

}  // namespace manor
