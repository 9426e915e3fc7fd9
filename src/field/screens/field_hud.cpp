/*
 * Builds the widgets once in OnAttach and then refills them from the game's state on a timer.
 * Update does nothing while the field canvas is hidden; otherwise it lets ShowQuests and
 * ShowMembers rewrite the tracker and the cards four times a second, then sets the coordinates and
 * the number of return scrolls itself. Changes in the game can therefore take up to a quarter of a
 * second to appear.
 */
#include "field/screens/field_hud.h"

#include <fmt/core.h>

#include "battle/tactics.h"
#include "core/ids.h"
#include "core/manage.h"
#include "core/quest_line.h"
#include "core/ui/panels.h"
#include "field/field.h"
#include "field/grid.h"
#include "field/state.h"
#include "model/state.h"

namespace field {
namespace {

using engine::Node;

constexpr float kRefreshSeconds = 0.25f;
constexpr std::size_t kMostTrackedQuests = 3;
constexpr float kTrackerTop = ui::kHeader.bottom() - 20;
constexpr ui::Vec2 kTrackerPadding{64, 28};
constexpr float kMemberPitch = 256;

/// A panel opened in mid-step would end up under whatever the step runs into.
engine::Action WhenIdle(engine::Action action) {
  // The state is checked at each press, not when the button is made. A press during a step or
  // while movement is barred is dropped, not kept for later, and an empty action does nothing.
  return [action = std::move(action)] {
    if (action && !State().moving && !core::Game().NoMove) action();
  };
}

void AddMemberCard(Node& row, int index) {
  Node& card =
      ui::AddBox(row, std::to_string(index), {0, 0, kMemberPitch - 12, 92}, ui::kCard).node();
  ui::AddImage(card, "Image", {-78, 0, 72, 72});
  ui::AddLabel(card, "Name", {40, 16, 150, 40}, {}, ui::kOverlay);
  ui::AddBar(card, "Health", {40, -22, 144, 20}, ui::kHealth);
}

/// Shows a name on one line at its full size; one that is too long for the card loses its end.
void ShowName(engine::Text& label, const std::string& name) {
  label.text = ui::OneLine(name, label.style.size, label.node().size.x);
}

}  // namespace

void FieldHud::OnAttach() {
  tracker_ = &ui::AddBox(node(), "Tracker", {}, ui::kPill).node();
  tracker_->Get<engine::Box>()->style.radius = 34;
  tracked_ = &ui::AddLabel(*tracker_, "Text", {0, 0, 940, 0}, {}, ui::kSmall);

  Node& strip = ui::AddPanel(node(), "Strip", {0, -805, 1080, 310}, ui::kStrip);
  ui::AddBox(strip, "Edge", {0, 155, 1080, 3}, ui::Flat(ui::kTrim));
  status_ = &ui::AddLabel(strip, "Status", {0, 123, 1000, 44}, {}, ui::kOverlay);
  members_ = &strip.AddChild("Members", {0, 47, 0, 0});
  // ShowMembers finds the cards by child index, so they are added in team order and `Members` must
  // hold nothing else before them.
  for (int index = 0; index < model::kTeamSize; ++index) AddMemberCard(*members_, index);
  ui::AddButton(strip, "Tactics", ui::ButtonAt(-330, -77), "战术", WhenIdle(battle::TacBTN));
  ui::AddButton(strip, "Quests", ui::ButtonAt(0, -77), "任务", WhenIdle(open_quest_log_));
  go_home_ = &ui::AddButton(strip, "GoHome", ui::ButtonAt(330, -77), "回城", GoHomeBTN,
                            ui::Emphasis::kPrimary);
}

void FieldHud::Update(float frame_time) {
  const core::Manage& game = core::Game();
  if (!core::IsShown(*game.FieldCanvas)) {
    // Makes the first frame after the canvas returns refresh at once instead of waiting out the
    // old interval.
    refresh_in_ = 0;
    return;
  }
  refresh_in_ -= frame_time;
  if (refresh_in_ > 0) return;
  refresh_in_ = kRefreshSeconds;

  ShowQuests();
  ShowMembers();
  const Cell cell = NearestCell(game.PlayerRole->position);
  status_->text = fmt::format("坐标 {},{}　　气运 {}", cell.x, cell.y, game.QiYun);
  ui::SetLabel(*go_home_, fmt::format("回城 x{}", core::Consumable(ids::kReturnScroll).GetValue()));
}

void FieldHud::ShowQuests() {
  const std::vector<core::SoloTask*>& quests = core::Game().YiJieShouTask;
  std::string lines;
  for (std::size_t i = 0; i < std::min(quests.size(), kMostTrackedQuests); ++i) {
    lines += (i > 0 ? "\n" : "") + core::QuestLine(*quests[i]);
  }
  // With no quests the empty pill would still show, so the whole box is hidden.
  tracker_->SetActive(!lines.empty());
  // Unchanged text keeps its size, so measuring and placing are skipped.
  if (lines == tracked_->text) return;
  tracked_->text = std::move(lines);
  const ui::Vec2 size = tracked_->PreferredSize() + kTrackerPadding;
  // Moves the centre down by half the height, so the top edge stays at kTrackerTop while the box
  // grows downwards. At a height of 200 the centre lies 100 below it.
  tracker_->Place(ui::Rect::Around({0, kTrackerTop - size.y / 2}, size));
}

void FieldHud::ShowMembers() {
  const std::vector<model::TeamPos>& team = model::State().FightTeam.TeamPosList;
  const int count = static_cast<int>(team.size());
  for (int index = 0; index < model::kTeamSize; ++index) {
    // Goes through all the cards, not just the members, so that cards left over from a larger team
    // are hidden. The check has to come before `team[index]` is read.
    Node& card = members_->Child(index);
    card.SetActive(index < count);
    if (index >= count) continue;
    const model::SoloRole& member = *team[index].soloRole;
    // Centres the row for any team size: two members stand at -128 and 128, three at -256, 0 and
    // 256.
    card.position.x = static_cast<float>(2 * index + 1 - count) * kMemberPitch / 2;
    card.At<engine::Image>("Image").SetSprite(member.Sprite());
    ShowName(card.At<engine::Text>("Name"), member.GetRoleName());
    // Dividing by a float keeps the fraction that the bar needs.
    card.At<ui::Bar>("Health").Set(member.HpNow / static_cast<float>(member.HP));
  }
}

}  // namespace field
