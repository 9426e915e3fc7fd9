/*
 * Checks how a copy of one player's piece reaches another player as a text code, and which codes
 * the game must refuse. A code comes from the market window, from GetEquipHash or from a
 * hand-filled ShareEquip, and is redeemed through the code window or HaveEquipHash. The tests then
 * look at the stored pieces, the money and the messages. Messages stay in their lists, so tests
 * clear these before they look for a new answer.
 */
#include "online/codes/trade.h"

#include <fmt/core.h>

#include "engine/markup.h"
#include "engine/text.h"
#include "gifts_test.h"
#include "model/affix_text.h"
#include "model/intake.h"
#include "online/codes/share_code.h"
#include "platform/cipher.h"
#include "storage_crafting/crafting/crafted_piece.h"
#include "storage_crafting/crafting/works_top.h"
#include "storage_crafting/storage/piece_text.h"

namespace online::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// A copy of kDragonFang costs the buyer one of these, on top of the fee.
constexpr int kDragonScale = 40;
/// What the smithy's first recipe forges: legendary, and no material to pay for a copy.
constexpr int kBronzeBlade = 86;
constexpr const char* kWrongCode = "交易码错误！";

// Returns the first match, as a reference into a piece that the list holds, so the list must
// outlive it. A missing piece throws and so fails the test.
const model::SoloEquipment& FindIn(const model::PieceList& pieces, int equipment) {
  const auto found = std::ranges::find(pieces, equipment, [](auto& piece) { return piece->ID; });
  if (found == pieces.end()) throw std::runtime_error("no such piece");
  return **found;
}

class TradeTest : public ConnectedTest {
 protected:
  // The date goes in before the base set-up, as the stamps of day and month depend on it. The
  // money comes after and covers exactly one trade.
  void SetUp() override {
    options.date = std::chrono::year(2027) / 3 / 14;
    ConnectedTest::SetUp();
    core::Game().Glod = kTradeFee;
  }

  // The save must come first, while this player's game is still there: a later switch back finds
  // the pieces again. An empty data_dir returns to the first player's folder.
  void SwitchTo(std::string account, std::filesystem::path data_dir) {
    Save(files());
    options.account = std::move(account);
    options.data_dir = std::move(data_dir);
    Restart();
    Connect();
    EnterMarket();
  }

  /// Enters the clipboard's text in the open code window.
  void PasteAndSubmit() {
    // The window must be open already: DuiHuanBTN opens it for trade codes, LQHKBTN for feedback.
    // It then takes one text after another.
    Tap("JiaoYi/DHM/Paste");
    Tap("JiaoYi/DHM/DuiHuan");
  }

  // Redeems the code without the window. Clearing the messages first keeps an equal answer to an
  // earlier code from passing for this one.
  bool Answers(const ShareEquip& code, std::string_view text) {
    core::Game().PointOutList->DestroyChildren();
    HaveEquipHash(EncodeShareCode(code));
    return Sees(text);
  }

  static ShareEquip Trade(std::int16_t equipment) {
    return {.PlayerID = 99, .ID = equipment, .Level = 40, .MiMa = DayStamp(), .X = 7};
  }

  // A gift travels in the same ShareEquip as a trade, with fields used differently: MiMa holds the
  // tag instead of the day stamp, PlayerID the stamp instead of the maker, and PlayerName the
  // record as JSON.
  template <class Record>
  static ShareEquip Gift(GiftTag tag, const Record& record) {
    const bool daily = tag == GiftTag::DailyPiece || tag == GiftTag::DailyFollower;
    return {.PlayerID = daily ? DayStamp() : MonthStamp(),
            .PlayerName = engine::ToJson(record),
            .MiMa = static_cast<int>(tag)};
  }

  harness::TempDir other_home;
};

