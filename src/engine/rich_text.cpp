#include "engine/rich_text.h"

#include <algorithm>
#include <span>

#include "engine/services.h"

namespace engine {
namespace {

// Measures of a line, as shares of its largest text size.
constexpr float kAscent = 0.86f;
constexpr float kLineGap = 0.34f;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》」』”’…—～％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（【《「『“‘([{";
/// The game's texts use this Yi syllable, which our font lacks, as a narrow blank.
constexpr char32_t kSpacer = U'\ua000';

using Characters = std::span<const StyledCharacter>;

bool IsWordCharacter(char32_t c) { return c > U' ' && c < 0x7f; }
/// A run of block elements draws one bar, such as a swatch of colour.
bool IsBlockElement(char32_t c) { return c >= U'\u2580' && c <= U'\u259f'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return !(IsWordCharacter(before) && IsWordCharacter(after)) &&
         !(IsBlockElement(before) && IsBlockElement(after));
}

float WidthOf(const StyledCharacter& styled, Fonts& fonts) {
  return fonts.Advance(styled.character) * styled.style.size;
}

/// How many characters from the start of `text` go on one line.
std::size_t LineLength(Characters text, float max_width, Fonts& fonts) {
  constexpr float kRoundingRoom = 0.01f;
  float width = 0;
  std::size_t last_break = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].character == U'\n') return i;
    if (i > 0 && MayBreakBetween(text[i - 1].character, text[i].character)) last_break = i;
    width += WidthOf(text[i], fonts);
    if (i > 0 && width > max_width + kRoundingRoom) return last_break > 0 ? last_break : i;
  }
  return text.size();
}

TextLayout::Line MakeLine(Characters text, Fonts& fonts) {
  TextLayout::Line line;
  for (const StyledCharacter& styled : text) {
    if (line.runs.empty() || line.runs.back().style != styled.style) {
      line.runs.push_back({{}, styled.style, line.width});
    }
    const float width = WidthOf(styled, fonts);
    line.runs.back().text += styled.character;
    line.runs.back().width += width;
    line.width += width;
  }
  return line;
}

}  // namespace

TextLayout LayOutText(std::string_view markup, float size, float max_width, Fonts& fonts) {
  std::vector<StyledCharacter> characters = ParseMarkup(markup, size);
  for (StyledCharacter& styled : characters) {
    if (styled.character == kSpacer) styled.character = U' ';
    if (styled.character == U'\t') styled.character = U'\u3000';
  }

  TextLayout layout;
  for (Characters rest = characters; !rest.empty();) {
    const Characters taken = rest.first(LineLength(rest, max_width, fonts));
    rest = rest.subspan(taken.size());
    if (!rest.empty() && (rest[0].character == U'\n' || rest[0].character == U' ')) {
      rest = rest.subspan(1);
    }

    float line_size = taken.empty() ? size : 0;
    for (const StyledCharacter& styled : taken) line_size = std::max(line_size, styled.style.size);
    if (!layout.lines.empty()) layout.size.y += size * kLineGap;
    TextLayout::Line& line = layout.lines.emplace_back(MakeLine(taken, fonts));
    line.baseline = layout.size.y + line_size * kAscent;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + line_size};
  }
  return layout;
}

}  // namespace engine
