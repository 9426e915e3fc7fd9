/*
 * Keeps one link to the server and matches replies to the requests that wait for them. LoginNet
 * creates the Link, and from then on Pump serves it on each update: Serve takes the stream's news,
 * HandleMessages cuts out whole messages, Settle strikes the answered request and Dispatch runs
 * the handler. GetNet sends a message and records that its reply is awaited. DownNet, also reached
 * through Fail, ends the link and may be called from inside a handler, so code that runs after one
 * checks that its link is still current.
 */
#include "online/net/connection.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/manage.h"
#include "core/settings.h"
#include "core/ui/services.h"
#include "engine/log.h"
#include "online/net/dispatcher.h"
#include "online/net/framing.h"
#include "online/save/cloud.h"
#include "platform/tcp_stream.h"

namespace online {
namespace {

using core::Game;
using platform::TcpStream;

/// Seconds in which no byte moves, after which whatever is due counts as lost.
constexpr float kLongestSilence = 15;

constexpr const char* kConnectFailed = "服务器获取失败，已进入离线模式。\n";
constexpr const char* kSendFailed = "服务器获取失败";
constexpr const char* kReceiveFailed = "获取服务器失败，要以离线模式继续进行游戏？";
constexpr const char* kNoReply = "服务器没有响应，已进入离线模式。";

/// Whether `message` is what the server says to `request`, be it yes or no.
bool Answers(const InPut& message, ClientType request) {
  const auto is = [&message](ServerType type) { return message.Type == type; };
  const auto is_cloud = [&](CloudCode code) {
    return is(ServerType::Cloud) && message.ID == static_cast<int>(code);
  };
  switch (request) {
    case ClientType::Upload:
      return is_cloud(CloudCode::Stored);
    case ClientType::Download:
      // The announcement answers the first Download, and the data answers the second, which is
      // sent with an empty TapID.
      return is_cloud(CloudCode::Announced) || is_cloud(CloudCode::Data) ||
             is_cloud(CloudCode::Missing);
    case ClientType::OpenMarket:
      return is(ServerType::Market);
    case ClientType::Login:
      return is(ServerType::LoggedIn);
    case ClientType::ListMail:
      return is(ServerType::MailList);
    case ClientType::ClaimMail:
      return is(ServerType::MailDeleted) || is(ServerType::Notice);
    case ClientType::FindCrystal:
      return is(ServerType::Crystals);
    case ClientType::Purchase:
      return is(ServerType::Purchased) || is(ServerType::Notice);
    case ClientType::LoggedOut:
      break;
  }
  return false;
}

void ShowWaitingScreen(std::string text) {
  Game().LoadingText->text = std::move(text);
  core::XianShi(*Game().StarP);
}

void Fail(const char* notice) {
  DownNet();
  core::DeFineS(notice);
}

/// One connection, from the attempt to make it until it is dropped.
struct Link {
  struct Request {
    ClientType type;
    bool covers_screen;
  };

  Link() : stream(core::GameSettings().server_host, core::GameSettings().server_port) {}

  // Until the connection stands, the connection itself is what is due.
  bool IsDue() const { return !Game().serverok || !requests.empty(); }

