#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/markup.h"

namespace engine {

class Fonts;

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
/// not inside a word or number, before closing punctuation or after opening punctuation, nor
/// inside a name in 【】 that fits on a line. A line break in the markup always breaks. A
/// paragraph's last line gets a second character besides punctuation from the line before, when
/// that line keeps two. With `hang_items`, a paragraph that opens with "1. " or "· ", but not
/// with a figure such as "1.5", indents its later lines to its text.
TextLayout LayOutText(std::string_view markup, float size, float max_width, Fonts& fonts,
                      bool hang_items = false);

}  // namespace engine
