/*
 * Runs the sewing stroke: Update follows the pointer while it is held, and AddPoint records a
 * point when the pointer enters its eyelet. Letting go leads to EndStroke, which compares stroke_
 * with the patterns and plays the banner, whose end clears the line for the next try. start_ gates
 * the input: Set turns it on once the values are reset, the banner turns it off while it plays,
 * and NewItem turns it off until the panel closes. OnAttach has to come before Set, which writes
 * to the widgets built there.
 */
#include "storage_crafting/crafting/tailor_shop.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/resources.h"
#include "storage_crafting/crafting/crafted_piece.h"
#include "storage_crafting/crafting/line_graphics.h"
#include "storage_crafting/crafting/works_top.h"

namespace storage {
namespace {

using engine::Node;
using engine::Rect;
using engine::Text;
using engine::Vec2;

constexpr std::string_view kPointTag = "MiNiGame";
constexpr int kPointsPerSide = 3;
constexpr float kPointPitch = 260;
constexpr float kThreadThickness = 30;
constexpr int kFull = 100;  ///< Of fluency and of energy.

/// The points are numbered row by row from the top left.
std::array<std::vector<int>, 3> Patterns() {
  return {{{0, 1, 2}, {0, 3, 6}, {3, 4, 5, 6, 1, 8, 3}}};
}

/// The player counts the points from 1.
std::string PatternsText() {
  std::string text = "一笔连过其中一种针法\n";
  for (const std::vector<int>& pattern : Patterns()) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      text += fmt::format("{}{}", i == 0 ? "　" : "-", pattern[i] + 1);
    }
    text += "　";
  }
  return text;
}

Node& AddThread(Node& parent, std::string name) {
  Node& thread = parent.AddChild(std::move(name));
  thread.Add<engine::Mesh>().color = ui::kTrim.WithAlpha(0.8f);
  return thread;
}

Node& AddDisc(Node& parent, std::string name, Vec2 center, float side, const ui::Color& color) {
  return ui::AddBox(parent, std::move(name), Rect::Around(center, {side, side}),
                    ui::Flat(color, ui::kRound))
      .node();
}

/// Shrinks a node away.
engine::Routine Trial(Node& node) {
  // At 5 per second, a node at full size is gone after about 0.2 s.
  while (node.scale.x > 0.01f) {
    co_await engine::NextFrame{};
    node.SetScale(node.scale.x - 5 * engine::FrameTime());
  }
  node.Destroy();
}

}  // namespace

void TailorShop::OnAttach() {
  panel_ = &ui::AddWindow(node(), ui::kStage.Inset(20), "缝纫");
  ui::AddTile(*panel_, "ItemImage", {-370, 620, 200, 200});
  ui::AddLabel(*panel_, "LevelText", {-90, 690, 300, 56}, {}, ui::kHeading, ui::Align::kLeft);
  ui::AddLabel(*panel_, "PinZhiText", {250, 690, 300, 56}, {}, ui::kHeading, ui::Align::kLeft);
  ui::AddLabel(*panel_, "LCDText", {-120, 615, 240, 50}, {}, ui::kSmall, ui::Align::kLeft);
  ui::AddBar(*panel_, "LCDSlider", {240, 615, 460, 42}, ui::kGauge);
  ui::AddLabel(*panel_, "MpName", {-120, 550, 240, 50}, "精力", ui::kSmall, ui::Align::kLeft);
  ui::AddBar(*panel_, "MpSlider", {240, 550, 460, 42}, ui::kMana);
  auto& ribbon = panel_->AddChild("Ribbon", {0, 475, 940, 6}).Add<NewColor>();
  ribbon.color = ui::kLine;
  ribbon.Set(ui::kGold);
  ui::AddLabel(*panel_, "Patterns", {0, 385, 940, 120}, PatternsText());
  BuildCloth();
  ui::AddButton(
      *panel_, "Finish", ui::ButtonAt(0, -770), "完成", [this] { NewItem(); },
      ui::Emphasis::kPrimary);
  // Needs the nodes that BuildCloth has just made, and hides the loose end until a stroke has its
  // first point.
  ClearLine();
}

void TailorShop::BuildCloth() {
  cloth_ = &ui::AddBox(*panel_, "Cloth", {0, -180, 920, 920}, ui::kWell).node();
  line_list_ = &cloth_->AddChild("LineList");
  loose_end_ = &AddThread(*cloth_, "PosObj");
  Node& points = cloth_->AddChild("Points");
  for (int i = 0; i < kPointsPerSide * kPointsPerSide; ++i) {
    const int row = i / kPointsPerSide;
    // Row 0 is at the top because y grows upwards: point 5 is in row 1, column 2, so its cell is
    // {1, 0} and it stands at {260, 0}.
    const Vec2 cell{static_cast<float>(i % kPointsPerSide - 1), static_cast<float>(1 - row)};
    Node& point = points.AddChild(fmt::format("Point{}", i), Rect::Around(cell * kPointPitch, {}));
    Node& eyelet = ui::AddPanel(point, "Eyelet", {0, 0, 110, 110}, ui::kMedallion);
    eyelet.tag = kPointTag;
    ui::AddLabel(eyelet, "Number", eyelet.LocalRect(), std::to_string(i + 1), ui::kHeading);
  }
  banner_ = &ui::AddLabel(*cloth_, "PanleText", {0, 0, 700, 500}, {}, ui::kDisplay.Sized(150));
}

