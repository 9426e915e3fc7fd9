/*
 * Builds the surfaces, labels, displays and scrolling areas of which screens are composed. The
 * adding functions create a placed child node and put a component on it; Bar and Tile then build
 * their own children in OnAttach, which runs during Node::Add and reads the node's size, so the
 * place must be set first. The references returned belong to the node tree and end with their
 * nodes. Column and TextFitter lay out what is inside a ScrollView and report its height to the
 * view, while CutShort and OneLine only prepare strings.
 */
#include "core/ui/widgets.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/markup.h"
#include "engine/painter.h"
#include "engine/rich_text.h"
#include "engine/utf8.h"

namespace ui {
namespace {

// Left free on each side of a column's rows and of a scrolling text.
constexpr float kColumnMargin = 18;
/// Room above and below a text in a scroll view, for the parts of characters that stick out.
constexpr float kTextMargin = 8;

/// Deepens a bar's colour while it bears a text, which would be lost on a bright one.
class TextShade : public engine::Component {
 public:
  explicit TextShade(const engine::Text& text) : text_(text) {}

  // Sits on the fill's node, so the tint spares the label, which is a sibling of the fill. The
  // text is read at each painting, so changing it needs no notice here.
  void AdjustPainter(engine::Painter& painter) const override {
    if (!text_.text.empty()) painter.tint = painter.tint * engine::kWhite.Shaded(0.72f);
  }

 private:
  const engine::Text& text_;
};

/// Keeps a scroll view's content as tall as the text in it.
class TextFitter : public engine::Behaviour {
 public:
  TextFitter(engine::ScrollView& view, const engine::Text& text) : view_(view), text_(text) {}

  void OnAttach() override { Fit(); }
  void Update(float) override {
    // Only a different string leads to a new fit; a change of the text's style or of the view's
    // size alone does not.
    if (text_.text != fitted_) Fit();
  }

 private:
  // Places the text below the top margin, reports the height and returns to the top. In a view 400
  // high, a centred text 100 high gives a height of 116 and 284 to spare, so it starts at -8 - 142
  // = -150 and ends at -250, evenly around the view's middle.
  void Fit() {
    fitted_ = text_.text;
    const float height = text_.PreferredSize().y + 2 * kTextMargin;
    const float spare = std::max(0.0f, node().size.y - height);
    // Centred text also sits in the middle of a view that it does not fill.
    text_.node().position.y = -kTextMargin - (text_.align == Align::kCenter ? spare / 2 : 0);
    view_.SetContentHeight(height);
    view_.ScrollTo(0);
  }

