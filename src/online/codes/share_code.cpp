/*
 * Turns share records into encrypted JSON text and back, and numbers days and months.
 */
#include "online/codes/share_code.h"

#include "core/manage.h"
#include "core/settings.h"
#include "platform/cipher.h"

namespace online {

using core::Game;

// With months from 0, the part after the year peaks at 11 × 31 + 31 = 372, under 400, so no two
// days share a stamp.
int DayStamp() { return Game().Year * 400 + Game().Month * 31 + Game().Day; }

int MonthStamp() { return Game().Year * 12 + Game().Month; }

std::string EncodeShareCode(const ShareEquip& record) {
  return platform::Encrypt(engine::ToJson(record, engine::JsonStyle::kPretty),
                           core::GameSettings().share_key);
}

ShareEquip DecodeShareCode(std::string_view code) {
  // A failed decryption becomes empty text, which then fails as JSON.
  return engine::FromJson<ShareEquip>(
      platform::Decrypt(code, core::GameSettings().share_key).value_or(""));
}

}  // namespace online
