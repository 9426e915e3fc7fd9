/*
 * Wraps one text in a scroll view, measures it for the window and fits both to the place they are
 * given.
 */
#include "core/ui/prose.h"

#include <algorithm>

namespace ui {
namespace {

/// Room on each side, for the scroll bar.
constexpr float kMargin = 20;

}  // namespace

void Prose::OnAttach() {
  node().size = {width_ + 2 * kMargin, 1};
  view_ = &node().Add<engine::ScrollView>("ContentTextBack");
  text_ = &AddLabel(view_->content(), "ContentText", {0, 0, width_, 0}, {}, kBody, Align::kLeft);
}

float Prose::Height() const { return text_->text.empty() ? 0 : text_->PreferredSize().y; }

void Prose::Place(float top, float height) {
  // A text of 500 in a place of 300 can scroll by 200; a shorter one gets an area as tall as the
  // place, so nothing scrolls.
  const float content_height = std::max(Height(), height);
  node().Place({0, top - height / 2, node().size.x, height});
  text_->node().Place({0, -content_height / 2, width_, content_height});
  view_->SetContentHeight(content_height);
  view_->ScrollTo(0);
}

}  // namespace ui
