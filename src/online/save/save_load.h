#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/manage.h"
#include "engine/json.h"
#include "model/role_save.h"

namespace online {

/// A whole game, as the save file and the cloud hold it. The names and their order are the format.
/// A field without a comment is the game's field of the same name.
struct SaveLoad {
  std::vector<model::RoleSave> RoleSaveList;     ///< The roster.
  std::vector<model::RoleSave> PubRoleSaveList;  ///< The tavern's offers.
  std::vector<core::TaskSave> TaskSaveList;
  model::TeamSave FightTeam;
  std::vector<model::TeamSave> TeamList;
  int Glod = 0;
  int Wood = 0;
  int Iron = 0;
  std::int64_t Exp = 0;
  int MingWang = 0;
  int Hour = 0;  ///< Unused.
  float t = 0;
  std::vector<bool> FindLieXi;
  std::vector<bool> DayDoprList;                      ///< Per daily drop: taken today.
  std::vector<std::uint8_t> DayDoprValueList;         ///< Per daily drop: its roll.
  std::vector<core::SaveEquipment> DayDoprEquipList;  ///< Per daily drop: its piece.
  std::vector<bool> BlackShopBool;
  int BlackShopNumber = 0;
  model::RoleSave NextRole;
  std::uint8_t NextRoleNumber = 0;
  int PlayerID = 0;
  std::string PlayerName;  ///< Unused.
  std::string TapID;       ///< The account that owns the save.
  std::vector<core::SaveEquipment> HeadEquipmentSaveList;
  std::vector<core::SaveEquipment> BodyEquipmentSaveList;
  std::vector<core::SaveEquipment> HandEquipmentSaveList;
  std::vector<core::SaveEquipment> FootEquipmentSaveList;
  std::vector<core::SaveEquipment> ArmsEquipmentSaveList;
  std::vector<core::SaveEquipment> RingEquipmentSaveList;
  std::vector<core::SaveEquipment> NecEquipmentSaveList;
  std::vector<std::uint8_t> PickEquipB;  ///< Per template: `Pick`.
  std::vector<std::uint8_t> PickEquipC;  ///< Per template: `PickLevel`.
  std::vector<std::uint8_t> PickEquipQ;  ///< Per template: `PickQiangHua`.
  std::vector<bool> MapOpenList;
  std::vector<int> RawItemValueList;
  std::vector<int> ExpendItemValueList;
  std::vector<int> RuneItemValueList;
  std::vector<std::uint8_t> BossItemValueList;  ///< 1 for each item held.
  std::vector<std::int16_t> TanXianTeam;        ///< The expedition team.
  std::int16_t Year = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  bool DayCopy = false;
  bool MoonCopy = false;
  std::vector<bool> FormulaHaveList;
  std::vector<bool> TailorFormulaHaveList;
  std::vector<bool> InscriptionHaveList;
  std::vector<bool> RuneJewelryHaveList;
  std::vector<core::EnemyAtlas> EnemyAtlasList;
  std::vector<bool> CollectionList;  ///< Per achievement: earned.
  std::vector<std::int16_t> CollectionYearList;
  std::vector<std::uint8_t> CollectionMoonList;
  std::vector<std::uint8_t> CollectionDayList;
  std::vector<core::DayTask> DailyTask;
  int MaxHuoQu = 0;
  int BanBen = 0;  ///< The version of the format.
  std::uint8_t M = 0;
  std::uint8_t D = 0;
  int NextHuoQu = 0;
  std::int16_t LieXiShenDu = 0;
  bool GZ = false;
  std::int16_t DayGameTime = 0;
  std::vector<bool> FuBenHave;  ///< Unused.
  std::vector<bool> DuiHuanMaHave;
  std::vector<std::uint16_t> PreValueList;  ///< Reputation per faction.
  std::vector<core::Weather> MapWeatherList;
  std::int16_t QiYun = 0;
  bool zuobi = false;
  bool IsCopy = false;
  std::uint8_t MapHour = 0;
  int copyeuipx = 0;
  std::uint8_t LargeBattleByte = 0;
  std::int16_t DamageAlienWorldLevel = 0;
  std::int16_t AlienWorldLevel = 0;
  int YiJieQiXi = 0;
  std::int16_t LargeBattleID = 0;
  std::vector<std::int64_t> EnemyHpList;  ///< HP lost, per field lord.
  std::int16_t LargeBattleLevelNow = 0;
  std::vector<int> QHStoneList;
  JSON_FIELDS(RoleSaveList, PubRoleSaveList, TaskSaveList, FightTeam, TeamList, Glod, Wood, Iron,
              Exp, MingWang, Hour, t, FindLieXi, DayDoprList, DayDoprValueList, DayDoprEquipList,
              BlackShopBool, BlackShopNumber, NextRole, NextRoleNumber, PlayerID, PlayerName, TapID,
              HeadEquipmentSaveList, BodyEquipmentSaveList, HandEquipmentSaveList,
              FootEquipmentSaveList, ArmsEquipmentSaveList, RingEquipmentSaveList,
              NecEquipmentSaveList, PickEquipB, PickEquipC, PickEquipQ, MapOpenList,
              RawItemValueList, ExpendItemValueList, RuneItemValueList, BossItemValueList,
              TanXianTeam, Year, Month, Day, DayCopy, MoonCopy, FormulaHaveList,
              TailorFormulaHaveList, InscriptionHaveList, RuneJewelryHaveList, EnemyAtlasList,
              CollectionList, CollectionYearList, CollectionMoonList, CollectionDayList, DailyTask,
              MaxHuoQu, BanBen, M, D, NextHuoQu, LieXiShenDu, GZ, DayGameTime, FuBenHave,
              DuiHuanMaHave, PreValueList, MapWeatherList, QiYun, zuobi, IsCopy, MapHour, copyeuipx,
              LargeBattleByte, DamageAlienWorldLevel, AlienWorldLevel, YiJieQiXi, LargeBattleID,
              EnemyHpList, LargeBattleLevelNow, QHStoneList)
};

/// Where the record keeps one warehouse.
struct SavedWarehouse {
  const char* key;
  std::vector<core::SaveEquipment> SaveLoad::*pieces;
  model::PartKind part;
};
inline constexpr SavedWarehouse kSavedWarehouses[] = {
    {"HeadEquipmentSaveList", &SaveLoad::HeadEquipmentSaveList, model::PartKind::Head},
    {"BodyEquipmentSaveList", &SaveLoad::BodyEquipmentSaveList, model::PartKind::Body},
    {"HandEquipmentSaveList", &SaveLoad::HandEquipmentSaveList, model::PartKind::Hand},
    {"FootEquipmentSaveList", &SaveLoad::FootEquipmentSaveList, model::PartKind::Foot},
    {"ArmsEquipmentSaveList", &SaveLoad::ArmsEquipmentSaveList, model::PartKind::Arms},
    {"RingEquipmentSaveList", &SaveLoad::RingEquipmentSaveList, model::PartKind::Ring},
    {"NecEquipmentSaveList", &SaveLoad::NecEquipmentSaveList, model::PartKind::Necklace},
};

}  // namespace online
