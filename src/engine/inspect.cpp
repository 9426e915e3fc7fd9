/*
 * Walks the node tree with painters to find which texts show and where a press would land. The
 * public queries that need a painter build it from the start node's ancestors, so inherited
 * transforms, tints and clips count even deep in the tree. Texts are judged by painting order,
 * presses by ray casts through the current engine's input.
 */
#include "engine/inspect.h"

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/input_field.h"
#include "engine/painter.h"
#include "engine/text.h"

namespace engine {
namespace {

constexpr float kOpaque = 0.9f;

/// The painter that the node is painted with.
Painter PainterOf(const Node& node, DrawList& unused) {
  // The recursion reaches the topmost ancestor first and enters the nodes on the way back down.
  return (node.parent() ? PainterOf(*node.parent(), unused) : Painter(unused)).Enter(node);
}

bool HidesWhatIsBehind(const Node& node, const Painter& painter) {
  if (const auto* box = node.Get<Box>()) {
    // The fainter end of the gradient decides: 0.95 under a tint of 0.9 gives 0.855, too faint to
    // hide anything.
    const float alpha = std::min(box->style.top.a, box->style.bottom.a) * painter.tint.a;
    return alpha >= kOpaque && box->fill.amount >= 1;
  }
  const auto* image = node.Get<Image>();
  return image && image->illustrated() && image->color.a * painter.tint.a >= kOpaque;
}

void CollectTexts(Node& node, const Painter& painter, std::vector<SeenText>& texts) {
  if (!node.active() || !painter.shows()) return;
  const auto on_canvas = [&painter](const Rect& local) {
    return painter.transform.Apply(local).Intersect(painter.clip);
  };
  const auto add = [&](std::string text, const Rect& rect) {
    if (!text.empty() && !rect.empty()) texts.push_back({&node, std::move(text), rect});
  };

  const Rect rect = on_canvas(node.LocalRect());
  if (HidesWhatIsBehind(node, painter)) {
    // Texts collected so far were painted earlier, so they lie behind this node. A text spanning 0
    // to 100 is dropped by a panel over 0 to 60 but kept by one over 0 to 40. The node's own text
    // is added afterwards, so its panel can't hide it.
    std::erase_if(texts,
                  [&rect](const SeenText& seen) { return rect.Contains(seen.rect.center()); });
  }
  if (const auto* text = node.Get<Text>()) add(StripMarkup(text->text), on_canvas(text->InkRect()));
  if (const auto* field = node.Get<InputField>()) add(field->text(), rect);
  for (Node* child : node.Children()) CollectTexts(*child, painter.Enter(*child), texts);
}

bool PressReaches(const Node& node, Vec2 point) {
  const Node* hit = Current().input().RayCast(point);
  if (hit && hit->IsInside(node)) return true;
  // Something that takes no presses itself is reached through what it lies on.
  return !node.Get<PointerHandler>() && (!hit || node.IsInside(*hit));
}

void CollectControls(Node& node, std::vector<Node*>& controls) {
  const auto* group = node.Get<CanvasGroup>();
  // A group that refuses input rules out its whole subtree, as an inactive node does.
  if (!node.active() || (group && !(group->blocks_input && group->interactable))) return;
  if (node.Get<PointerHandler>() && ReachablePoint(node)) controls.push_back(&node);
  for (Node* child : node.Children()) CollectControls(*child, controls);
}

}  // namespace

std::vector<SeenText> VisibleTexts(Node& root) {
  DrawList unused;
  std::vector<SeenText> texts;
  CollectTexts(root, PainterOf(root, unused), texts);
  return texts;
}

std::optional<Rect> VisibleRect(const Node& node) {
  if (!node.ActiveInScene()) return std::nullopt;
  DrawList unused;
  const Painter painter = PainterOf(node, unused);
  const auto* text = node.Get<Text>();
  // A text node without a size is measured by its ink instead.
  const Rect local = text && node.LocalRect().empty() ? text->InkRect() : node.LocalRect();
  const Rect rect = painter.transform.Apply(local).Intersect(painter.clip);
  return painter.shows() && !rect.empty() ? std::optional(rect) : std::nullopt;
}

std::optional<Vec2> ReachablePoint(const Node& node) {
  const std::optional<Rect> rect = VisibleRect(node);
  if (!rect) return std::nullopt;
  // A point on a control inside the node would press that control, so it is the last resort.
  std::optional<Vec2> on_inner_control;
  for (const float dy : {0.0f, 0.4f, -0.4f}) {
    for (const float dx : {0.0f, -0.4f, 0.4f}) {
      // Offsets of 0.4 stay within the edges at 0.5: in a width of 100, the tries lie 0, -40 and
      // 40 from the centre.
      const Vec2 point = rect->center() + rect->size() * Vec2{dx, dy};
      if (!PressReaches(node, point)) continue;
      const Node* hit = Current().input().RayCast(point);
      if (hit == &node || !node.Get<PointerHandler>()) return point;
      if (!on_inner_control) on_inner_control = point;
    }
  }
  return on_inner_control;
}

std::vector<Node*> ReachableControls(Node& root) {
  std::vector<Node*> controls;
  CollectControls(root, controls);
  return controls;
}

}  // namespace engine
