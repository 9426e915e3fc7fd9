#include "engine/text.h"

#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/utf8.h"

namespace engine {
namespace {

using RichText = EngineTest;

/// The lines of `markup` laid out at size 10, each ended by "|" and opened by ">" when indented.
std::string Lines(Fonts& fonts, std::string_view markup, float width, bool hang = false) {
  std::string joined;
  for (const auto& line : LayOutText(markup, 10, width, fonts, hang).lines) {
    if (!line.runs.empty() && line.runs.front().x > 0) joined += '>';
    for (const auto& run : line.runs) joined += EncodeUtf8(run.text);
    joined += '|';
  }
  return joined;
}

TEST_F(RichText, WrapsChineseButKeepsWordsAndPunctuationTogether) {
  struct Case {
    std::string_view markup;
    float width;
    std::string_view lines;
  };
  const Case cases[] = {
      {"一二三四。五", 40, "一二三|四。五|"},
      {"一二三1234", 40, "一二三|1234|"},
      {"1234567890", 40, "12345678|90|"},
      {"一二三<color=red>██</color>", 40, "一二三|██|"},
      {"一\n\n\ua000二\n", 40, "一|| 二|"},
      // A paragraph's last line gets a second character besides punctuation.
      {"一二三四五", 40, "一二三|四五|"},
      {"一二三四五。", 40, "一二三|四五。|"},
      {"一二三（四）", 40, "一二|三（四）|"},
      {"一二三四五\n六七", 40, "一二三|四五|六七|"},
      {"一二三四五六七八九", 40, "一二三四|五六七|八九|"},
      // ...but only when it fits, when the line that gives keeps two, and never across a line
      // break of the text itself.
      {"一二", 10, "一|二|"},
      {"一二三四五 六", 30, "一二三|四五 |六|"},
      {"【一二三四五六七八九十十一十二】", 30, "【一二|三四五|六七八|九十十|一十|二】|"},
      {"一二三四\n五。", 40, "一二三四|五。|"},
      // A name in 【】 stays whole when it fits on a line, and breaks when it can't.
      {"一二【三四】五六", 40, "一二|【三四】|五六|"},
      {"一【二三】四五", 40, "一|【二三】|四五|"},
      {"一【二三四】", 40, "一【二|三四】|"},
      {"【一二三四五六】", 40, "【一二三|四五六】|"},
      {"一【二三四五六七八】九", 40, "一【二三|四五六七|八】九|"},
      {"【二三", 20, "【二|三|"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(machine, c.markup, c.width), c.lines) << c.markup << " at " << c.width;
  }
}

TEST_F(RichText, NumberedItemsHangUnderTheirText) {
  EXPECT_EQ(Lines(machine, "1. 一二三四五六七八", 50, true), "1. 一二三|>四五六|>七八|");
  EXPECT_EQ(Lines(machine, "· 一二三四五六七八\n12. 一二三四五六七", 70, true),
            "· 一二三四五|>六七八|12. 一二三四五|>六七|");
  // A version or a figure is no item's number.
  EXPECT_EQ(Lines(machine, "2.0版本更新内容如下", 50, true), "2.0版本更|新内容如下|");
  EXPECT_EQ(Lines(machine, "1.5倍经验一二三四五", 50, true), "1.5倍经验|一二三四五|");
  EXPECT_EQ(Lines(machine, "3.一二三四五六七", 50, true), "3.一二三四|>五六七|");
  // An indent of more than a third of the line is no hanging but a hole.
  EXPECT_EQ(Lines(machine, "12. 一二三四", 50, true), "12. 一二|三四|");
  // Only where asked, and only under an item.
  EXPECT_EQ(Lines(machine, "1. 一二三四五六七八", 50), "1. 一二三|四五六七八|");
  EXPECT_EQ(Lines(machine, "一二三四五六七八", 40, true), "一二三四|五六七八|");
  const auto lines = LayOutText("1. 一二三四五六七八", 10, 50, machine, true).lines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_FLOAT_EQ(lines[1].runs.front().x, 15);
  EXPECT_FLOAT_EQ(lines[1].width, 45);
}

TEST_F(RichText, TagsNestAndUnknownColoursAreWhite) {
  const auto parsed =
      ParseMarkup("<color=#f00>a<size=50><b><color=write>b</color></b></size>c", 30);
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[0].style, (GlyphStyle{Color{1, 0, 0}, 30, false}));
  EXPECT_EQ(parsed[1].style, (GlyphStyle{kWhite, 50, true}));
  EXPECT_EQ(parsed[2].style, parsed[0].style);
}

TEST_F(RichText, WhatIsNotATagShowsAsItIs) {
  EXPECT_EQ(StripMarkup("a<b 1<2> </color><"), "a<b 1<2> <");
  EXPECT_EQ(StripMarkup(EscapeMarkup("<color=red>名</color>")), "<color=red>名</color>");
  EXPECT_EQ(StripMarkup("\xff好\xe5"), "\ufffd好\ufffd");
}

TEST_F(RichText, ShrinksBeforeItOverflows) {
  auto& text = root.AddChild("Label", {0, 0, 100, 30}).Add<Text>("一二三四", TextStyle{30});
  EXPECT_FALSE(text.Overflows());
  EXPECT_LE(text.InkRect().w, 100);
  text.text = "一二三四五六七八九十";
  EXPECT_TRUE(text.Overflows());
}

}  // namespace
}  // namespace engine
