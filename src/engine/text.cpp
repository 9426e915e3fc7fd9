/*
 * Lays rich text out, shrinks it to fit its node and draws it. Fit() caches the layout with its
 * shrink factor, and InkRect(), Overflows() and Paint() share that result, so they agree on where
 * lines break. The layout stays in unshrunk units, which its users multiply by the factor. Y grows
 * upwards, so lines go down from the top edge by subtraction.
 */
#include "engine/text.h"

#include <limits>

#include "engine/engine.h"
#include "engine/painter.h"

namespace engine {
namespace {

constexpr float kShrinkSteps[] = {1, 0.93f, 0.86f, 0.79f, 0.73f, 0.67f};

// Infinity stays infinite when divided by a shrink factor, so a side of 0 never wraps or shrinks
// the text.
float LimitOf(float side) { return side > 0 ? side : std::numeric_limits<float>::infinity(); }

Color RimFor(const Color& color) {
  const bool dark = color.r + color.g + color.b < 0.6f;
  return dark ? Color{1, 0.96f, 0.85f, color.a} : Color{0.03f, 0.03f, 0.05f, color.a};
}

float LeftEdge(const Rect& box, float width, Align align) {
  if (align == Align::kLeft) return box.left();
  return align == Align::kRight ? box.right() - width : box.x - width / 2;
}

float TopEdge(const Rect& box, float height, VAlign align) {
  if (align == VAlign::kTop) return box.top();
  return align == VAlign::kBottom ? box.bottom() + height : box.y + height / 2;
}

}  // namespace

const Text::Fitted& Text::Fit() const {
  const Vec2 box = node().size;
  // Colour, bold and alignment are left out of the key because Paint() and InkRect() apply them
  // afterwards.
  if (fitted_.size == style.size && fitted_.box == box && fitted_.text == text &&
      fitted_.hang_items == hang_items) {
    return fitted_;
  }
  fitted_ = {text, style.size, box, hang_items};
  for (const float shrink : kShrinkSteps) {
    fitted_.shrink = shrink;
    // Glyphs scale down later, so the wrap width grows instead: a box 300 wide at 0.73 wraps at
    // about 411.
    fitted_.layout = LayOutText(text, style.size, LimitOf(box.x) / shrink,
                                Current().services().fonts, hang_items);
    // The largest factor that fits wins; if none does, 0.67 stays and the text spills over.
    if (fitted_.layout.size.y * shrink <= LimitOf(box.y)) break;
  }
  return fitted_;
}

Vec2 Text::PreferredSize() const {
  return LayOutText(text, style.size, LimitOf(node().size.x), Current().services().fonts,
                    hang_items)
      .size;
}

Rect Text::InkRect() const {
  const Fitted& fitted = Fit();
  const Rect box = node().LocalRect();
  const Vec2 size = fitted.layout.size * fitted.shrink;
  const float left = LeftEdge(box, size.x, align);
  const float top = TopEdge(box, size.y, valign);
  return Rect::FromEdges(left, top - size.y, left + size.x, top);
}

bool Text::Overflows() const { return InkRect().h > LimitOf(node().size.y) + 1; }

void Text::Paint(Painter& painter) const {
  if (text.empty()) return;
  const Fitted& fitted = Fit();
  const Rect ink = InkRect();
  const float shrink = fitted.shrink;
  for (const TextLayout::Line& line : fitted.layout.lines) {
    const Vec2 start{LeftEdge(ink, line.width * shrink, align), ink.top() - line.baseline * shrink};
    for (const TextLayout::Run& run : line.runs) {
      // A run's own colour still takes the style's alpha, so the whole text fades together.
      const Color color =
          run.style.color ? *run.style.color * kWhite.WithAlpha(style.color.a) : style.color;
      painter.Draw(DrawGlyphs{start + Vec2{run.x * shrink, 0}, run.width * shrink, run.text,
                              run.style.size * shrink, style.bold || run.style.bold, color,
                              style.outlined ? RimFor(color) : kClear});
    }
  }
}

}  // namespace engine
