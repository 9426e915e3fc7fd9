/*
 * Draws the scrolling list of saved teams and switches it between deploying and editing. The
 * heading, the mode button and the grid are built once; after that a mode switch, an addition or a
 * confirmed edit goes through LodTeamUI, which gives the grid a new row count and row builder.
 * Rows read the team list in the game state, while a card's callbacks hold a shared pointer to
 * their team and so do not depend on its index.
 */
#include "manor/followers/saved_teams.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "core/ui/confirm_dialog.h"
#include "engine/numeric.h"
#include "manor/followers/fight_team.h"
#include "manor/followers/role_text.h"
#include "model/state.h"

namespace manor {
namespace {

using engine::Node;

constexpr float kHeadingHeight = 104;
constexpr float kRowHeight = 310;
constexpr std::size_t kLongestName = 12;

// A slot past the end of the position list, or one without a role, is drawn as empty. Slot 0 sits
// at x = -378 and slot 1 at -202.
void AddMember(Node& card, const model::Team& team, int number) {
  constexpr float kPitch = 176;
  const engine::Rect place{-378 + static_cast<float>(number) * kPitch, -22, 92, 92};
  const model::SoloRole* role =
      engine::InRange(team.TeamPosList, number) ? team.TeamPosList[number].soloRole.get() : nullptr;
  ui::Tile& tile = ui::AddTile(card, fmt::format("Member{}", number), place,
                               role ? role->Sprite() : model::RoleSprite(-1),
                               role ? ui::RankColor(role->Grade) : ui::kLine);
  if (role && role->Die) tile.image().color = ui::kUnavailable;
  // The empty slot's words wrap four to a line, keeping a clear gap to the next slot's.
  constexpr float kTextSize = 28;
  // A name may use 176 - 8 = 168 units, the empty slot's words 4 * 28 + 8 = 120.
  const float width = role ? kPitch - 8 : 4 * kTextSize + 8;
  ui::AddLabel(tile.node(), "Name", {0, -84, width, 72},
               role ? ShownName(*role) : "这个位置还没有人",
               (role ? ui::kSmall : ui::kNote).Sized(kTextSize))
      .valign = engine::VAlign::kTop;
}

}  // namespace

void SavedTeams::OnAttach() {
  const engine::Rect rect = node().LocalRect();
  const float heading_y = rect.top() - kHeadingHeight / 2 + 6;
  ui::AddLabel(node(), "Title", {rect.left() + 220, heading_y, 400, 60}, "保存的队伍", ui::kHeading,
               ui::Align::kLeft);
  mode_ = &ui::AddButton(node(), "BianJi", {rect.right() - 130, heading_y, 260, 90}, {}, [this] {
    editing_ = !editing_;
    // Cleared both on entering and on leaving, so a team added earlier gets its save and delete
    // buttons the next time edit mode is entered.
    added_.clear();
    LodTeamUI();
  });
  const engine::Rect well = engine::Rect::FromEdges(rect.left(), rect.bottom(), rect.right(),
                                                    rect.top() - kHeadingHeight);
  ui::AddBox(node(), "Well", well, ui::kWell);
  ui::AddLabel(node(), "Empty", well, "在编辑模式中可以把当前队伍保存下来，\n以后一键出战。",
               ui::kNote);
  list_ = &ui::AddGrid(node(), "Mask", well.Inset(6), 1, kRowHeight, "Panle");
  LodTeamUI();
}

void SavedTeams::LodTeamUI() {
  const int teams = static_cast<int>(model::State().TeamList.size());
  ui::SetLabel(*mode_, editing_ ? "退出编辑" : "编辑模式");
  node().At("Empty").SetActive(teams == 0 && !editing_);
  // Edit mode has one row more than there are teams: with two teams, rows 0 and 1 are cards and
  // row 2 is the add button.
  list_->SetItems(teams + (editing_ ? 1 : 0), [this, teams](Node& row, int index) {
    if (index < teams) return AddCard(row, model::State().TeamList.at(index));
    ui::AddButton(row, "AddTeam", {0, 0, 420, 100}, "添加队伍", [this] { AddTeam(); });
  });
}

void SavedTeams::AddCard(Node& row, const model::TeamPtr& team) {
  Node& card = ui::AddBox(row, "Team", row.LocalRect().Inset(6), ui::kCard).node();
  engine::InputField& name = ui::AddInput(card, "TeamName", {-114, 92, 690, 90}, "未命名的队伍");
  name.max_length = kLongestName;
  name.SetText(team->TeamName);
  // At every edit, since the card is gone once it scrolls out of view.
  name.on_change = [team](const std::string& typed) { team->TeamName = typed; };
  for (int number = 0; number < model::kTeamSize; ++number) AddMember(card, *team, number);
  AddCardButtons(card, team);
}

void SavedTeams::AddCardButtons(Node& card, const model::TeamPtr& team) {
  const auto place = [](float y) { return engine::Rect{358, y, 196, 100}; };
  if (!editing_ || std::ranges::find(added_, team) != added_.end()) {
    ui::AddButton(card, "GoWar", place(0), "出战", [this, team] {
      Deploy(*team);
      on_deployed_();
    });
    return;
  }
  ui::AddButton(card, "SaveTeam", place(62), "保存", [this, team] {
    // Replaces the positions alone; the saved team keeps its name and its place in the list.
    ConfirmEdit("是否用当前队伍覆盖该队伍？",
                [team] { team->TeamPosList = model::State().FightTeam.TeamPosList; });
  });
  ui::AddButton(
      card, "DeleteTeam", place(-62), "删除",
      [this, team] {
        // Compares pointers, so another team with the same members stays, and a team that is
        // already gone changes nothing.
        ConfirmEdit("是否删除该队伍？", [team] { std::erase(model::State().TeamList, team); });
      },
      ui::Emphasis::kDanger);
}

void SavedTeams::AddTeam() {
  model::State().TeamList.push_back(std::make_shared<model::Team>());
  added_.push_back(model::State().TeamList.back());
  LodTeamUI();
  // Comes after the rebuild, which creates the new row. With three teams the offset is 310 * 2 =
  // 620, the top of the third card.
  list_->view().ScrollTo(kRowHeight * static_cast<float>(model::State().TeamList.size() - 1));
}

void SavedTeams::ConfirmEdit(std::string question, engine::Action edit) {
  // The question may outlast this list. The edit is still carried out then, which works because
  // the edits capture the team and not the list; just the redraw is skipped.
  core::Confirm(std::move(question), [list = engine::Handle(*this), edit = std::move(edit)] {
    edit();
    if (list) list->LodTeamUI();
  });
}

}  // namespace manor
