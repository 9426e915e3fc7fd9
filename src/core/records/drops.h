#pragma once

// What enemies, dungeons and resource points leave behind.

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/equipment.h"
#include "engine/json.h"

namespace core {

/// What a drop entry gives; `DropId` is the row of that thing.
enum class DropKind : std::uint8_t {
  Piece = 0,
  RawItem = 1,
  Consumable = 2,
  Recipe = 3,     ///< A forge recipe.
  Daily = 6,      ///< A daily exclusive drop.
  FinePiece = 7,  ///< A piece with affix levels 3-5.
  Reputation = 8,
  PityPiece = 9,  ///< One of the earlier pieces of the list, if none has dropped.
  Rune = 10,
  Crystal = 11,
};

/// A drop entry.
struct MoeDrop {
  DropKind Type{};
  std::int16_t DropId = 0;
  /// In percent; for items, what lies above 100 is the amount.
  std::uint16_t DropChance = 0;
  JSON_FIELDS(Type, DropId, DropChance)

  bool IsPiece() const { return Type == DropKind::Piece || Type == DropKind::FinePiece; }
};

/// A drop that can be had once a day. It is rolled in advance, so reloading changes nothing.
struct DayDrop {
  std::int16_t ID = 0;
  MoeDrop MoreDropList{};  ///< What it gives.
  std::vector<std::uint8_t> NextDiaoLuo;
  bool Have = false;           ///< Taken today.
  std::uint8_t HaveValue = 0;  ///< The roll, 0-99, that is held against the chance.
  SaveEquipment SE{};          ///< The piece, when it gives one.
  JSON_FIELDS(ID, MoreDropList, NextDiaoLuo, Have, HaveValue, SE)
};

struct DayDropJsonList {
  std::vector<DayDrop> allDayDrops;
  JSON_FIELDS(allDayDrops)
};

}  // namespace core
