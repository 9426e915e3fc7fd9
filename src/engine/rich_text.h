#pragma once

// Text with the tags <color=…>, <size=…> and <b>, which may nest. A colour is a name or #rgb,
// #rrggbb or #rrggbbaa; an unknown one is white. Anything else in angle brackets is plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Fonts;

/// Makes a text that someone typed show as it is, even inside markup.
std::string EscapeMarkup(std::string_view text);
/// The characters that a reader sees.
std::string StripMarkup(std::string_view markup);
/// `text` inside a colour tag.
std::string Colored(std::string_view text, const Color& color);

struct GlyphStyle {
  /// Empty for the text's own colour.
  std::optional<Color> color;
  float size = 0;
  bool bold = false;
  bool operator==(const GlyphStyle&) const = default;
};

struct TextLayout {
  struct Run {
    std::u32string text;
    GlyphStyle style;
    /// From the start of the line.
    float x = 0;
    float width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
    /// Down from the top of the text.
    float baseline = 0;
  };

  std::vector<Line> lines;
  Vec2 size;
};

/// Breaks markup into lines no wider than `max_width`: anywhere between Chinese characters, but
/// not inside a word or number, before closing punctuation or after opening punctuation.
TextLayout LayOutText(std::string_view markup, float size, float max_width, Fonts& fonts);

}  // namespace engine