  engine::ScrollView& view_;
  const engine::Text& text_;
  std::string fitted_;
};

}  // namespace

engine::Box& AddBox(Node& parent, std::string name, const Rect& place, const BoxStyle& style) {
  return parent.AddChild(std::move(name), place).Add<engine::Box>(style);
}

Node& AddPanel(Node& parent, std::string name, const Rect& place, const BoxStyle& style) {
  Node& panel = AddBox(parent, std::move(name), place, style).node();
  panel.Add<engine::PointerBlocker>();
  return panel;
}

void AddDivider(Node& parent, Vec2 center, float width) {
  constexpr float kGem = 9;
  constexpr float kHalfThickness = 1.5f;
  auto& mesh =
      parent.AddChild("Divider", Rect::Around(center, {width, 2 * kGem})).Add<engine::Mesh>();
  const Color faded = kTrim.WithAlpha(0);
  // Each half is a quad of its own that runs from full colour at the centre to transparent at its
  // end; the diamond added afterwards covers the joint.
  for (const float end : {-width / 2, width / 2}) {
    mesh.AddQuad({{0, kHalfThickness}, kTrim}, {{end, kHalfThickness}, faded},
                 {{end, -kHalfThickness}, faded}, {{0, -kHalfThickness}, kTrim});
  }
  mesh.AddQuad({{0, kGem}, kGold}, {{kGem, 0}, kGold}, {{0, -kGem}, kTrim}, {{-kGem, 0}, kGold});
}

engine::Image& AddImage(Node& parent, std::string name, const Rect& place,
                        std::string_view sprite) {
  return parent.AddChild(std::move(name), place).Add<engine::Image>(sprite);
}

engine::Text& AddLabel(Node& parent, std::string name, const Rect& place, std::string text,
                       const TextStyle& style, Align align) {
  return parent.AddChild(std::move(name), place).Add<engine::Text>(std::move(text), style, align);
}

void MakeModal(Node& screen) {
  screen.size = engine::kCanvas.size();
  screen.Add<engine::Box>(kScrim);
  screen.Add<engine::PointerBlocker>();
}

Node& AddWindow(Node& screen, const Rect& place, std::string title) {
  MakeModal(screen);
  Node& panel = AddPanel(screen, "BackGround", place);
  if (!title.empty()) {
    // In a window 800 high the top is at 400, the title spans 303 to 373 and the divider lies at
    // 286, all above 270, where the title's room ends.
    const float top = place.h / 2;
    AddLabel(panel, "Title", {0, top - 62, place.w - 80, 70}, std::move(title), kTitle);
    AddDivider(panel, {0, top - kWindowTitleHeight + 16}, place.w - 120);
  }
  return panel;
}

void Bar::OnAttach() {
  const Rect rect = node().LocalRect();
  node().Add<engine::Box>(BoxStyle{kNight, kNight, kLine, 2, kRound});
  fill_ = &AddBox(node(), "Fill", rect.Inset(2), {});
  // A bar may be thinner than its text, like the 22 units of a slider's track, so the label is at
  // least as high as the type size.
  text_ = &AddLabel(node(), "Text", {0, 0, rect.w, std::max(rect.h, kOverlay.size)}, {}, kOverlay);
  // Comes after the label is made, because TextShade keeps a reference to it.
  fill_->node().Add<TextShade>(*text_);
}

// NaN fails the comparison and so becomes 0, whereas std::min with NaN as its first argument would
// return it. A fraction of 1.4 becomes 1.
void Bar::Set(float fraction) { fill_->fill.amount = fraction > 0 ? std::min(fraction, 1.0f) : 0; }

void Bar::SetColor(const Color& color) {
  fill_->style = {color, color.Shaded(0.62f), engine::kClear, 0, kRound};
}

Bar& AddBar(Node& parent, std::string name, const Rect& place, const Color& color) {
  auto& bar = parent.AddChild(std::move(name), place).Add<Bar>();
  bar.SetColor(color);
  return bar;
}

// The picture's margin is 12% of the shorter side, so a tile of 100 by 100 holds a picture of 76
// by 76.
void Tile::OnAttach() {
  const Rect rect = node().LocalRect();
  frame_ = &node().Add<engine::Box>(kCard);
  image_ = &AddImage(node(), "Image", rect.Inset(std::min(rect.w, rect.h) * 0.12f));
  corner_ = &AddLabel(node(), "Corner", rect.Inset(9), {}, kOverlay, Align::kRight);
  corner_->valign = engine::VAlign::kBottom;
}

void Tile::Set(std::string_view sprite, const Color& frame) {
  // The frame's colour glows up from the bottom of the tile.
  const Color glow{kNight.r + frame.r * 0.2f, kNight.g + frame.g * 0.2f, kNight.b + frame.b * 0.2f};
  // The corners grow with the tile, at 13% of its width, up to the radius of a panel.
  frame_->style = {kCard.bottom, glow, frame, 4, std::min(node().size.x * 0.13f, kPanel.radius)};
  image_->SetSprite(sprite);
}

Tile& AddTile(Node& parent, std::string name, const Rect& place, std::string_view sprite,
              const Color& frame) {
  auto& tile = parent.AddChild(std::move(name), place).Add<Tile>();
  tile.Set(sprite, frame);
  return tile;
}

engine::ScrollView& AddScrollView(Node& parent, std::string name, const Rect& place,
                                  std::string content_name) {
  auto& view =
      parent.AddChild(std::move(name), place).Add<engine::ScrollView>(std::move(content_name));
  view.bar_color = kTrim.WithAlpha(0.7f);
  return view;
}

engine::GridView& AddGrid(Node& parent, std::string name, const Rect& place, int columns,
                          float row_height, std::string content_name) {
  engine::ScrollView& view = AddScrollView(parent, std::move(name), place, std::move(content_name));
  // The columns share the full width without a margin, so 600 in three columns makes cells 200
  // wide; `columns` must not be 0.
  const Vec2 cell{place.w / static_cast<float>(columns), row_height};
  return view.node().Add<engine::GridView>(view, columns, cell);
}

float Column::width() const { return view_.node().size.x - 2 * kColumnMargin; }

// `height_` is the depth already filled, measured down from the content's top. With 100 filled, a
// row 60 high gets its centre at -130, and the next row starts at 160.
Node& Column::AddRow(std::string name, float height) {
  Node& row =
      view_.content().AddChild(std::move(name), {0, -height_ - height / 2, width(), height});
  AddGap(height);
  return row;
}

// The height depends on how the text wraps at the column's width, so the label is made with that
// width and no height, measured, and then placed. The row keeps this height if the text is changed
// later.
engine::Text& Column::AddText(std::string name, std::string text, const TextStyle& style,
                              Align align) {
  engine::Text& label =
      AddLabel(view_.content(), std::move(name), {0, 0, width(), 0}, std::move(text), style, align);
  const float height = label.PreferredSize().y + 2 * kTextMargin;
  label.node().Place({0, -height_ - height / 2, width(), height});
  AddGap(height);
  return label;
}

// Rows and texts grow the column through here too, which keeps the view's content height equal to
// `height_`.
void Column::AddGap(float height) {
  height_ += height;
  view_.SetContentHeight(height_);
}

// Destroys the rows, so references obtained from AddRow and AddText must not be used afterwards.
// Resetting the depth lets the next row start at the top again.
void Column::Clear() {
  view_.content().DestroyChildren();
  height_ = 0;
  view_.SetContentHeight(0);
}

Column& AddColumn(Node& parent, std::string name, const Rect& place) {
  engine::ScrollView& view = AddScrollView(parent, std::move(name), place);
  return view.node().Add<Column>(view);
}

engine::Text& AddScrollText(Node& parent, std::string name, const Rect& place, std::string text,
                            const TextStyle& style, Align align, std::string text_name) {
  engine::ScrollView& view = AddScrollView(parent, std::move(name), place);
  engine::Text& label =
      AddLabel(view.content(), std::move(text_name), {0, 0, place.w - 2 * kColumnMargin, 0},
               std::move(text), style, align);
  // The label's node has no height, so the text has to hang down from its position, which
  // TextFitter sets.
  label.valign = engine::VAlign::kTop;
  // Attached to the view's node, since it compares the text with the height of that node, and
  // added last because it fits the text at once.
  view.node().Add<TextFitter>(view, label);
  return label;
}

// Cuts the decoded plain text and escapes it anew at each step, so neither a UTF-8 sequence nor an
// escape is ever cut in two. If `fits` accepts up to four characters, "abcdef" is tried whole,
// then as "abcde…" and "abcd…", and ends as "abc…". At `shortest` characters the result is
// returned even if it does not fit.
std::string CutShort(std::string_view text, const std::function<bool(const std::string&)>& fits,
                     std::size_t shortest) {
  std::string markup = engine::EscapeMarkup(text);
  std::u32string kept = engine::DecodeUtf8(text);
  while (!fits(markup) && kept.size() > shortest) {
    kept.pop_back();
    markup = engine::EscapeMarkup(engine::EncodeUtf8(kept)) + "…";
  }
  return markup;
}

std::string OneLine(std::string_view text, float size, float width) {
  // Lays the markup out at the given width and counts the lines, so a text that wraps or contains
  // a line break is shortened until one line is left.
  return CutShort(text, [size, width](const std::string& markup) {
    return engine::LayOutText(markup, size, width, engine::Current().services().fonts)
               .lines.size() <= 1;
  });
}

}  // namespace ui
