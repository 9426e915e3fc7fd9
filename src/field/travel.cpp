// The way out of the manor and back.

#include <algorithm>

#include "battle/state.h"
#include "core/hooks.h"
#include "core/ids.h"
#include "core/manage.h"
#include "core/settings.h"
#include "core/ui/services.h"
#include "field/field.h"
#include "field/map_builder.h"
#include "field/screens/rift_list.h"
#include "field/screens/world_map.h"
#include "field/state.h"
#include "model/state.h"

namespace field {
namespace {

constexpr float kHintSeconds = 4;

// Tells the player when the team is empty, so callers can simply stop on false.
bool CheckTeam() {
  const bool ready = !model::State().FightTeam.TeamPosList.empty();
  if (!ready) core::NewTip("请设置需要出发的追随者");
  return ready;
}

// Changes from the manor's screen to the field's after two frames. The flag is read after the
// wait: GoHome clears it, so a departure undone by then leaves the manor on show.
engine::Routine GoField() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  const core::Manage& game = core::Game();
  if (!game.field) co_return;
  core::YingCang(*game.MainCanvas);
  core::XianShi(*game.FieldCanvas);
  core::OutHouse();
}

/// Whether the map has a point from which the party can walk home.
bool HasWayHome() {
  return std::ranges::any_of(core::Game().InMap.MapEventList, [](const core::MapEvent& event) {
    using Kind = core::MapEventKind;
    // An event counts with any negative value, a teleport with -1 alone: a teleport of -2 is no
    // way home.
    return (event.Tyte == Kind::Event && event.ValueOne < 0) ||
           (event.Tyte == Kind::Teleport && event.ValueOne == -1);
  });
}

void UseReturnScroll() {
  // Paid before GoHome, which ends by saving, so the save already lacks the scroll.
  core::Consumable(ids::kReturnScroll).Change(-1);
  GoHome();
}

}  // namespace

// Two nodes are handled here; other names go to the story hook.
void RunNode(std::string_view name) {
  if (name == "WaHaLa") return WaHaLa();
  if (name == "ZiLuoLan") return ZiLuoLan();
  core::GameHooks().RunStoryNode(name);
}

void GoOutBTN() { RunNode(core::GameSettings().departure_node); }

void GoLieXi() {
  if (CheckPassage()) ZiLuoLan();
}

void WaHaLa() {
  if (CheckTeam()) kMapList.Instantiate(*core::Game().HouseTransForm).Set();
}

void ZiLuoLan() {
  if (CheckTeam()) kLieXiList.Instantiate(*core::Game().MiniGame).SetLieXi();
}

void GoFieldIn() { core::Game().World->Start(GoField()); }

void GoHomeBTN() {
  if (core::Game().fuben) return core::NewTip("副本中不能回城");
  // Ignored without a tip while the party walks or movement is barred.
  if (State().moving || core::Game().NoMove) return;
  if (core::Consumable(ids::kReturnScroll).GetValue() <= 0) {
    core::NewTip("回城卷轴不足");
    // The scroll is the only way home that this button knows; the map has another.
    if (HasWayHome()) core::NewPoint("没有卷轴时，走到地图上的“返回庄园”也能回家", kHintSeconds);
    return;
  }
  core::Confirm("是否使用回城卷轴？", UseReturnScroll);
}

// Ends the outing and puts the manor back on screen. It costs nothing itself; the scroll is taken
// by UseReturnScroll.
void GoHome() {
  core::Manage& game = core::Game();
  // The page routine is stopped before the state it belongs to is taken down.
  State().page.Stop();
  // Has to be asked before fuben is cleared two lines below.
  if (game.fuben) core::Dialogue().Close();
  game.LargeBattleLevel = 0;
  game.field = game.fuben = game.yijie = false;
  core::MapChange("庄园内部");
  core::XianShi(*game.MainCanvas);
  core::YingCang(*game.FieldCanvas);
  core::SetTimeEvent();
  core::HideWeather();
  battle::State().FBMoreDrop.clear();
  ClearField();
  game.MapSprite->SetIllustration(nullptr);
  // The team comes home with full health.
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    member.soloRole->HpNow = static_cast<float>(member.soloRole->HP);
  }
  // Last, so that the save holds the cleared flags and the restored health.
  core::GameHooks().Save();
}

}  // namespace field
