#include "engine/text.h"

#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/utf8.h"

namespace engine {
namespace {

using RichText = EngineTest;

TEST_F(RichText, WrapsChineseButKeepsWordsAndPunctuationTogether) {
  const auto lines = [this](std::string_view markup) {
    std::string joined;
    for (const auto& line : LayOutText(markup, 10, 40, machine).lines) {
      for (const auto& run : line.runs) joined += EncodeUtf8(run.text);
      joined += '|';
    }
    return joined;
  };
  EXPECT_EQ(lines("一二三四五"), "一二三四|五|");
  EXPECT_EQ(lines("一二三四。五"), "一二三|四。五|");
  EXPECT_EQ(lines("一二三（四）"), "一二三|（四）|");
  EXPECT_EQ(lines("一二三1234"), "一二三|1234|");
  EXPECT_EQ(lines("1234567890"), "12345678|90|");
  EXPECT_EQ(lines("一二三<color=red>██</color>"), "一二三|██|");
  EXPECT_EQ(lines("一\n\n\ua000二\n"), "一|| 二|");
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
