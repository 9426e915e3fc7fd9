/*
 * Shows who wants to talk to the player in the hall and sells rest until a chosen time of day.
 * Visitors derives the guests from the quests in progress at each call, so no guest list is kept.
 * InManor opens the building and UpManor fills it; UpManor can be called again whenever quests
 * change, since it rebuilds the content from nothing.
 */
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "manor/interiors.h"
#include "manor/manor.h"

namespace manor {
namespace {

constexpr std::string_view kHallTitle = "议事厅";
constexpr float kVisitorPitch = 200;
constexpr int kRestPrice = 100;

// The first hour of each time of day.
constexpr int kDayHour = 0;
constexpr int kEveningHour = 60;
constexpr int kNightHour = 90;
constexpr int kDawnHour = 150;

struct Visitor {
  std::string name;
  std::string portrait;
  std::string story_node;
  std::string errand;  ///< The quest and stage that brought the visitor.
};

/// Everyone whom a quest in progress wants the player to talk to. A character comes once; every
/// member of the crowd comes for itself.
std::vector<Visitor> Visitors() {
  std::vector<Visitor> visitors;
  std::vector<int> characters;
  for (const core::SoloTask* quest : core::Game().YiJieShouTask) {
    const std::string errand =
        fmt::format("{} · {}", quest->task->TaskName, quest->Stage().StageName);
    for (const core::TaskCondition& talk : quest->Stage().TaskConditionList) {
      if (talk.TaskType != core::ConditionKind::Talk) continue;
      // A negative id means someone from the crowd: the condition itself supplies the name and the
      // portrait number, and all of them share the story node "Masses".
      if (talk.Id < 0) {
        visitors.push_back(
            {talk.MiaoShu, fmt::format("EventRole/{}", talk.Value), "Masses", errand});
      } else if (std::ranges::count(characters, talk.Id) == 0) {
        characters.push_back(talk.Id);
        const core::SoloNPC& npc = core::Game().NPCList.at(talk.Id);
        visitors.push_back(
            {npc.NPCName, fmt::format("NPCHead/{}", talk.Id), npc.NPCEnglishName, errand});
      }
    }
  }
  return visitors;
}

void AddVisitor(ui::Node& row, const Visitor& visitor) {
  ui::Node& card = ui::AddBox(row, "NPC", row.LocalRect().Inset(10), ui::kCard).node();
  // Places are measured from the card's left edge. The rectangle is centred on zero, so -left is
  // the right edge, where the hint goes.
  const float left = card.LocalRect().left();
  const ui::Rect head{left + 100, 0, 150, 150};
  ui::AddBox(card, "Medallion", head, ui::kMedallion);
  ui::AddImage(card, "NPChead", head.Inset(22), visitor.portrait);
  ui::AddLabel(card, "NPCName", {left + 480, 32, 560, 60}, visitor.name, ui::kHeading,
               ui::Align::kLeft);
  ui::AddLabel(card, "Errand", {left + 480, -34, 560, 50}, visitor.errand, ui::kNote,
               ui::Align::kLeft);
  const ui::Rect hint{-left - 95, 0, 130, 64};
  ui::AddBox(card, "HintBack", hint, ui::kPill);
  ui::AddLabel(card, "Hint", hint, "交谈", ui::kSmall.In(ui::kGold));
  // The whole card is the button; the pill is only a sign.
  core::NpcButtonSet(ui::MakeButton(card), visitor.story_node);
}

/// Says where to go instead: the directions of the oldest quest in progress.
std::string EmptyHallText() {
  const std::vector<core::SoloTask*>& quests = core::Game().YiJieShouTask;
  // front() needs at least one quest.
  if (quests.empty()) return "现在没有访客。";
  const core::TaskStage& stage = quests.front()->Stage();
  return fmt::format("现在没有访客。\n\n{}\n{}", engine::Colored(stage.StageName, ui::kGold),
                     stage.StageMiaoShu);
}

// Builds the action for a choice. The gold is checked when the choice is tapped, not when the menu
// opens: exactly 100 is enough, and with less the dialogue stays open and nothing changes.
engine::Action RestUntil(int hour) {
  return [hour] {
    if (core::Game().Glod < kRestPrice) return core::NewTip("金币不足");
    core::Game().ChangeGlod(-kRestPrice);
    core::SetMapHour(hour);
    core::Dialogue().Close();
  };
}

/// The second page of the times to rest until.
void XiuXiAdd() {
  core::Dialogue()
      .SetChoice(0, "夜晚ꀀ金币x100", RestUntil(kNightHour))
      .SetChoice(1, "清晨ꀀ金币x100", RestUntil(kDawnHour))
      .SetChoice(2, "取消", [] { core::Dialogue().Close(); });
}

/// Asks until when to rest.
void XiuXi() {
  core::Dialogue()
      .Open("系统", "你想要休息到下一天的什么时间：")
      .Choice("白天ꀀ金币x100", RestUntil(kDayHour))
      .Choice("傍晚ꀀ金币x100", RestUntil(kEveningHour))
      .Choice("其他时间...", XiuXiAdd)
      .ShowCloseButton();
}

}  // namespace

bool HasVisitors() { return !Visitors().empty(); }

void InManor() {
  // Comes first because UpManor fills the building only if it is shown under the hall's title.
  core::InHouse({.title = std::string(kHallTitle), .function_label = "休息", .on_function = XiuXi});
  UpManor();
}

void UpManor() {
  const core::BuildingPanel& house = *core::Game().House;
  // Some stories also end on the field or over another building.
  if (!house.shown() || house.title() != kHallTitle) return;
  // Removes the old interior and cards, which would otherwise pile up with each refresh.
  house.content().DestroyChildren();
  AddHallInterior(house.content());

  const std::vector<Visitor> visitors = Visitors();
  if (visitors.empty()) {
    // The text takes the place of the list, so the floor is never left bare.
    ui::AddLabel(house.content(), "Empty", kInteriorFloor.Inset(40), EmptyHallText(), ui::kBody);
    return;
  }
  ui::Column& list = ui::AddColumn(house.content(), "Visitors", kInteriorFloor);
  for (const Visitor& visitor : visitors) {
    // Rows are named after the story node, so several visitors from the crowd have rows of the
    // same name.
    AddVisitor(list.AddRow(visitor.story_node, kVisitorPitch), visitor);
  }
}

}  // namespace manor
