/*
 * Holds the loader back until the player has agreed to the privacy notice, and lets them take that
 * back later. The account file is the record: if it exists at the start no question is asked, and
 * withdrawing deletes it before quitting. Both answers on the panel go through a second
 * confirmation.
 */
#include "app/consent.h"

#include "core/machine.h"
#include "core/ui/confirm_dialog.h"
#include "core/ui/widgets.h"
#include "engine/engine.h"

namespace app {
namespace {

constexpr const char* kNotice =
    "欢迎来到霜岚古堡。开始之前，请了解游戏会用到哪些信息。\n\n"
    "<color=#f0d28c>保存在本机</color>\n"
    "一个随机生成的账号、你的存档、昵称和设置。游戏不会询问你的姓名或证件号码。\n\n"
    "<color=#f0d28c>通过网络发送</color>\n"
    "游戏服务器默认在本机运行。改用其他服务器时，游戏会访问一个公开网页来获取日期。"
    "连接服务器会发送账号、邮件与魔晶的操作和存档异常标记；上传云存档会发送存档。"
    "传输不加密。昵称只会写进你生成的交易码。\n\n"
    "<color=#f0d28c>随时可以取消</color>\n"
    "没有网络也能正常游玩。你可以在开始界面左下角取消授权。";

void Quit() { engine::Current().Quit(); }

}  // namespace

void AskConsent(engine::Node& panel, engine::Action go_on) {
  // Copied into the confirmation below, so it outlives this call; the panel is held by reference
  // and must still exist when it runs.
  const auto proceed = [&panel, go_on = std::move(go_on)] {
    panel.Destroy();
    go_on();
  };
  if (core::GameMachine().data.Exists(core::kAccountFile)) return proceed();

  engine::Node& window = ui::AddWindow(panel, {0, -60, 940, 1100}, "隐私政策");
  ui::AddScrollText(window, "Notice", {0, 20, 840, 770}, kNotice);
  ui::AddButton(panel, "BK", ui::ButtonAt(-190, -515), "拒绝",
                [] { core::DeFine(Quit, "是否拒绝授权？拒绝后将退出游戏"); });
  const auto agree = [proceed] {
    core::Confirm("是否同意授权？初次同意后将不在提示，可在开始界面左下角取消授权", proceed);
  };
  ui::AddButton(panel, "TY", ui::ButtonAt(190, -515), "同意", agree, ui::Emphasis::kPrimary);
}

void DontID() {
  core::Confirm("是否取消授权？取消后将会退出游戏", [] {
    // Quits only if the file is gone, since the next start would otherwise still take it for
    // consent.
    if (core::GameMachine().data.Remove(core::kAccountFile)) return Quit();
    core::DeFineS("取消授权失败：无法删除本机的授权记录");
  });
}

}  // namespace app