TEST_F(TradeTest, TwoPlayersTradeAPieceAndItsFeedback) {
  const int maker = core::Game().PlayerID;
  // The tags in this name must reach the buyer's card as plain letters: StripMarkup below removes
  // real tags, and these have to be still there.
  core::Game().PlayerName = "<size=99>铁匠</size>";
  const model::PiecePtr fang = model::MakePiece(kDragonFang, 30, false, true, 0);
  // The dust and the random affix must not travel: the copy has three empty slots and ids of -1.
  // The base affix level does, so 3 here is 3 on the copy.
  fang->SlotPointList = {900, 80, 0};
  fang->PointList[0] = model::MakeAffix(1, 2);
  fang->BasePointList[0].PointLevel = 3;
  model::StoreLast(fang);
  EnterMarket();
  Tap("GetEquip");
  Tap("BackGround/List/Mask/Panle/0");
  Tap("BackGround/InlayBTN");
  const std::string code = machine().clipboard;
  Tap("BackGround/InlayBTN");
  EXPECT_TRUE(Sees("今天已经不能再往虚空放入更多东西了"));
  EXPECT_THAT(StoredPieces(), ElementsAre(fang));
  HaveEquipHash(code);
  EXPECT_TRUE(Sees("不可与自己交易！"));

  SwitchTo("buyer", other_home.path());
  core::RawItem(kDragonScale).SetValue(1);
  // One coin short. The refusal must take nothing, or the second attempt with the full fee would
  // lack the dragon scale.
  core::Game().Glod = kTradeFee - 1;
  machine().clipboard = code + "\n";
  Tap("DuiHuanBTN");
  PasteAndSubmit();
  EXPECT_TRUE(Sees("你的手续费不足"));
  core::Game().Glod = kTradeFee;
  PasteAndSubmit();
  EXPECT_EQ(core::Game().Glod, 0);
  EXPECT_EQ(core::RawItem(kDragonScale).GetValue(), 0);
  const model::PiecePtr copy = model::FindSEL(model::PartKind::Arms).at(0);
  EXPECT_EQ(copy->ID, kDragonFang);
  EXPECT_TRUE(copy->Lock);
  EXPECT_THAT(copy->SlotPointList, ElementsAre(0, 0, 0));
  EXPECT_THAT(IdsOf(copy->PointList), Each(-1));
  EXPECT_THAT(copy->BasePointList, Each(HasLevel(3)));
  EXPECT_THAT(engine::StripMarkup(storage::CardText(*copy)),
              HasSubstr(fmt::format("<size=99>铁匠</size>#{}制作", maker)));
  const std::string feedback = machine().clipboard;

  SwitchTo(std::string(kAccount), {});
  Tap("LQHKBTN");
  // The order matters: a correct feedback counts once, so the damaged ones come first and the
  // repeated one finds nothing left to claim.
  const std::pair<std::string, const char*> entries[] = {{feedback + "x", "回馈码输入错误"},
                                                         {"1" + feedback, "回馈码输入错误"},
                                                         {feedback, "该功能正在改进中..."},
                                                         {feedback, "当前没有回馈可领取"}};
  for (const auto& [text, answer] : entries) {
    core::Game().TipTrans->DestroyChildren();
    machine().clipboard = text;
    PasteAndSubmit();
    EXPECT_TRUE(Sees(answer)) << text;
  }
  DownNet();
  PasteAndSubmit();
  EXPECT_TRUE(Sees("请登录线上模式获取魔晶"));
}

/// A piece that the smithy forged, with what its workmanship must give it.
struct Forged {
  int quality, forge_level;
  // Expected of the finished piece, for example level -6 on each base affix and 2 slots for
  // quality 142 at forge level 60.
  int affix_level, dust_slots;
};

class MadePieceTradeTest : public TradeTest {
 protected:
  /// Forges the smithy's first recipe as a player would, and finishes the run at this quality and
  /// forge level.
  void Forge(const Forged& work) {
    // Every call brings its own means, so runs can follow one another. It also sets Glod to 1000,
    // so a test has to set its trade money afterwards.
    core::Game().FormulaHaveList[0] = true;
    core::Game().Glod = core::Game().Iron = 1000;
    core::RawItem(4).SetValue(4);
    for (const char* path : {"Workshop", "Recipe0", "Make", "Define/Define"}) Tap(path);
    storage::WorksTop* forge = storage::kWorkTop.FindIn(*core::Game().MiniGame);
    ASSERT_TRUE(forge) << Screen();
    Seconds(5.2f);
    storage::ForgeRun& run = forge->run();
    // Moves straight to the stage that offers Finish. LayOut must follow the change of stage,
    // since the button is looked up below in the run's actions.
    run.Stage = storage::ForgeStage::Edging;
    run.LayOut();
    run.PinZhi = work.quality;
    run.Level = work.forge_level;
    const auto finish = std::ranges::find(run.actions, storage::ForgeAction::Finish);
    ASSERT_NE(finish, run.actions.end());
    // A button is named after its place in the actions: Finish at index 2 would be Action2.
    Tap("Action" + std::to_string(finish - run.actions.begin()));
    Seconds(2.2f);
    EXPECT_TRUE(Sees("获得了新物品【")) << Screen();
    Tap("BackGround/Out");
  }
};

