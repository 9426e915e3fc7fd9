#include "server/session.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "engine/numeric.h"
#include "online/net/framing.h"
#include "server/market.h"

namespace server {
namespace {

using online::ClientType;
using online::CloudCode;
using online::ServerType;

constexpr std::size_t kLongestAccount = 256;
/// The change that the game reports for one crystal found.
constexpr int kFoundCrystal = -1;

void Require(bool holds, const char* fault) {
  if (!holds) throw std::invalid_argument(fault);
}

}  // namespace

void Lobby::DeliverNotices() {
  const std::int64_t latest = store.LatestNotice();
  if (latest == latest_notice) return;
  // A game that has hung up would never show its notices, which wait for its next login. The store
  // asks again once it may write, as another writer may hold it up until the game leaves.
  std::vector<PlayerId> players;
  for (const auto& [player, session] : present) {
    if (session->StillThere()) players.push_back(player);
  }
  for (auto& [player, text] : store.TakeNotices(
           players, [this](PlayerId reader) { return present.at(reader)->StillThere(); })) {
    present.at(player)->Notify(std::move(text));
  }
  latest_notice = latest;
}

online::BlackShop Lobby::TodaysOffer() {
  const int number = OfferNumber(now());
  if (!store.FindOffer(number)) store.PutOffer(RollOffer(number, seed()));
  return store.FindOffer(number).value();
}

void Session::Handle(std::string text) {
  if (forced_out_ || text == online::kKeepAlive) return;
  const auto request = engine::FromJson<online::OutPut>(std::move(text));
  Require(request.MiMa == lobby_.check_value, "wrong check value");
  if (!player_) {
    Require(request.Type == ClientType::Login, "not logged in");
    return LogIn(request.TapID);
  }
  Require(request.TapID.empty() || request.TapID == account_, "another account");
  Serve(request);
}

void Session::Serve(const online::OutPut& request) {
  switch (request.Type) {
    case ClientType::Upload:
      return Upload(request.Content);
    case ClientType::Download:
      return request.TapID.empty() ? SendSave() : AnnounceSave();
    case ClientType::OpenMarket:
      return OpenMarket();
    case ClientType::ListMail:
      return ListMail();
    case ClientType::ClaimMail:
      return ClaimMail(request.ID);
    case ClientType::FindCrystal:
      return FindCrystal(request.ID);
    case ClientType::Purchase:
      return Purchase(request.ID);
    case ClientType::Login:
    case ClientType::LoggedOut:
      break;
  }
  throw std::invalid_argument("unexpected type");
}

void Session::Leave() {
  if (player_) lobby_.present.erase(*player_);
  player_.reset();
}

void Session::Notify(std::string text) {
  line_.Send({.Type = ServerType::Notice, .Content = std::move(text)});
}

void Session::LogIn(const std::string& account) {
  Require(!account.empty() && account.size() <= kLongestAccount, "no such account");
  const PlayerId player = lobby_.store.LogIn(account);
  if (lobby_.present.contains(player)) lobby_.present.at(player)->ForceOut();
  account_ = account;
  player_ = player;
  lobby_.present[player] = this;
  line_.Send({ServerType::LoggedIn, player});
  // A game that has hung up would never show its notices, which wait for its next login. The store
  // asks again once it may write, as another writer may hold it up until the game leaves.
  if (!line_.StillThere()) return;
  for (auto& [reader, text] :
       lobby_.store.TakeNotices({player}, [this](PlayerId) { return line_.StillThere(); })) {
    Notify(std::move(text));
  }
}

void Session::ForceOut() {
  Leave();
  forced_out_ = true;
  line_.Send({.Type = ServerType::ForcedLogout,
              .Content = "你的账号已在别处登录，本机已进入离线模式。\n重新启动游戏后可再次登录。"});
  line_.HangUp();
}

void Session::SendCloud(CloudCode code, std::string size, std::string json) {
  line_.Send({ServerType::Cloud, static_cast<int>(code), std::move(size), std::move(json)});
}

void Session::Upload(const std::string& json) {
  Require(!json.empty(), "empty save");
  lobby_.store.PutSave(*player_, json);
  SendCloud(CloudCode::Stored);
}

void Session::AnnounceSave() {
  announced_save_ = lobby_.store.GetSave(*player_);
  if (!announced_save_) return SendCloud(CloudCode::Missing);
  SendCloud(CloudCode::Announced, std::to_string(announced_save_->size()));
}

void Session::SendSave() {
  Require(announced_save_.has_value(), "nothing was announced");
  SendCloud(CloudCode::Data, {}, *std::exchange(announced_save_, std::nullopt));
}

void Session::ListMail() {
  const online::EmailDataAll all{lobby_.store.ListMail(*player_)};
  listed_mail_.clear();
  for (const online::EmailData& mail : all.EmailList) listed_mail_.push_back(mail.ID);
  line_.Send({.Type = ServerType::MailList, .Content = engine::ToJson(all)});
}

void Session::ClaimMail(int row) {
  // A game that has hung up has given up on its claim, and would never give what the mail holds.
  // The store asks again once it may write, as another writer may hold it up until the game leaves.
  if (!line_.StillThere()) return;
  const Store::Claim claim = engine::InRange(listed_mail_, row)
                                 ? lobby_.store.DeleteMail(*player_, listed_mail_[row],
                                                           [this] { return line_.StillThere(); })
                                 : Store::Claim::kNoSuchMail;
  if (claim == Store::Claim::kCalledOff) return;
  if (claim == Store::Claim::kNoSuchMail) return Notify("这封邮件已不存在，请重新打开邮箱。");
  listed_mail_.erase(listed_mail_.begin() + row);
  line_.Send({ServerType::MailDeleted, row});
}

void Session::OpenMarket() {
  online::BlackShop offer = lobby_.TodaysOffer();
  offer.PlayerSJ = lobby_.store.Crystals(*player_);
  shown_offer_ = offer.Number;
  line_.Send({.Type = ServerType::Market, .Content = engine::ToJson(offer)});
}

void Session::FindCrystal(int change) {
  Require(change == kFoundCrystal, "crystals are found one at a time");
  lobby_.store.AddCrystal(*player_);
  line_.Send({ServerType::Crystals, lobby_.store.Crystals(*player_)});
}

void Session::Purchase(int slot) {
  const online::BlackShop offer = lobby_.TodaysOffer();
  if (shown_offer_ != offer.Number) return Notify("黑市已经换了一批货，请重新进入。");
  if (!engine::InRange(offer.EL, slot)) return Notify("没有这件商品。");
  // A game that has hung up has given up on its purchase, and would never get the piece. The store
  // asks again once it may write, as another writer may hold it up until the game leaves.
  if (!line_.StillThere()) return;
  switch (lobby_.store.Buy(*player_, offer.Number, slot, offer.ShuiJing.at(slot),
                           [this] { return line_.StillThere(); })) {
    case Store::Sale::kCalledOff:
      return;
    case Store::Sale::kSoldOut:
      return Notify("这件商品你已经买过了。");
    case Store::Sale::kTooDear:
      return Notify("【魔晶】数量不足");
    case Store::Sale::kDone:
      return line_.Send({ServerType::Purchased, lobby_.store.Crystals(*player_),
                         std::to_string(slot), engine::ToJson(offer.EL[slot])});
  }
}

}  // namespace server