void TailorShop::Set(const core::Formula& formula) {
  product_ = formula.ItemID;
  WorksTopLevel = core::Game().WordLevel;
  panel_->At<ui::Tile>("ItemImage")
      .Set(model::PieceSprite(core::Game().EquipmentList.at(product_)), ui::kTrim);
  // The Change methods add their amount, so passing the distance to the starting value both resets
  // it and redraws its text. From level 3, the amount is 1 - 3 = -2, which gives 1.
  ChangeLevel(1 - level_);
  ChangePinZhi(-quality_);
  ChangeLCD(-LCD);
  ChangeMp(kFull - energy_);
  start_ = true;
}

void TailorShop::ChangeLevel(int amount) {
  level_ = std::clamp(level_ + amount, 1, kTopCraftLevel);
  panel_->At<Text>("LevelText").text = fmt::format("等级：{0}", level_);
}

void TailorShop::ChangeLCD(int amount) {
  LCD = std::clamp(LCD + amount, 0, kFull);
  panel_->At<Text>("LCDText").text = fmt::format("流畅度：{0}", LCD);
  panel_->At<ui::Bar>("LCDSlider").Set(static_cast<float>(LCD) / kFull);
}

void TailorShop::ChangePinZhi(int amount) {
  quality_ += amount;
  panel_->At<Text>("PinZhiText").text = fmt::format("品质：{0}", quality_);
}

void TailorShop::ChangeMp(int amount) {
  energy_ = std::min(energy_ + amount, kFull);
  auto& bar = panel_->At<ui::Bar>("MpSlider");
  bar.Set(static_cast<float>(energy_) / kFull);
  bar.SetText(fmt::format("{0} / {1}", energy_, kFull));
}

void TailorShop::Update(float) {
  if (!start_) return;
  if (engine::Current().input().held()) {
    FollowPointer();
  } else if (touch_) {
    EndStroke();
  }
}

void TailorShop::FollowPointer() {
  const engine::Input& input = engine::Current().input();
  // In the cloth's coordinates the pointer can be joined to the points by a thread. This takes
  // Points and LineList to share the cloth's origin.
  const Vec2 pointer = cloth_->ToCanvas().Undo(input.pointer());
  touch_ = true;
  // A stroke begins at a point, not where the pointer went down, so there is no trail before the
  // first one. This also keeps the last position of an earlier stroke from being joined to the new
  // one.
  if (!stroke_.empty() && pointer != last_pointer_) {
    cloth_->AddChild("Trail").Add<LineMesh>().SetLine(last_pointer_, pointer);
  }
  last_pointer_ = pointer;

  const Node* hit = input.RayCast(input.pointer());
  const bool on_point = hit && hit->tag == kPointTag;
  // A point counts when the pointer enters it, not for each frame it rests there; otherwise
  // holding still on point 0 would record 0, 0, 0. Leaving and coming back counts it again, which
  // the third pattern needs, as it starts and ends on 3.
  if (on_point && !dianliang) AddPoint(*hit->parent());
  dianliang = on_point;
  if (!stroke_.empty()) StretchLine(*loose_end_, last_point_, pointer, kThreadThickness);
}

void TailorShop::AddPoint(const Node& point) {
  loose_end_->SetActive(true);
  if (!stroke_.empty()) {
    StretchLine(AddThread(*line_list_, "Stitch"), last_point_, point.position, kThreadThickness);
    AddDisc(*line_list_, "TopPoint", point.position, 134, ui::kGold);
  }
  // The flash hangs on the cloth and not in LineList, so ClearLine doesn't cut it short.
  Node& flash = AddDisc(*cloth_, "Flash", point.position, 190, ui::kGold.WithAlpha(0.5f));
  flash.Start(Trial(flash));
  // The points are the only children of their parent and were added in order, so the sibling index
  // is the number that Patterns uses.
  stroke_.push_back(point.SiblingIndex());
  last_point_ = point.position;
}

void TailorShop::EndStroke() {
  // A press that met no point is dropped without a verdict.
  if (stroke_.empty()) return ClearLine();
  loose_end_->SetActive(false);
  // The stroke has to equal a pattern in order and length: against 0, 1, 2 both 2, 1, 0 and 0, 1,
  // 2, 5 fail.
  const bool matches = std::ranges::count(Patterns(), stroke_) > 0;
  engine::PlaySound(matches ? "Sound/DiLing" : "Sound/Loser");
  node().Start(Banner(matches ? "巧夺\n天工" : "<color=red>失败</color>"));
}

engine::Routine TailorShop::Banner(std::string text) {
  start_ = false;
  banner_->text = std::move(text);
  Node& label = banner_->node();
  label.SetScale(0);
  // The label swells to 1.2 in about 0.2 s, then settles back to 1 in about as long, with input
  // off throughout.
  while (label.scale.x < 1.2f) {
    co_await engine::NextFrame{};
    label.SetScale(label.scale.x + 6 * engine::FrameTime());
  }
  while (label.scale.x > 1) {
    co_await engine::NextFrame{};
    label.SetScale(label.scale.x - engine::FrameTime());
  }
  banner_->text.clear();
  start_ = true;
  ClearLine();
}

void TailorShop::ClearLine() {
  touch_ = dianliang = false;
  loose_end_->SetActive(false);
  line_list_->DestroyChildren();
  stroke_.clear();
}

void TailorShop::NewItem() {
  // Bars a finish while a verdict is showing, and a second one once the piece has been delivered.
  if (!start_) return;
  start_ = false;
  banner_->text = "<color=green>打造\n完成</color>";
  // DeliverWork runs right here, as an argument; Over only tells the message it returned a second
  // later.
  node().Start(Over(node(), DeliverWork(product_, {quality_, level_}, WorksTopLevel)));
}

}  // namespace storage
