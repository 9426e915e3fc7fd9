#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "harness/game.h"

namespace support {

/// The real game on an empty data directory, not yet launched: set `options`, then call Launch or
/// Start. The test fails if the game asked for a sprite or a sound that does not exist.
class LaunchTest : public testing::Test, public harness::Game {
 protected:
  static constexpr std::string_view kAccount = "tester";

  LaunchTest();
  void TearDown() override;
};

/// A new game, standing in the manor.
class GameTest : public LaunchTest {
 protected:
  void SetUp() override { Start(); }
};

/// An empty scene with the real fonts and resources, and no game.
class EngineTest : public testing::Test, public harness::Player {
 protected:
  EngineTest();
  void TearDown() override;

  engine::Node& root() const { return engine_->root(); }

 private:
  harness::TempDir data_dir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace support