TEST_F(MadePieceTradeTest, AForgedPieceOfAnyWorkmanshipReachesAnotherPlayer) {
  // The slot counts 2, 0 and 4 all differ, and the check of the copies relies on that to tell
  // which is which.
  const Forged works[] = {{142, 60, -6, 2}, {0, 1, -15, 0}, {300, 100, 5, 4}};
  core::Game().WordLevel = 40;
  core::Game().PlayerName = "铁匠";
  const int maker = core::Game().PlayerID;
  std::vector<core::SaveEquipment> made;
  for (const Forged& work : works) {
    Forge(work);
    const model::SoloEquipment& piece = *model::FindSEL(model::PartKind::Arms).back();
    ASSERT_EQ(piece.ID, kBronzeBlade);
    ASSERT_THAT(piece.BasePointList, Each(HasLevel(work.affix_level))) << work.quality;
    ASSERT_EQ(std::ssize(piece.SlotPointList), work.dust_slots) << work.quality;
    // A snapshot, since the piece belongs to a game that SwitchTo replaces.
    made.push_back(piece.Save());
  }

  EnterMarket();
  Tap("GetEquip");
  std::vector<std::string> codes;
  for (std::size_t i = 0; i < made.size(); ++i) {
    Tap("BackGround/List/Mask/Panle/" + std::to_string(i));
    Tap("BackGround/InlayBTN");
    EXPECT_TRUE(Sees("新的兑换码已经复制到剪切板上"));
    codes.push_back(machine().clipboard);
    core::Game().TipTrans->DestroyChildren();
    Tap("BackGround/InlayBTN");
    EXPECT_TRUE(Sees("今天已经不能再往虚空放入更多东西了"));
    // One piece a day goes into the void: let the next one go today as well.
    State().IsCopy = false;
  }
  EXPECT_EQ(model::FindSEL(model::PartKind::Arms).size(), made.size());
  HaveEquipHash(codes[0]);
  EXPECT_TRUE(Sees("不可与自己交易！"));

  SwitchTo("buyer", other_home.path());
  EXPECT_NE(core::Game().PlayerID, maker);
  core::Game().Glod = kTradeFee * std::ssize(codes);
  Tap("DuiHuanBTN");
  std::vector<std::string> feedbacks;
  for (const std::string& code : codes) {
    core::Game().PointOutList->DestroyChildren();
    machine().clipboard = code;
    PasteAndSubmit();
    EXPECT_TRUE(Sees("回馈码已复制到粘贴板")) << Screen();
    feedbacks.push_back(machine().clipboard);
  }
  EXPECT_EQ(core::Game().Glod, 0);
  // The buyer's world is younger than the maker's, and a copy keeps the maker's level.
  ASSERT_NE(core::Game().WordLevel, made[0].EquipmentLevel);
  const auto expect_copies = [&] {
    const model::PieceList& copies = model::FindSEL(model::PartKind::Arms);
    ASSERT_EQ(copies.size(), made.size());
    for (const core::SaveEquipment& original : made) {
      SCOPED_TRACE(original.SlotPointList.size());
      // Unlike the dragon fang, these pieces keep their slots in the copy, so the slot list serves
      // to find the copy of each original.
      const auto copy = std::ranges::find(copies, original.SlotPointList,
                                          [](const auto& piece) { return piece->SlotPointList; });
      ASSERT_NE(copy, copies.end());
      const model::SoloEquipment& piece = **copy;
      EXPECT_EQ(piece.ID, kBronzeBlade);
      EXPECT_EQ(piece.EquipmentLevel, original.EquipmentLevel);
      EXPECT_EQ(engine::ToJson(piece.BasePointList), engine::ToJson(original.BasePointList));
      EXPECT_THAT(piece.PointList,
                  Each(AllOf(Field(&core::SoloEquipmentPoint::PointId, -1), HasLevel(-1))));
      EXPECT_EQ(piece.CopyID, maker);
      EXPECT_EQ(piece.CopyName, "铁匠");
      EXPECT_TRUE(piece.Lock);
    }
  };
  expect_copies();
  ExpectSoundSave();
  expect_copies();

  SwitchTo(std::string(kAccount), {});
  EXPECT_EQ(model::FindSEL(model::PartKind::Arms).size(), made.size());
  Tap("LQHKBTN");
  // The feedback for the maker's latest code is accepted; the one for the first code no longer is.
  const std::pair<std::string, const char*> entries[] = {{feedbacks.front(), "回馈码输入错误"},
                                                         {feedbacks.back(), "该功能正在改进中..."}};
  for (const auto& [text, answer] : entries) {
    core::Game().TipTrans->DestroyChildren();
    core::Game().PointOutList->DestroyChildren();
    machine().clipboard = text;
    PasteAndSubmit();
    EXPECT_TRUE(Sees(answer)) << text;
  }
}