  TcpStream stream;
  Splitter splitter;
  std::vector<Request> requests;  ///< Not yet answered, oldest first.
  float silence = 0;
  bool out_of_patience = false;
};

struct NetState {
  /// Shared with the frame's work on it, in the middle of which a handler may drop it.
  std::shared_ptr<Link> link;
};

NetState& Net() { return Game().Subsystem<NetState>(); }

// Strikes the oldest request that the message answers; an unasked message strikes none. With two
// covering requests open, the first reply leaves the waiting screen up and the second hides it.
void Settle(Link& link, const InPut& message) {
  const auto request = std::ranges::find_if(
      link.requests, [&](const Link::Request& each) { return Answers(message, each.type); });
  if (request == link.requests.end()) return;
  const bool covered = request->covers_screen;
  link.requests.erase(request);
  if (covered && std::ranges::none_of(link.requests, &Link::Request::covers_screen)) {
    core::YingCang(*Game().StarP);
  }
}

void HandleMessages(Link& link) {
  while (Net().link.get() == &link) {
    std::optional<std::string> text = link.splitter.Next();
    if (!text) break;
    auto message = engine::FromJson<InPut>(*std::move(text));
    // Only the type is logged: the texts hold the account and the save.
    engine::Log(fmt::format("收到服务器消息 {}", static_cast<int>(message.Type)));
    // Settled before the handler runs, since the handler may send a request of its own, which this
    // message must not answer.
    Settle(link, message);
    Dispatch(std::move(message));
  }
  // Once the splitter has run dry, the rest is a single unfinished message. Serve catches the
  // throw and ends the link, so the buffer can't grow without limit.
  if (link.splitter.rest().size() > kLongestMessage) throw std::length_error("it has no end");
}

void OnConnected() {
  // Set before the login is sent, because GetNet refuses to send while it is false.
  Game().serverok = true;
  core::YingCang(*Game().StarP);
  GetNet({.Type = ClientType::Login, .TapID = Game().TapID});
}

void Serve(Link& link, float frame_time) {
  const TcpStream::News news = link.stream.Take();
  if (news.connected && !Game().serverok) OnConnected();
  link.splitter.Append(news.bytes);
  CountDownload(news.bytes.size());
  // Messages come before the failure check, so that what arrived together with a broken connection
  // is still handled.
  try {
    HandleMessages(link);
  } catch (const std::exception& error) {
    engine::Log(fmt::format("A message of the server is refused: {}", error.what()));
    return Fail(kReceiveFailed);
  }
  // A handler has dropped or replaced the link; going on could end the new one or show a second
  // notice.
  if (Net().link.get() != &link) return;

  if (news.failure != TcpStream::Failure::kNone) {
    if (!news.connected) return Fail(kConnectFailed);
    return Fail(news.failure == TcpStream::Failure::kSend ? kSendFailed : kReceiveFailed);
  }
  // Bytes moving in either direction start the count again, so a slow transfer may take minutes,
  // while over 15 seconds of stillness end the link.
  const bool is_silent = link.IsDue() && news.bytes.empty() && news.sent == 0;
  link.silence = is_silent ? link.silence + frame_time : 0;
  if (link.silence > kLongestSilence) Fail(news.connected ? kNoReply : kConnectFailed);
}

class Pump : public engine::Behaviour {
 public:
  void Update(float frame_time) override {
    // This copy keeps the Link alive until Serve returns, even if a handler calls DownNet
    // meanwhile.
    if (const std::shared_ptr<Link> link = Net().link) Serve(*link, frame_time);
  }
};

void ServerStar() {
  // The pump outlives a dropped link and idles until the next one, so a reconnect must not add a
  // second.
  if (!Game().node().Get<Pump>()) Game().node().Add<Pump>();
  ShowWaitingScreen("正在连接服务器...");
  Net().link = std::make_shared<Link>();
}

}  // namespace

void LoginNet() {
  if (Game().TapID.empty()) return core::NewTip("请先登录Tap获取实名认证");
  if (!Net().link) ServerStar();
}

void OfferToConnect() {
  core::Confirm(
      "当前服务器未连接是否尝试连接？\n"
      "<size=15>这破烂服务器连不上就罢了吧，单机也是一样玩的。</size>",
      LoginNet);
}

void DownNet() {
  Game().serverok = false;
  Net().link.reset();
  EndCloudTransfers();
  core::YingCang(*Game().StarP);
}

bool GetNet(OutPut output, std::string waiting_text) {
  Link* link = Net().link.get();
  if (!link || !Game().serverok) {
    OfferToConnect();
    return false;
  }
  output.MiMa = core::GameSettings().check_value;
  link->stream.Send(Frame(output));
  // No reply counts as an answer to LoggedOut; if recorded, it would stay due for as long as the
  // link lasts.
  if (output.Type == ClientType::LoggedOut) return true;

  link->requests.push_back({output.Type, !waiting_text.empty()});
  link->out_of_patience = false;
  if (!waiting_text.empty()) ShowWaitingScreen(std::move(waiting_text));
  return true;
}

bool Awaits(ClientType request) {
  const Link* link = Net().link.get();
  return link && std::ranges::count(link->requests, request, &Link::Request::type) > 0;
}

void OnLine() {
  if (!Net().link || !Game().serverok) return;
  Net().link->stream.Send(std::string(kKeepAlive).append(kTerminator));
}

void WaitForDueReply(std::chrono::milliseconds patience) {
  Link* link = Net().link.get();
  if (!link || !link->IsDue() || link->out_of_patience) return;
  // This only waits; what has arrived is taken and handled by the next Serve.
  link->out_of_patience = !link->stream.WaitForNews(patience);
}

}  // namespace online
