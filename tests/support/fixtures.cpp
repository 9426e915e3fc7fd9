/*
 * Prepares the test fixtures and, as each test ends, reports every sprite or sound the engine
 * looked for in vain; a launch test whose game isn't running skips that check.
 */
#include "support/game_test.h"

namespace support {
namespace {

void ExpectNothingMissing() {
  for (const std::string& path : engine::Current().missing_resources()) {
    ADD_FAILURE() << "there is no sprite or sound " << path;
  }
}

}  // namespace

LaunchTest::LaunchTest() { options.account = kAccount; }

void LaunchTest::TearDown() {
  if (running()) ExpectNothingMissing();
}

EngineTest::EngineTest() {
  PlugIn(data_dir_.path());
  engine_ = std::make_unique<engine::Engine>(machine().machine().services, /*seed=*/1);
}

void EngineTest::TearDown() { ExpectNothingMissing(); }

}  // namespace support
