/*
 * Fills the altar building with a grid of the fallen followers and gives it a function button that
 * opens a window for codes. Tapping a follower opens its details, and the callback passed along
 * refreshes the grid. InAltar is the entrance and puts both together.
 */
#include "core/hooks.h"
#include "core/manage.h"
#include "core/ui/building_panel.h"
#include "core/ui/widgets.h"
#include "manor/followers/role_grid.h"
#include "manor/followers/role_roughly.h"
#include "manor/interiors.h"
#include "manor/manor.h"
#include "model/state.h"

namespace manor {
namespace {

/// The window in which codes are entered. It stays open for the next one.
class DuiHuanMa : public engine::Component {
 public:
  void OnAttach() override {
    ui::Node& panel = ui::AddWindow(node(), {0, 330, 920, 500}, "向神祈求");
    input_ = &ui::AddInput(panel, "DuiHuan", {0, 30, 820, 110}, "输入或粘贴兑换码");
    ui::AddButton(panel, "Cancel", ui::ButtonAt(-180, -140), "取消", [this] { node().Destroy(); });
    ui::AddButton(
        panel, "Define", ui::ButtonAt(180, -140), "确定", [this] { Redeem(); },
        ui::Emphasis::kPrimary);
  }

 private:
  void Redeem() {
    core::GameHooks().GetLiWu(input_->text());
    // Emptied whatever came of the code, after the text has been handed on.
    input_->SetText({});
  }

  engine::InputField* input_ = nullptr;
};

constexpr engine::Template<DuiHuanMa> kDuiHuanMa{"PreFab/DuiHuanMa"};

void AskForCode() { kDuiHuanMa.Instantiate(*core::Game().MiniGame); }

/// The grid of the fallen.
class Altar : public engine::Component {
 public:
  void OnAttach() override {
    AddAltarInterior(node());
    grid_ = &AddRoleGrid(
        node(), "RoleList", kInteriorFloor,
        {.roles = [] { return model::State().DieRoleList; },
         .on_tap = [this](const model::RolePtr& role) { Visit(role); },
         .empty_text = "祭坛上一片宁静。\n阵亡的追随者可以在这里复活，到了第二天也会自行苏醒。"});
  }

 private:
  void Visit(const model::RolePtr& role) {
    // The building may be left before the callback runs, so it holds a handle to the grid and
    // tests it.
    OpenRoleRoughly(role, [grid = engine::Handle<RoleGrid>(grid_)] {
      if (grid) grid->Refresh();
    });
  }

  RoleGrid* grid_ = nullptr;
};

}  // namespace

void InAltar() {
  core::InHouse({.title = "祭坛", .function_label = "向神祈求", .on_function = AskForCode})
      .AddChild("Fallen")
      .Add<Altar>();
}

}  // namespace manor
