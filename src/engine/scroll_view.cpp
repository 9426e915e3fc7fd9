/*
 * Scrolls a content node inside a fixed view and keeps grid cells only for the rows in sight.
 * Wheel, drag, glide and a new content height all end in ScrollTo, which clamps the offset, moves
 * the content and calls on_scroll if the offset changed. GridView hooks SyncCells to that call, so
 * its cells follow the scrolling.
 */
#include "engine/scroll_view.h"

#include "engine/engine.h"
#include "engine/numeric.h"
#include "engine/painter.h"

namespace engine {
namespace {

constexpr float kWheelStep = 150;
/// The share of its speed that a flung list keeps after a second.
constexpr float kGlideRetention = 0.03f;
/// Units per second below which a gliding list comes to rest.
constexpr float kRestSpeed = 40;

}  // namespace

void ScrollView::OnAttach() {
  content_ = &node().AddChild(content_name_);
  content_->pivot = {0.5f, 1};
  SetContentHeight(0);
}

void ScrollView::SetContentHeight(float height) {
  content_->size = {node().size.x, height};
  // Clamps the old offset again, as a shorter content may no longer reach that far.
  ScrollTo(offset_);
}

float ScrollView::MaxOffset() const { return std::max(0.0f, content_->size.y - node().size.y); }

void ScrollView::ScrollTo(float offset) {
  const float previous = std::exchange(offset_, std::clamp(offset, 0.0f, MaxOffset()));
  const Rect view = node().LocalRect();
  content_->position = {view.x, view.top() + offset_};
  if (offset_ != previous && on_scroll) on_scroll();
}

void ScrollView::AdjustPainter(Painter& painter) const { painter.ClipTo(node().LocalRect()); }

bool ScrollView::AdmitsPointer(Vec2 local) const { return node().LocalRect().Contains(local); }

void ScrollView::PaintOverChildren(Painter& painter) const {
  constexpr float kWidth = 8;
  constexpr float kShortest = 60;
  if (MaxOffset() <= 0) return;
  const Rect view = node().LocalRect();
  // A view 400 high over content 1600 high gets a bar of 100. At offset 600 of 1200 its top lies
  // 150 below the view's top, half of the 300 it can travel.
  const float length = std::max(kShortest, view.h * view.h / content_->size.y);
  const float top = view.top() - (view.h - length) * offset_ / MaxOffset();
  painter.Draw(DrawBox{Rect::FromEdges(view.right() - kWidth, top - length, view.right(), top),
                       {bar_color, bar_color, kClear, 0, kWidth}});
}

bool ScrollView::OnDragBegin(Vec2) {
  // A view with nothing to scroll leaves the drag to the one around it.
  if (MaxOffset() <= 0 && node().parent()->GetInParents<ScrollView>()) return false;
  dragging_ = true;
  dragged_this_frame_ = 0;
  // The former glide must stop first, or two routines would move the list at once.
  glide_.Stop();
  glide_ = node().Start(Glide());
  return true;
}

void ScrollView::OnDrag(Vec2, Vec2 step) {
  // Converts the step to the node's own units: at a canvas scale of 2, a step of 10 scrolls by 5.
  const float distance = step.y / node().ToCanvas().scale.y;
  dragged_this_frame_ += distance;
  ScrollTo(offset_ + distance);
}

void ScrollView::OnDragEnd(Vec2) { dragging_ = false; }

bool ScrollView::OnWheel(float notches) {
  if (MaxOffset() <= 0) return false;
  glide_.Stop();
  ScrollTo(offset_ - notches * kWheelStep);
  return true;
}

/// Measures the speed of a drag and carries it on after the release, until the next press.
Routine ScrollView::Glide() {
  float speed = 0;
  for (co_await NextFrame{}; dragging_; co_await NextFrame{}) {
    // Averages the old speed with this frame's, so holding still before the release halves it each
    // frame. With no frame time, the distance is kept for a later frame.
    if (FrameTime() > 0) speed = (speed + std::exchange(dragged_this_frame_, 0) / FrameTime()) / 2;
  }
  while (std::abs(speed) > kRestSpeed && !Current().input().held()) {
    ScrollTo(offset_ + speed * FrameTime());
    // Raising to the frame time makes the slowdown independent of the frame rate: two half frames
    // slow it as much as one whole.
    speed *= Pow(kGlideRetention, FrameTime());
    co_await NextFrame{};
  }
}

void GridView::OnAttach() {
  view_.on_scroll = [this] { SyncCells(); };
}

void GridView::SetItems(int count, CellBuilder builder) {
  count_ = count;
  builder_ = std::move(builder);
  Refresh();
}

void GridView::Refresh() {
  for (const auto& [index, cell] : std::exchange(cells_, {})) Destroy(cell);
  // Rounds up, so 7 items in 3 columns take 3 rows.
  const int rows = (count_ + columns_ - 1) / columns_;
  view_.SetContentHeight(static_cast<float>(rows) * cell_size_.y);
  // Needed even after SetContentHeight, which reaches SyncCells only when the offset changes. A
  // second pass finds the cells present and adds none.
  SyncCells();
}

Node* GridView::Cell(int index) const {
  const auto found = cells_.find(index);
  return found == cells_.end() ? nullptr : found->second.get();
}

Rect GridView::CellPlace(int index) const {
  const int row = index / columns_;
  const int column = index % columns_;
  // Centres the columns on 0 and puts rows below the content's top: 3 columns give -1, 0 and 1,
  // and row 0 gives -0.5.
  const Vec2 in_cells{static_cast<float>(2 * column + 1 - columns_) / 2,
                      -(static_cast<float>(row) + 0.5f)};
  return Rect::Around(in_cells * cell_size_, cell_size_);
}

void GridView::SyncCells() {
  const float bottom = view_.offset() + view_.node().size.y;
  // Widens the range to whole rows. With 3 columns, cells 100 high, a view of 250 and offset 150,
  // first is 3 and end is 12 at most, which covers rows 1 to 3.
  const int first = FloorToInt(view_.offset() / cell_size_.y) * columns_;
  const int end = std::min(count_, CeilToInt(bottom / cell_size_.y) * columns_);
  std::erase_if(cells_, [first, end](const auto& entry) {
    const bool out_of_view = entry.first < first || entry.first >= end;
    if (out_of_view) Destroy(entry.second);
    return out_of_view;
  });
  for (int index = first; index < end; ++index) {
    // A cell still in view keeps its node and state; only Refresh rebuilds it.
    if (cells_.contains(index)) continue;
    Node& cell = view_.content().AddChild(std::to_string(index), CellPlace(index));
    // Entered before the builder runs, so Cell(index) already finds it there.
    cells_.emplace(index, cell);
    builder_(cell, index);
  }
}

}  // namespace engine
