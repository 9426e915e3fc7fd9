/*
 * Follows mail from the server's store to the player's belongings. A letter is built, posted
 * through the server's command or written straight into its store, listed, opened and claimed. The
 * reward is granted when the server confirms the deletion, not on the tap, so the tests look at
 * the state before and after that confirmation. ReadRewards decides about a letter as a whole: one
 * bad attachment holds back the good ones too.
 */
#include "core/ui/services.h"
#include "gifts_test.h"
#include "online/mail/mailbox.h"
#include "online/mail/rewards.h"
#include "online/net/dispatcher.h"
#include "server/store.h"

namespace online::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

EmailDrop Drop(RewardKind kind, std::int16_t id, std::int16_t value = 0) {
  return {static_cast<std::int16_t>(kind), id, value};
}

// Packs the details of pieces and followers into MoreContent as JSON text; a letter with plain
// amounts carries the default details.
EmailData Letter(std::string title, std::vector<EmailDrop> drops, const EquipEmail& more = {}) {
  return {0, std::move(title), "庄园主亲启", std::move(drops), engine::ToJson(more)};
}

EmailData Gold(std::string title, std::int16_t amount) {
  return Letter(std::move(title), {Drop(RewardKind::Resource, 1, amount)});
}

class MailTest : public ConnectedTest {
 protected:
  void SetUp() override {
    ConnectedTest::SetUp();
    // Starts from no gold, so that the amounts claimed can be compared directly.
    core::Game().Glod = 0;
  }

  // Posts the letters, then opens the mailbox and waits for the list. With no letters it just
  // fetches the list anew, as after StoreMail.
  void Receive(const std::vector<EmailData>& mails) {
    for (const EmailData& mail : mails) PostMail(mail);
    InEmail();
    ASSERT_TRUE(RunUntil([] { return !Awaits(ClientType::ListMail); }));
  }

  // Also returns when no request went out, for example offline, so the caller must check what was
  // granted.
  void Claim(std::string_view title) {
    TapText(title);
    TapText("领取并删除邮件");
    ASSERT_TRUE(RunUntil([] { return !Awaits(ClientType::ClaimMail); }));
    Seconds(4);
  }

  /// Stores a mail as it stands, past the check of the server's own command, as another server
  /// might.
  void StoreMail(const EmailData& mail) {
    server::Store store(server().database());
    store.PostMail(store.FindPlayer(kAccount).value(), mail);
  }

  /// Claims without letting a frame pass, so that the confirmation is still to come.
  void BeginClaim(std::string_view title) {
    TapText(title);
    core::Dialogue().choice(0).OnTap();
  }
};

TEST_F(MailTest, CountedRewardsAreListedInOrderGrantedAndSaved) {
  const core::Manage& game = core::Game();
  const auto holdings = [] {
    const core::Manage& now = core::Game();
    return std::vector<std::int64_t>{now.Exp,
                                     now.Glod,
                                     now.Wood,
                                     now.Iron,
                                     now.MingWang,
                                     core::Consumable(2).GetValue(),
                                     core::RawItem(3).GetValue(),
                                     core::Rune(4).GetValue()};
  };
  std::vector<std::int64_t> expected = holdings();
  std::vector<EmailDrop> drops;
  // Amounts rise from 1 to 8 in the order of holdings(), so entry i must grow by i + 1; a mix-up
  // of two kinds would show. Resource 7 and kind 8 name nothing and must not disturb the rest.
  for (std::int16_t id = 0; id < 5; ++id) drops.push_back(Drop(RewardKind::Resource, id, id + 1));
  drops.insert(drops.end(), {Drop(RewardKind::Resource, 7, 9), Drop(RewardKind{8}, 0, 9),
                             Drop(RewardKind::Consumable, 2, 6),
                             Drop(RewardKind::RawMaterial, 3, 7), Drop(RewardKind::Rune, 4, 8)});
  // The server's own command won't post rewards that name nothing; another server might.
  StoreMail(Letter("补给", drops));
  Receive({});
  TapText("补给");
  // Fame is followed directly by the consumable: the two rewards that name nothing get no line.
  EXPECT_TRUE(Sees("【铁】 x4\n【名望】 x5\n【" + game.ExpendItemList[2].ItemName + "】 x6"))
      << Screen();
  TapText("返回");
  // Opening a letter and going back grants nothing.
  EXPECT_EQ(holdings(), expected);

  Claim("补给");
  // Restarting without a save by the test shows that the claim itself saved the game.
  Restart();
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += i + 1;
  EXPECT_EQ(holdings(), expected);
  Connect();
  Receive({});
  EXPECT_TRUE(Sees("邮箱里没有邮件"));
}

