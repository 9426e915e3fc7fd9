/*
 * Runs the one panel that all buildings share. InHouse hands a description to Open, which clears
 * the previous building's content, resets the texts and buttons and shows the panel; the caller
 * then fills the content node it gets back. OnAttach must have run first, because the other
 * methods use the nodes and controls it creates.
 */
#include "core/ui/building_panel.h"

#include "core/manage.h"
#include "core/ui/panels.h"
#include "core/ui/widgets.h"

namespace core {
namespace {

// The manor's resource bar stays in sight above the panel.
constexpr engine::Rect kCovered = engine::Rect::FromEdges(-540, -960, 540, 770);
constexpr engine::Rect kFrame = engine::Rect::FromEdges(-522, -944, 522, 762);
constexpr float kTitleY = 790;
// Measured from the panel's own node, the parent of the content area, whereas the title and button
// offsets are measured from the frame.
constexpr float kContentY = -65;
constexpr float kButtonsY = -768;
constexpr float kButtonOffset = 200;

}  // namespace

engine::Node& InHouse(Building building) {
  Game().House->Open(std::move(building));
  // The content node itself is reused from one building to the next; its children are destroyed on
  // the next Open or Close, so pointers to them must not be kept beyond that.
  return Game().House->content();
}

void OutHouse() { Game().House->Close(); }

void BuildingPanel::OnAttach() {
  group_ = &node().Add<engine::CanvasGroup>();
  ui::AddPanel(node(), "Shade", kCovered, ui::kScrim);
  engine::Node& frame = ui::AddPanel(node(), "BackGround", kFrame);
  title_ = &ui::AddLabel(frame, "HouseName", {0, kTitleY, 420, 90}, {}, ui::kTitle);
  level_ = &ui::AddLabel(frame, "Level", {350, kTitleY, 280, 90}, {}, ui::kNote, ui::Align::kRight);
  ui::AddDivider(frame, {0, kTitleY - 52}, kHouseContent.w);
  function_ = &ui::AddButton(frame, "Function", ui::ButtonAt(-kButtonOffset, kButtonsY), {}, {},
                             ui::Emphasis::kPrimary);
  exit_ = &ui::AddButton(frame, "Out", ui::ButtonAt(0, kButtonsY), "离开");
  content_ = &node().AddChild("HouseTransForm",
                              engine::Rect::Around({0, kContentY}, kHouseContent.size()));
  YingCang(*group_);
}

void BuildingPanel::Open(Building building) {
  content_->DestroyChildren();
  SetTitle(std::move(building.title));
  SetLevel(std::move(building.level));
  // Both buttons are bound again on every opening, even with empty actions, so that nothing of the
  // previous building stays attached.
  SetExit(std::move(building.on_exit));
  SetFunction(std::move(building.function_label), std::move(building.on_function));
  XianShi(*group_);
}

void BuildingPanel::Close() {
  content_->DestroyChildren();
  YingCang(*group_);
}

void BuildingPanel::SetExit(engine::Action action) {
  exit_->Bind(action ? std::move(action) : OutHouse);
}

void BuildingPanel::SetFunction(std::string label, engine::Action action) {
  const bool present = !label.empty();
  function_->node().SetActive(present);
  ui::SetLabel(*function_, std::move(label));
  function_->Bind(std::move(action));
  // With a function button the two stand at -200 and 200; without one the exit button returns to
  // the centre.
  exit_->node().position.x = present ? kButtonOffset : 0;
}

bool BuildingPanel::shown() const { return IsShown(*group_); }

}  // namespace core
