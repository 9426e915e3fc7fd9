/*
 * Turns tagged text into characters that each carry their own style, and offers helpers that build
 * or undo such text. `ParseMarkup` consumes its input from the front: a recognised tag changes the
 * set of open tags, and everything else is decoded as plain text in the current style. Escaping
 * works together with the parser, which drops the invisible character that the escape inserts.
 */
#include "engine/markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/numeric.h"
#include "engine/utf8.h"

namespace engine {
namespace {

/// Follows a "<" that does not open a tag.
constexpr std::string_view kEscape = "\u200b";
/// Sizes in tags are kept readable, and within what fits the canvas.
constexpr float kSmallestSize = 26;
constexpr float kLargestSize = 240;
// Counts both brackets, so "<color=#rrggbbaa>" fits with its 17 characters. A ">" further away
// doesn't close a tag, which also keeps the search short after a stray "<".
constexpr std::size_t kLongestTag = 24;

// The dark and the pure colours are lightened so that they can be read on the game's dark panels.
constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x62a0ff},    {"brown", 0xc98f5e},     {"cyan", 0x5fe8f0},
    {"gray", 0x9aa0aa},   {"green", 0x62dd6e},   {"grey", 0x9aa0aa},      {"lime", 0x9cff57},
    {"orange", 0xffa53a}, {"magenta", 0xff6bf0}, {"purple", 0xc58bff},    {"red", 0xff5a52},
    {"silver", 0xc9ced6}, {"yellow", 0xffe95e},  {"lightblue", 0xadd8e6},
};

// The whole text must be a number: "12px", an empty text, a sign or a value too large for unsigned
// gives nothing.
std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
  unsigned number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number, base);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

// Names are matched exactly, in lower case. "#f80" grows to "ff8800" and then "ff8800ff", which
// splits into the colour 0xff8800 and an alpha of 255 / 255 = 1.
Color ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == text) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return kWhite;
  std::string digits(text.substr(1));
  if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", text[1], text[2], text[3]);
  if (digits.size() == 6) digits += "ff";
  const std::optional<unsigned> rgba = ParseNumber(digits, 16);
  // The length needs its own check, since the five digits of "#12345" are a valid number but not a
  // colour.
  if (digits.size() != 8 || !rgba) return kWhite;
  return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xff) / 255);
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(float base_size) : base_size_(base_size) {}

  /// Returns false when `tag`, the text between the angle brackets, is not one of ours.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++bold_;
    } else if (tag == "/b") {
      bold_ = std::max(bold_ - 1, 0);
    } else if (tag.starts_with("color=")) {
      // An unknown colour is pushed as white, so that its closing tag removes this entry and not
      // that of an outer tag.
      colors_.push_back(ParseColor(ValueOf(tag)));
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag.starts_with("size=")) {
      const std::optional<unsigned> size = ParseNumber(ValueOf(tag), 10);
      // A size of 10 becomes 26 and one of 300 becomes 240. An unreadable one pushes the base
      // size, which isn't clamped, to keep the closing tags paired.
      sizes_.push_back(size ? std::clamp(static_cast<float>(*size), kSmallestSize, kLargestSize)
                            : base_size_);
    } else if (tag == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  GlyphStyle Style() const {
    GlyphStyle style{std::nullopt, sizes_.empty() ? base_size_ : sizes_.back(), bold_ > 0};
    if (!colors_.empty()) style.color = colors_.back();
    return style;
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  float base_size_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view markup, float size) {
  std::vector<StyledCharacter> characters;
  OpenTags tags(size);
  while (!markup.empty()) {
    if (markup.front() == '<') {
      const std::size_t close = markup.substr(0, kLongestTag).find('>');
      if (close != std::string_view::npos && tags.Apply(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
    }
    // The search starts at 1 to step over a "<" that opened no tag. It is thus shown as text, and
    // each round consumes at least one character.
    const std::string_view plain = markup.substr(0, markup.find('<', 1));
    for (const char32_t character : DecodeUtf8(plain)) {
      if (character != U'\u200b' && character != U'\r') {
        characters.push_back({character, tags.Style()});
      }
    }
    markup.remove_prefix(plain.size());
  }
  return characters;
}

// The inserted character becomes the first of any would-be tag, so "<b>" no longer matches a known
// one.
std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    escaped += c;
    if (c == '<') escaped += kEscape;
  }
  return escaped;
}

std::string StripMarkup(std::string_view markup) {
  std::u32string plain;
  // The size passed is irrelevant, as the styles are thrown away.
  for (const StyledCharacter& styled : ParseMarkup(markup, 0)) plain += styled.character;
  return EncodeUtf8(plain);
}

// Alpha is not written, and `text` goes in as markup: tags in it take effect unless the caller
// escapes them. Pure red gives "<color=#ff0000>".
std::string Colored(std::string_view text, const Color& color) {
  const auto byte = [](float channel) { return Saturate<std::uint8_t>(RoundToInt(channel * 255)); };
  return fmt::format("<color=#{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g),
                     byte(color.b), text);
}

}  // namespace engine
