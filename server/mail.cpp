#include "server/mail.h"

#include "engine/json.h"
#include "online/gifts.h"
#include "online/mail/rewards.h"
#include "server/tables.h"

namespace server {

std::optional<std::string> UnclaimableReward(const online::EmailData& mail) {
  // The game's own reading, on the game's own tables, so that the two can't drift apart.
  const Tables tables;
  try {
    online::RewardsOf(mail, online::Unnamed::Refuse);
  } catch (const engine::JsonError& error) {
    return error.what();
  } catch (const online::BadGift& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace server
