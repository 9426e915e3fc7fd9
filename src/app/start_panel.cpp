#include "app/start_panel.h"

#include "app/app.h"
#include "app/consent.h"
#include "app/new_game.h"
#include "core/machine.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "online/login/tap_login.h"
#include "online/save/save.h"

namespace app {
namespace {

class CloseWhenRunning : public engine::Behaviour {
 public:
  void Update(float) override {
    if (!core::Game().star) return;
    // A login that is still under way goes on out of sight.
    if (engine::Node* login = node().parent()->Find("TapLogin")) login->SetActive(false);
    node().Destroy();
  }
};

/// Offers the way in without an account for as long as there is none.
class GuestOffer : public engine::Behaviour {
 public:
  void Update(float) override { node().At("Loading").SetActive(core::Game().TapID.empty()); }
};

/// Reads no real date and shows no announcements: those follow a load.
void NewGame() {
  if (!core::GameMachine().data.Exists(online::SaveFile())) return StarGame();
  core::Confirm("当前账号已有存档，新的游戏保存后将取代它（旧存档会另行保留）。确定要重新开始吗？",
                StarGame);
}

void LoadGame(const engine::Action& load) {
  if (core::Game().TapID.empty()) return core::NewTip("请登录后进行该操作");
  load();
}

}  // namespace

void AddTitle(engine::Node& screen, std::shared_ptr<const engine::Illustration> picture) {
  ui::AddImage(screen, "Picture", engine::kCanvas).SetIllustration(std::move(picture));
  ui::AddLabel(screen, "Title", {0, 690, 1000, 260}, kGameTitle, ui::kDisplay.Sized(184));
  ui::AddDivider(screen, {0, 555}, 700);
  ui::AddLabel(screen, "Motto", {0, 505, 900, 60}, "重振庄园 · 集结伙伴 · 踏入迷雾",
               ui::kOverlay.Sized(36));
}

void BuildStartPanel(engine::Node& panel, const SceneButtons& buttons) {
  panel.Add<engine::PointerBlocker>();
  panel.Add<CloseWhenRunning>();
  ui::AddButton(
      panel, "LoadGame", {0, -410, 520, 124}, "进入游戏", [load = buttons.load] { LoadGame(load); },
      ui::Emphasis::kPrimary);
  ui::AddButton(panel, "NewGame", {0, -555, 520, 104}, "新的游戏", NewGame);
  // A game begun without an account is saved too, and only this button leads back to it.
  ui::AddButton(panel, "Loading", {135, -764, 250, 90}, "游客进入", buttons.load);
  panel.Add<GuestOffer>();
  ui::AddButton(panel, "DontID", {-370, -880, 260, 90}, "取消授权", DontID);
  ui::AddButton(panel, "UserCenter", {0, -880, 260, 90}, "用户中心", buttons.user_center);
  ui::AddButton(panel, "BackID", {370, -880, 260, 90}, "退出登录", online::BackID);
}

}  // namespace app
