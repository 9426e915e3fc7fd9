/*
 * Builds and runs the account panel, opened over the start screen or inside the game, where the
 * window is taller and gains a row of services. OnAttach builds the cards and fills the widget
 * pointers; Set then copies the game's values into those widgets, so it must come after. Sound and
 * movement changes apply at once through the widgets' callbacks and are written to storage when
 * Back closes the panel. A new nickname passes the connection check, NameRefusal and a
 * confirmation before it is stored.
 */
#include "online/account/user_client.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "core/machine.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "engine/utf8.h"
#include "online/mail/mailbox.h"
#include "online/net/connection.h"
#include "online/save/cloud.h"

namespace online {
namespace {

using core::Game;
using engine::Node;

constexpr std::string_view kForbidden = "\"%&<>'\r\\";
/// In UTF-16 code units.
constexpr std::size_t kShortestName = 2;
constexpr std::size_t kLongestName = 9;

constexpr float kCardWidth = 880;
constexpr float kGap = 24;

constexpr engine::Template<UserClient> kLogin{
    "PreFab/Login", [](Node& node) -> UserClient& { return node.Add<UserClient>(false); }};
constexpr engine::Template<UserClient> kGameInLogin{
    "PreFab/GameInLogin", [](Node& node) -> UserClient& { return node.Add<UserClient>(true); }};

// A character above 0xffff takes two UTF-16 units, so three characters below that limit and one
// above it give 3 + 1 + 1 = 5.
std::size_t Utf16Length(std::string_view text) {
  const std::u32string characters = engine::DecodeUtf8(text);
  return characters.size() +
         std::ranges::count_if(characters, [](char32_t each) { return each > 0xffff; });
}

/// Why the player can't take this nickname; empty when they can.
std::string NameRefusal(const std::string& name) {
  if (const std::size_t at = name.find_first_of(kForbidden); at != std::string::npos) {
    // The forbidden characters are all ASCII, so the byte found is a whole character even in UTF-8
    // text. It is escaped because < and > would otherwise be read as markup in the message.
    return "昵称中不允许带有特殊符号" + engine::EscapeMarkup(name.substr(at, 1));
  }
  if (const std::size_t length = Utf16Length(name);
      length < kShortestName || length > kLongestName) {
    return "昵称长度应在2-10个字符（1个汉字为2个字符）之间";
  }
  return name == Game().PlayerName ? "新旧名称不能一样" : "";
}

void WriteSetting(std::string_view file, std::string_view content) {
  if (core::GameMachine().data.Write(file, content)) return;
  core::NewPoint("<color=red>设置未能保存，请检查存储空间</color>", 5);
}

void SetSound(float volume) { engine::Current().volume = volume; }

void SetMove(bool step_by_step) { Game().moveset = step_by_step; }

}  // namespace

void UserCenter() { kLogin.Instantiate(*Game().Login).Set(); }
void GameInLoginBTN() { kGameInLogin.Instantiate(*Game().MiniGame).Set(); }

void UserClient::OnAttach() {
  constexpr float kProfile = 250, kSettings = 290, kConnection = 140, kServices = 220;
  constexpr float kFoot = 150;
  const float online_height = kConnection + (in_game_ ? kServices : 0);
  // Besides the title bar, the cards and the foot, there is one gap above each of the three cards.
  // With the services the cards take 250 + 290 + 360 = 900, without them 680.
  const float height =
      ui::kWindowTitleHeight + kProfile + kSettings + online_height + 3 * kGap + kFoot;
  Node& window = ui::AddWindow(node(), {0, 0, 960, height}, in_game_ ? "设置" : "用户中心");

  float top = height / 2 - ui::kWindowTitleHeight;
  // Cards stack downwards, so the order of the calls is their order on screen. Each call lowers
  // top by a gap and the card's height, then centres the card half its height above the new top.
  // After three calls top sits kFoot above the window's lower edge, which leaves room for the
  // button.
  const auto add_card = [&](std::string name, float card_height) -> Node& {
    top -= kGap + card_height;
    const ui::Rect place{0, top + card_height / 2, kCardWidth, card_height};
    return ui::AddBox(window, std::move(name), place, ui::kWell).node();
  };
  BuildProfile(add_card("Profile", kProfile));
  BuildSettings(add_card("Options", kSettings));
  Node& online = add_card("Server", online_height);
  BuildConnection(online);
  if (in_game_) BuildServices(online);
  ui::AddButton(window, "Back", ui::ButtonAt(0, top - kFoot / 2), "关闭", [this] { Back(); });
}

void UserClient::BuildProfile(Node& card) {
  ui::AddImage(card, "Crest", {-330, 0, 170, 170}, "UI/Crest");
  constexpr ui::Rect kName{-5, 54, 430, 90};
  name_ = &ui::AddLabel(card, "PlayerName", kName, {}, ui::kTitle.Sized(46), ui::Align::kLeft);
  // Shares its place with the name label; SetEditing shows one of the two at a time.
  new_name_ = &ui::AddInput(card, "NewPlayerName", kName, "2-9个字");
  id_ = &ui::AddLabel(card, "ID", {-5, -54, 430, 60}, {}, ui::kNote.Sized(34), ui::Align::kLeft);
  edit_ =
      &ui::AddButton(card, "SetName", {325, 54, 180, 90}, {}, [this] { SetEditing(!editing_); });
  rename_ = &ui::AddButton(
      card, "Rename", {325, -54, 180, 90}, "确定", [this] { SetPlayerNameBTN(); },
      ui::Emphasis::kPrimary);
}

void UserClient::BuildSettings(Node& card) {
  ui::AddLabel(card, "VolumeLabel", {-330, 78, 140, 60}, "音量", ui::kBody, ui::Align::kLeft);
  volume_ = &ui::AddSlider(card, "YinLiang", {70, 78, 660, 90});
  volume_->on_change = SetSound;
  move_mode_ = &ui::AddToggle(card, "MoveSet", {0, -30, 800, 90}, "单步移动");
  move_mode_->on_change = SetMove;
  ui::AddLabel(card, "MoveHint", {35, -95, 730, 46}, "在野外每次点击只走一格，而不是走到点击之处",
               ui::kNote, ui::Align::kLeft);
}

void UserClient::BuildConnection(Node& card) {
  // Measured from the top edge, since the card is taller in the game: 70 is half of kConnection,
  // which centres the row in the upper 140. BuildServices measures from the bottom edge for the
  // same reason.
  const float y = card.LocalRect().top() - 70;
  status_ = &ui::AddLabel(card, "Status", {-140, y, 520, 110}, {}, ui::kBody, ui::Align::kLeft);
  connect_ = &ui::AddButton(card, "LoginNet", {275, y, 280, 96}, "连接服务器", LoginNet,
                            ui::Emphasis::kPrimary);
}

void UserClient::BuildServices(Node& card) {
  const float y = card.LocalRect().bottom() + 115;
  ui::AddIconButton(card, "Email", {-280, y, 240, 180}, "Account/Mail", "邮箱",
                    [this] { Email(); });
  ui::AddIconButton(card, "SaveYun", {0, y, 240, 180}, "Account/Upload", "上传云存档", YunCunDang);
  ui::AddIconButton(card, "LoadYun", {280, y, 240, 180}, "Account/Download", "读取云存档",
                    AskToLoadYun);
}

void UserClient::Set() {
  const std::string& name = Game().PlayerName;
  name_->text =
      name.empty() ? engine::Colored("尚无昵称", ui::kInkDim) : engine::EscapeMarkup(name);
  volume_->SetValue(engine::Current().volume);
  move_mode_->SetValue(Game().moveset);
  SetEditing(false);
  Update(0);
}

void UserClient::Update(float) {
  const bool online = Game().serverok;
  id_->text = fmt::format("ID：#{}", Game().PlayerID);
  status_->text = online ? engine::Colored("线上模式", ui::kGood)
                         : "离线模式\n<size=28>" +
                               engine::Colored("连接后可改名、收邮件、使用云存档", ui::kInkDim) +
                               "</size>";
  connect_->interactable = !online;
  ui::SetLabel(*connect_, online ? "已连接" : "连接服务器");
}

void UserClient::SetEditing(bool editing) {
  editing_ = editing;
  // Editing starts from the current nickname, so text left from a cancelled attempt is dropped.
  if (editing) new_name_->SetText(Game().PlayerName);
  new_name_->node().SetActive(editing);
  rename_->node().SetActive(editing);
  name_->node().SetActive(!editing);
  ui::SetLabel(*edit_, editing ? "取消" : "编辑");
}

void UserClient::SetPlayerNameBTN() {
  if (!Game().serverok) return OfferToConnect();
  ChangeName();
}

void UserClient::ChangeName() {
  const std::string name = new_name_->text();
  if (const std::string refusal = NameRefusal(name); !refusal.empty()) return core::NewTip(refusal);
  // The name is captured by value, so later typing can't change what was confirmed. The panel may
  // be gone when the answer comes, hence the handle: the name is stored either way, and only the
  // refresh needs the panel.
  core::Confirm("是否决定将昵称改为：" + name, [name, self = engine::Handle<UserClient>(*this)] {
    Game().PlayerName = name;
    WriteSetting(core::kNicknameFile, name);
    if (self) self->Set();
  });
}

void UserClient::Back() {
  // Volume 0.5 with step-by-step movement on is written as 0.5-True. A failed write shows a
  // notice, and the panel still closes.
  WriteSetting(core::kVolumeFile,
               fmt::format("{}-{}", volume_->value(), move_mode_->value() ? "True" : "False"));
  node().Destroy();
}

void UserClient::Email() {
  InEmail();
  node().Destroy();
}

}  // namespace online
