/*
 * Carries the trade with the server: AskTraders sends the requests to enter and to buy, and
 * InBlackShop and OnPurchased deal with the answers. Pieces from the server go through Admitted
 * before they are shown or given. The crystal balance is copied from the server's answers and not
 * worked out here. BlackShopBool remembers which slots of the current offer are still for sale.
 */
#include "online/market/black_market.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "core/hooks.h"
#include "core/ui/services.h"
#include "engine/log.h"
#include "model/intake.h"
#include "online/gifts.h"
#include "online/market/market_screen.h"
#include "online/net/connection.h"
#include "online/net/records.h"
#include "online/state.h"

namespace online {
namespace {

using core::Game;

/// The stage of the main story at which the traders come.
constexpr int kOpeningStage = 27;
constexpr const char* kDeserted = "这里还没什么人";

bool HasOpened() { return core::MainStory().StageNumber >= kOpeningStage; }
bool IsKnownToServer() { return Game().serverok && Game().PlayerID >= 0; }

void AskTraders(OutPut request, std::string waiting_text) {
  if (!HasOpened() || !IsKnownToServer()) return core::NewTip(kDeserted);
  GetNet(std::move(request), std::move(waiting_text));
}

/// Checks a piece of the server's, and gives it the picture that this game has for it.
core::SaveEquipment Admitted(core::SaveEquipment piece) {
  // Comes before the lookup, which uses the piece's ID as an index.
  RequireSound(piece);
  piece.EquipmentId = Game().EquipmentList[piece.ID].EquipmentPatrId;
  return piece;
}

std::vector<Ware> WaresOf(const BlackShop& offer) {
  std::vector<Ware> wares;
  for (std::size_t slot = 0; slot < offer.EL.size() && slot < kBlackShopSlots; ++slot) {
    // Each piece shown needs a price of its own: three pieces with two prices refuse the whole
    // offer. A price of 0 is accepted, and pieces beyond kBlackShopSlots are ignored.
    if (slot >= offer.ShuiJing.size() || offer.ShuiJing[slot] < 0) throw BadGift("no price");
    wares.push_back({model::LoadPiece(Admitted(offer.EL[slot])), offer.ShuiJing[slot]});
  }
  return wares;
}

int ReadSlot(const std::string& text) {
  int slot = -1;
  const char* const end = text.data() + text.size();
  // The text has to be a number to its last character, so "3x" is refused. Empty text or a number
  // too large for an int leaves `slot` at -1, which the range test catches.
  if (std::from_chars(text.data(), end, slot).ptr != end || slot < 0 || slot >= kBlackShopSlots) {
    throw BadGift("no such slot");
  }
  return slot;
}

}  // namespace

void BlackShopBTN() {
  AskTraders({.Type = ClientType::OpenMarket, .ID = Game().PlayerID}, "正在进入黑市...");
}

void InBlackShop(std::string content) {
  if (!HasOpened()) return core::NewTip(kDeserted);
  BlackShop offer;
  std::vector<Ware> wares;
  try {
    // Reads and checks the whole offer before any state changes, so a refused one leaves the
    // balance and the sold slots alone.
    offer = engine::FromJson<BlackShop>(std::move(content));
    wares = WaresOf(offer);
  } catch (const std::runtime_error& error) {
    engine::Log(fmt::format("The black market's offer is refused: {}", error.what()));
    DownNet();
    return core::NewTip("网络连接失败");
  }
  // A higher number means new stock. With 4 stored, offer 5 puts all slots on sale again, while a
  // second visit to offer 4 keeps the bought ones marked.
  if (offer.Number > State().BlackShopNumber) {
    State().BlackShopNumber = offer.Number;
    State().BlackShopBool.assign(kBlackShopSlots, true);
  }
  Game().shuijing = offer.PlayerSJ;
  kBlackShop.Instantiate(core::InHouse({.title = "黑市"})).Open(std::move(wares));
}

void HeiShiShop(int slot) { AskTraders({.Type = ClientType::Purchase, .ID = slot}, "交易中..."); }

void OnPurchased(const InPut& message) {
  // The message's fields are reused: TapID holds the slot, Content the piece and ID the new
  // balance. The slot and the piece are both read first, so an exception leaves the state
  // unchanged.
  const int slot = ReadSlot(message.TapID);
  core::SaveEquipment piece = Admitted(engine::FromJson<core::SaveEquipment>(message.Content));
  Game().shuijing = message.ID;
  State().BlackShopBool.at(slot) = false;
  // The screen may have been closed in the meantime; the purchase counts all the same.
  if (MarketScreen* screen = kBlackShop.FindIn(*Game().HouseTransForm)) screen->SetBlockShop();
  Announce(fmt::format("获得【{}】", model::NewEquipmentT(std::move(piece), false)));
  core::GameHooks().Save();
}

void ChangeShuiJing(int change) {
  if (!IsKnownToServer()) return core::NewTip("网络错误，获取失败");
  Game().MJHave = 0;
  GetNet({.Type = ClientType::FindCrystal, .ID = change}, "网络连接中...");
}

void OnCrystalFound(int crystals) {
  // The argument is the new balance and not the gain, so it is assigned and not added.
  Game().shuijing = crystals;
  core::NewTip("<color=green>魔晶 +1</color>", 1);
}

}  // namespace online
