/*
 * Builds the adventure hall, where the fight team is put together and sent out. The formation, the
 * member picker and the saved teams all work on the fight team in model::State() and keep no copy
 * here. Whatever changes that team then runs the action from ShowTeam, which redraws the
 * formation.
 */
#include <fmt/core.h>

#include "core/ui/services.h"
#include "field/field.h"
#include "manor/followers/fight_team.h"
#include "manor/followers/followers.h"
#include "manor/followers/formation.h"
#include "manor/followers/role_grid.h"
#include "manor/followers/saved_teams.h"
#include "manor/followers/widgets.h"
#include "model/state.h"

namespace manor {
namespace {

using engine::Node;

/// The window in which followers are tapped into and out of the fight team.
class MemberPicker : public engine::Component {
 public:
  // Toggle runs this unchecked, so whoever opens the picker assigns it right after Instantiate.
  engine::Action on_changed;

  void OnAttach() override {
    CenterOnCanvas(node());
    Node& window = ui::AddWindow(node(), {0, -90, 1030, 1680}, "选择追随者");
    count_ = &ui::AddLabel(window, "Count", {0, 685, 900, 50}, {}, ui::kNote);
    grid_ =
        &AddRoleGrid(window, "RoleList", {0, -15, 980, 1330},
                     {.roles = LivingRoles,
                      .on_tap = [this](const model::RolePtr& role) { Toggle(role); },
                      .empty_text = "没有可以出战的追随者。\n去酒馆招募，或者到祭坛复活他们。"});
    ui::AddButton(
        window, "Define", ui::ButtonAt(0, -760), "确定", [this] { node().Destroy(); },
        ui::Emphasis::kPrimary);
    // Needs count_, so it follows the widgets.
    ShowCount();
  }

 private:
  // GoWar changes the team first, or only shows a tip when it is full; the grid, the count and the
  // hall behind the window are then redrawn from the result.
  void Toggle(const model::RolePtr& role) {
    GoWar(role);
    grid_->Refresh();
    ShowCount();
    on_changed();
  }

  void ShowCount() {
    count_->text = fmt::format("点击追随者上阵或下阵　{}/{}",
                               model::State().FightTeam.TeamPosList.size(), model::kTeamSize);
  }

  // Both point to widgets under this window's node and are set in OnAttach.
  engine::Text* count_ = nullptr;
  RoleGrid* grid_ = nullptr;
};

constexpr engine::Template<MemberPicker> kGoWarRoleList{"PreFab/GoWarRoleList"};

class Adventure : public engine::Component {
 public:
  void OnAttach() override {
    // Tapping a cell or a member opens the same picker as the button below.
    formation_ =
        &node().AddChild("FightTeam", {0, 420, 0, 0}).Add<Formation>([this] { RoleList(); });
    ui::AddLabel(node(), "Hint", {0, 112, 900, 44}, "拖动追随者可以调整站位", ui::kNote.Sized(28));
    ui::AddButton(node(), "RoleList", {-205, 30, 370, 100}, "选择追随者", [this] { RoleList(); });
    ui::AddButton(node(), "GoOut", {205, 30, 370, 100}, "出发", field::GoOutBTN,
                  ui::Emphasis::kPrimary);
    ui::AddDivider(node(), {0, -48}, core::kHouseContent.w);
    node().AddChild("TeamList", {0, -385, core::kHouseContent.w, 630}).Add<SavedTeams>(ShowTeam());
  }

 private:
  // The action reads formation_ when it runs, not when it is made.
  engine::Action ShowTeam() const {
    return [this] { formation_->SetRole(); };
  }

  /// Opens the member picker.
  void RoleList() { kGoWarRoleList.Instantiate(node()).on_changed = ShowTeam(); }

  Formation* formation_ = nullptr;
};

constexpr engine::Template<Adventure> kAdventure{"PreFab/Adventure"};

}  // namespace

void AdventureBTN() { kAdventure.Instantiate(core::InHouse({.title = "冒险大厅"})); }

}  // namespace manor
