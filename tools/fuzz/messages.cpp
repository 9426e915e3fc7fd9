#include <functional>

#include "core/ui/services.h"
#include "fuzz/subject.h"
#include "fuzz/targets.h"
#include "model/solo_equipment.h"
#include "online/gifts.h"
#include "online/mail/mailbox.h"
#include "online/mail/rewards.h"
#include "online/net/dispatcher.h"
#include "online/net/framing.h"
#include "server/session.h"

namespace fuzz {
namespace {

using online::ClientType;
using online::InPut;
using online::OutPut;
using online::RewardKind;
using online::ServerType;

constexpr int kMarketStage = 27;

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

/// A game's end of the line, which only checks what it is sent.
class Listener : public server::Line {
 public:
  explicit Listener(Mutator& mutator) : mutator_(mutator) {}
  void Send(const InPut& message) override { RequireSafePassage(message, mutator_); }
  void HangUp() override {}

 private:
  Mutator& mutator_;
};

OutPut AnyRequest(Mutator& mutator, const std::string& account) {
  const auto type = static_cast<ClientType>(mutator.Below(int(ClientType::Purchase) + 1));
  return {type, mutator.Below(4) - 1, mutator.OneIn(2) ? account : "", R"({"Glod":1})"};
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

// Two clients, which at times claim the same account. One that is dropped comes back at once.
int FuzzServer(Mutator& mutator, int runs) {
  const std::string accounts[] = {"first", "second"};
  const harness::TempDir folder;
  server::Store store(folder.path() / "server.db");
  server::Lobby lobby{store, 0, [] { return std::chrono::system_clock::time_point(); }};
  for (const std::string& account : accounts) store.PostMail(store.LogIn(account), {.Name = "信"});
  Listener line(mutator);
  std::optional<server::Session> sessions[2];
  int taken = 0;
  for (int i = 0; i < runs; ++i) {
    const int client = mutator.Below(std::size(sessions));
    std::optional<server::Session>& session = sessions[client];
    const std::string& account = mutator.OneIn(10) ? mutator.AnyOf(accounts) : accounts[client];
    const auto send = [&](const OutPut& request, bool spoilt) {
      const auto texts = spoilt ? Spoil(request, mutator) : std::vector{engine::ToJson(request)};
      return Takes([&] {
        for (const std::string& text : texts) session->Handle(text);
      });
    };
    if (!session || !session->logged_in()) {
      session.emplace(lobby, line);
      send({.Type = ClientType::Login, .TapID = account}, mutator.OneIn(4));
    }
    // Sound requests in between lead to the states in which a spoilt one gets further.
    for (int sound = mutator.Below(4); sound > 0; --sound)
      send(AnyRequest(mutator, account), false);
    if (send(AnyRequest(mutator, account), true)) {
      ++taken;
    } else {
      session.reset();
    }
    Require(store.Crystals(store.LogIn(account)) >= 0, "a player owes crystals");
  }
  return taken;
}

}  // namespace fuzz
