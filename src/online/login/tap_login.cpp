/*
 * Leads the player from a stored or an interactive login to a verdict on whether they may play, as
 * a chain of callbacks. ST sets up both services and asks for a stored token; if that or its
 * profile is missing, OnleTaoLogin takes over. Each route fills tap_id_ before it calls Startup.
 * OnVerdict then saves the id and removes the node, or shows the refusal and forgets the account.
 */
#include "online/login/tap_login.h"

#include <fmt/core.h>

#include "core/machine.h"
#include "core/manage.h"
#include "core/settings.h"
#include "core/ui/widgets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "online/codec.h"
#include "online/login/account_offer.h"

namespace online {
namespace {

using core::Game;
using core::GameMachine;
using platform::AccountError;
using platform::Profile;
using Verdicts = platform::AntiAddictionService;

// What IDSave turns into JSON, before SavePasswprd makes the file's content of it.
struct SaveID {
  std::string ID;
  JSON_FIELDS(ID)
};

/// What the player is told when the account may not play; empty for any other code.
std::string_view RefusalText(int code) {
  switch (code) {
    case Verdicts::kExited:
      return "退出认证";
    case Verdicts::kSwitchAccount:
      return "点击切换账号按钮（v1.0.2 新增）";
    case Verdicts::kOutsidePlayHours:
    case Verdicts::kPlayTimeUsedUp:
      return "未成年玩家当前无法进行游戏";
    case Verdicts::kWindowClosed:
      return "实名过程中点击了关闭实名窗，请重新认证";
    // OnVerdict takes an empty text as a sign to leave the message and the account as they are.
    default:
      return {};
  }
}

}  // namespace

// Has to stay above its first use: the return type is deduced, so the compiler needs the body
// before FangChenMi can call it.
template <class... Args>
auto TapLogin::WhileAlive(void (TapLogin::*step)(Args...)) {
  return [self = engine::Handle<TapLogin>(*this), step](Args... args) {
    if (self) (self.get()->*step)(args...);
  };
}

void TapLogin::OnAttach() {
  message_ = &ui::AddLabel(node(), "TangKuang", {0, 62, 1000, 90}, {}, ui::kOverlay.Sized(32));
  ui::AddButton(node(), "TapLoginBTN", {-135, -34, 250, 90}, "登录账号", [this] { TapLoginBTN(); });
}

void TapLogin::FangChenMi() {
  GameMachine().anti_addiction.Init(
      {.gameId = core::GameSettings().client_id, .useTapLogin = true, .showSwitchAccount = true},
      WhileAlive(&TapLogin::OnVerdict));
}

void TapLogin::ST() {
  // Goes first because every login route ends in a Startup call on the service that is set up
  // here.
  FangChenMi();
  GameMachine().login.Init(core::GameSettings().client_id, OfferAccount);
  GameMachine().login.GetAccessToken(WhileAlive(&TapLogin::OnStoredToken));
}

void TapLogin::TapLoginBTN() {
  // A refusal clears tap_id_, so the next press starts a new login and doesn't ask again about the
  // refused account.
  if (tap_id_.empty()) return OnleTaoLogin();
  GameMachine().anti_addiction.Startup(tap_id_);
}

void TapLogin::OnStoredToken(const std::optional<AccountError>& error) {
  if (error) return OnleTaoLogin();
  GameMachine().login.FetchProfile(WhileAlive(&TapLogin::OnStoredProfile));
}

void TapLogin::OnStoredProfile(const std::optional<Profile>& profile) {
  if (!profile) return OnleTaoLogin();
  Game().TapID = tap_id_ = profile->unionid;
  GameMachine().anti_addiction.Startup(tap_id_);
}

void TapLogin::OnleTaoLogin() {
  // The button and a failed stored login can both lead here; the flag lets one interactive login
  // run at a time. OnProfile clears it, and OnLogin goes on to OnProfile after success and failure
  // alike.
  if (suoding_) return;
  suoding_ = true;
  GameMachine().login.Login(WhileAlive(&TapLogin::OnLogin));
}

void TapLogin::OnLogin(const std::optional<AccountError>& error) {
  engine::Log(error ? fmt::format("encounter exception:{} message:{}", error->code, error->message)
                    : "登录成功");
  if (error && error->code == AccountError::kCancelled) engine::Log("登录取消");
  // Even after a failure the platform may still hold an account.
  GameMachine().login.FetchProfile(WhileAlive(&TapLogin::OnProfile));
}

void TapLogin::OnProfile(const std::optional<Profile>& profile) {
  // Cleared before the profile is tested, or a login that finds no account would leave the button
  // without effect.
  suoding_ = false;
  if (!profile) return engine::Log("no account is logged in");
  // The profile stays out of the log: its id is all that the game server asks for.
  engine::Log("登录成功 profile");
  Game().TapID = Game().SaveTapID = tap_id_ = profile->unionid;
  message_->text = fmt::format("欢迎来到霜岚古堡\n您的ID为：{}", engine::EscapeMarkup(tap_id_));
  GameMachine().anti_addiction.Startup(tap_id_);
}

void TapLogin::OnVerdict(int code, const std::string& error_message) {
  engine::Log(fmt::format("code: {} error Message: {}", code, error_message));
  if (code == Verdicts::kApproved) {
    IDSave(tap_id_);
    message_->text = "玩家登录后判断当前玩家可以进行游戏";
    // Stays last in this branch, since the node that goes away is the one that holds this
    // component.
    node().Destroy();
  } else if (const std::string_view refusal = RefusalText(code); !refusal.empty()) {
    message_->text = refusal;
    // Saving the empty id overwrites the account file's record too, so the refused account isn't
    // kept there.
    tap_id_.clear();
    IDSave(tap_id_);
  }
}

void IDSave(const std::string& account_id) {
  Game().TapID = Game().SaveTapID = account_id;
  const std::string record = engine::ToJson(SaveID{account_id}, engine::JsonStyle::kPretty);
  const std::string file = SavePasswprd(record);
  // A failed write is only logged. The ids in memory are already set, so the current session goes
  // on with the account.
  if (!GameMachine().data.Write(core::kAccountFile, file)) {
    engine::Log("the next start will ask for consent again");
  }
}

void BackID() {
  GameMachine().anti_addiction.Exit();
  // Has to come before Quit, so that the emptied record is written while the game still runs.
  IDSave("");
  engine::Current().Quit();
}

}  // namespace online
