#pragma once

// What the game and its server say to each other: JSON records in UTF-8, each ended by "-ok-".

#include <cstdint>
#include <string>

#include "engine/json.h"

namespace online {

enum class ClientType : std::int32_t {
  Upload = 0,        ///< `Content`: the save's JSON.
  Download = 1,      ///< With an empty `TapID`: ready for the announced data.
  OpenMarket = 2,    ///< `ID`: the player's.
  Login = 4,         ///< `TapID`: the account.
  ListMail = 5,      ///< `Content`: a marker while the cheat flag is set.
  LoggedOut = 6,     ///< Acknowledges a forced logout.
  ClaimMail = 7,     ///< `ID`: the mail's row.
  FindCrystal = 10,  ///< `ID`: the change, always -1.
  Purchase = 11,     ///< `ID`: the slot.
};

enum class ServerType : std::int32_t {
  LoggedIn = 0,      ///< `ID`: the player's.
  Cloud = 1,         ///< `ID`: a CloudCode.
  Notice = 2,        ///< `Content`: the text. It is also how a request is refused.
  ForcedLogout = 3,  ///< `Content`: the reason.
  MailList = 4,      ///< `Content`: an EmailDataAll.
  MailDeleted = 5,   ///< `ID`: the row that was claimed.
  Market = 6,        ///< `Content`: a BlackShop.
  Crystals = 7,      ///< `ID`: the new count.
  Purchased = 8,     ///< `ID`: the crystals left; `TapID`: the slot; `Content`: a SaveEquipment.
};

enum class CloudCode : std::int32_t {
  Stored = 0,
  Data = 1,  ///< `Content`: the save's JSON.
  Missing = 2,
  Announced = 3,  ///< `TapID`: the size of the coming data in bytes.
};

/// A message of the game.
struct OutPut {
  ClientType Type = ClientType::Upload;
  std::int32_t ID = 0;
  std::string TapID;
  std::string Content;
  std::int32_t MiMa = 0;  ///< The build's check value.
  JSON_FIELDS(Type, ID, TapID, Content, MiMa)
};

/// A message of the server.
struct InPut {
  ServerType Type = ServerType::LoggedIn;
  std::int32_t ID = 0;
  std::string TapID;
  std::string Content;
  JSON_FIELDS(Type, ID, TapID, Content)
};

}  // namespace online
