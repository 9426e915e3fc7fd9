// Every quest, played from start to end by what its rows in the Tasks table send the player to.

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>

#include "battle/battle.h"
#include "battle/state.h"
#include "battle/victory/victory.h"
#include "core/hooks.h"
#include "core/ui/services.h"
#include "field/field.h"
#include "field/fu_ben.h"
#include "field/ids.h"
#include "field/state.h"
#include "harness/fighting.h"
#include "manor/expedition_report.h"
#include "manor/state.h"
#include "model/roster.h"
#include "model/state.h"
#include "story/ids.h"
#include "story/story_test.h"

namespace story {
namespace {

using core::ConditionKind;
using core::Quest;
using core::QuestState;

// Quests are driven by their own data. Play repeats PlayStage until the quest ends or reaches the
// stage asked for; PlayStage goes to a given event point, or else has Fulfil act on the stage's
// conditions one by one. Meet and Agree do the walking, talking and fighting. Progress is read
// back from the live quest, so a test may mix these helpers with single visits and go on from
// wherever they leave the story.
class Quests : public StoryTest {
 protected:
  /// The event points of the stages whose conditions name no visitor and no plot.
  using EventPoints = std::map<int, std::string>;

  /// Plays until the quest is done or stands at stage `until`, and calls `after_each` after each
  /// stage.
  void Play(int id, const EventPoints& points = {}, int until = -1,
            const std::function<void()>& after_each = {}) {
    // The stage named by `until` is left unplayed: with 38, the last stage played is the one that
    // leads to 38. A quest not yet taken isn't in progress, so Play returns at once without a
    // failure.
    while (Quest(id).State == QuestState::InProgress && Quest(id).StageNumber != until) {
      const int stage = Quest(id).StageNumber;
      SCOPED_TRACE(fmt::format("quest {}, stage {}", id, stage));
      const auto point = points.find(stage);
      PlayStage(Quest(id), point == points.end() ? "" : point->second);
      // A stage that doesn't move would keep this loop running for ever. Being done counts as
      // progress too, because the last stage need not change its number.
      ASSERT_TRUE(Quest(id).State == QuestState::Done || Quest(id).StageNumber != stage);
      if (after_each) after_each();
    }
  }

  void PlayStage(core::SoloTask& quest, const std::string& event_point) {
    const int stage = quest.StageNumber;
    // The list is taken before anything is played, so the loops below keep to this stage's goals
    // even after the quest has moved on.
    const std::vector<core::TaskCondition>& goals = quest.Stage().TaskConditionList;
    for (const core::TaskCondition& goal : goals) {
      // The goods must be in the bag before the talk that asks for them. Exactly the wanted number
      // is put there, so the check at the end can expect zero.
      if (goal.TaskType == ConditionKind::Hold) core::RawItem(goal.Id).SetValue(goal.Value);
    }
    // An event point stands for the whole stage: its goals aren't fulfilled singly, and the check
    // that goods were handed in is skipped.
    if (!event_point.empty()) return Meet(event_point);
    for (const core::TaskCondition& goal : goals) {
      // One goal may complete the stage. The goals after it are then passed over, or they would be
      // played against the next stage.
      if (quest.StageNumber == stage && quest.State != QuestState::Done) Fulfil(quest, goal);
    }
    for (const core::TaskCondition& goal : goals) {
      if (goal.TaskType != ConditionKind::Hold) continue;
      EXPECT_EQ(core::RawItem(goal.Id).GetValue(), 0) << "not handed in: " << goal.MiaoShu;
    }
  }

  void Fulfil(core::SoloTask& quest, const core::TaskCondition& goal) {
    if (goal.TaskType == ConditionKind::Talk) {
      // The condition holds an index into the NPC list, and the English name found there is the
      // visitor's node in the council hall.
      Receive(game().NPCList.at(goal.Id).NPCEnglishName);
      Agree();
    } else if (goal.TaskType == ConditionKind::Plot) {
      Meet(fmt::format("Plot{}", goal.Id));
    } else {
      // Kills, dungeons and waits happen elsewhere, and some kills count only by chance.
      game().field ? field::GoHome() : core::OutHouse();
      // Progress is reported one at a time until the quest points at another stage. Where other
      // goals are still open, the stage stays and all 1000 reports are made before the next goal
      // has its turn. The limit also ends a goal that never counts, which Play then reports as a
      // stage that didn't move.
      const core::TaskStage* stage = &quest.Stage();
      for (int tick = 0; tick < 1000 && &quest.Stage() == stage; ++tick) {
        quest.TaskUpData(goal.Id, goal.TaskType, 1);
      }
    }
  }

