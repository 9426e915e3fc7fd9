/*
 * Fills the expedition team by slot and checks what its report pays out, refreshes or salvages.
 * Followers are made directly in the model and posted to the shared team, whose power decides the
 * haul. Results are read from the warehouse lists and from Exp and Glod, so each report test
 * compares the screen with what was really stored.
 */
#include "core/hooks.h"
#include "core/manage.h"
#include "core/ui/panels.h"
#include "manor/expedition_report.h"
#include "model/intake.h"
#include "model/roster.h"
#include "model/state.h"
#include "support/game_test.h"

namespace manor {
namespace {

using model::ProfessionKind;

core::Manage& game() { return core::Game(); }
model::TanXianTeam& team() { return model::State().TXTeam; }

class ExpeditionTest : public support::GameTest {
 protected:
  static model::RolePtr Hire(ProfessionKind kind, std::string name) {
    model::RolePtr role = model::NewRole(0, 0);
    // Professionid is a position in ProfessionList, not the kind itself, so the first row of the
    // wanted Type is looked up; the list must hold one.
    const auto row =
        std::ranges::find(game().ProfessionList, static_cast<int>(kind), &core::Profession::Type);
    role->Professionid = static_cast<std::int16_t>(row - game().ProfessionList.begin());
    role->RoleNickName = std::move(name);
    return role;
  }

  void Report(int members, int power_each) {
    core::MainStory().SetStage(4);
    for (int slot = 0; slot < members; ++slot) {
      const model::RolePtr role = model::NewRole(0, 0);
      role->CP = power_each;
      team().Post(role, slot);
    }
    ReportExpedition();
    Frames();
  }

  static std::size_t Stored() {
    std::size_t count = 0;
    for (const model::PartKind part : model::kAllParts) count += model::FindSEL(part).size();
    return count;
  }
};

TEST_F(ExpeditionTest, ALoadShowsTheAnnouncementsBeforeTheReport) {
  constexpr std::string_view kCloseNews = "TaskDetails(Clone)/BackGround/Back";
  constexpr std::string_view kCollect = "NewDayEquip(Clone)/Speak/ChoseSpeak/0";
  core::MainStory().SetStage(4);
  const model::RolePtr role = model::NewRole(0, 0);
  role->CP = 500;
  team().Post(role, 0);
  // The team must be saved before Launch, because the loaded game is expected to bring it back and
  // report on it.
  core::GameHooks().Save();
  options.date = std::chrono::year(2026) / 3 / 4;
  Launch();
  LogIn();
  Tap("StarPanle/LoadGame");
  ASSERT_TRUE(RunUntil([] { return !core::IsShown(*game().StarP); }));
  ASSERT_TRUE(Find("NewDayEquip(Clone)"));
  EXPECT_TRUE(CanTap(kCloseNews));
  // The report already exists here but lies beneath the announcements until they are closed.
  EXPECT_FALSE(CanTap(kCollect));
  Tap(kCloseNews);
  EXPECT_TRUE(CanTap(kCollect));
  Tap(kCollect);
  EXPECT_FALSE(Find("NewDayEquip(Clone)"));
}

TEST_F(ExpeditionTest, ASlotTakesOnlyFreeFollowersOfItsKind) {
  Hire(ProfessionKind::Tank, "盾牌");
  const model::RolePtr hybrid = Hire(ProfessionKind::Hybrid, "多面手");
  hybrid->CP = 300;
  model::NewRole(game().NoRoleList.at(0).ID, 0);
  Tap("ManorBTN/TanXian");
  Tap("Slot4");
  EXPECT_TRUE(Sees("点击一位追随者，派往【法术输出】位置"));
  EXPECT_FALSE(Sees("盾牌"));
  TapText("多面手");
  EXPECT_EQ(team().At(4), hybrid);
  EXPECT_TRUE(Sees("获取效率：8%") && Sees("最高可掉落1阶装备，装备等级4-5"));

  Tap("Slot8");
  EXPECT_TRUE(Sees("没有空闲的"));
  Tap("BackGround/Out");
  // Tapping a filled slot sends its follower home, which frees the hybrid for slot 8.
  Tap("Slot4");
  EXPECT_FALSE(hybrid->TanXian);
  EXPECT_TRUE(Sees("无掉落"));
  Tap("Slot8");
  TapText("多面手");
  EXPECT_EQ(team().At(8), hybrid);
  Tap("BackGround/Out");
  EXPECT_TRUE(CanTap("ManorBTN/TanXian"));
}

TEST_F(ExpeditionTest, RerollingReplacesTheHaulAndPaysNothingTwice) {
  Report(4, 1250);
  // Four members of 1250 bring eight pieces, so Piece7 is the last. Refreshing stores nothing, and
  // collecting then stores 8 and not 16.
  Tap("Piece7");
  EXPECT_EQ(Find("ED")->ChildCount(), 1);
  TapText("刷新");
  EXPECT_EQ(Stored(), 0);
  TapText("领取");
  EXPECT_EQ(Stored(), 8);
  EXPECT_EQ(game().Exp, 480);
  EXPECT_EQ(game().Glod, 120);
  EXPECT_TRUE(CanTap("ManorBTN/TanXian"));
}

TEST_F(ExpeditionTest, UnwantedPiecesAreSalvagedInsteadOfOffered) {
  for (const model::PartKind part : model::kAllParts) {
    model::FindSEL(part).assign(model::kWarehouseCapacity, model::EmptyPiece(part));
  }
  // 300 brings a haul where 299 in the next test does not, so the full warehouse is the reason
  // that no piece can be tapped.
  Report(1, 300);
  EXPECT_TRUE(Sees("仓库已满"));
  EXPECT_FALSE(CanTap("Piece0"));
}

TEST_F(ExpeditionTest, AWeakTeamBringsNoHaulAndAtTheCapOnlyGold) {
  // Spirit power starts at its cap and must stay there, while the gold is still paid.
  game().Exp = game().ExpCap();
  Report(1, 299);
  EXPECT_FALSE(Sees("刷新"));
  TapText("领取");
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(game().Exp, game().ExpCap());
  EXPECT_EQ(game().Glod, 58);
}

}  // namespace
}  // namespace manor