// The JSON is written and encrypted by hand, so the reader is checked apart from EncodeShareCode.
// It leaves out fields such as BaseLevel and SlitC, which must not stop the trade.
TEST_F(TradeTest, ACodeWrittenByAnotherCopyOfTheGameLastsItsDay) {
  const auto redeem = [](int stamp) {
    HaveEquipHash(platform::Encrypt(
        fmt::format(R"({{"PlayerID":99,"ID":0,"PlayerName":"甲","Level":12,"MiMa":{},"X":-5}})",
                    stamp),
        core::GameSettings().share_key));
    return StoredPieces().size();
  };
  core::Game().Glod = 2 * kTradeFee;
  // A stamp counts 400 for a year and 31 for a month, with January as 0: 14 March 2027 gives
  // 810800 + 62 + 14 = 810876.
  constexpr int kToday = 2027 * 400 + 2 * 31 + 14;
  EXPECT_EQ(redeem(kToday - 1), 0u);
  EXPECT_EQ(redeem(kToday), 1u);
  EXPECT_EQ(machine().clipboard, "-5");
  EXPECT_EQ(redeem(core::GameSettings().any_day_stamp), 2u);
  // Today's stamp again, so it is the empty purse that refuses the code.
  EXPECT_EQ(redeem(kToday), 2u);
  EXPECT_TRUE(Sees("金币不足3000，虚空交易被驳回"));
}

// A forge run sets every base affix from its quality, down to -15 at no quality at all.
TEST_F(TradeTest, AForgedPieceOfAnyQualityTrades) {
  constexpr int kBronzeBlade = 86;  // Forged, legendary, no material to pay.
  core::Game().Glod = 3 * kTradeFee;
  for (const int quality : {0, 142, storage::kTopCraftQuality}) {
    const model::PiecePtr forged = storage::CraftPiece(kBronzeBlade, {quality, 1}, 30);
    const std::int8_t level = forged->BasePointList.at(0).PointLevel;
    const std::string code = GetEquipHash(*forged);
    // A player's own code is refused, so the code is made under the real id, redeemed as player 7,
    // and then the real id is put back.
    const int maker = std::exchange(core::Game().PlayerID, 7);
    HaveEquipHash(code);
    core::Game().PlayerID = maker;
    // The forged piece was never stored, so the copy is alone here. Clearing it below lets the
    // next quality start from an empty list.
    ASSERT_EQ(StoredPieces().size(), 1u) << quality;
    EXPECT_THAT(StoredPieces()[0]->BasePointList, Each(HasLevel(level))) << quality;
    model::FindSEL(model::PartKind::Arms).clear();
  }
  EXPECT_EQ(core::Game().Glod, 0);
  ExpectSoundSave();
}

