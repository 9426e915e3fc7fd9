/*
 * Checks two uses of the manor's altar through its buttons: reviving a fallen follower and
 * entering codes, which a hook collects here.
 */
#include "core/hooks.h"
#include "core/manage.h"
#include "model/roster.h"
#include "model/state.h"
#include "support/game_test.h"

namespace manor {
namespace {

using AltarTest = support::GameTest;

TEST_F(AltarTest, ARevivedFollowerLeavesTheGrid) {
  const model::RolePtr first = model::NewRole(0, 0);
  const model::RolePtr second = model::NewRole(1, 0);
  first->Die = second->Die = true;
  model::State().DieRoleList = {first, second};
  core::Game().Exp = core::Game().Glod = 50'000;
  Tap("ManorBTN/Altar");
  Tap("Panle/0/Role(Clone)");
  Tap("RoleDetail");
  Tap("Define/Define");
  EXPECT_FALSE(first->Die);
  // The follower still fallen moves up, so the one card left is in cell 0.
  EXPECT_TRUE(CanTap("Panle/0/Role(Clone)"));
  EXPECT_FALSE(CanTap("Panle/1/Role(Clone)"));
}

TEST_F(AltarTest, CodesAreEnteredOneAfterAnother) {
  std::vector<std::string> codes;
  core::GameHooks().GetLiWu = [&codes](std::string_view code) { codes.emplace_back(code); };
  Tap("ManorBTN/Altar");
  Tap("BackGround/Function");
  for (const char* code : {"abc", "霜岚"}) {
    Tap("DuiHuan");
    Type(code);
    Tap("DuiHuanMa(Clone)/BackGround/Define");
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"abc", "霜岚"}));
  // The code window stays open after Define, which lets another code follow at once, and Cancel
  // closes it.
  Tap("DuiHuanMa(Clone)/BackGround/Cancel");
  Tap("BackGround/Out");
  EXPECT_TRUE(CanTap("ManorBTN/Altar"));
}

}  // namespace
}  // namespace manor
