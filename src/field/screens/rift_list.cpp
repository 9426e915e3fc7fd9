/*
 * Lists the battlefields whose rifts have been found, with the sea monster's row below them.
 * OnAttach builds all the rows at the same height, and SetLieXi must then run to hide the unknown
 * ones and stack the rest. A press on a battlefield checks its conditions and asks before
 * EnterBattlefield takes the toll; the sea monster goes through a dialogue to Summon instead.
 */
#include "field/screens/rift_list.h"

#include <fmt/core.h>

#include "battle/battle.h"
#include "battle/state.h"
#include "core/goods.h"
#include "core/ids.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "field/field.h"
#include "field/ids.h"
#include "field/map_builder.h"
#include "field/map_data.h"
#include "field/state.h"
#include "model/state.h"

namespace field {
namespace {

using engine::Node;

constexpr float kRowPitch = 250;
constexpr float kFirstRow = 290;

/// A card with an emblem, a name and the consumable that it costs.
Node& AddRow(Node& parent, std::string name, std::string_view emblem, std::string title, int item) {
  const core::Goods toll = core::GoodsOf(core::ItemKind::Consumable, item);
  Node& row = ui::AddBox(parent, std::move(name), {0, 0, 820, kRowPitch - 24}, ui::kCard).node();
  ui::AddBox(row, "Disc", {-290, 0, 184, 184}, ui::kMedallion);
  ui::AddImage(row, "Image", {-290, 0, 136, 136}, emblem);
  ui::AddLabel(row, "Name", {110, 46, 540, 70}, std::move(title), ui::kTitle, ui::Align::kLeft);
  ui::AddImage(row, "TollImage", {-130, -44, 60, 60}, toll.sprite);
  // The number held is read once, while the row is built, and doesn't follow later changes.
  ui::AddLabel(row, "Toll", {146, -44, 468, 70},
               fmt::format("{}x1（持有 {}）", toll.name, toll.held),
               ui::kSmall.In(toll.held > 0 ? ui::kInk : ui::kBad), ui::Align::kLeft);
  return row;
}

// Takes the toll without checking it, so the caller must have made sure that there is an echo to
// spend.
void EnterBattlefield(int id) {
  core::Consumable(ids::kOtherWorldEcho).Change(-1);
  core::Game().yijie = true;
  core::Game().LargeBattleLevel = 0;
  battle::State().LargeBattleID = static_cast<std::int16_t>(id);
  GoBattlefield(id);
  GoFieldIn();
}

void Summon(int team) {
  core::Item& lure = core::Consumable(ids::kSeaMonsterLure);
  // Paying and checking are one step: if the lure can't be taken, a tip appears and no battle
  // starts.
  if (!lure.Change(-1)) return core::NewTip(lure.ItemName + "不足");
  battle::BattleBoss(team);
  core::OverSpeak();
}

}  // namespace

bool CheckPassage() {
  const bool open = core::Game().LargeBattleByte != 0;
  if (!open) core::NewTip("现在还没有大型世界通道产生。");
  return open;
}

void RiftList::OnAttach() {
  Node& window = ui::AddWindow(node(), {0, 0, 920, 1120}, "异界战场");
  Node& rifts = node().AddChild("Mask").AddChild("Panle");
  // Rows are added in order of id, so a row's sibling index is its battlefield's id. SetLieXi
  // relies on that to look up the rift.
  for (int id = 0; id < ids::kBattlefieldCount; ++id) {
    Node& row = AddRow(rifts, std::to_string(id), BattlefieldPicturePath(id),
                       LoadBattlefield(id).MapName, ids::kOtherWorldEcho);
    ui::MakeButton(row, [this, id] { YiJieBTN(id); });
  }
  Node& summon =
      AddRow(node(), "BattleWar", "MapEvent/SeaMonster", "虚无海怪", ids::kSeaMonsterLure);
  ui::MakeButton(summon, [this] { BattleWar(); });
  ui::AddButton(
      window, "EndCampaign", ui::ButtonAt(-190, -460), "结束征战", [this] { EndCampaign(); },
      ui::Emphasis::kDanger);
  ui::AddButton(window, "Back", ui::ButtonAt(190, -460), "返回", [this] { node().Destroy(); });
}

void RiftList::SetLieXi() {
  float y = kFirstRow;
  for (Node* row : node().At("Mask/Panle").Children()) {
    row->SetActive(State().FindLieXi.at(row->SiblingIndex()));
    row->position.y = y;
    // Hidden rows take no space. With just rifts 0 and 2 found, their rows lie at 290 and 40, and
    // the sea monster follows at -210.
    if (row->active()) y -= kRowPitch;
  }
  node().At("BattleWar").position.y = y;
}

void RiftList::YiJieBTN(int battlefield) {
  if (!CheckPassage()) return;
  if (model::State().FightTeam.TeamPosList.empty()) {
    return core::NewTip("请在冒险大厅设置需要出发的追随者");
  }
  if (core::Consumable(ids::kOtherWorldEcho).GetValue() <= 0) {
    return core::NewTip("异界战场充斥着异界气息，需要【异界回响】才可以进入");
  }
  // The answer comes later, so the callback holds the id and a handle to the panel rather than
  // `this`. Nothing is spent unless the player agrees.
  core::Confirm("是否消耗【异界回响】x1进入异界战场？\n",
                [battlefield, panel = engine::Handle<Node>(node())] {
                  EnterBattlefield(battlefield);
                  engine::Destroy(panel);
                });
}

void RiftList::BattleWar() {
  core::Dialogue()
      .Open("虚无海怪", fmt::format("你是否想要消耗：\n{}x1\n召唤虚无海怪",
                                    core::Consumable(ids::kSeaMonsterLure).ItemName))
      .ShowCloseButton()
      .Choice("简单模式", [] { Summon(ids::kSeaMonsterEasy); })
      .Choice("困难模式", [] { Summon(ids::kSeaMonsterHard); })
      .Choice("噩梦模式", [] { Summon(ids::kSeaMonsterNightmare); });
  // The list closes as soon as the dialogue is open, whatever the player then picks. The choices
  // capture nothing, so they don't depend on it. The lure is spent in Summon, once a difficulty is
  // chosen.
  node().Destroy();
}

void RiftList::EndCampaign() {
  core::Confirm(
      "是否结束异界征战？\n世界通道将会关闭，庇护法阵和增幅法阵的等级将会清零。\n"
      "<size=30>再次拜访大泽部族或兽王部族，可以重新开启通道。</size>",
      [panel = engine::Handle<Node>(node())] {
        // Runs on confirmation, and the panel goes last, since its rows would show rifts that are
        // no longer found.
        battle::ClearLargeBattle();
        // A chief opens the passage only for a rift not yet found; it would stay shut for good.
        State().FindLieXi.assign(kRiftCount, false);
        engine::Destroy(panel);
      });
}

}  // namespace field
