#pragma once

// Text with the tags <color=…>, <size=…> and <b>, which may nest. A colour is a name or #rgb,
// #rrggbb or #rrggbbaa; an unknown one is white. Anything else in angle brackets is plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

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

struct StyledCharacter {
  char32_t character = 0;
  GlyphStyle style;
};

/// The characters of `markup`; those outside any size tag get `size`.
std::vector<StyledCharacter> ParseMarkup(std::string_view markup, float size);

}  // namespace engine
