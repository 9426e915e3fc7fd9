/*
 * Converts between UTF-8 bytes and code points. Both directions use kFirstOfLength: decoding to
 * refuse overlong forms and values past the last code point, encoding to choose the byte count.
 * Decoding takes at least one byte per step, so it ends on any input.
 */
#include "engine/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The first character that needs 1, 2, 3 and 4 bytes, and the first that is none.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000, 0x110000};

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // Leading one bits give the length: 0xE2 has three, and its low 4 bits begin the character. A
  // single one marks a stray trailing byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The unexpected byte is not consumed, so it can start the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  const bool fits = character >= kFirstOfLength[length - 1] && character < kFirstOfLength[length];
  return fits && !surrogate ? character : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    int trailing = 0;
    while (trailing < 3 && character >= kFirstOfLength[trailing + 1]) ++trailing;
    // For two trailing bytes, 0xff80 >> 2 is 0x3fe0; the cast keeps the low byte, 0xe0.
    const unsigned lead_mark = trailing == 0 ? 0 : 0xff80u >> trailing;
    bytes += static_cast<char>(lead_mark | character >> (6 * trailing));
    while (trailing-- > 0) bytes += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3f));
  }
  return bytes;
}

}  // namespace engine
