/*
 * Edits text held as code points, so the caret counts characters rather than bytes, and converts
 * to UTF-8 for callers. Input sends typing and keys to the focused field; finished text goes into
 * text_, while unfinished text waits in composition_ and is only painted. Insertions and deletions
 * report through Changed, but SetText is silent. The caret must stay between 0 and the text's
 * length, because insert, erase and substr depend on it.
 */
#include "engine/input_field.h"

#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 22;
constexpr float kCaretWidth = 3;

float WidthOf(std::u32string_view text, float size) {
  float width = 0;
  for (const char32_t character : text) width += Current().services().fonts.Advance(character);
  return width * size;
}

}  // namespace

std::string InputField::text() const { return EncodeUtf8(text_); }

void InputField::SetText(std::string_view text) {
  text_ = DecodeUtf8(text);
  composition_.clear();
  caret_ = text_.size();
}

void InputField::OnTap() {
  caret_ = text_.size();
  Current().input().Focus(this);
}

void InputField::Insert(std::string_view typed) {
  composition_.clear();
  for (const char32_t character : DecodeUtf8(typed)) {
    // Characters below the space, such as tabs and line breaks, are dropped, so pasted lines run
    // together. Whatever exceeds max_length is left out.
    if (character >= U' ' && text_.size() < max_length) text_.insert(caret_++, 1, character);
  }
  Changed();
}

void InputField::Compose(std::string_view unfinished) { composition_ = DecodeUtf8(unfinished); }

void InputField::Press(Key key) {
  // While a word is being composed the keys belong to the input method.
  if (!composition_.empty()) return;
  switch (key) {
    case Key::kBackspace:
      if (caret_ == 0) return;
      // Backspace is a step left followed by a delete: with the caret at 2 in "abc" it removes the
      // b and leaves the caret at 1.
      --caret_;
      [[fallthrough]];
    case Key::kDelete:
      text_.erase(caret_, 1);
      Changed();
      return;
    case Key::kLeft:
      if (caret_ > 0) --caret_;
      return;
    case Key::kRight:
      if (caret_ < text_.size()) ++caret_;
      return;
    case Key::kHome:
      caret_ = 0;
      return;
    case Key::kEnd:
      caret_ = text_.size();
      return;
    case Key::kEnter:
    case Key::kEscape:
      // Losing the focus leads back to EndEdit, which runs on_end_edit.
      Current().input().Focus(nullptr);
      return;
    case Key::kPaste:
      Insert(Current().services().clipboard.Get());
      return;
  }
}

void InputField::EndEdit() {
  composition_.clear();
  // The copy keeps the callback alive even if it replaces on_end_edit or destroys the field.
  if (const auto notify = on_end_edit) notify(text());
}

void InputField::Changed() const {
  if (const auto notify = on_change) notify(text());
}

void InputField::Paint(Painter& painter) const {
  const Rect box = node().LocalRect();
  const Rect line{box.x, box.y, box.w - 2 * kPadding, box.h};
  const bool focused = Current().input().focus() == this;
  const bool vacant = text_.empty() && composition_.empty();
  const std::u32string before_caret = text_.substr(0, caret_) + composition_;
  const std::u32string shown =
      vacant ? DecodeUtf8(placeholder) : before_caret + text_.substr(caret_);

  const float to_caret = WidthOf(before_caret, style.size);
  const float slide = focused ? std::max(0.0f, to_caret + kCaretWidth - line.w) : 0;
  const Vec2 origin{line.left() - slide, line.y - style.size * 0.36f};

  Painter inside = painter;
  inside.ClipTo(line);
  inside.Draw(DrawGlyphs{origin, WidthOf(shown, style.size), shown, style.size, style.bold,
                         style.color.WithAlpha(vacant ? 0.35f : 1)});
  if (!focused) return;

  const BoxStyle stroke{style.color, style.color};
  const float caret_x = origin.x + to_caret;
  const float underline_y = origin.y - style.size / 5;
  // Underlines the unfinished text, which ends at the caret; with none the box has no width.
  inside.Draw(DrawBox{Rect::FromEdges(caret_x - WidthOf(composition_, style.size),
                                      underline_y - kCaretWidth, caret_x, underline_y),
                      stroke});
  // The caret shows for the first 0.6 of each second of game time.
  if (std::fmod(Current().time(), 1.0) < 0.6) {
    inside.Draw(
        DrawBox{{caret_x + kCaretWidth / 2, line.y, kCaretWidth, style.size * 1.2f}, stroke});
  }
}

}  // namespace engine
