#pragma once

#include <string>

#include "engine/component.h"
#include "engine/rich_text.h"

namespace engine {

enum class Align { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  float size = 34;
  Color color;
  bool bold = false;
  /// Gives each run a dark or a light rim, whichever stands out against its colour.
  bool outlined = false;

  constexpr TextStyle Sized(float new_size) const { return {new_size, color, bold, outlined}; }
  constexpr TextStyle In(Color new_color) const { return {size, new_color, bold, outlined}; }
};

/// Rich text in the node's rectangle. It wraps at the node's width and, when the lines are too
/// tall for the node, shrinks by up to a third. A side of size 0 sets no limit. Text that can be
/// long belongs in a scroll view.
class Text : public Component {
 public:
  explicit Text(std::string markup = {}, const TextStyle& text_style = {},
                Align horizontal = Align::kCenter)
      : text(std::move(markup)), style(text_style), align(horizontal) {}

  std::string text;
  TextStyle style;
  Align align;
  VAlign valign = VAlign::kMiddle;
  /// Numbered items hang under their text.
  bool hang_items = false;

  /// The room that the text needs at its full size when wrapped at the node's width.
  Vec2 PreferredSize() const;
  /// Where the characters are, in the node's coordinates.
  Rect InkRect() const;
  /// Whether the text spills out of its node even when shrunk.
  bool Overflows() const;

  void Paint(Painter& painter) const override;

 private:
  struct Fitted {
    std::string text;
    float size = -1;
    Vec2 box;
    bool hang_items = false;
    TextLayout layout;
    float shrink = 1;
  };
  const Fitted& Fit() const;

  mutable Fitted fitted_;
};

}  // namespace engine
