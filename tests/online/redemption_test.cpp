/*
 * Sends gift codes to the game and checks both the words on screen and what the game holds
 * afterwards. One test walks the whole way through the altar's panels; the others call GetLiWu
 * directly, mostly through Answers, which clears the old tips before it looks for new ones. The
 * fixture starts with empty piece lists, so StoredPieces holds only what the codes granted.
 */
#include "online/codes/redemption.h"

#include "gifts_test.h"

namespace online::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class RedemptionTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  }

  /// Whether the code is answered with `text`.
  bool Answers(std::string_view code, std::string_view text) {
    // An earlier tip with the same words would otherwise pass for the answer to this code.
    core::Game().TipTrans->DestroyChildren();
    GetLiWu(code);
    return Sees(text);
  }
};

TEST_F(RedemptionTest, APrayerAtTheAltarIsAnsweredOncePerSave) {
  const int gold = core::Game().Glod;
  const std::int64_t spirit = core::Game().Exp;
  Tap("Altar");
  Tap("BackGround/Function");
  Tap("DuiHuan");
  Type("邀您同游霜岚古堡");
  Tap("DuiHuanMa(Clone)/BackGround/Define");
  EXPECT_TRUE(Sees("获得灵力 x1000") && Sees("获得金币 x1000")) << Screen();

  Save(files());
  Restart();
  // Both the used mark and the payment must have come through the save. A second grant would show
  // as 2000 above the starting balances.
  EXPECT_TRUE(Answers("邀您同游霜岚古堡", "该兑换码已使用"));
  EXPECT_EQ(core::Game().Glod, gold + 1000);
  EXPECT_EQ(core::Game().Exp, spirit + 1000);
}

TEST_F(RedemptionTest, OnlyLetterCaseIsForgiven) {
  // The trailing space alone causes the refusal: the same code without it, even with a small q, is
  // granted at the end of this test.
  EXPECT_TRUE(Answers("社区Q群102030405 ", "兑换码错误"));
  EXPECT_TRUE(Answers("", "兑换码错误"));
  EXPECT_TRUE(Answers("松林溪的馈赠", "该兑换码已过期"));
  EXPECT_THAT(State().DuiHuanMaHave, Each(false));
  EXPECT_TRUE(Answers("社区q群102030405", "获得灵力 x500"));
}

TEST_F(RedemptionTest, SeasonalCodesFollowTheRealDate) {
  // The unknown date refuses a day that is granted once the date is known. The fourth row expects
  // "used" on a day that refused the unused code as expired, so the used mark is tested before the
  // date.
  const struct {
    const char* code;
    bool known;
    std::uint8_t month, day;
    const char* refusal;
  } tries[] = {
      {"春分时节好", false, 4, 3, "已过期"}, {"春分时节好", true, 4, 4, "已过期"},
      {"春分时节好", true, 4, 3, nullptr},   {"春分时节好", true, 4, 4, "已使用"},
      {"重阳登高乐", true, 6, 1, "已过期"},  {"重阳登高乐", true, 5, 30, nullptr},
  };
  std::size_t granted = 0;
  for (const auto& [code, known, month, day, refusal] : tries) {
    core::Game().NoTime = !known;
    core::Game().Month = month;
    core::Game().Day = day;
    // A grant is recognised by the absence of 兑换码, a word that the refusals contain; hence the
    // expected result is false when refusal is null.
    EXPECT_EQ(Answers(code, refusal ? refusal : "兑换码"), refusal != nullptr) << Screen();
    if (!refusal) ++granted;
    EXPECT_EQ(StoredPieces().size(), granted) << code << +day;
  }
  for (const model::PiecePtr& piece : StoredPieces()) {
    EXPECT_TRUE(piece->Lock);
    EXPECT_THAT(piece->PointList, Each(HasLevel(5)));
  }
}

TEST_F(RedemptionTest, TheKeepsakesWaitForTheStory) {
  // Stage 52 is the last that refuses and 53 the first that grants. The refusal must not use the
  // code up, as the same one is sent again.
  core::MainStory().StageNumber = 52;
  EXPECT_TRUE(Answers("多谢诸位的陪伴", "该兑换码还不能使用"));
  core::MainStory().StageNumber = 53;
  EXPECT_TRUE(Answers("多谢诸位的陪伴", "获得了共鸣装备【"));
  // Stops the test on a wrong count, since the loop below would pass unnoticed over an empty list.
  ASSERT_EQ(StoredPieces().size(), 4u);
  for (const model::PiecePtr& piece : StoredPieces()) {
    EXPECT_EQ(piece->ZhuBao, model::SocketKind::Resonance);
    EXPECT_THAT(IdsOf(piece->PointList), Each(-1));
  }
}

TEST_F(RedemptionTest, FollowersAndTheSuitArriveReadyToUse) {
  for (const char* code : {"出征前记得检查队伍补给是否充足", "勤耕者勤耕者", "重阳节加倍欢喜"}) {
    GetLiWu(code);
  }
  const model::SoloRole& anthony = FollowerOf(4);
  EXPECT_EQ(anthony.RoleName, "安东尼");
  EXPECT_TRUE(anthony.NoDelete);
  EXPECT_FLOAT_EQ(anthony.IntGrowUp, 4.2f);
  EXPECT_EQ(anthony.Profession().ProfessionName, "冰法师");
  EXPECT_EQ(FollowerOf(32).ReplayTactics, 2);
  ASSERT_EQ(StoredPieces().size(), 4u);
  EXPECT_THAT(IdsOf(model::FindSEL(model::PartKind::Body).at(0)->PointList),
              ElementsAre(17, 9, -1, -1));
  ExpectSoundSave();
}

TEST_F(RedemptionTest, TheWeatherGodHearsEveryPrayer) {
  options.settings.shrine_code = "AB";
  Restart();
  for (const char* code : {"云端的风神啊请聆听我这卑微的祷告", "ab", "AB"}) {
    // Closes the panel that the previous code opened, so each code has to open the shrine itself.
    core::Game().MiniGame->DestroyChildren();
    EXPECT_TRUE(Answers(code, "天气神殿")) << code;
  }
}

}  // namespace
}  // namespace online::test
