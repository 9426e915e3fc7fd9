/*
 * Opens one window layout for two kinds of typed code, with a Mode supplying the texts and the
 * function that the confirm button runs on the input field. JiaoYi passes trade and gift codes to
 * HaveEquipHash, while LQHK parses a number for HuiKui. GetEquip leads the other way, to choosing
 * a piece from which PutIntoVoid makes a code.
 */
#include "online/codes/code_panel.h"

#include <sstream>
#include <string>

#include "core/manage.h"
#include "core/ui/tips.h"
#include "core/ui/widgets.h"
#include "engine/engine.h"
#include "online/codes/trade.h"
#include "online/state.h"
#include "storage_crafting/workshop/workshop.h"

namespace online {
namespace {

using engine::InputField;
using engine::Node;

void JiaoYi(InputField& input) {
  const std::string code = input.text();
  // Cleared before the checks, so a refused code has to be entered again; the local copy is what
  // gets redeemed.
  input.SetText({});
  if (core::Game().Glod < kTradeFee) return core::NewTip("你的手续费不足，不能使用异界黑市。");
  if (code.empty()) return core::NewTip("请输入交易码");
  HaveEquipHash(code);
}

void LQHK(InputField& input) {
  std::istringstream text(input.text());
  int feedback = 0;
  std::string rest;
  // The number must stand alone: 12 passes, while 12x and 12 3 leave something for rest and are
  // refused. So are a number too large for int and 0, which stands for no feedback.
  if (!(text >> feedback) || text >> rest || feedback == 0) return core::NewTip("回馈码输入错误");
  HuiKui(feedback);
}

struct Mode {
  const char* title;
  const char* sprite;
  const char* explanation;
  const char* placeholder;
  const char* action_label;
  void (*action)(InputField&);
};

constexpr Mode kTradeMode{
    .title = "虚空交易",
    .sprite = "Market/Trade",
    .explanation =
        "输入其他庄园主今天生成的交易码，\n支付3000金币换取装备的复制品。\n礼物码也在这里兑换。",
    .placeholder = "请输入交易码...",
    .action_label = "交易",
    .action = JiaoYi};

constexpr Mode kFeedbackMode{
    .title = "领取回馈",
    .sprite = "Market/Feedback",
    .explanation = "别人用你的交易码换到装备后，\n会得到一串回馈码。\n请对方发给你，再填在这里。",
    .placeholder = "请输入回馈码...",
    .action_label = "领取",
    .action = LQHK};

void OpenCodeWindow(const Mode& mode) {
  Node& screen = core::Game().MiniGame->AddChild("JiaoYi", engine::kCanvas);
  Node& window = ui::AddWindow(screen, {0, -160, 980, 700}, mode.title);
  window.name = "DHM";
  ui::AddImage(window, "Image", {-360, 115, 160, 160}, mode.sprite);
  ui::AddLabel(window, "Explanation", {100, 115, 680, 180}, mode.explanation, ui::kSmall,
               ui::Align::kLeft);
  InputField& input = ui::AddInput(window, "交易码", {-100, -70, 680, 100}, mode.placeholder);
  ui::AddButton(window, "Paste", {350, -70, 180, 100}, "粘贴", [&input] {
    // Emptied first so that the pasted text replaces the old one instead of joining it.
    input.SetText({});
    input.OnTap();
    engine::Current().input().PressKey(engine::Key::kPaste);
  });
  ui::AddButton(
      window, "DuiHuan", ui::ButtonAt(-180, -250), mode.action_label,
      [&input, action = mode.action] { action(input); }, ui::Emphasis::kPrimary);
  ui::AddButton(window, "Back", ui::ButtonAt(180, -250), "返回", [&screen] { screen.Destroy(); });
}

}  // namespace

void DuiHuanBTN() { OpenCodeWindow(kTradeMode); }

void LQHKBTN() { OpenCodeWindow(kFeedbackMode); }

void GetEquip() {
  // used_today is a function, so it reads the flag that PutIntoVoid sets at the time of the call,
  // not when the window is opened.
  storage::OpenDeposit({.used_today = [] { return State().IsCopy; }, .put = PutIntoVoid});
}

}  // namespace online
