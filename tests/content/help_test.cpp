/*
 * Loads the help topics and requires at least one of them, each with a name of its own and a text;
 * a failure carries the row number.
 */
#include "atlas/entries.h"
#include "content/content_test.h"
#include "engine/resources.h"

namespace {

using HelpContent = ContentTest;

TEST_F(HelpContent, EveryTopicHasItsOwnNameAndAText) {
  const auto topics = engine::LoadRecord<atlas::ShuoMingJsonList>("ShuoMings").allShuoMings;
  ASSERT_FALSE(topics.empty());
  for (int row = 0; const atlas::ShuoMing& topic : topics) {
    SCOPED_TRACE(fmt::format("ShuoMings.json, row {}", row++));
    ExpectOwnName("ShuoMingName", topic.ShuoMingName);
    EXPECT_FALSE(topic.ShuoMingMiaoShu.empty()) << "ShuoMingMiaoShu";
  }
}

}  // namespace
