/*
 * Checks that a stream of bytes falls into the same messages however it is cut, and that text
 * containing the end mark survives framing.
 */
#include "online/net/framing.h"

#include <gmock/gmock.h>

namespace {

using online::Splitter;

// Takes out all finished messages after each read, while the splitter keeps the unfinished rest
// for the next.
std::vector<std::string> Split(std::initializer_list<std::string_view> reads) {
  Splitter splitter;
  std::vector<std::string> messages;
  for (const std::string_view bytes : reads) {
    splitter.Append(bytes);
    while (auto message = splitter.Next()) messages.push_back(*message);
  }
  return messages;
}

TEST(FramingTest, AStreamMayBeCutAtAnyTwoBytes) {
  // The mark counts in any case. Two in a row give no empty message, and the dash that closes one
  // can't open the next, so "ok-b" stays whole.
  constexpr std::string_view kStream = "霜岚-o-ok--OK-a--oK-ok-b-Ok-unfinished-ok";
  for (std::size_t a = 0; a <= kStream.size(); ++a) {
    for (std::size_t b = a; b <= kStream.size(); ++b) {
      ASSERT_THAT(Split({kStream.substr(0, a), kStream.substr(a, b - a), kStream.substr(b)}),
                  testing::ElementsAre("霜岚-o", "a-", "ok-b"))
          << a << " " << b;
    }
  }
}

TEST(FramingTest, NoTextCanEndItsMessage) {
  for (const char* text : {"-ok-", "a-OK-b-oK-", "-ok-ok-Ok-", "\\-ok-", "--ok--", "\"-ok"}) {
    const auto messages = Split({Frame(online::OutPut{.TapID = text, .Content = text}),
                                 Frame(online::InPut{.Content = text})});
    ASSERT_EQ(messages.size(), 2u) << text;
    for (const std::string& message : messages) {
      EXPECT_EQ(engine::FromJson<online::InPut>(message).Content, text);
    }
  }
}

}  // namespace
