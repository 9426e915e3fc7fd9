/*
 * Feeds spoilt codes, prayers and pasted feedback to one running game, and checks that a refused
 * code leaves the save as it was. AnyCode builds a sound code, SpoiltCode damages it at one of
 * three depths, and Redeem prepares the game so that success shows. All runs of a call share the
 * game, so what one code changes is still there for the next, apart from the fee and the flags
 * that Redeem sets anew.
 */
#include "core/settings.h"
#include "core/ui/services.h"
#include "fuzz/subject.h"
#include "fuzz/targets.h"
#include "online/codes/code_panel.h"
#include "online/codes/redemption.h"
#include "online/codes/share_code.h"
#include "online/codes/trade.h"
#include "online/save/save.h"
#include "platform/cipher.h"

namespace fuzz {
namespace {

using core::Game;
using online::GiftTag;

constexpr const char* kPrayers[] = {"青石阿木神通广大", "社区q群102030405", "重阳节加倍欢喜"};

/// A trade code, or one of the four kinds of gift.
online::ShareEquip AnyCode(Mutator& mutator) {
  const auto row = static_cast<std::int16_t>(mutator.Below(Game().EquipmentList.size()));
  // A third of the codes are trades. The two even choices below split the rest, so each kind of
  // gift comes up one time in six.
  if (mutator.OneIn(3)) return {7, row, "邻居", 30, 3, online::DayStamp(), 2, 1234};

  const bool daily = mutator.OneIn(2);
  online::ShareEquip code{.PlayerID = daily ? online::DayStamp() : online::MonthStamp()};
  GiftTag tag = daily ? GiftTag::DailyPiece : GiftTag::MonthlyPiece;
  code.PlayerName = engine::ToJson(online::LiWuSE{{15, 24, 33, 42}, {-1}, {15}, row, 30});
  if (mutator.OneIn(2)) {
    const auto role = static_cast<std::int16_t>(mutator.Below(Game().RoleList.size()));
    tag = daily ? GiftTag::DailyFollower : GiftTag::MonthlyFollower;
    code.PlayerName = engine::ToJson(online::LiWuSR{20, 20, 20, 20, 20, 1, role});
  }
  code.MiMa = static_cast<std::int32_t>(tag);
  return code;
}

std::string SpoiltCode(Mutator& mutator) {
  online::ShareEquip code = AnyCode(mutator);
  if (mutator.OneIn(8)) return mutator.Bytes(online::EncodeShareCode(code));
  // Only a gift carries JSON in its name, so a trade code skips this branch. Here the damage stays
  // inside the gift, and the code around it is encoded soundly.
  if (code.PlayerName.starts_with('{') && !mutator.OneIn(4)) {
    code.PlayerName = mutator.Json(code.PlayerName);
    return online::EncodeShareCode(code);
  }
  // The JSON is spoilt before it is encrypted, so the damage gets past decryption to the reader of
  // the fields.
  return platform::Encrypt(mutator.Json(engine::ToJson(code)), core::GameSettings().share_key);
}

/// Returns whether the code was paid for, or used up its period.
bool Redeem(const std::string& code) {
  // The balance is exactly the fee, so a paid trade leaves 0, and both flags start as true, so a
  // used period shows as false. The save is taken after these changes; otherwise they would count
  // as the code's own.
  Game().Glod = online::kTradeFee;
  Game().DayCopy = Game().MoonCopy = true;
  const std::string before = online::SaveAdd();
  online::HaveEquipHash(code);
  const bool taken = Game().Glod == 0 || !Game().DayCopy || !Game().MoonCopy;
  Require(taken || online::SaveAdd() == before, "a refused code changes the game");
  return taken;
}

void EnterFeedback(Subject& game, const std::string& text) {
  online::LQHKBTN();
  game.machine().clipboard = text;
  for (const char* button : {"DHM/Paste", "DHM/DuiHuan", "DHM/Back"}) {
    game.Frames();
    game.Tap(button);
  }
}

}  // namespace

int FuzzCodes(Mutator& mutator, int runs) {
  Subject game(mutator, 1);
  int taken = 0;
  for (int i = 0; i < runs; ++i) {
    if (Redeem(SpoiltCode(mutator))) ++taken;
    online::GetLiWu(mutator.Bytes(mutator.AnyOf(kPrayers)));
    if (mutator.OneIn(10)) EnterFeedback(game, mutator.Bytes(std::to_string(mutator.Number())));
    game.Frames();
  }
  game.ShowPossessions();
  game.RequireSoundSave();
  // Counts only what Redeem saw taken; prayers and feedback are run for their faults alone.
  return taken;
}

}  // namespace fuzz
