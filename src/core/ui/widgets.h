#pragma once

// The pieces that screens are made of. Each function adds a named child to `parent` that covers
// `place` (centre x, centre y, width, height; y up) and returns the part worth keeping.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/theme.h"
#include "engine/controls.h"
#include "engine/graphics.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/text.h"

namespace ui {

using engine::Action;
using engine::Node;

// Surfaces and pictures.

/// A surface that lets the pointer through.
engine::Box& AddBox(Node& parent, std::string name, const Rect& place, const BoxStyle& style);
/// A surface that stops the pointer.
Node& AddPanel(Node& parent, std::string name, const Rect& place, const BoxStyle& style = kPanel);
/// A thin ornamental line.
void AddDivider(Node& parent, Vec2 center, float width);
engine::Image& AddImage(Node& parent, std::string name, const Rect& place,
                        std::string_view sprite = {});
engine::Text& AddLabel(Node& parent, std::string name, const Rect& place, std::string text = {},
                       const TextStyle& style = kBody, Align align = Align::kCenter);

/// Makes `screen`, a node at the canvas's centre, cover and dim everything behind it.
void MakeModal(Node& screen);

/// The room that a window's title takes at its top.
inline constexpr float kWindowTitleHeight = 130;
/// Makes `screen` modal and gives it the panel "BackGround", which is returned. Unless `title`
/// is empty the panel has it in its label "Title".
Node& AddWindow(Node& screen, const Rect& place, std::string title = {});

// Buttons.

enum class Emphasis { kNormal, kPrimary, kDanger };

/// A button whose first child, "Content", is its label. `action` stays when it is rebound.
engine::Button& AddButton(Node& parent, std::string name, const Rect& place, std::string label,
                          Action action = {}, Emphasis emphasis = Emphasis::kNormal);
void SetLabel(engine::Button& button, std::string label);
void SetEmphasis(engine::Button& button, Emphasis emphasis);
/// A picture ("Image") with a caption ("Content") under it and no backing.
engine::Button& AddIconButton(Node& parent, std::string name, const Rect& place,
                              std::string_view sprite, std::string caption, Action action = {});
/// Makes any node, such as a row or a tile, a button.
engine::Button& MakeButton(Node& node, Action action = {});

// Other controls.

/// A check box with its label to the right.
engine::Toggle& AddToggle(Node& parent, std::string name, const Rect& place, std::string label);
engine::Slider& AddSlider(Node& parent, std::string name, const Rect& place);
engine::InputField& AddInput(Node& parent, std::string name, const Rect& place,
                             std::string placeholder = {});
/// Its list opens over everything as "DropdownList", with the buttons "Option0", "Option1", ….
engine::Dropdown& AddDropdown(Node& parent, std::string name, const Rect& place,
                              std::vector<std::string> options);

/// A row of buttons "Tab0", "Tab1", … of which one is lit; the value is its index.
class Tabs : public engine::Component, public engine::Valued<int> {
 public:
  explicit Tabs(std::vector<std::string> labels) : labels_(std::move(labels)) {}
  void OnAttach() override;

 private:
  std::vector<std::string> labels_;
};
Tabs& AddTabs(Node& parent, std::string name, const Rect& place, std::vector<std::string> labels);

// Displays.

/// Plain `text` as markup, cut short and ended in "…" until `fits` accepts it; it keeps at least
/// `shortest` characters. `fits` is asked about the markup.
std::string CutShort(std::string_view text, const std::function<bool(const std::string&)>& fits,
                     std::size_t shortest = 1);
/// Plain `text` as markup that lays out on one line of `width` at `size`, cut short if need be.
std::string OneLine(std::string_view text, float size, float width);

/// A bar that fills from the left, with a line of text on it.
class Bar : public engine::Component {
 public:
  /// From 0 to 1; anything else, NaN included, is brought into that range.
  void Set(float fraction);
  float fraction() const { return fill_->fill.amount; }
  void SetColor(const Color& color);
  void SetText(std::string text) { text_->text = std::move(text); }
  void OnAttach() override;

 private:
  engine::Box* fill_ = nullptr;
  engine::Text* text_ = nullptr;
};
Bar& AddBar(Node& parent, std::string name, const Rect& place, const Color& color);

/// A framed square picture of an item, a piece, a skill or a follower.
class Tile : public engine::Component {
 public:
  /// An empty path leaves the frame empty.
  void Set(std::string_view sprite, const Color& frame = kLine);
  /// A count or level in the bottom right corner.
  void SetCorner(std::string text) { corner_->text = std::move(text); }
  engine::Image& image() const { return *image_; }
  void OnAttach() override;

 private:
  engine::Box* frame_ = nullptr;
  engine::Image* image_ = nullptr;
  engine::Text* corner_ = nullptr;
};
Tile& AddTile(Node& parent, std::string name, const Rect& place, std::string_view sprite = {},
              const Color& frame = kLine);

// Scrolling.

engine::ScrollView& AddScrollView(Node& parent, std::string name, const Rect& place,
                                  std::string content_name = "Content");

/// A grid of any length with equally wide columns; one column makes it a list.
engine::GridView& AddGrid(Node& parent, std::string name, const Rect& place, int columns,
                          float row_height, std::string content_name = "Content");

/// A scrolling page of rows of any height, added from the top down.
class Column : public engine::Component {
 public:
  explicit Column(engine::ScrollView& view) : view_(view) {}

  Node& AddRow(std::string name, float height);
  /// A row as tall as the text needs.
  engine::Text& AddText(std::string name, std::string text, const TextStyle& style = kBody,
                        Align align = Align::kLeft);
  void AddGap(float height);
  /// Removes the rows and scrolls to the top.
  void Clear();
  /// The width of a row.
  float width() const;
  engine::ScrollView& view() const { return view_; }

 private:
  engine::ScrollView& view_;
  float height_ = 0;
};
Column& AddColumn(Node& parent, std::string name, const Rect& place);

/// A text that scrolls when it is taller than its place. It follows changes to the text by itself.
engine::Text& AddScrollText(Node& parent, std::string name, const Rect& place,
                            std::string text = {}, const TextStyle& style = kBody,
                            Align align = Align::kLeft, std::string text_name = "Text");

}  // namespace ui
