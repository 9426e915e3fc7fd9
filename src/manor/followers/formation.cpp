/*
 * Draws the fight team on a grid of cells and lets members be dragged between them. A drop changes
 * the team through SwapCells, and SetRole then rebuilds every card from the model, so the cards
 * themselves hold no lasting state.
 */
#include "manor/followers/formation.h"

#include <fmt/core.h>

#include <string>

#include "engine/numeric.h"
#include "manor/followers/fight_team.h"
#include "manor/followers/role_ui.h"
#include "model/state.h"

namespace manor {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int kColumns = 3;
constexpr int kRows = model::kFormationCells / kColumns;
constexpr Vec2 kCellSize{264, 280};

std::string CellName(int cell) { return fmt::format("Cell{}", cell); }

// Rows count downwards while y grows upwards. Cell 4 is row 1, column 1, so its centre is (0,
// -140); cell 0 lies at (-264, 140).
Vec2 CellCenter(int cell) {
  const int row = cell / kColumns;
  return Vec2{static_cast<float>(cell % kColumns) - 1, 0.5F - static_cast<float>(row)} * kCellSize;
}

/// Lets the player drag a member's card out of `cell`.
class RolePos : public engine::PointerHandler {
 public:
  RolePos(Formation& formation, int cell) : formation_(formation), cell_(cell) {}

  bool OnDragBegin(Vec2) override {
    // Raises the whole cell, so that the card is drawn over the neighbouring cells it crosses.
    node().parent()->BringToFront();
    return true;
  }
  void OnDrag(Vec2 point, Vec2) override {
    // The pointer comes in canvas coordinates, but the position is relative to the cell.
    node().position = node().parent()->ToCanvas().Undo(point);
  }
  void OnDragEnd(Vec2 point) override {
    OnDrag(point, {});
    SetPos();
  }

 private:
  /// Drops the card on the cell under it; outside the grid it goes back.
  void SetPos() {
    // The position is the offset from the card's own cell, rounded to whole cells. Dragging from
    // cell 0 by (300, -250) gives column 0 + 1 and row 0 + 1, which is cell 4.
    const int column = cell_ % kColumns + engine::RoundToInt(node().position.x / kCellSize.x);
    const int row = cell_ / kColumns - engine::RoundToInt(node().position.y / kCellSize.y);
    if (column >= 0 && column < kColumns && row >= 0 && row < kRows) {
      SwapCells(cell_, row * kColumns + column);
    }
    // Destroys the cards, this one included, so it has to stay the last step.
    formation_.SetRole();
  }

  Formation& formation_;
  int cell_;
};

}  // namespace

void Formation::OnAttach() {
  constexpr float kCaptionX = -440;
  ui::AddLabel(node(), "Front", {kCaptionX, kCellSize.y / 2, 60, 120}, "前\n排", ui::kNote);
  ui::AddLabel(node(), "Rear", {kCaptionX, -kCellSize.y / 2, 60, 120}, "后\n排", ui::kNote);
  for (int cell = 0; cell < model::kFormationCells; ++cell) {
    const engine::Rect place = engine::Rect::Around(CellCenter(cell), kCellSize).Inset(5);
    ui::MakeButton(ui::AddBox(node(), CellName(cell), place, ui::kWell).node(), on_tap_);
  }
  SetRole();
}

void Formation::SetRole() {
  // Every cell is emptied first, since a member who has left would otherwise remain on show.
  for (int cell = 0; cell < model::kFormationCells; ++cell) {
    Node& holder = node().At(CellName(cell));
    holder.DestroyChildren();
    ui::AddLabel(holder, "Empty", holder.LocalRect(), "+", ui::kDisplay.In(ui::kLine));
  }
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    Node& holder = node().At(CellName(member.pos));
    // Removes the "+" that the first pass put here.
    holder.DestroyChildren();
    RoleUI& card = kRole.Instantiate(holder);
    card.Set(member.soloRole);
    card.button().Bind(on_tap_);
    card.node().Add<RolePos>(*this, member.pos);
  }
}

}  // namespace manor