TEST_F(MailTest, PiecesAndFollowersArriveAsDescribed) {
  const EquipEmail affixes{4, {12, 1, 5, 7}, {1, 2, 3, 4}};
  // For a resonance piece the value picks the form: 2 is a variant, while 7 lies in the range from
  // 5 on and means an enhancement of 7 - 4 = +3. An affix number of -1 leaves its place empty.
  Receive(
      {Letter("宝剑", {Drop(RewardKind::Piece, kSword, 33)}, {2, {12, -1, 5, -1}, {1, 0, 3, 0}}),
       Letter("谐振甲", {Drop(RewardKind::ResonancePiece, kChainMail, 2)}, affixes),
       Letter("强化甲", {Drop(RewardKind::ResonancePiece, kChainMail, 7)}, affixes),
       Letter("随从", {Drop(RewardKind::Follower, kMage)}, {42, {8, 4}, {10, 20, 30, 40}}),
       Letter("一整套", {Drop(RewardKind::ArcaneSuit, 0)})});
  // Claims in another order than the list, so a letter must be found by itself and not by its
  // first position. The variant comes before the enhanced piece, which fixes their places in the
  // warehouse.
  for (const char* title : {"随从", "谐振甲", "宝剑", "强化甲"}) Claim(title);

  const model::PiecePtr sword = model::FindSEL(model::PartKind::Arms).at(0);
  EXPECT_EQ(sword->EquipmentLevel, 33);
  EXPECT_EQ(sword->PinZhi, 3);
  EXPECT_THAT(sword->BasePointList, Each(HasLevel(2)));
  const model::PieceList bodies = model::FindSEL(model::PartKind::Body);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0]->ZhuBao, model::SocketKind::Harmonic);
  // The letter names four affixes, but this variant takes the first two and leaves the others
  // empty.
  EXPECT_THAT(IdsOf(bodies[0]->PointList), ElementsAre(12, 1, -1, -1));
  EXPECT_THAT(bodies[1]->SlotPointList, IsEmpty());
  EXPECT_EQ(bodies[1]->QiangHua, 3);
  EXPECT_EQ(bodies[1]->PinZhi, 4);
  const model::SoloRole& mage = FollowerOf(kMage);
  EXPECT_EQ(mage.Professionid, 8);
  EXPECT_EQ(mage.Grade, 4);
  // Growth is sent in tenths: 42 becomes 4.2, and 10 to 40 become 1 to 4.
  EXPECT_THAT(
      (std::array{mage.StrGrowUp, mage.IntGrowUp, mage.DexGrowUp, mage.TecGrowUp, mage.ConGrowUp}),
      ElementsAre(4.2f, 1, 2, 3, 4));

  Claim("一整套");
  // One harmonic piece came from the letter claimed above, and the suit adds eight.
  EXPECT_EQ(std::ranges::count(StoredPieces(), model::SocketKind::Harmonic,
                               &model::SoloEquipment::ZhuBao),
            1 + 8);
  ExpectSoundSave();
}

TEST_F(MailTest, AConfirmationGrantsTheClaimedMailOnceWhateverIsOpen) {
  // Amounts of 1, 20 and 300 make any sum tell which letters were paid out.
  Receive({Gold("甲信", 1), Gold("乙信", 20), Gold("丙信", 300)});
  BeginClaim("乙信");
  // Opens the third letter and then leaves the house while the confirmation for the second is due.
  // The 20 must come, not the 300 of the open letter.
  Find("Panle/2/Email")->Get<engine::Button>()->OnTap();
  core::OutHouse();
  EXPECT_EQ(core::Game().Glod, 0);
  ASSERT_TRUE(RunUntil([] { return !Awaits(ClientType::ClaimMail); }));
  EXPECT_EQ(core::Game().Glod, 20);

  // The mail that is open has moved up a row.
  TapText("领取并删除邮件");
  ASSERT_TRUE(RunUntil([] { return !Awaits(ClientType::ClaimMail); }));
  // Confirmations that no claim is waiting for, including one for row -1, must grant nothing: the
  // total stays at 20 + 300.
  for (const int row : {1, 0, -1}) Dispatch({ServerType::MailDeleted, row});
  EXPECT_EQ(core::Game().Glod, 320);
}

TEST_F(MailTest, AnUnconfirmedClaimGrantsNothingAndTheMailComesBack) {
  Receive({Gold("甲信", 5)});
  server().Kill();
  // The server is gone before the claim is sent, so no confirmation can come and the gold must
  // stay at 0.
  BeginClaim("甲信");
  ASSERT_TRUE(RunUntil([] { return !core::Game().serverok; }));
  EXPECT_EQ(core::Game().Glod, 0);
  Tap("Define/Define");

  server().Restart();
  // This claim meets the question whether to connect; the one after connecting is paid. A total of
  // 5 shows that neither earlier attempt was made good later.
  Claim("甲信");
  EXPECT_TRUE(Sees("当前服务器未连接是否尝试连接？"));
  Tap("Define/Define");
  Seconds(1);
  Claim("甲信");
  EXPECT_EQ(core::Game().Glod, 5);
}

