#include "core/ui/tips.h"

#include <algorithm>

#include "core/manage.h"
#include "core/ui/widgets.h"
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

float HalfHeight(const Node& tip) { return tip.size.y * tip.scale.y / 2; }

/// Pushes the earlier tips up until none covers a later one.
void MakeRoom(Node& layer) {
  while (layer.ChildCount() > kMostTips) layer.Child(0).Destroy();
  for (int index = layer.ChildCount() - 2; index >= 0; --index) {
    const Node& later = layer.Child(index + 1);
    Node& tip = layer.Child(index);
    const float lowest = later.position.y + HalfHeight(later) + kTipGap + HalfHeight(tip);
    tip.position.y = std::max(tip.position.y, lowest);
  }
}

/// The height of the lowest free line. When all are taken, the oldest gives way.
float FreeLine(Node& list) {
  if (list.ChildCount() >= kMostPointOuts) list.Child(0).Destroy();
  const std::vector<Node*> lines = list.Children();
  float y = 0;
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
  AddPlate(tip, 920 / std::max(size, 1.0f));
  MakeRoom(layer);
}

void ClearTip() { Game().TipTrans->DestroyChildren(); }

void NewPoint(std::string text, float seconds) {
  Node& list = *Game().PointOutList;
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
  POS = {x, 1};
}

void Tip::Update(float frame_time) {
  TipTime -= frame_time;
  node().position += POS * (static_cast<float>(Speed) * frame_time);
  if (TipTime <= 0) node().Destroy();
}

void Tip::AdjustPainter(engine::Painter& painter) const {
  painter.tint.a *= std::clamp(TipTime / kFadeSeconds, 0.0f, 1.0f);
}

}  // namespace core
