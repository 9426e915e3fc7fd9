/*
 * Adds a person's delays to the taps of the harness and keeps one clock running across restarts.
 * Clicks wait before they tap, and reading costs time by the length of the text. A list that is
 * missing or lacks the wanted card ends in Stuck.
 */
#include "playthrough/hands.h"

#include <fmt/core.h>

#include "core/ui/dialogue_box.h"
#include "engine/markup.h"
#include "engine/scroll_view.h"
#include "engine/utf8.h"

namespace playthrough {
namespace {

using engine::Node;

constexpr float kSecondsPerClick = 0.5f;
constexpr float kLettersPerSecond = 15;
constexpr float kWheelToTop = 1e6f;

template <class Test>
const Node* FindInside(const Node& node, const Test& fits) {
  if (fits(node)) return &node;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const Node* found = FindInside(node.Child(i), fits)) return found;
  }
  return nullptr;
}

}  // namespace

double Hands::seconds() const { return earlier_seconds_ + engine::Current().time(); }

void Hands::Click(std::string_view path) {
  Seconds(kSecondsPerClick);
  Tap(path);
}

void Hands::Choose(int choice) {
  Seconds(kSecondsPerClick);
  Tap(core::Dialogue().choice(choice).node());
}

void Hands::Agree() { Click("Define/Define"); }

void Hands::Read(std::string_view text) {
  // Counting after markup is stripped and UTF-8 decoded makes a multi-byte letter count once; 150
  // letters take 10 seconds.
  const std::size_t letters = engine::DecodeUtf8(engine::StripMarkup(text)).size();
  Seconds(static_cast<float>(letters) / kLettersPerSecond);
}

void Hands::ClickInList(std::string_view path, const NodeTest& fits) {
  Seconds(kSecondsPerClick);
  const Node* list = Find(path);
  const auto* view = list ? list->GetInParents<engine::ScrollView>() : nullptr;
  if (!view) throw Stuck(fmt::format("there is no list {}", path));
  const auto in_reach = [&fits](const Node& node) {
    return fits(node) && engine::ReachablePoint(node);
  };
  const engine::Vec2 middle = view->node().CanvasRect().center();
  Wheel(middle, kWheelToTop);
  // Scrolls down from the top until the offset stops growing. Starting `last` at -1 lets the first
  // round run at offset 0.
  for (float last = -1; view->offset() > last; Wheel(middle, -2)) {
    if (const Node* card = FindInside(*list, in_reach)) return Tap(*card);
    last = view->offset();
  }
  throw Stuck(fmt::format("the list {} lacks the card", path));
}

void Hands::QuitAndResume() {
  // Has to come before Restart, while the engine's clock still holds the time of the run that is
  // ending.
  earlier_seconds_ = seconds();
  // A real start never repeats the rolls of the last one.
  constexpr std::uint64_t kSeedStep = 1'000'003;
  options.seed += kSeedStep;
  Restart();
}

}  // namespace playthrough