  void Meet(std::string_view node) {
    Visit(node);
    Agree();
  }

  /// Takes the first choice of every page, and wins what comes of it.
  void Agree() {
    // A page is a confirmation, a battle or a speech, looked for in that order. Eight are enough
    // for the scenes here, and the limit keeps a speech that repeats itself from hanging the test.
    for (int page = 0; page < 8 && !IsFree(); ++page) {
      if (game().DefineDialog->shown()) {
        Tap("Define/Define");
      } else {
        battle::InBattle() ? WinBattle() : Choose({0});
      }
    }
    // A failed assertion leaves this helper but not the test that called it, so later failures may
    // merely follow from this one. The screen's content is printed to show where play got stuck.
    ASSERT_TRUE(IsFree()) << Screen();
  }

  void SaveAndRestart() {
    core::GameHooks().Save();
    Restart();
    TameTheWorld();
  }

  /// Where the main story's stages are met, when their conditions don't say.
  static const EventPoints& MainStoryPoints() {
    // Stages that aren't listed are played by their conditions: 9 is met at Event0, while 10 has
    // no entry and goes through Fulfil. One node may serve several stages, as Event8 does for 21,
    // 23, 25 and 27.
    static const EventPoints points{
        {9, "Event0"},   {11, "Event1"},  {13, "Event2"},  {14, "Event2"},  {15, "Event3"},
        {17, "Event3"},  {18, "Event2"},  {20, "Event7"},  {21, "Event8"},  {23, "Event8"},
        {25, "Event8"},  {27, "Event8"},  {29, "Event19"}, {32, "Event10"}, {34, "Event18"},
        {36, "Event21"}, {38, "Event21"}, {43, "Event21"}, {44, "Event21"}, {45, "Event21"},
        {47, "Event21"}, {49, "Event21"}, {50, "Event24"}, {53, "Event24"}};
    return points;
  }

