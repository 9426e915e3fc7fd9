#pragma once

// What the tests of codes, mail and the black market share.

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "model/state.h"
#include "online/save/save.h"
#include "online/state.h"
#include "server_test.h"

namespace online::test {

inline constexpr int kSword = 0;
inline constexpr int kChainMail = 1;
inline constexpr int kDragonFang = 136;  ///< A legendary weapon, whose copy costs a material.
inline constexpr int kMage = 4;          ///< A follower template.
inline constexpr int kMarketStage = 27;

inline model::PieceList StoredPieces() {
  model::PieceList pieces;
  for (const model::PartKind part : model::kAllParts) {
    pieces.insert(pieces.end(), model::FindSEL(part).begin(), model::FindSEL(part).end());
  }
  return pieces;
}

inline std::vector<int> IdsOf(const std::vector<core::SoloEquipmentPoint>& affixes) {
  std::vector<int> ids;
  for (const core::SoloEquipmentPoint& entry : affixes) ids.push_back(entry.PointId);
  return ids;
}

inline auto HasLevel(int level) {
  return testing::Field(&core::SoloEquipmentPoint::PointLevel, level);
}

/// The follower of a template. Throws when the roster has none.
inline const model::SoloRole& FollowerOf(int role) {
  const auto& roster = model::State().SoloRoleList;
  return *roster.at(std::ranges::find(roster, role, &model::SoloRole::RoleId) - roster.begin());
}

/// Whatever was given must not spoil the save or pass for cheating once it is loaded.
inline void ExpectSoundSave() {
  ParsedSave parsed = ParseSave(SaveAdd());
  ASSERT_TRUE(parsed.record) << parsed.problem;
  LoadSet(*std::move(parsed.record));
  EXPECT_FALSE(core::Game().zuobi);
}

/// A game with empty warehouses, connected to the real server.
class ConnectedTest : public support::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
    Connect();
  }

  void EnterMarket() {
    core::MainStory().StageNumber = kMarketStage;
    Tap("BlackShop");
    ASSERT_TRUE(RunUntil([this] { return CanTap("DuiHuanBTN"); })) << Screen();
  }
};

}  // namespace online::test