TEST_F(MailTest, AMailThatCannotBeGivenSaysSoAndStays) {
  EmailData garbled = Letter("坏信", {Drop(RewardKind::Piece, kSword, 1)});
  garbled.MoreContent = "{";
  const EmailDrop sword = Drop(RewardKind::Piece, kSword, 1);
  const EmailDrop mage = Drop(RewardKind::Follower, kMage);
  // Each letter has a defect of its own, such as an unknown number, a level out of range, lists of
  // unequal length, five affixes, a missing or excessive grade, or negative growth. The second
  // also holds valid gold, which must not save it.
  const std::vector<EmailData> mails = {
      garbled,
      Letter("坏信", {Drop(RewardKind::Resource, 1, 5), Drop(RewardKind::Rune, 9999, 1)}),
      Letter("坏信", {Drop(RewardKind::Piece, kSword, 9999)}),
      Letter("坏信", {Drop(RewardKind::Piece, kSword, model::kHighestPieceLevel + 1)}),
      Letter("坏信", {sword}, {0, {1}, {-6}}),
      Letter("坏信", {Drop(RewardKind::ResonancePiece, -1)}),
      Letter("坏信", {sword}, {6, {}, {}}),
      Letter("坏信", {sword}, {0, {1, 2}, {1}}),
      Letter("坏信", {sword}, {0, {9999}, {1}}),
      Letter("坏信", {sword}, {0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}),
      Letter("坏信", {mage}, {10, {8}, {10, 10, 10, 10}}),
      Letter("坏信", {mage}, {10, {8, 6}, {10, 10, 10, 10}}),
      Letter("坏信", {mage}, {10, {8, 5}, {10, -1, 10, 10}}),
  };
  for (const EmailData& mail : mails) EXPECT_FALSE(ReadRewards(mail)) << engine::ToJson(mail);
  // The limits themselves: the highest level, the base affixes of the worst forge run and a random
  // affix at the lowest level.
  EXPECT_TRUE(
      ReadRewards(Letter("好信", {Drop(RewardKind::Piece, kSword, model::kHighestPieceLevel)},
                         {model::kWorstForgedAffixLevel, {1}, {model::kLowestAffixLevel}})));

  StoreMail(garbled);
  Receive({Gold("好信", 5)});
  TapText("坏信");
  EXPECT_TRUE(Sees("附件无法读取，邮件将保留"));
  EXPECT_FALSE(Sees("领取并删除邮件"));
  TapText("返回");
  Claim("好信");
  EXPECT_EQ(core::Game().Glod, 5);
  EXPECT_TRUE(Sees("坏信"));
}

// Expects refusal of the whole letter, so the 5 gold placed before each bad reward must stay out
// as well. Of the values above the range, 260 is 256 + 4: cut down to one byte it would pass for
// variant 4, so the check has to look at the full number.
TEST_F(MailTest, AMailThatWouldTakeAwayOrGiveAResonancePieceOfNoVariantStays) {
  // A resonance piece is a variant (0-4) or an enhancement of +1 to +10 (5-14).
  const EmailDrop refused[] = {Drop(RewardKind::ResonancePiece, kChainMail, -1),
                               Drop(RewardKind::ResonancePiece, kChainMail, 15),
                               Drop(RewardKind::ResonancePiece, kChainMail, 260),
                               Drop(RewardKind::ResonancePiece, kChainMail, 300),
                               Drop(RewardKind::Consumable, 2, -1),
                               Drop(RewardKind::RawMaterial, 3, -1),
                               Drop(RewardKind::Resource, 1, -30000),
                               Drop(RewardKind::Rune, 4, -1)};
  const EquipEmail affixes{4, {12, 1, 5, 7}, {1, 2, 3, 4}};
  core::Game().Glod = 100;
  const auto holdings = [] {
    return std::vector<std::int64_t>{core::Game().Glod, core::Consumable(2).GetValue(),
                                     core::RawItem(3).GetValue(), core::Rune(4).GetValue()};
  };
  const std::vector<std::int64_t> before = holdings();
  const auto title = [](std::size_t i) { return "坏信" + std::to_string(i); };
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    // The gold before it is kept back too.
    const EmailData mail =
        Letter(title(i), {Drop(RewardKind::Resource, 1, 5), refused[i]}, affixes);
    EXPECT_FALSE(ReadRewards(mail)) << i;
    StoreMail(mail);
  }
  // The ends of the range, 0 and 14, are valid, and so is an amount of zero; it takes nothing
  // away.
  EXPECT_TRUE(ReadRewards(
      Letter("好信",
             {Drop(RewardKind::ResonancePiece, kChainMail, 0),
              Drop(RewardKind::ResonancePiece, kChainMail, 14), Drop(RewardKind::Consumable, 2, 0)},
             affixes)));

  Receive({});
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    // Scrolls first, because a row further down the list may lie outside the visible part and
    // couldn't be tapped.
    ScrollToText(title(i));
    TapText(title(i));
    EXPECT_TRUE(Sees("附件无法读取，邮件将保留")) << i;
    EXPECT_FALSE(Sees("领取并删除邮件")) << i;
    TapText("返回");
  }
  EXPECT_EQ(holdings(), before);
  EXPECT_THAT(StoredPieces(), IsEmpty());
}

}  // namespace
}  // namespace online::test
