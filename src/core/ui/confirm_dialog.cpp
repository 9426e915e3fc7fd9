#include "core/ui/confirm_dialog.h"

#include <algorithm>

#include "core/manage.h"
#include "core/ui/dialogue_box.h"
#include "core/ui/panels.h"
#include "core/ui/prose.h"
#include "core/ui/widgets.h"

namespace core {
namespace {

constexpr float kWidth = 920;
constexpr float kTextWidth = 800;
constexpr float kMinTextHeight = 150;
constexpr float kMaxTextHeight = 1250;
/// Texts up to this tall are centred; longer ones read better from the left.
constexpr float kCentredHeight = 160;
constexpr float kAboveText = 80;
constexpr float kBelowText = 200;
constexpr float kButtonOffset = 190;

}  // namespace

void DeFine(engine::Action action, std::string text) {
  Game().DefineDialog->Show(std::move(text), std::move(action), true);
}

void Confirm(std::string text, engine::Action action) {
  DeFine(
      [action = std::move(action)] {
        Game().DefineDialog->Close();
        action();
      },
      std::move(text));
}

void DeFineS(std::string text) { Game().DefineDialog->Show(std::move(text), CloseDeFine, false); }

void SetCloseDeFine(engine::Action action) { Game().DefineDialog->SetOnCancel(std::move(action)); }

void CloseDeFine() {
  Game().DefineDialog->Close();
  FieldEventNext();
}

void ConfirmDialog::OnAttach() {
  group_ = &node().Add<engine::CanvasGroup>();
  ui::MakeModal(node());
  engine::Node& panel = ui::AddPanel(node(), "Define", {});
  ui::AddImage(panel, "Crest", {0, 0, 96, 96}, "UI/Crest");
  text_ = &panel.AddChild("DefineContent").Add<ui::Prose>(kTextWidth).text();
  cancel_ = &ui::AddButton(panel, "Cancel", ui::ButtonAt(0, 0), "取消", [this] { Cancel(); });
  ok_ = &ui::AddButton(panel, "Define", ui::ButtonAt(0, 0), "确定", {}, ui::Emphasis::kPrimary);
  YingCang(*group_);
}

void ConfirmDialog::Show(std::string text, engine::Action on_ok, bool can_cancel) {
  text_->text = std::move(text);
  ok_->Bind(std::move(on_ok));

  engine::Node& panel = node().At("Define");
  auto& prose = panel.At<ui::Prose>("DefineContent");
  const float text_height = std::clamp(prose.Height(), kMinTextHeight, kMaxTextHeight);
  text_->align = prose.Height() <= kCentredHeight ? ui::Align::kCenter : ui::Align::kLeft;
  panel.size = {kWidth, kAboveText + text_height + kBelowText};
  const engine::Rect inside = panel.LocalRect();
  panel.At("Crest").position.y = inside.top();
  prose.Place(inside.top() - kAboveText, text_height);

  const float buttons_y = inside.bottom() + kBelowText / 2;
  ok_->node().position = {can_cancel ? kButtonOffset : 0, buttons_y};
  cancel_->node().position = {-kButtonOffset, buttons_y};
  cancel_->node().SetActive(can_cancel);
  XianShi(*group_);
}

void ConfirmDialog::SetOkLabel(std::string label) { ui::SetLabel(*ok_, std::move(label)); }

void ConfirmDialog::Close() {
  YinCanging(*group_);
  ok_->RemoveAllListeners();
  on_cancel_ = {};
  ++times_closed_;
}

void ConfirmDialog::Cancel() {
  // The action may close the dialog itself, and that may open the next event's. It runs first
  // because closing lets the queue go on.
  const int closed_before = times_closed_;
  if (const engine::Action action = on_cancel_) action();
  if (times_closed_ != closed_before) return;
  // A question asked from the dialogue box goes back to the box, whose event is not over; nor is
  // a dungeon whose page has made way for a panel.
  Dialogue().shown() || Game().fuben ? Close() : CloseDeFine();
}

bool ConfirmDialog::shown() const { return IsShown(*group_); }

}  // namespace core
