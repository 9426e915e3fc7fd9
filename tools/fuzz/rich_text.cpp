/*
 * Feeds random markup to the text engine and checks what comes back against rules that hold for
 * any input, sound or broken. Each markup is escaped and stripped, then laid out at a random
 * width, and some are also shown and painted in a running game. A broken rule throws through
 * Require and ends the round.
 */
#include "engine/rich_text.h"

#include <cmath>

#include "core/ui/services.h"
#include "engine/utf8.h"
#include "fuzz/subject.h"
#include "fuzz/targets.h"
#include "platform/draw/font_faces.h"

namespace fuzz {
namespace {

constexpr const char* kSound =
    "获得<color=#ffa53a><b>【寒铁长剑】</b></color> x3，\n<size=40>HP +12.5%</size>（已锁定）";

void CheckEscaping(const std::string& text) {
  std::u32string typed = engine::DecodeUtf8(text);
  // Compares characters, not bytes, since broken UTF-8 need not come back as the bytes it was.
  Require(engine::DecodeUtf8(engine::EncodeUtf8(typed)) == typed, "UTF-8 does not read back");
  // These two are not expected to survive escaping, so they leave the expected text, but only
  // after the round trip above has covered them.
  std::erase_if(typed, [](char32_t c) { return c == U'\u200b' || c == U'\r'; });
  Require(engine::StripMarkup(engine::EscapeMarkup(text)) == engine::EncodeUtf8(typed),
          "an escaped text does not show as it is");
}

/// Every character that a reader of `markup` sees comes out once and in order. Between two lines
/// goes one line break of the text, or the blank at which it broke by itself, or nothing; and a
/// line is empty only where the text has a line break or ends.
void CheckCharacters(const std::string& markup, const engine::TextLayout& layout) {
  const std::u32string seen = engine::DecodeUtf8(engine::StripMarkup(markup));
  const auto drawn_as = [](char32_t c) {
    if (c == U'\ua000') return U' ';
    return c == U'\t' ? U'\u3000' : c;
  };
  const auto is_break = [&](std::size_t at) {
    return at < seen.size() && (seen[at] == U'\n' || drawn_as(seen[at]) == U' ');
  };
  std::size_t at = 0;
  for (const engine::TextLayout::Line& line : layout.lines) {
    // In "ab\ncd" the first line ends at 2, the break is skipped, and the second line starts at 3.
    // A word cut in the middle has no break to skip.
    if (&line != &layout.lines.front() && is_break(at)) ++at;
    const std::size_t start = at;
    for (const engine::TextLayout::Run& run : line.runs) {
      for (const char32_t c : run.text) {
        Require(c != U'\n' && at < seen.size() && drawn_as(seen[at]) == c,
                "a character is lost, added or out of place");
        ++at;
      }
    }
    // In "a\n\nb" the second line starts at the second break, and so may be empty.
    Require(at > start || at == seen.size() || seen[at] == U'\n', "a line is empty");
  }
  // A break at the very end need not open a line of its own.
  if (is_break(at)) ++at;
  Require(at == seen.size(), "the end of a text is lost");
}

void CheckLayout(const std::string& markup, float width, engine::Fonts& fonts) {
  constexpr float kSize = 34;
  for (const bool hang_items : {false, true}) {
    const engine::TextLayout layout = engine::LayOutText(markup, kSize, width, fonts, hang_items);
    // The sum is not finite if either side is infinite or NaN, so one test covers both.
    Require(std::isfinite(layout.size.x + layout.size.y), "a text has no size");
    for (const engine::TextLayout::Line& line : layout.lines) {
      const bool is_one_character = line.runs.size() == 1 && line.runs[0].text.size() == 1;
      // A single character can't be broken further, so it may stick out, as it must at a width
      // near 0.
      Require(line.width <= width + 1 || is_one_character, "a line is too wide");
    }
    CheckCharacters(markup, layout);
  }
}

}  // namespace

int FuzzRichText(Mutator& mutator, int runs) {
  constexpr int kSmallPicture = 135;
  Subject game(mutator, 1);
  for (int i = 0; i < runs; ++i) {
    const std::string markup = mutator.OneIn(2) ? mutator.Text() : mutator.Bytes(kSound);
    CheckEscaping(markup);
    CheckLayout(markup, mutator.random().Float(0, 1000), game.machine().fonts());
    if (!mutator.OneIn(8)) continue;
    core::DeFineS(markup);
    game.Frames();
    game.Paint(kSmallPicture);
    core::CloseDeFine();
  }
  // Markup is never refused, so every run counts as taken.
  return runs;
}

}  // namespace fuzz