  static bool IsDone(int id) { return Quest(id).State == QuestState::Done; }
};

TEST_F(Quests, TheMainStoryLeadsThroughThreeRitualsToItsEnd) {
  const EventPoints& points = MainStoryPoints();
  Play(ids::kMainStory, points, 38);
  EXPECT_TRUE(Follower("艾琳"));
  EXPECT_EQ(Quest(ids::kPlatisQuest).State, QuestState::InProgress);
  EXPECT_EQ(Stored(ids::kSnowmanCoat).size(), 1U);
  EXPECT_TRUE(game().CollectionList.at(ids::kCallToArms).Have);

  // This visit is made by hand because it must leave the stage at 38, which Play would report as a
  // failure.
  Meet("Event21");
  EXPECT_EQ(core::MainStory().StageNumber, 38) << "the lord waits for the inscription tower";
  // Finish ends the tower quest without playing it, as it has a test of its own. After that the
  // same node lets the story pass 38.
  Quest(ids::kTowerQuest).Finish();
  Play(ids::kMainStory, points, 46);
  EXPECT_EQ(game().WordLevel, 35);
  EXPECT_TRUE(game().InscriptionHaveList.at(41));
  for (const int item : {ids::kSkyfireBook, ids::kBulwarkBook, ids::kOscillator}) {
    EXPECT_EQ(core::Consumable(item).GetValue(), 1) << item;
  }

  // The restart comes in the middle of the story, so the remaining stages are played from what the
  // save kept.
  SaveAndRestart();
  Play(ids::kMainStory, points, 51);
  EXPECT_EQ(game().WordLevel, 40);
  EXPECT_EQ(Follower("雷斯")->Professionid, 52);
  // Stage 51 needs two meetings at this node. Play makes one per stage and would fail on a stage
  // that stays, so the first is made here and the second is left to Play.
  Meet("Plot14");  // Its guards first.
  Play(ids::kMainStory, points);
  EXPECT_TRUE(IsDone(ids::kMainStory));
  EXPECT_EQ(game().WordLevel, 45);
  EXPECT_FALSE(Marker("Plot14"));
  EXPECT_FALSE(game().zuobi);
  // The node still has something to say after the story's end, now from another speaker.
  Visit("Event24");
  EXPECT_EQ(core::Dialogue().speaker(), "火神部族军需官");
}

/// The highest level of the pieces that are stored, worn or waiting as a daily drop.
int HighestPieceLevel() {
  // The result stays 0 when there is no piece at all.
  int highest = 0;
  const auto note = [&highest](const model::SoloEquipment& piece) {
    // Slots with nothing worn hold an empty piece, whose level must not count.
    if (!piece.IsEmpty()) highest = std::max<int>(highest, piece.EquipmentLevel);
  };
  for (const model::PartKind part : model::kAllParts) {
    for (const model::PiecePtr& piece : model::FindSEL(part)) note(*piece);
  }
  for (const model::RolePtr& role : model::State().SoloRoleList) {
    for (const model::Slot slot : model::kAllSlots) note(*role->Worn(slot));
  }
  // A daily drop carries its piece in SE, which is read only if the drop is of that kind.
  for (const core::DayDrop& drop : core::Game().DayDropList) {
    if (drop.MoreDropList.IsPiece()) highest = std::max<int>(highest, drop.SE.EquipmentLevel);
  }
  return highest;
}

// The highest level that play gives a piece, which a load and the checks of outside data take for
// the top: the story's last ritual sets the world level, and victories, daily drops, the clear of a
// dungeon and the expedition draw pieces a little above it.
TEST_F(Quests, PlayGivesPiecesUpToTheHighestLevel) {
  int world = game().WordLevel;
  // Called after each stage, this keeps the highest world level that play reached. It is compared
  // below with the level found after a restart.
  const auto note_world = [&world] { world = std::max<int>(world, game().WordLevel); };
  Play(ids::kMainStory, MainStoryPoints(), 38, note_world);
  Quest(ids::kTowerQuest).Finish();
  Play(ids::kMainStory, MainStoryPoints(), 51, note_world);
  Meet("Plot14");
  Play(ids::kMainStory, MainStoryPoints(), -1, note_world);
  ASSERT_TRUE(IsDone(ids::kMainStory));
  SaveAndRestart();
  EXPECT_EQ(game().WordLevel, world) << "the load derives the world level from the story";

  // Enough draws of each that the top of its window comes up.
  constexpr int kDraws = 60;
  constexpr std::int16_t kSword = 0;
  // The loot table refers to a daily drop by its place in the list, so one that gives a piece is
  // looked up first and its index worked out from the iterator.
  const auto daily = std::ranges::find_if(
      game().DayDropList, [](const core::DayDrop& drop) { return drop.MoreDropList.IsPiece(); });
  ASSERT_NE(daily, game().DayDropList.end());
  core::EnemyTeam enemies;
  enemies.MoreDropList = {
      {core::DropKind::Piece, kSword, 100},
      {core::DropKind::FinePiece, kSword, 100},
      {core::DropKind::Daily, static_cast<std::int16_t>(daily - game().DayDropList.begin()), 0}};
  for (int draw = 0; draw < kDraws; ++draw) {
    // The drop is put back to not yet had, so that each of the 60 rounds starts from the same
    // state.
    daily->Have = false;
    daily->HaveValue = 0;
    battle::GrantLoot(enemies);
  }

  const field::FuBen dungeon = field::LoadFuBen(::ids::kWindPeakDungeon);
  // The value -1 marks that no page clears the dungeon, and the assertion after the search stops
  // the test then. If several choices do, the last one found is used.
  int clear_page = -1;
  std::string clear_label;
  for (std::size_t page = 0; page < dungeon.FuBenStageList.size(); ++page) {
    for (const field::FuBenContent& choice : dungeon.FuBenStageList[page].FuBenContentList) {
      if (choice.ContentType != field::Outcome::Clear) continue;
      clear_page = static_cast<int>(page);
      clear_label = choice.ContentMiaoShu;
    }
  }
  ASSERT_GE(clear_page, 0);
  for (int draw = 0; draw < kDraws; ++draw) {
    // The dungeon is entered anew for every draw. The page and the loot are set after entering and
    // before resuming, so that the resumed dungeon shows the clearing choice with a piece to give.
    field::GoFuBen(dungeon.FuBenId);
    // As if its battles had been won, and had left a piece.
    field::State().FBNumber = static_cast<std::int16_t>(clear_page);
    battle::State().FBMoreDrop = {{core::DropKind::Piece, kSword, 100}};
    field::ResumeDungeon();
    ASSERT_TRUE(RunUntil([&, this] { return Sees(clear_label); })) << Screen();
    TapText(clear_label);
    ASSERT_TRUE(RunUntil([this] { return Sees("确定"); })) << Screen();
    TapText("确定");
    // The dungeon must be over before the next round enters it again.
    ASSERT_FALSE(game().fuben);
  }

  // Four members far stronger than any, who bring eight pieces a day.
  for (int slot = 0; slot < 4; ++slot) {
    const model::RolePtr member = model::NewRole(0, 0);
    member->CP = 1'000'000;
    model::State().TXTeam.Post(member, slot);
  }
  // In whole numbers 60 / 8 is 7, so seven days of eight pieces bring 56 draws, about as many as
  // the other sources get.
  for (int day = 0; day < kDraws / 8; ++day) {
    manor::ReportExpedition();
    Frames();
    TapText("领取");
  }

  const int highest = HighestPieceLevel();
  // The match is exact: a piece above the constant fails, and so does a constant that play no
  // longer reaches. The restart below then shows that loading keeps a piece of the top level as it
  // is.
  EXPECT_EQ(highest, model::kHighestPieceLevel);
  SaveAndRestart();
  EXPECT_EQ(HighestPieceLevel(), highest);
  EXPECT_FALSE(game().zuobi);
}

TEST_F(Quests, TheTowerSurvivesAWrongBookAndTheWorkshopWaitsForLar) {
  PutAt(ids::kMainStory, 4);
  PutAt(ids::kWorkshopQuest, 0);
  // With the main story at stage 4 this talk leads nowhere and the workshop quest stays at 0. It
  // is played at the end of the test, after the tower quest.
  Receive("Eiffel");
  Agree();
  EXPECT_EQ(Quest(ids::kWorkshopQuest).StageNumber, 0);

  core::OutHouse();
  PutAt(ids::kTowerQuest, 0);
  Play(ids::kTowerQuest, {}, 5);
  EXPECT_TRUE(game().InscriptionHaveList.at(18));
  EXPECT_FALSE(game().InscriptionHaveList.at(19));
  // Taking the first choice picks the wrong book and leads to stage 6. The quest has to come back
  // from there to 5, where the second choice is tried.
  Meet("Event10");
  EXPECT_EQ(Quest(ids::kTowerQuest).StageNumber, 6);
  Play(ids::kTowerQuest, {}, 5);
  Visit("Event10");
  Choose({1});
  Play(ids::kTowerQuest);
  EXPECT_TRUE(game().RuneJewelryHaveList.at(0));

  // Stage 2 has to be told its event point, while the other stages follow their conditions.
  Play(ids::kWorkshopQuest, {{2, "Event11"}});
  EXPECT_TRUE(IsDone(ids::kTowerQuest) && IsDone(ids::kWorkshopQuest));
}

TEST_F(Quests, PlatisJoinsArmedAndTheTavernReturnsHisLostNecklace) {
  PutAt(ids::kPlatisQuest, 0);
  Play(ids::kPlatisQuest);
  EXPECT_EQ(Follower("普拉提斯")->ArmsEquipment->ID, ids::kPlatisShield);
  Meet("Event12");
  ASSERT_EQ(Stored(ids::kPlatisNecklace).size(), 1U);
  // With the stored necklaces gone, the one found after the second meeting must have been given
  // anew.
  model::FindSEL(model::PartKind::Necklace).clear();
  Meet("Event12");
  EXPECT_EQ(Stored(ids::kPlatisNecklace).size(), 1U);
}

class KaliyaQuest : public Quests {
 protected:
  // Plays the quest once without the sword, which must leave it untaken, and once with it. The
  // choices are taken page by page from the first speech on, and the rest of the quest runs by its
  // conditions. Follower and medal are expected whatever the answers were.
  void Answer(std::initializer_list<int> choices) {
    Meet("Event4");
    ASSERT_EQ(Quest(ids::kKaliyaQuest).State, QuestState::NotTaken) << "without the sword";
    Champion()->ArmsEquipment = model::MakePiece(ids::kRainbowSword, 1, false, true, 0);
    Visit("Event4");
    Choose(choices);
    EXPECT_FALSE(Marker("Event4"));
    Play(ids::kKaliyaQuest);
    EXPECT_TRUE(Follower("卡利亚"));
    EXPECT_TRUE(game().CollectionList.at(ids::kKaliyaMedal).Have);
  }
};

TEST_F(KaliyaQuest, LendingTheSwordEarnsGlovesWithFourSockets) {
  // The answers part at the third page, where 0 lends the sword and 1 sells it. Refusing already
  // differs at the second.
  Answer({0, 0, 0, 0});
  EXPECT_EQ(Champion()->ArmsEquipment->ID, ids::kRainbowSword);
  // The sockets are looked at after a restart, so the save must keep them as well.
  SaveAndRestart();
  const model::PiecePtr gloves = Stored(ids::kPriestGloves).at(0);
  EXPECT_EQ(gloves->SlotPointList.size(), 4U);
  EXPECT_EQ(gloves->ZhuBao, model::SocketKind::Resonance);
  EXPECT_FALSE(game().zuobi);
}

TEST_F(KaliyaQuest, SellingItEarnsSpiritPower) {
  // Read before the quest starts, since the 5000 is measured over the whole run.
  const auto before = game().Exp;
  Answer({0, 0, 1, 0});
  EXPECT_TRUE(Champion()->ArmsEquipment->IsEmpty());
  EXPECT_EQ(game().Exp - before, 5000);
}

TEST_F(KaliyaQuest, RefusingEarnsOnlyTheMedal) {
  Answer({0, 1, 0});
  EXPECT_TRUE(Stored(ids::kPriestGloves).empty());
}

TEST_F(Quests, MirsFeastLeadsToDianaWhoOnlyATrackerCanFollow) {
  Meet("Event5");
  Play(ids::kMirQuest);
  EXPECT_TRUE(Follower("米尔·美食"));
  EXPECT_TRUE(manor::State().FreeAddRole);

  // The purse is set to a known sum: 1100 before the two meetings and 900 after them makes a cost
  // of 200. The first meeting must leave the quest untaken, as the champion isn't a tracker yet.
  game().Glod = 1100;
  Meet("Event12");
  EXPECT_EQ(Quest(ids::kDianaQuest).State, QuestState::NotTaken);
  Champion()->Professionid = ids::kTrackerProfession;
  Meet("Event12");
  EXPECT_EQ(game().Glod, 900);
  Play(ids::kDianaQuest, {}, 3);
  // A bare meeting doesn't put the wanted goods in the bag, as PlayStage does, so the refusal can
  // be seen here before Play goes on.
  Meet("Plot11");  // Without the medicine she asks again, and stays.
  Play(ids::kDianaQuest);
  EXPECT_TRUE(Follower("戴安娜"));
  EXPECT_FALSE(Marker("Plot11"));
}

TEST_F(Quests, KillingMirAtEitherChanceGivesHisStaffAndNoThiefComes) {
  Visit("Event5");
  Choose({1});
  EXPECT_TRUE(IsDone(ids::kMirQuest));
  // Setting the quest back to its start lets the same test kill him a second time, now as a
  // visitor. That is why two staffs are expected below.
  PutAt(ids::kMirQuest, 0);
  Receive("Event5");
  Choose({1, 0, 0, 0});
  EXPECT_TRUE(IsDone(ids::kMirQuest));
  EXPECT_FALSE(Follower("米尔·美食"));
  ASSERT_EQ(Stored(ids::kMirStaff).size(), 2U);
  EXPECT_EQ(Stored(ids::kMirStaff).at(0)->PinZhi, 4);

  game().Glod = 5000;
  // In the test above this node takes money. Here the purse must stay at 5000.
  Meet("Event12");
  EXPECT_EQ(game().Glod, 5000);
}

TEST_F(Quests, KaerDannysMarkersOutlastARefusalAndARestart) {
  Meet("Event9");
  Play(ids::kKaerDannyQuest, {}, 7);
  EXPECT_EQ(Stored(ids::kRuneGreatsword).at(0)->PinZhi, 4);
  Visit("Plot8");
  // This refuses the offer. Play can go on only if the marker is still there, because Visit throws
  // when a node isn't marked.
  Choose({1});
  Play(ids::kKaerDannyQuest, {}, 8);
  EXPECT_TRUE(Marker("Plot9"));
  SaveAndRestart();
  Play(ids::kKaerDannyQuest);
  EXPECT_EQ(Follower("凯尔丹尼")->Professionid, 23);
}

TEST_F(Quests, StarJoinsOnceEvenAfterARetreatFromTheCamp) {
  Meet("Event13");
  Visit("Plot12");
  Choose({0});
  // Leaving the fight must bring up the next marker, and the restart must keep it. The count below
  // then shows that he joined neither twice nor not at all.
  Retreat();
  EXPECT_TRUE(Marker("Plot13"));
  SaveAndRestart();
  Play(ids::kStarQuest);
  EXPECT_EQ(std::ranges::count(model::State().SoloRoleList, "星辰", &model::SoloRole::RoleName), 1);
  Visit("Event14");
  EXPECT_TRUE(game().fuben) << "the nest stays open";
}

TEST_F(Quests, AStoryFightCanBeTriedAgainAfterARetreatOrAWipe) {
  const std::map<int, std::string> fights{
      {10, "Event0"}, {16, "Event3"}, {35, "Event18"}, {51, "Plot14"}};
  // Each fight is tried three times from the same stage: left by retreat, lost, and at last won.
  // The first two must not move the story.
  for (const auto& [stage, node] : fights) {
    SCOPED_TRACE(node);
    PutAt(ids::kMainStory, stage);
    Visit(node);
    Choose({0});
    Retreat();
    EXPECT_TRUE(IsFree());

    // Every enemy gets enough health and attack to beat the party. A lost fight ends with the
    // party off the field, which is what the wait looks for.
    for (core::Enemy& enemy : game().EnemyList) enemy.Hp = enemy.Att = 30'000;
    Visit(node);
    Choose({0});
    ASSERT_TRUE(RunUntil([] { return !game().field; }, 120));
    ASSERT_EQ(core::MainStory().StageNumber, stage);

    // The restart loads the enemies afresh and so undoes the 30,000. Party and weak enemies then
    // have to be set up again, as in SetUp.
    Restart();
    harness::FormParty(40, 1);
    TameTheWorld();
    Meet(node);
    // The fight at stage 51 takes a second meeting before the story moves on.
    if (stage == 51) Meet(node);
    EXPECT_EQ(core::MainStory().StageNumber, stage + 1);
  }
}

TEST_F(Quests, ACancelledRitualChangesNothingAndCanBeLeft) {
  PutAt(ids::kMainStory, 43);
  Visit("Event21");
  Choose({0});
  // The first choice asks for confirmation. Cancelling returns to the same speech, where the
  // second choice leaves.
  Tap("Define/Cancel");
  Choose({1});
  EXPECT_TRUE(IsFree());
  // The ritual carried out would raise this: the main story test finds 35 by stage 46.
  EXPECT_EQ(game().WordLevel, 30);
  EXPECT_EQ(core::MainStory().StageNumber, 43);
}

}  // namespace
}  // namespace story
