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

bool IsWordCharacter(char32_t c) { return c > U' ' && c < 0x7f; }
/// A run of block elements draws one bar, such as a swatch of colour.
bool IsBlockElement(char32_t c) { return c >= U'\u2580' && c <= U'\u259f'; }
bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsPunctuation(char32_t c) {
  return IsBlank(c) || kNeverFirst.find(c) != std::u32string_view::npos ||
         kNeverLast.find(c) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return !(IsWordCharacter(before) && IsWordCharacter(after)) &&
         !(IsBlockElement(before) && IsBlockElement(after));
}

float WidthOf(const StyledCharacter& styled, Fonts& fonts) {
  return fonts.Advance(styled.character) * styled.style.size;
}

/// Finds where the lines of a text end. Indices count characters of the whole text.
class Breaker {
 public:
  Breaker(std::span<const StyledCharacter> text, float max_width, Fonts& fonts)
      : text_(text), max_width_(max_width), fonts_(fonts), in_name_(text.size() + 1, false) {
    // A name in 【】 stays on one line when it fits on one.
    for (std::size_t open = 0; open < text.size(); ++open) {
      if (text[open].character != U'【') continue;
      float width = WidthOf(text[open], fonts);
      for (std::size_t close = open + 1; close < text.size(); ++close) {
        const char32_t c = text[close].character;
        width += WidthOf(text[close], fonts);
        if (c == U'\n' || c == U'【') break;
        if (c != U'】') continue;
        if (width <= max_width) {
          std::fill(in_name_.begin() + open + 1, in_name_.begin() + close + 1, true);
        }
        open = close;
        break;
      }
    }
  }

  /// The end of the line that starts at `from` in the paragraph that starts at `paragraph`.
  /// A paragraph's last line keeps at least two characters besides punctuation when the line
  /// before can give them and keep two of its own.
  std::size_t LineEnd(std::size_t from, std::size_t paragraph) const {
    std::size_t end = Fill(from, WidthAt(from, paragraph));
    if (end == text_.size() || text_[end].character == U'\n') return end;
    const std::size_t last = ParagraphEnd(end);
    if (Fill(Skip(end), WidthAt(end, paragraph)) != last || Letters(Skip(end), last) >= 2) {
      return end;
    }
    for (std::size_t pulled = end - 1; pulled > from; --pulled) {
      if (Letters(from, pulled) < 2) break;
      if (in_name_[pulled] || !MayBreakBefore(pulled)) continue;
      if (Fill(Skip(pulled), WidthAt(pulled, paragraph)) != last) break;
      if (Letters(Skip(pulled), last) >= 2) return pulled;
    }
    return end;
  }

  /// How far the lines after the first of the paragraph starting at `paragraph` are indented: an
  /// item that opens with "1. " or "· " hangs under its text.
  float Indent(std::size_t paragraph) const {
    std::size_t i = paragraph;
    while (i < text_.size() && IsDigit(text_[i].character)) ++i;
    // A digit after the point makes a version or a figure, such as "2.0" or "1.5", not an item.
    const bool figure =
        i + 1 < text_.size() && text_[i].character == U'.' && IsDigit(text_[i + 1].character);
    const bool numbered = i > paragraph && i < text_.size() && !figure &&
                          (text_[i].character == U'.' || text_[i].character == U'、');
    const bool bullet = i == paragraph && i < text_.size() &&
                        (text_[i].character == U'·' || text_[i].character == U'•');
    if (!numbered && !bullet) return 0;
    for (++i; i < text_.size() && IsBlank(text_[i].character);) ++i;
    float indent = 0;
    for (std::size_t j = paragraph; j < i; ++j) indent += WidthOf(text_[j], fonts_);
    return indent <= max_width_ / 3 ? indent : 0;
  }

  void HangItems() { hang_ = true; }

  /// After an automatic break, a blank that would open the next line goes.
  std::size_t Skip(std::size_t end) const {
    return end < text_.size() && (text_[end].character == U'\n' || text_[end].character == U' ')
               ? end + 1
               : end;
  }

 private:
  float WidthAt(std::size_t from, std::size_t paragraph) const {
    return hang_ && from > paragraph ? max_width_ - Indent(paragraph) : max_width_;
  }

  bool MayBreakBefore(std::size_t i) const {
    return MayBreakBetween(text_[i - 1].character, text_[i].character);
  }

  std::size_t ParagraphEnd(std::size_t from) const {
    while (from < text_.size() && text_[from].character != U'\n') ++from;
    return from;
  }

  std::size_t Letters(std::size_t from, std::size_t to) const {
    std::size_t count = 0;
    for (; from < to; ++from) count += IsPunctuation(text_[from].character) ? 0 : 1;
    return count;
  }

  /// The end of as much as fits in `width` from `from`, broken where breaking is allowed.
  std::size_t Fill(std::size_t from, float width) const {
    constexpr float kRoundingRoom = 0.01f;
    float filled = 0;
    std::size_t last_break = 0;
    std::size_t last_break_in_name = 0;
    for (std::size_t i = from; i < text_.size(); ++i) {
      if (text_[i].character == U'\n') return i;
      if (i > from && MayBreakBefore(i)) (in_name_[i] ? last_break_in_name : last_break) = i;
      filled += WidthOf(text_[i], fonts_);
      if (i > from && filled > width + kRoundingRoom) {
        if (last_break > from) return last_break;
        return last_break_in_name > from ? last_break_in_name : i;
      }
    }
    return text_.size();
  }

  std::span<const StyledCharacter> text_;
  float max_width_;
  Fonts& fonts_;
  /// Whether breaking before a character would split a name.
  std::vector<bool> in_name_;
  bool hang_ = false;
};

TextLayout::Line MakeLine(std::span<const StyledCharacter> text, float indent, Fonts& fonts) {
  TextLayout::Line line;
  line.width = indent;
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

TextLayout LayOutText(std::string_view markup, float size, float max_width, Fonts& fonts,
                      bool hang_items) {
  std::vector<StyledCharacter> characters = ParseMarkup(markup, size);
  for (StyledCharacter& styled : characters) {
    if (styled.character == kSpacer) styled.character = U' ';
    if (styled.character == U'\t') styled.character = U'\u3000';
  }
  Breaker breaker(characters, max_width, fonts);
  if (hang_items) breaker.HangItems();

  TextLayout layout;
  std::size_t paragraph = 0;
  for (std::size_t from = 0; from < characters.size();) {
    const std::size_t end = breaker.LineEnd(from, paragraph);
    const std::span<const StyledCharacter> taken(characters.data() + from, end - from);
    const float indent = hang_items && from > paragraph ? breaker.Indent(paragraph) : 0;
    from = breaker.Skip(end);
    if (end < characters.size() && characters[end].character == U'\n') paragraph = from;

    float line_size = taken.empty() ? size : 0;
    for (const StyledCharacter& styled : taken) line_size = std::max(line_size, styled.style.size);
    if (!layout.lines.empty()) layout.size.y += size * kLineGap;
    TextLayout::Line& line = layout.lines.emplace_back(MakeLine(taken, indent, fonts));
    line.baseline = layout.size.y + line_size * kAscent;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + line_size};
  }
  return layout;
}

}  // namespace engine
