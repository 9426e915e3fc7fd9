/*
 * Shows the description of a pressed node in the single panel that Game().Tooltip refers to.
 * MiaoShu::Set breaks the text into lines in advance, and a press passes the stored result to
 * ShowTooltip, which fits the panel to it and places it by the pointer. Showing and hiding only
 * change the alpha of the panel's CanvasGroup and the label's text, so the panel itself stays in
 * the tree. BuildTooltip has to run before the first press, because it sets the pointer that
 * showing and hiding use.
 */
#include "core/ui/tooltip.h"

#include <algorithm>
#include <array>

#include "core/manage.h"
#include "core/ui/widgets.h"
#include "engine/engine.h"
#include "engine/utf8.h"

namespace core {
namespace {

/// In widths of a Latin letter; other characters count double.
constexpr int kLineWidth = 40;
constexpr char32_t kLastNarrow = 126;
constexpr engine::Vec2 kPadding{64, 48};
/// Keeps the panel out from under the finger.
constexpr float kFingerRoom = 80;

/// The length of the markup tag that `text` begins with, or 0.
std::size_t TagLength(std::u32string_view text) {
  constexpr std::array<std::u32string_view, 6> kTags{U"<color=",  U"<size=",  U"<b>",
                                                     U"</color>", U"</size>", U"</b>"};
  const bool is_tag = std::ranges::any_of(kTags, [&](auto tag) { return text.starts_with(tag); });
  const std::size_t end = is_tag ? text.find(U'>') : text.npos;
  return end == text.npos ? 0 : end + 1;
}

/// Marks that close what comes before them, and so never begin a line.
constexpr std::u32string_view kClosingMarks = U"，。、；：！？）】」』》〉…,.;:!?)%";

// Moves one character or one whole tag at a time from `text` to the result, so a tag is never
// split and adds no width. Twenty wide characters come to 40 and end a line; a line at 39 that
// takes one more ends at 41.
std::u32string BreakLines(std::u32string_view text) {
  std::u32string lines;
  int width = 0;
  while (!text.empty()) {
    const std::size_t tag = TagLength(text);
    if (tag == 0) width = text[0] == U'\n' ? 0 : width + (text[0] <= kLastNarrow ? 1 : 2);
    const std::size_t length = std::max<std::size_t>(tag, 1);
    lines += text.substr(0, length);
    text.remove_prefix(length);
    if (width >= kLineWidth) {
      while (!text.empty() && kClosingMarks.find(text[0]) != text.npos) {
        lines += text[0];
        text.remove_prefix(1);
      }
      // A text that ends on a full line gets a break here too, which ShowTooltip strips again.
      lines += U'\n';
      width = 0;
    }
  }
  return lines;
}

void HideTooltip() {
  Game().Tooltip->alpha = 0;
  Game().Tooltip->node().At<engine::Text>("Text").text.clear();
}

void ShowTooltip(std::string text, engine::Vec2 pointer) {
  while (text.ends_with('\n')) text.pop_back();
  engine::Node& panel = Game().Tooltip->node();
  auto& label = panel.At<engine::Text>("Text");
  label.text = std::move(text);
  label.node().size = {};
  label.node().size = label.PreferredSize() + engine::Vec2{2, 2};
  panel.size = label.node().size + kPadding;

  // The farthest the panel's centre may lie from the canvas's centre with a margin of 16 kept
  // free.
  const engine::Vec2 reach = (engine::kCanvas.Inset(16).size() - panel.size) * 0.5f;
  const float lift = kFingerRoom + panel.size.y / 2;
  const float y = pointer.y + lift <= reach.y ? pointer.y + lift : pointer.y - lift;
  // Taking the minimum first keeps this defined for a panel wider than the room, where `reach.x`
  // is negative and std::clamp's bounds would be reversed; the left edge then lies on the margin.
  panel.position = {std::max(std::min(pointer.x, reach.x), -reach.x), std::max(y, -reach.y)};
  Game().Tooltip->alpha = 1;
}

/// Hides the panel when the pressed element was destroyed before it could do so.
class HideOnRelease : public engine::Behaviour {
 public:
  void Update(float) override {
    if (Game().Tooltip->alpha > 0 && !engine::Current().input().held()) HideTooltip();
  }
};

}  // namespace

void MiaoShu::Set(std::string_view text) {
  miaoshu_ = engine::EncodeUtf8(BreakLines(engine::DecodeUtf8(text)));
}

void MiaoShu::OnPointerDown(engine::Vec2 point) {
  if (!miaoshu_.empty()) ShowTooltip(miaoshu_, point);
}

void MiaoShu::OnPointerUp() { HideTooltip(); }

void BuildTooltip(engine::Node& panel) {
  Game().Tooltip = &panel.Add<engine::CanvasGroup>();
  Game().Tooltip->blocks_input = false;
  panel.Add<engine::Box>(ui::kPanel);
  panel.Add<HideOnRelease>();
  ui::AddLabel(panel, "Text", {}, {}, ui::kBody, ui::Align::kLeft);
  // Comes last because it looks up the label "Text" added above.
  HideTooltip();
}

}  // namespace core
