/*
 * Sends text commands to a game and compares the JSON answers. One game goes through a series of
 * commands, so the order matters: what is refused depends on whether a game is loaded, a battle is
 * under way or changes are unsaved.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kOk = R"({"ok":true})";

void ExpectRefusal(harness::Game& game, std::string_view line, const std::string& reason) {
  const std::string answer = drive::Execute(game, line);
  EXPECT_THAT(answer, StartsWith(R"({"ok":false,"error":")")) << line;
  EXPECT_THAT(answer, HasSubstr(reason)) << line;
}

TEST(DriveTest, WhatCannotBeDoneIsAnErrorThatSaysWhy) {
  harness::Game game;
  game.Launch();
  ExpectRefusal(game, "state", "no game is loaded");
  ASSERT_EQ(drive::Execute(game, "start"), kOk);

  // The broken byte \xff must come back as the replacement character, or the answer would not be
  // valid JSON.
  const std::pair<std::string_view, std::string> refusals[] = {
      {"dance\xff", "unknown command dance\ufffd"},
      {"frames -1", "backwards"},
      {"frames 1.5", "not a whole number"},
      {"tap-at 540 1800", "off the canvas"},
      {"drag 0 0 0", "expected 4 numbers"},
      {"node Nobody", "no such node"},
      {"battle 9999", "no such team"},
      {"map -1", "no such map"},
      {"load /dev/null/save.json", "can't read"},
  };
  for (const auto& [line, reason] : refusals) ExpectRefusal(game, line, reason);

  // The battle comes last because it stays open, and the refusals below depend on it.
  for (const char* line : {"start", " frames\t 2 ", "save", "party 5", "battle 1"}) {
    EXPECT_EQ(drive::Execute(game, line), kOk) << line;
  }
  for (const char* line : {"battle 2", "map 1", "party 9"}) ExpectRefusal(game, line, "under way");
  // One space ends the command's name; the others belong to the text and are kept.
  EXPECT_EQ(drive::Execute(game, "clipboard  a "), R"({"ok":true,"clipboard":" a "})");
}

TEST(DriveTest, ASaveThatIsNotWrittenIsAnError) {
  harness::Game game;
  // Nothing can be created below /dev/null, so saving fails whatever rights the test has.
  game.options.data_dir = "/dev/null/saves";
  ASSERT_EQ(drive::Execute(game, "start"), kOk);
  ExpectRefusal(game, "save", "can't be written");
}

TEST(DriveTest, ClosingSaysWhetherTheGameQuitsOrAsksFirst) {
  harness::Game game;
  ASSERT_EQ(drive::Execute(game, "start"), kOk);
  ASSERT_EQ(drive::Execute(game, "party 5"), kOk);
  // The new party isn't saved yet, so closing asks first. After the save it quits at once.
  EXPECT_EQ(drive::Execute(game, "close"), R"({"ok":true,"quits":false})");
  ASSERT_EQ(drive::Execute(game, "tap QuitCanvas/Define/Cancel"), kOk);
  ASSERT_EQ(drive::Execute(game, "save"), kOk);
  EXPECT_EQ(drive::Execute(game, "close"), R"({"ok":true,"quits":true})");
}

}  // namespace