TEST_F(TradeTest, AForgedPieceChosenForTheVoidShowsTheBaseAffixesOfItsCopy) {
  const model::PiecePtr forged = storage::CraftPiece(kBronzeBlade, {142, 60}, 30);
  ASSERT_THAT(IdsOf(forged->PointList), Each(-1));
  model::StoreLast(forged);
  EnterMarket();
  Tap("GetEquip");
  Tap("BackGround/List/Mask/Panle/0");
  const std::string shown = Find("EquipPoint/View/Content/Text")->Get<engine::Text>()->text;
  EXPECT_EQ(shown, model::PointStr(forged->BasePointList, *forged, {}, false, 0));

  Tap("BackGround/InlayBTN");
  const int maker = std::exchange(core::Game().PlayerID, 7);
  HaveEquipHash(machine().clipboard);
  core::Game().PlayerID = maker;
  const model::PieceList pieces = StoredPieces();
  ASSERT_EQ(pieces.size(), 2u);
  const std::string carried = model::PointStr(pieces[1]->BasePointList, *pieces[1], {}, true, 0);
  // Two empty texts would be equal as well, so there must be something to compare.
  ASSERT_FALSE(carried.empty());
  EXPECT_EQ(engine::StripMarkup(shown), engine::StripMarkup(carried));
}

TEST_F(TradeTest, OneMaterialOfTwoPaysNothing) {
  core::RawItem(44).SetValue(1);
  EXPECT_TRUE(Answers(Trade(140), "】或【" + core::RawItem(45).ItemName + "】不足，虚空转移失败"));
  EXPECT_EQ(core::RawItem(44).GetValue(), 1);
  EXPECT_EQ(core::Game().Glod, kTradeFee);
}

TEST_F(TradeTest, OneGiftADayAndOneAMonth) {
  // A random affix is packed as ten times its id plus its level: 125 is affix 12 at level 5. The
  // entries of -15 come out as no affix, and the fifth entry is dropped.
  const LiWuSE piece{{125, -15, -15, -15, 9999}, {}, {13}, kSword, 20};
  const LiWuSR follower{.Str = 52, .Int = 42, .Pro = 8, .RoleID = kMage};
  ShareEquip stale = Gift(GiftTag::DailyPiece, piece);
  --stale.PlayerID;
  EXPECT_TRUE(Answers(stale, kWrongCode));
  EXPECT_TRUE(Answers(Gift(GiftTag::DailyPiece, piece), "交易成功获得了【"));
  const model::PiecePtr given = StoredPieces().at(0);
  EXPECT_THAT(IdsOf(given->PointList), ElementsAre(12, -1, -1, -1));
  EXPECT_THAT(given->PointList[0], HasLevel(5));
  EXPECT_EQ(given->CopyID, -1);
  // Pieces and followers share one allowance a day, and likewise one a month below.
  EXPECT_TRUE(Answers(Gift(GiftTag::DailyFollower, follower), "当日奖励已领取！"));

  EXPECT_TRUE(Answers(Gift(GiftTag::MonthlyFollower, follower), "交易成功获得了【"));
  // The monthly follower has the profession of the role list, while the daily one below takes 8
  // from its record.
  EXPECT_EQ(FollowerOf(kMage).Professionid, core::Game().RoleList[kMage].ProfessionID);
  EXPECT_TRUE(Answers(Gift(GiftTag::MonthlyPiece, piece), "当月奖励已领取！"));
  EXPECT_EQ(core::Game().Glod, kTradeFee);

  core::Game().DayCopy = true;
  EXPECT_TRUE(Answers(Gift(GiftTag::DailyFollower, follower), "交易成功获得了【"));
  EXPECT_THAT(
      model::State().SoloRoleList,
      testing::Contains(testing::Pointee(testing::Field(&model::SoloRole::Professionid, 8))));
  ExpectSoundSave();
}

