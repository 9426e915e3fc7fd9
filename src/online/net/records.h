#pragma once

// The records that travel as JSON inside the `Content` of the server's messages.

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/equipment.h"
#include "engine/json.h"

namespace online {

/// One reward of a mail.
struct EmailDrop {
  std::int16_t ItemType = 0;  ///< The kind of reward.
  std::int16_t ItemId = 0;
  std::int16_t Value = 0;
  JSON_FIELDS(ItemType, ItemId, Value)
};

/// The particulars of a mailed piece or follower.
struct EquipEmail {
  std::int8_t BaseLevel = 0;
  std::vector<std::int16_t> PointList;
  std::vector<std::int8_t> LevelList;
  JSON_FIELDS(BaseLevel, PointList, LevelList)
};

struct EmailData {
  std::int32_t ID = 0;
  std::string Name;  ///< The title.
  std::string Content;
  std::vector<EmailDrop> EmailDropList;
  std::string MoreContent;  ///< The JSON of an EquipEmail, for the rewards that need one.
  JSON_FIELDS(ID, Name, Content, EmailDropList, MoreContent)
};

struct EmailDataAll {
  std::vector<EmailData> EmailList;
  JSON_FIELDS(EmailList)
};

/// The black market's offer.
struct BlackShop {
  std::int32_t Number = 0;              ///< A higher number is a new offer.
  std::vector<core::SaveEquipment> EL;  ///< The pieces, by slot.
  std::vector<std::int32_t> Glod;       ///< Prices in gold, which nothing uses.
  std::vector<std::int32_t> ShuiJing;   ///< Prices in magic crystals.
  std::int32_t PlayerSJ = 0;            ///< The player's magic crystals.
  JSON_FIELDS(Number, EL, Glod, ShuiJing, PlayerSJ)
};

}  // namespace online
