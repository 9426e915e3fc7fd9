/*
 * Builds the quick view as an empty window and fills it for one follower. OnAttach() creates the
 * named widgets, and Set() looks them up by those names, so it can only run once the view is
 * attached. From there control leaves in one of two ways: a living follower leads to the detail
 * screen, a fallen one to a question whose answer comes back through Reborn(). Either way the view
 * destroys itself.
 */
#include "manor/followers/role_roughly.h"

#include <fmt/core.h>

#include <utility>

#include "core/ui/services.h"
#include "manor/followers/role_details.h"
#include "manor/followers/role_text.h"
#include "manor/followers/rules.h"
#include "manor/followers/widgets.h"
#include "model/solo_role.h"

namespace manor {
namespace {

constexpr engine::Rect kWindow{0, -60, 860, 900};
constexpr int kSlotsPerRow = 4;

engine::Rect SlotPlace(model::Slot slot) {
  constexpr float kPitch = 180;
  const int column = static_cast<int>(slot) % kSlotsPerRow;
  const int row = static_cast<int>(slot) / kSlotsPerRow;
  // Columns stand at -270, -90, 90 and 270. Slot 5 is column 1 of row 1, which gives x = -90 and y
  // = -180.
  return {(static_cast<float>(column) - 1.5F) * kPitch, -static_cast<float>(row) * kPitch, 150,
          150};
}

}  // namespace

void RoleRoughly::OnAttach() {
  CenterOnCanvas(node());
  panel_ = &ui::AddWindow(node(), kWindow);
  AddPortrait(*panel_, "RoleHead", {-225, 280, 260, 260});
  ui::AddLabel(*panel_, "RoleName", {170, 330, 440, 130}, {}, ui::kHeading.Sized(44),
               ui::Align::kLeft);
  ui::AddLabel(*panel_, "Profession", {170, 235, 440, 50}, {}, ui::kBody, ui::Align::kLeft);
  ui::AddLabel(*panel_, "RoleGrade", {170, 180, 440, 50}, {}, ui::kBody, ui::Align::kLeft);
  ui::AddDivider(*panel_, {0, 115}, kWindow.w - 120);
  // The worn pieces look like the details' slots, so a tap on one goes there too.
  for (const model::Slot slot : model::kAllSlots) {
    ui::Tile& tile = ui::AddTile(*panel_, SlotName(slot), SlotPlace(slot));
    ui::MakeButton(tile.node(), [this] {
      // The tiles exist before Set() has supplied a follower, hence the null test. A fallen
      // follower's tiles do nothing.
      if (role_ && !role_->Die) BTN();
    });
  }
  ui::AddButton(*panel_, "RoleDetail", ui::ButtonAt(-180, -355), "详情", {},
                ui::Emphasis::kPrimary);
  ui::AddButton(*panel_, "Close", ui::ButtonAt(180, -355), "关闭", [this] { node().Destroy(); });
}

void RoleRoughly::Set(model::RolePtr role, engine::Action on_changed) {
  role_ = std::move(role);
  on_changed_ = std::move(on_changed);
  panel_->At<engine::Image>("RoleHead").SetSprite(role_->Sprite());
  panel_->At<engine::Text>("RoleName").text = NameAndPower(*role_);
  panel_->At<engine::Text>("Profession").text =
      fmt::format("{}级 {}", role_->Level, ProfessionName(*role_));
  panel_->At<engine::Text>("RoleGrade").text = GradeLine(*role_);
  for (const model::Slot slot : model::kAllSlots) {
    ShowWorn(panel_->At<ui::Tile>(SlotName(slot)), *role_, slot);
  }

  // The button was made without an action because the choice depends on the follower. A living one
  // keeps the label from OnAttach().
  auto& button = panel_->At<engine::Button>("RoleDetail");
  if (role_->Die) {
    ui::SetLabel(button, "复活");
    button.Bind([this] { AskToRevive(); });
  } else {
    button.Bind([this] { BTN(); });
  }
}

void RoleRoughly::BTN() {
  // The detail screen's Set() takes both arguments by value, so it holds its own copies before
  // this view goes.
  kRoleDetails.Instantiate(*core::Game().HouseTransForm).Set(role_, on_changed_);
  node().Destroy();
}

void RoleRoughly::AskToRevive() {
  // The dialog can outlast this view, so it holds a handle and does nothing once the view is gone.
  // The same price is asked in both currencies, so the text uses one argument twice.
  core::DeFine(
      [view = engine::Handle(*this)] {
        if (view) view->Reborn();
      },
      fmt::format("是否花费<color=#8080ff>{0}点灵力</color>和<color=#ffff80>{0}个金币</"
                  "color>复活该追随者？",
                  RevivalPrice(role_->Level)));
}

void RoleRoughly::Reborn() {
  // When the price cannot be paid, the view and the dialog both stay open and `on_changed_` does
  // not run.
  if (!Revive(role_)) return;
  node().Destroy();
  core::CloseDeFine();
  if (on_changed_) on_changed_();
}

void OpenRoleRoughly(model::RolePtr role, engine::Action on_changed) {
  kRoleRoughly.Instantiate(*core::Game().HouseTransForm)
      .Set(std::move(role), std::move(on_changed));
}

}  // namespace manor