TEST_F(TradeTest, AForgedCodeChangesNothing) {
  // With the material and the fee at hand, a refusal has to come from the code itself.
  core::RawItem(kDragonScale).SetValue(1);
  const auto trade = [](auto field, auto value) {
    ShareEquip code = Trade(kDragonFang);
    code.*field = value;
    return code;
  };
  const auto piece = [](const LiWuSE& gift) { return Gift(GiftTag::DailyPiece, gift); };
  const auto follower = [](const LiWuSR& gift) { return Gift(GiftTag::DailyFollower, gift); };
  // Four places, each without an affix. The full count matters, as a list of three is itself
  // refused below.
  const std::vector<std::int16_t> none(4, -10);
  const std::vector<ShareEquip> forgeries = {
      trade(&ShareEquip::ID, -1),
      trade(&ShareEquip::ID, 30000),
      trade(&ShareEquip::Level, 30000),
      trade(&ShareEquip::Level, model::kHighestPieceLevel + 1),
      trade(&ShareEquip::BaseLevel, 6),
      trade(&ShareEquip::BaseLevel, -16),
      trade(&ShareEquip::SlitC, 5),
      Gift(GiftTag::MonthlyPiece, std::string("not a record")),
      piece({.PointList = {10, 10, 10}}),
      piece({.PointList = {16, -10, -10, -10}}),
      piece({.PointList = {-6, -10, -10, -10}}),
      piece({.PointList = none, .Level = model::kHighestPieceLevel + 1}),
      piece({.PointList = none, .BaseList = {32000}}),
      piece({.PointList = none, .SlotList = {-9}}),
      // A legendary piece's slots hold the dust that feeding gives them.
      piece({.PointList = none, .SlotList = {-1}, .EquipId = kBronzeBlade}),
      piece({.PointList = none, .SlotList = {0, 10330}, .EquipId = kBronzeBlade}),
      piece({.PointList = none, .EquipId = 30000}),
      piece({.PointList = none, .Level = -1}),
      follower({.RoleID = 30000}),
      follower({.Pro = -1, .RoleID = kMage}),
      follower({.RoleID = core::Game().NoRoleList.at(0).ID}),
      follower({.Con = 53, .RoleID = kMage}),
  };
  const std::string before = SaveAdd();
  for (const ShareEquip& code : forgeries) {
    EXPECT_TRUE(Answers(code, kWrongCode)) << engine::ToJson(code);
  }
  // Here just the lack of any effect counts: text that is no Base64, Base64 that is no code, and a
  // blank.
  for (const char* text : {"你好", "AAAAAAAAAAAAAAAAAAAAAA==", " "}) HaveEquipHash(text);
  EXPECT_TRUE(SaveAdd() == before);
}

// A code one level higher, with a random affix below the lowest or with more dust than a slot
// holds, is among the forged codes.
TEST_F(TradeTest, CodesCarryPiecesUpToTheirLimits) {
  core::Game().Glod = 2 * kTradeFee;
  ShareEquip trade = Trade(kBronzeBlade);
  trade.Level = model::kHighestPieceLevel;
  trade.BaseLevel = model::kWorstForgedAffixLevel;
  EXPECT_TRUE(Answers(trade, "交易成功获得了【"));
  // Affix 0 at the lowest level of a random affix, and as a base affix at -9.
  const LiWuSE gift{{-5, -10, -10, -10}, {}, {-9}, kSword, model::kHighestPieceLevel};
  // One gift is daily and the other monthly, since two of the same period would be refused.
  EXPECT_TRUE(Answers(Gift(GiftTag::DailyPiece, gift), "交易成功获得了【"));
  // Affix 23 at the top over the most dust that a slot holds, and a closed slot.
  const LiWuSE enchanted{
      {235, -10, -10, -10}, {10329, 0}, {}, kDragonFang, model::kHighestPieceLevel};
  EXPECT_TRUE(Answers(Gift(GiftTag::MonthlyPiece, enchanted), "交易成功获得了【"));
  const model::PieceList pieces = StoredPieces();
  ASSERT_EQ(pieces.size(), 3u);
  for (const model::PiecePtr& piece : pieces) {
    EXPECT_EQ(piece->EquipmentLevel, model::kHighestPieceLevel);
  }
  EXPECT_THAT(FindIn(pieces, kBronzeBlade).BasePointList,
              Each(HasLevel(model::kWorstForgedAffixLevel)));
  EXPECT_THAT(FindIn(pieces, kSword).PointList[0], HasLevel(model::kLowestAffixLevel));
  EXPECT_THAT(FindIn(pieces, kSword).BasePointList, ElementsAre(HasLevel(-9)));
  EXPECT_THAT(FindIn(pieces, kDragonFang).SlotPointList, ElementsAre(10329, 0));
  ExpectSoundSave();
}

}  // namespace
}  // namespace online::test
