/*
 * Shows short messages that drift and fade, and lines that stand in a list for a given time.
 * NewTip removes tips with the same text, creates one, measures its plate, finds it a height clear
 * of the controls and then pushes the earlier tips up; placing needs the size, and pushing needs
 * the final height. NewPoint picks the lowest free line instead. Both use Tip, which counts down
 * in Update and destroys its own node.
 */
#include "core/ui/tips.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/manage.h"
#include "core/ui/widgets.h"
#include "engine/engine.h"
#include "engine/inspect.h"
#include "engine/painter.h"

namespace core {
namespace {

using engine::Node;

constexpr float kTipSeconds = 1;
constexpr float kFadeSeconds = 0.15f;
constexpr int kMostTips = 4;
constexpr float kTipGap = 10;
constexpr float kPointOutPitch = 110;
constexpr int kMostPointOuts = 7;
constexpr engine::Vec2 kPlatePadding{90, 36};
/// Controls this large, such as a list or the map, are what a tip floats over anyway.
constexpr float kLargestAvoidedArea = engine::kCanvas.w * engine::kCanvas.h / 8;
constexpr float kCanvasMargin = 20;

float HalfHeight(const Node& tip) { return tip.size.y * tip.scale.y / 2; }

/// Pushes the earlier tips up until none covers a later one.
void MakeRoom(Node& layer) {
  while (layer.ChildCount() > kMostTips) layer.Child(0).Destroy();
  // The newest tip is the last child and stays put. Going backwards, each earlier one is compared
  // with a neighbour already settled: with half heights of 40, tips at 0 end up at 90, 180 and so
  // on.
  for (int index = layer.ChildCount() - 2; index >= 0; --index) {
    const Node& later = layer.Child(index + 1);
    Node& tip = layer.Child(index);
    const float lowest = later.position.y + HalfHeight(later) + kTipGap + HalfHeight(tip);
    tip.position.y = std::max(tip.position.y, lowest);
  }
}

/// Moves a new tip to the height nearest its own at which it covers none of the controls in reach,
/// so that it hides no button of the dialog that is open. Where there is no such height it stays.
void KeepOffControls(Node& tip) {
  std::vector<engine::Rect> controls;
  for (const Node* control : engine::ReachableControls(engine::Current().root())) {
    const std::optional<engine::Rect> rect = engine::VisibleRect(*control);
    if (rect && rect->w * rect->h < kLargestAvoidedArea) controls.push_back(*rect);
  }
  const engine::Transform layer = tip.parent()->ToCanvas();
  const float home = tip.position.y;
  const float half_height = tip.CanvasRect().h / 2;
  const auto fits = [&](float y) {
    // This really moves the tip, so that CanvasRect measures it there. The last height tried would
    // remain, which is why y is set again at the end in either case.
    tip.position.y = y;
    const engine::Rect rect = tip.CanvasRect();
    return rect.top() <= engine::kCanvas.top() - kCanvasMargin &&
           rect.bottom() >= engine::kCanvas.bottom() + kCanvasMargin &&
           std::ranges::none_of(
               controls, [&rect](const engine::Rect& control) { return control.Overlaps(rect); });
  };
  // Candidates are the tip's own height and the places just above and below each control. A
  // control from 100 to 200 and a half height of 40 give 250 and 50 on the canvas, which Undo
  // turns into the layer's units.
  std::vector<float> heights = {home};
  for (const engine::Rect& control : controls) {
    for (const float y :
         {control.top() + kTipGap + half_height, control.bottom() - kTipGap - half_height}) {
      heights.push_back(layer.Undo({0, y}).y);
    }
  }
  // The sort is stable, so when the places above and below a control are equally far, the one
  // above is tried first.
  std::ranges::stable_sort(heights, {}, [home](float y) { return std::abs(y - home); });
  const auto free = std::ranges::find_if(heights, fits);
  tip.position.y = free == heights.end() ? home : *free;
}

/// The height of the lowest free line. When all are taken, the oldest gives way.
float FreeLine(Node& list) {
  if (list.ChildCount() >= kMostPointOuts) list.Child(0).Destroy();
  const std::vector<Node*> lines = list.Children();
  float y = 0;
  // Exact comparison works because NewPoint gives its lines no speed and each height is the same
  // sum of whole steps. With lines at 0 and 220 the answer is 110.
  while (std::ranges::any_of(lines, [&y](const Node* line) { return line->position.y == y; })) {
    y += kPointOutPitch;
  }
  return y;
}

}  // namespace

void AddPlate(Tip& tip, float max_width) {
  Node& label = tip.Txt->node();
  tip.Txt->style = ui::kBody.Sized(42);
  label.size = {max_width, 0};
  tip.node().size = tip.Txt->PreferredSize() + kPlatePadding;
  engine::BoxStyle plate = ui::kCardChosen;
  plate.radius = 44;
  tip.node().Add<engine::Box>(plate);
}

void NewTip(std::string text, int speed, float size) {
  Node& layer = *Game().TipTrans;
  for (Node* earlier : layer.Children()) {
    const Tip* tip = earlier->Get<Tip>();
    if (tip && tip->Txt->text == text) earlier->Destroy();
  }
  Tip& tip = kTip.Instantiate(layer);
  tip.TipSet(std::move(text), speed, size, kTipSeconds, 0);
  // The label is measured unscaled, so a tip of size 2 wraps at 460 to keep its text within 920 on
  // the layer; sizes below 1 still wrap at 920.
  AddPlate(tip, 920 / std::max(size, 1.0f));
  KeepOffControls(tip.node());
  MakeRoom(layer);
}

void ClearTip() { Game().TipTrans->DestroyChildren(); }

void NewPoint(std::string text, float seconds) {
  Node& list = *Game().PointOutList;
  // Taken before the new line exists, which would otherwise occupy height 0 itself.
  const float y = FreeLine(list);
  Tip& line = kPointOut.Instantiate(list);
  line.TipSet(std::move(text), 0, 1, seconds, 0);
  line.node().position.y = y;
  AddPlate(line, 1340);
}

void Tip::OnAttach() { Txt = &ui::AddLabel(node(), "Text", {}, {}, ui::kFloating); }

void Tip::TipSet(std::string text, int speed, float size, float lifetime, float x) {
  node().position = {100 * x, 0};
  node().SetScale(size);
  Txt->text = std::move(text);
  Speed = speed;
  TipTime = lifetime;
  // The direction of drift: x = 0.5 with speed 100 starts at (50, 0) and would be at (100, 100)
  // after one second.
  POS = {x, 1};
}

void Tip::Update(float frame_time) {
  TipTime -= frame_time;
  node().position += POS * (static_cast<float>(Speed) * frame_time);
  if (TipTime <= 0) node().Destroy();
}

void Tip::AdjustPainter(engine::Painter& painter) const {
  // Full strength until the last 0.15 seconds; with 0.075 left it is half.
  painter.tint.a *= std::clamp(TipTime / kFadeSeconds, 0.0f, 1.0f);
}

}  // namespace core
