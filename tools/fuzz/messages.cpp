#include <fmt/core.h>

#include <charconv>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <string_view>

#include "core/ui/services.h"
#include "engine/numeric.h"
#include "fuzz/subject.h"
#include "fuzz/targets.h"
#include "model/solo_equipment.h"
#include "monkey/monkey.h"
#include "online/gifts.h"
#include "online/mail/mailbox.h"
#include "online/mail/rewards.h"
#include "online/net/dispatcher.h"
#include "online/net/framing.h"
#include "online/state.h"
#include "server/database.h"
#include "server/market.h"
#include "server/session.h"

namespace fuzz {
namespace {

using online::ClientType;
using online::InPut;
using online::OutPut;
using online::RewardKind;
using online::ServerType;

constexpr int kMarketStage = 27;
/// One request in so many is the last that a game sends before it hangs up, and one purchase or
/// claim in so few, since for those the server must take care not to hand over what nobody gets.
constexpr int kHangUps = 20;
constexpr int kHangUpsAfterAHandOver = 2;
/// A game hangs up during one of the timer's rounds in so few, since only those that find a notice
/// to hand out call for care.
constexpr int kHangUpsInARound = 3;

std::chrono::system_clock::time_point DayOf(int day) {
  return std::chrono::system_clock::time_point() + std::chrono::days(day);
}

/// The messages in `bytes`, which must not depend on where the reads happen to end.
std::vector<std::string> Split(std::string_view bytes, Mutator& mutator) {
  const auto split = [bytes](const std::function<std::size_t()>& read_size) {
    online::Splitter splitter;
    std::vector<std::string> messages;
    for (std::string_view rest = bytes; !rest.empty();) {
      const std::string_view read = rest.substr(0, read_size());
      rest.remove_prefix(read.size());
      splitter.Append(read);
      while (auto message = splitter.Next()) messages.push_back(*std::move(message));
    }
    return messages;
  };
  std::vector<std::string> messages = split([&] { return bytes.size(); });
  Require(split([&] { return 1 + mutator.Below(9); }) == messages, "the reads change the messages");
  return messages;
}

/// Whatever its texts hold, a message arrives as one, and unchanged.
template <class Message>
void RequireSafePassage(const Message& message, Mutator& mutator) {
  const std::vector<std::string> arrived = Split(online::Frame(message), mutator);
  Require(arrived.size() == 1 &&
              engine::ToJson(engine::FromJson<Message>(arrived[0])) == engine::ToJson(message),
          "a message changes on its way");
}

/// The messages that arrive when `message` is spoilt, mostly in its content.
template <class Message>
std::vector<std::string> Spoil(Message message, Mutator& mutator) {
  if (message.Content.starts_with('{') && !mutator.OneIn(4)) {
    message.Content = mutator.Json(message.Content);
    RequireSafePassage(message, mutator);
    return {engine::ToJson(message)};
  }
  return Split(mutator.Json(engine::ToJson(message)).append(online::kTerminator), mutator);
}

/// Whether a reader took its message. These are the exceptions by which it refuses one.
bool Takes(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const engine::JsonError&) {
  } catch (const online::BadGift&) {
  } catch (const std::invalid_argument&) {
  }
  return false;
}

core::SaveEquipment AnyPiece(Mutator& mutator) {
  const int row = mutator.Below(core::Game().EquipmentList.size());
  return model::MakePiece(row, online::kGiftLevel, false, false, 300)->Save();
}

online::EmailDataAll AnyMail(Mutator& mutator) {
  const auto kind = static_cast<std::int16_t>(mutator.Below(int(RewardKind::ArcaneSuit) + 1));
  const bool is_piece =
      RewardKind{kind} == RewardKind::Piece || RewardKind{kind} == RewardKind::ResonancePiece;
  const auto id = static_cast<std::int16_t>(is_piece ? AnyPiece(mutator).ID : mutator.Below(5));
  const online::EquipEmail more{3, {1, 2, 3, 4}, {1, 2, 3, 4}};
  return {{{1, "礼物", "请查收。", {{kind, id, 3}}, engine::ToJson(more)}}};
}

InPut AnyReply(Mutator& mutator) {
  const auto type = static_cast<ServerType>(mutator.Below(int(ServerType::Purchased) + 1));
  if (type == ServerType::MailList || mutator.OneIn(3)) {
    return {.Type = ServerType::MailList, .Content = engine::ToJson(AnyMail(mutator))};
  }
  if (type == ServerType::Market) {
    const online::BlackShop offer{1, {AnyPiece(mutator), AnyPiece(mutator)}, {0, 0}, {3, 8}, 10};
    return {.Type = type, .Content = engine::ToJson(offer)};
  }
  if (type == ServerType::Purchased) return {type, 5, "1", engine::ToJson(AnyPiece(mutator))};
  return {type, mutator.Below(4), "100", "通知"};
}

/// Does what the server's word would, had the player claimed every mail of a list.
void GrantRewards(const InPut& list) {
  for (const auto& mail : engine::FromJson<online::EmailDataAll>(list.Content).EmailList) {
    const auto rewards = online::ReadRewards(mail);
    if (!rewards) continue;
    for (const online::Reward& reward : *rewards) reward.grant();
  }
}

void Receive(const std::string& text) {
  const auto message = engine::FromJson<InPut>(text);
  if (message.Type == ServerType::MailList) online::InEmail();
  core::CloseDeFine();
  online::Dispatch(message);
  if (message.Type == ServerType::MailList) GrantRewards(message);
}

/// What the server owes each player, kept by the fuzzer from what it posted and what the games
/// were told.
struct Books {
  struct Player {
    int crystals = 0;
    std::set<std::int32_t> mail;           ///< The ids of the mails posted and not yet given.
    std::set<std::pair<int, int>> bought;  ///< The offer and slot of each piece handed over.
    int first_notice = 1;                  ///< The number of the first notice that it is owed.
    std::set<int> notices;                 ///< The numbers of those that reached a game.
  };
  std::map<server::PlayerId, Player> players;
  int day = 0;
  int notices = 0;  ///< How many have been posted, each with its number in its text.
};

std::string NoticeText(int number) { return fmt::format("第{}号公告", number); }

/// The notices among the texts of a message, by their numbers.
std::vector<int> NoticesIn(std::string_view content) {
  std::vector<int> numbers;
  for (const auto text : std::views::split(content, std::string_view("\n\n"))) {
    const std::string_view piece(text.begin(), text.end());
    constexpr std::string_view kBefore = "第", kAfter = "号公告";
    if (!piece.starts_with(kBefore) || !piece.ends_with(kAfter)) continue;
    const std::string_view digits =
        piece.substr(kBefore.size(), piece.size() - kBefore.size() - kAfter.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    Require(
        error == std::errc() && end == digits.data() + digits.size() && NoticeText(number) == piece,
        "a notice changes on its way");
    numbers.push_back(number);
  }
  return numbers;
}

/// The server's database as another program sees it, which can tell when the server writes. It
/// never waits for the write lock, since the server that holds it is in a call on this thread.
class Onlooker {
 public:
  explicit Onlooker(const std::filesystem::path& file) : database_(file) {
    database_.Script("PRAGMA busy_timeout = 0");
  }

  /// Whether the server holds the write lock.
  bool SeesWriting() {
    try {
      database_.Script("BEGIN IMMEDIATE");
    } catch (const std::runtime_error&) {
      return true;
    }
    database_.Script("ROLLBACK");
    return false;
  }
  /// Changes with each change that the server commits.
  std::int64_t Version() {
    server::Rows rows = database_.Query("PRAGMA data_version");
    rows.Next();
    return rows.Int(0);
  }

 private:
  server::Database database_;
};

/// A game's end of the line, which checks what it is sent and keeps the books by it, as the game
/// would: it is given a mail or a piece only by the server's confirmation.
class Listener : public server::Line {
 public:
  /// When the game hangs up, if it does, during a request: before the server reads it, or while
  /// the server waits for the database to write what it asked for.
  enum class Leaving { kNo, kAtOnce, kWhileTheServerWrites };

  Listener(Mutator& mutator, server::Store& store, Onlooker& onlooker, Books& books)
      : mutator_(mutator), store_(store), onlooker_(onlooker), books_(books) {}

  void Send(const InPut& message) override {
    RequireSafePassage(message, mutator_);
    // Nothing reaches a game that has hung up. A find that it reported still counts, as the crystal
    // stays on the server, but a mail or a piece would be lost.
    if (Gone()) {
      Require(message.Type != ServerType::MailDeleted && message.Type != ServerType::Purchased,
              "a mail or a piece is handed to a game that has hung up");
      Require(message.Type != ServerType::Notice || NoticesIn(message.Content).empty(),
              "a notice is sent to a game that has hung up");
    } else {
      ++answers_;
    }
    // A session refuses a request by such exceptions; a reply that the books can't follow must not
    // pass for a refusal.
    try {
      Book(message);
    } catch (const monkey::Fault&) {
      throw;
    } catch (const std::exception& error) {
      throw monkey::Fault(std::string("a reply that the game can't follow: ") + error.what());
    }
  }
  void HangUp() override {}
  bool StillThere() override {
    // The server need not wait for the database on behalf of a game that it can see has gone.
    Require(leaving_ != Leaving::kAtOnce || !onlooker_.SeesWriting(),
            "the server writes for a game that had hung up before it asked");
    return !Gone();
  }

  /// For a new session on this line.
  void Reset() {
    player_.reset();
    listed_.clear();
    leaving_ = Leaving::kNo;
    gone_ = false;
  }
  /// Before each request.
  void Expect(Leaving leaving) {
    leaving_ = leaving;
    version_ = onlooker_.Version();
  }
  /// After each request. A game that was to hang up while the server wrote for it stays if the
  /// server wrote nothing.
  void Served() {
    Gone();
    leaving_ = Leaving::kNo;
  }
  bool Gone() {
    if (!gone_) {
      gone_ = leaving_ == Leaving::kAtOnce ||
              (leaving_ == Leaving::kWhileTheServerWrites &&
               (onlooker_.SeesWriting() || onlooker_.Version() != version_));
    }
    return gone_;
  }
  /// How many messages have reached the game.
  int answers() const { return answers_; }
  std::optional<server::PlayerId> player() const { return player_; }

 private:
  Books::Player& Account() { return books_.players.at(player_.value()); }

  void Book(const InPut& message) {
    switch (message.Type) {
      case ServerType::LoggedIn:
        player_ = message.ID;
        // A new player is owed the notices that are still to come.
        books_.players.try_emplace(message.ID, Books::Player{.first_notice = books_.notices + 1});
        return;
      case ServerType::Notice:
        for (const int number : NoticesIn(message.Content)) {
          Require(number >= Account().first_notice && number <= books_.notices,
                  "a notice reaches a player that it was not posted to");
          Require(Account().notices.insert(number).second, "a notice is given twice");
        }
        return;
      case ServerType::MailList:
        listed_.clear();
        for (const auto& mail : engine::FromJson<online::EmailDataAll>(message.Content).EmailList) {
          listed_.push_back(mail.ID);
        }
        return;
      case ServerType::MailDeleted:
        Require(engine::InRange(listed_, message.ID),
                "a claim of a row that the game lacks is confirmed");
        Require(Account().mail.erase(listed_[message.ID]) == 1, "a mail is given twice");
        listed_.erase(listed_.begin() + message.ID);
        return;
      case ServerType::Crystals:
        Require(message.ID == ++Account().crystals, "a find is counted other than once");
        return;
      case ServerType::Market:
        Require(engine::FromJson<online::BlackShop>(message.Content).PlayerSJ == Account().crystals,
                "the market shows other crystals than the player has");
        return;
      case ServerType::Purchased:
        return BookSale(message);
      default:
        return;
    }
  }

  void BookSale(const InPut& message) {
    const online::BlackShop offer =
        store_.FindOffer(server::OfferNumber(DayOf(books_.day))).value();
    const int slot = std::stoi(message.TapID);
    Require(engine::InRange(offer.EL, slot) && message.Content == engine::ToJson(offer.EL[slot]),
            "a sale hands over another piece than the one on sale");
    Require(Account().bought.emplace(offer.Number, slot).second, "a piece is sold twice");
    Account().crystals -= offer.ShuiJing.at(slot);
    Require(message.ID == Account().crystals, "a sale tells of other crystals than it leaves");
  }

  Mutator& mutator_;
  server::Store& store_;
  Onlooker& onlooker_;
  Books& books_;
  std::optional<server::PlayerId> player_;
  std::vector<std::int32_t> listed_;  ///< The ids of the rows that the game shows.
  Leaving leaving_ = Leaving::kNo;
  std::int64_t version_ = 0;  ///< The database's, when the request came.
  bool gone_ = false;
  int answers_ = 0;
};

/// When a game that hangs up does. Hanging up while the server writes is the likelier, as only the
/// server's second look can see it.
Listener::Leaving AnyWayOfLeaving(Mutator& mutator) {
  return mutator.OneIn(3) ? Listener::Leaving::kAtOnce : Listener::Leaving::kWhileTheServerWrites;
}

/// Whether and when a game hangs up during a request of this type.
Listener::Leaving AnyLeaving(Mutator& mutator, ClientType type) {
  const bool hand_over = type == ClientType::Purchase || type == ClientType::ClaimMail;
  if (!mutator.OneIn(hand_over ? kHangUpsAfterAHandOver : kHangUps)) return Listener::Leaving::kNo;
  return AnyWayOfLeaving(mutator);
}

OutPut AnyRequest(Mutator& mutator, const std::string& account) {
  const auto type = static_cast<ClientType>(mutator.Below(int(ClientType::Purchase) + 1));
  int id = mutator.Below(4) - 1;
  // Slots run to 9, and one beyond; most finds are the one that the game reports.
  if (type == ClientType::Purchase) id = mutator.Below(online::kBlackShopSlots + 2) - 1;
  if (type == ClientType::FindCrystal && !mutator.OneIn(4)) id = -1;
  return {type, id, mutator.OneIn(2) ? account : "", R"({"Glod":1})"};
}

/// A game that has not hung up must have been given every notice posted for its player by now.
void RequireNoticesSeen(const Books& books, Listener& line) {
  if (line.Gone() || !line.player()) return;
  const Books::Player& owed = books.players.at(*line.player());
  for (int number = owed.first_notice; number <= books.notices; ++number) {
    Require(owed.notices.contains(number), "a game that stayed is not given a notice");
  }
}

/// Posts a mail, and books it.
void Post(server::Store& store, Books& books, server::PlayerId player) {
  store.PostMail(player, {.Name = "信"});
  books.players[player].mail.insert(store.ListMail(player).back().ID);
}

/// Whether the server's own records match the books: crystals fall by exactly the price of each
/// sale that it confirmed and rise by one for each find, it keeps the mail that it has not given,
/// and it has sold each player exactly what the player holds.
void Audit(server::Store& store, server::Database& records, const Books& books,
           server::PlayerId player) {
  const Books::Player& owed = books.players.at(player);
  Require(store.Crystals(player) == owed.crystals,
          "crystals change by other than the sales and finds");
  std::set<std::int32_t> kept;
  for (const online::EmailData& mail : store.ListMail(player)) kept.insert(mail.ID);
  Require(kept == owed.mail, "the mail kept is not the mail not given");
  std::set<std::pair<int, int>> sold;
  server::Rows rows = records.Query("SELECT offer, slot FROM sales WHERE player = ?", player);
  while (rows.Next()) sold.emplace(static_cast<int>(rows.Int(0)), static_cast<int>(rows.Int(1)));
  Require(sold == owed.bought, "what was sold is not what the player holds");
}

}  // namespace

int FuzzMessages(Mutator& mutator, int runs) {
  Subject game(mutator, kMarketStage);
  int taken = 0;
  for (int i = 0; i < runs; ++i) {
    for (const std::string& text : Spoil(AnyReply(mutator), mutator)) {
      if (Takes([&] { Receive(text); })) ++taken;
    }
    game.Frames();
    if (mutator.OneIn(4)) game.Play(3);
  }
  game.ShowPossessions();
  game.RequireSoundSave();
  return taken;
}

// Two clients, which at times claim the same account and at times hang up. One that is dropped or
// has hung up comes back at once.
int FuzzServer(Mutator& mutator, int runs) {
  const std::string accounts[] = {"first", "second"};
  const harness::TempDir folder;
  server::Store store(folder.path() / "server.db");
  server::Database records(folder.path() / "server.db");
  Onlooker onlooker(folder.path() / "server.db");
  Books books;
  // The market is rolled from the fuzzer's own chance, so that a seed replays the same round.
  server::Lobby lobby{store, 0, [&books] { return DayOf(books.day); },
                      [&mutator] { return static_cast<std::uint32_t>(mutator.Below(1 << 30)); }};
  server::PlayerId known[std::size(accounts)];
  for (std::size_t i = 0; i < std::size(accounts); ++i) {
    known[i] = store.LogIn(accounts[i]);
    Post(store, books, known[i]);
  }
  Listener lines[] = {{mutator, store, onlooker, books}, {mutator, store, onlooker, books}};
  std::optional<server::Session> sessions[std::size(lines)];
  int taken = 0;
  for (int i = 0; i < runs; ++i) {
    if (mutator.OneIn(8)) Post(store, books, mutator.AnyOf(known));
    if (mutator.OneIn(10)) store.PostNotice(NoticeText(++books.notices));
    // A new day brings a new offer.
    if (mutator.OneIn(500)) ++books.day;
    const int client = mutator.Below(std::size(sessions));
    std::optional<server::Session>& session = sessions[client];
    Listener& line = lines[client];
    const std::string& account = mutator.OneIn(10) ? mutator.AnyOf(accounts) : accounts[client];
    const auto send = [&](const OutPut& request, bool spoilt) {
      // A game that has hung up sends nothing more.
      if (line.Gone()) return false;
      const auto texts = spoilt ? Spoil(request, mutator) : std::vector{engine::ToJson(request)};
      line.Expect(AnyLeaving(mutator, request.Type));
      const bool taken = Takes([&] {
        for (const std::string& text : texts) {
          const int answers = line.answers();
          session->Handle(text);
          Require(line.answers() > answers || line.Gone() || !session->logged_in() ||
                      text == online::kKeepAlive,
                  "a game that stays is not answered");
        }
      });
      line.Served();
      return taken;
    };
    if (!session || !session->logged_in()) {
      line.Reset();
      session.emplace(lobby, line);
      send({.Type = ClientType::Login, .TapID = account}, mutator.OneIn(4));
      if (session->logged_in()) RequireNoticesSeen(books, line);
    }
    // Sound requests in between lead to the states in which a spoilt one gets further.
    for (int sound = mutator.Below(4); sound > 0; --sound)
      send(AnyRequest(mutator, account), false);
    if (send(AnyRequest(mutator, account), true)) {
      ++taken;
    } else {
      session.reset();
    }
    // The timer's round may come before the server has read that a game hung up, and games may
    // hang up during it.
    if (mutator.OneIn(4)) {
      for (Listener& each : lines) {
        if (!each.Gone()) {
          each.Expect(mutator.OneIn(kHangUpsInARound) ? AnyWayOfLeaving(mutator)
                                                      : Listener::Leaving::kNo);
        }
      }
      lobby.DeliverNotices();
      for (std::size_t each = 0; each < std::size(lines); ++each) {
        lines[each].Served();
        if (sessions[each] && sessions[each]->logged_in()) RequireNoticesSeen(books, lines[each]);
        if (lines[each].Gone()) sessions[each].reset();
      }
    }
    if (line.Gone()) session.reset();
    for (const server::PlayerId player : known) Audit(store, records, books, player);
    if (const auto player = line.player()) Audit(store, records, books, *player);
  }
  for (const auto& [player, owed] : books.players) Audit(store, records, books, player);
  return taken;
}

}  // namespace fuzz
