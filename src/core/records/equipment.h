#pragma once

// The rows that equipment is made from, and the stored form of a piece.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace core {

struct Affix {
  std::int16_t AffixId = 0;
  std::int16_t AffixType = 0;
  std::int16_t AffixClass = 0;
  std::int16_t AffixBase = 0;    ///< Base value, or the status or suit that it refers to.
  std::int16_t LineGrowUp = 0;   ///< Linear growth per level.
  std::int16_t IndexGrowUp = 0;  ///< Exponential growth per level.
  bool NQH = false;              ///< Not raised by enhancement.
  JSON_FIELDS(AffixId, AffixType, AffixClass, AffixBase, LineGrowUp, IndexGrowUp, NQH)
};

struct AffixJsonList {
  std::vector<Affix> allAffixs;
  JSON_FIELDS(allAffixs)
};

/// A set bonus.
struct Suit {
  std::int16_t SuitID = 0;
  std::uint8_t SuitCondition = 0;  ///< Pieces needed.
  std::int16_t AffixID = 0;
  std::string AffixMiaoShu;  ///< Description of the bonus.
  JSON_FIELDS(SuitID, SuitCondition, AffixID, AffixMiaoShu)
};

struct SuitJsonList {
  std::vector<Suit> allSuits;
  JSON_FIELDS(allSuits)
};

/// A rune word: the affixes that four runes in order give a piece.
struct Echo {
  std::int16_t EchoID = 0;
  std::string EchosName;
  std::uint8_t Part = 0;
  std::vector<std::int16_t> BasePoint;  ///< Base affixes.
  std::vector<std::int16_t> Point;      ///< Random affixes.
  std::vector<std::int8_t> BaseLevel;
  std::vector<std::int8_t> Level;
  std::vector<std::int16_t> RuneList;
  std::string EchosMiaoShu;
  JSON_FIELDS(EchoID, EchosName, Part, BasePoint, Point, BaseLevel, Level, RuneList, EchosMiaoShu)
};

struct EchoJsonList {
  std::vector<Echo> allEchos;
  JSON_FIELDS(allEchos)
};

/// A piece's template.
struct Equipment {
  std::int16_t EquipmentId = 0;
  std::int16_t NextID = 0;              ///< The template that it advances to.
  std::int16_t NextIDItem = 0;          ///< The consumable needed to advance.
  std::vector<std::int16_t> BasePoint;  ///< Base affixes.
  std::uint8_t BaseLevel = 0;
  std::int16_t EquipmentPatrId = 0;  ///< Picture within the part's icons.
  std::string EquipmentName;
  std::vector<std::int16_t> FixedPoint;   ///< The first random affixes.
  std::vector<std::int16_t> PointIdList;  ///< Added to the pool of random affixes.
  std::uint8_t Part = 0;
  std::uint8_t Type = 0;          ///< Kind within the part.
  std::uint8_t BaseTime = 0;      ///< Tens: weight class; units: wind-up.
  std::uint8_t Pick = 0;          ///< The player's pickup rule: least quality.
  std::uint8_t PickLevel = 0;     ///< The player's pickup rule: least level.
  std::uint8_t PickQiangHua = 0;  ///< The player's pickup rule: enhancement limit.
  std::uint8_t Legend = 0;        ///< 2: legendary.
  bool WeiYi = false;
  bool NoAC = false;    ///< Exempt from the pickup rule.
  std::string MiaoShu;  ///< Description.
  JSON_FIELDS(EquipmentId, NextID, NextIDItem, BasePoint, BaseLevel, EquipmentPatrId, EquipmentName,
              FixedPoint, PointIdList, Part, Type, BaseTime, Pick, PickLevel, PickQiangHua, Legend,
              WeiYi, NoAC, MiaoShu)
};

struct EquipmentJsonList {
  std::vector<Equipment> allEquipments;
  JSON_FIELDS(allEquipments)
};

/// One affix on a piece.
struct SoloEquipmentPoint {
  std::int16_t PointId = 0;  ///< Negative: an empty entry.
  int PointValue = 0;
  std::int8_t PointLevel = 0;  ///< From -5 to 5.
  JSON_FIELDS(PointId, PointValue, PointLevel)
  bool operator==(const SoloEquipmentPoint&) const = default;
};

/// A piece as it is saved, traded and rolled in advance.
struct SaveEquipment {
  std::int16_t EquipmentId = 0;  ///< The picture, not the template.
  std::int16_t EquipmentLevel = 0;
  std::vector<SoloEquipmentPoint> PointList;
  std::vector<SoloEquipmentPoint> BasePointList;
  std::vector<std::int16_t> SlotPointList;
  bool Lock = false;
  std::int16_t ID = 0;      ///< The template.
  bool NoD = false;         ///< Always false.
  std::uint8_t ZhuBao = 0;  ///< Socket type.
  bool GongZhen = false;    ///< Resonance equipment.
  std::string CopyName;
  int CopyID = 0;
  std::int16_t QiangHua = 0;  ///< Enhancement.
  JSON_FIELDS(EquipmentId, EquipmentLevel, PointList, BasePointList, SlotPointList, Lock, ID, NoD,
              ZhuBao, GongZhen, CopyName, CopyID, QiangHua)
  bool operator==(const SaveEquipment&) const = default;
};

}  // namespace core
