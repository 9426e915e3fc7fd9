#pragma once

// The codes that players pass on as text: a record's JSON under the save's codec, with a key that
// every copy of the game has. Anybody can forge one, so whatever they hold is checked before use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace online {

/// A trade code, or a gift code when `MiMa` is a GiftTag.
struct ShareEquip {
  std::int32_t PlayerID = 0;  ///< The maker. In a gift: the stamp of its day or month.
  std::int16_t ID = 0;        ///< The piece's template.
  std::string PlayerName;     ///< The maker's nickname. In a gift: a LiWuSE or LiWuSR as JSON.
  std::int16_t Level = 0;
  std::int8_t BaseLevel = 0;  ///< The level of the first base affix.
  std::int32_t MiMa = 0;      ///< The stamp of the day on which it is valid.
  std::uint8_t SlitC = 0;     ///< The number of sockets.
  std::int32_t X = 0;         ///< The feedback code.
  JSON_FIELDS(PlayerID, ID, PlayerName, Level, BaseLevel, MiMa, SlitC, X)
};

enum class GiftTag : std::int32_t {
  DailyPiece = 5190,
  MonthlyPiece = 5191,
  DailyFollower = 5192,
  MonthlyFollower = 5193,
};

/// A gift of a piece. An affix is packed as its id × 10 + its level.
struct LiWuSE {
  std::vector<std::int16_t> PointList;  ///< At least four.
  std::vector<std::int16_t> SlotList;
  std::vector<std::int16_t> BaseList;
  std::int16_t EquipId = 0;
  std::int16_t Level = 0;
  JSON_FIELDS(PointList, SlotList, BaseList, EquipId, Level)
};

/// A gift of a follower, with its growth rates in tenths.
struct LiWuSR {
  std::uint8_t Str = 0, Int = 0, Dex = 0, Tec = 0, Con = 0;
  std::int16_t Pro = 0;  ///< The profession, which only a daily gift sets.
  std::int16_t RoleID = 0;
  JSON_FIELDS(Str, Int, Dex, Tec, Con, Pro, RoleID)
};

// Numbers for the real date.
int DayStamp();
int MonthStamp();

std::string EncodeShareCode(const ShareEquip& record);
/// Throws engine::JsonError for any text that is not a share code.
ShareEquip DecodeShareCode(std::string_view code);

}  // namespace online
