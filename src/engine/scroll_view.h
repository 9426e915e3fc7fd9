#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

/// A window onto taller content, moved by drag and wheel. What sticks out is cut off, and a thin
/// bar shows that there is more.
class ScrollView : public PointerHandler {
 public:
  explicit ScrollView(std::string content_name = "Content")
      : content_name_(std::move(content_name)) {}

  Color bar_color{1, 1, 1, 0.3f};
  /// Called whenever the offset changes.
  std::function<void()> on_scroll;

  /// As wide as the view. Its origin is the middle of its top edge, so rows have negative y.
  Node& content() const { return *content_; }
  void SetContentHeight(float height);
  /// How far the content is moved up; 0 shows its top.
  float offset() const { return offset_; }
  float MaxOffset() const;
  void ScrollTo(float offset);

  void OnAttach() override;
  void AdjustPainter(Painter& painter) const override;
  void PaintOverChildren(Painter& painter) const override;
  bool AdmitsPointer(Vec2 local) const override;
  bool OnDragBegin(Vec2 start) override;
  void OnDrag(Vec2 point, Vec2 step) override;
  void OnDragEnd(Vec2 point) override;
  bool OnWheel(float notches) override;

 private:
  Routine Glide();

  std::string content_name_;
  Node* content_ = nullptr;
  float offset_ = 0;
  float dragged_this_frame_ = 0;
  bool dragging_ = false;
  RoutineHandle glide_;
};

/// A scrolling grid or list of any length that builds only the cells in view. A cell is destroyed
/// when it scrolls out, so what must last (a selection, say) is kept outside and read by the
/// builder.
class GridView : public Component {
 public:
  /// Fills `cell`, a new node of the cell's size, named by its index.
  using CellBuilder = std::function<void(Node& cell, int index)>;

  GridView(ScrollView& view, int columns, Vec2 cell_size)
      : view_(view), columns_(columns), cell_size_(cell_size) {}

  /// Shows `count` cells, keeping the scroll position as far as possible.
  void SetItems(int count, CellBuilder builder);
  /// Builds the cells in view anew.
  void Refresh();
  int count() const { return count_; }
  /// Null while the cell is out of view.
  Node* Cell(int index) const;
  ScrollView& view() const { return view_; }

  void OnAttach() override;

 private:
  void SyncCells();
  Rect CellPlace(int index) const;

  ScrollView& view_;
  int columns_;
  Vec2 cell_size_;
  int count_ = 0;
  CellBuilder builder_;
  std::map<int, Handle<Node>> cells_;
};

}  // namespace engine
