// What holds for every node, and the nodes outside the quests.

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "battle/battle.h"
#include "battle/state.h"
#include "core/ui/services.h"
#include "field/field.h"
#include "field/ids.h"
#include "field/map_data.h"
#include "field/state.h"
#include "model/state.h"
#include "story/ids.h"
#include "story/story.h"
#include "story/story_test.h"

namespace story {
namespace {

using core::Dialogue;
using Nodes = StoryTest;

// The two sets must match both ways: a table entry that names a missing node fails, and so does a
// node that nothing names.
TEST_F(Nodes, TheTablesNameExactlyTheNodesThatExist) {
  core::MapJsonLoad();
  // A copy, so the dungeon and battlefield maps added below don't end up in the game's own list.
  std::vector<core::Map> maps = game().MapList;
  maps.push_back(field::PlainMap(field::LoadDungeonMap(0)));
  for (int id = 0; id < ids::kBattlefieldCount; ++id) {
    maps.push_back(field::PlainMap(field::LoadBattlefield(id)));
  }
  // These two count as named whatever the tables hold.
  std::set<std::string> named{"Masses", "BluestoneAmuEvent"};
  for (const core::SoloNPC& npc : game().NPCList) named.insert(npc.NPCEnglishName);
  for (const core::Map& map : maps) {
    for (const core::MapEvent& event : map.MapEventList) named.insert(NodeOf(event));
  }
  // Entries without a node leave an empty name; the set holds it at most once, so one erase is
  // enough.
  named.erase("");
  const std::vector<std::string_view> nodes = NodeNames();
  EXPECT_EQ(named, std::set<std::string>(nodes.begin(), nodes.end()));
}

/// Tries every choice of every page that a node shows.
class EveryBranch : public StoryTest {
 protected:
  /// Explores the node from the quests as they stand, and puts them back.
  void Explore(std::string_view node, const std::vector<int>& path = {}) {
    // Saved before the node runs, since a choice may move a quest on. The saves go back before the
    // recursion, so sibling paths start from the same quests.
    std::vector<core::TaskSave> quests;
    for (const core::SoloTask& quest : game().SoloTaskList) quests.push_back(quest.Save());
    const int choices = Follow(node, path);
    for (std::size_t id = 0; id < quests.size(); ++id) game().SoloTaskList[id].Load(quests[id]);
    // Each longer path is replayed from the start: if the first page has two choices, {0} and {1}
    // each run the node afresh. A page seen before reports no choices, which ends the recursion
    // even where pages lead back to each other.
    for (int choice = 0; choice < choices; ++choice) {
      std::vector<int> longer = path;
      longer.push_back(choice);
      Explore(node, longer);
    }
  }

  // Pages are told apart by node and text and are kept across quest stages, so a page met again at
  // a later stage is run but not branched again.
  int pages_seen() const { return static_cast<int>(pages_.size()); }

 private:
  /// Returns how many choices the page at the end of the path has, if it is a new one.
  int Follow(std::string_view node, const std::vector<int>& path) {
    SCOPED_TRACE(fmt::format("{} {}", node, testing::PrintToString(path)));
    Provide();
    RunNode(node);
    for (const int choice : path) Choose({choice});
    // A confirmation that the node raises at once is cancelled; one reached through a choice is
    // accepted. Both ways out must leave the queue in order.
    if (game().DefineDialog->shown()) Tap(path.empty() ? "Define/Cancel" : "Define/Define");

    // While a page, battle, dungeon run or mini-game is still open, the node isn't over and the
    // queue must hold still.
    const bool goes_on = Dialogue().shown() || battle::InBattle() || game().fuben ||
                         !game().MiniGame->Children().empty();
    EXPECT_EQ(events_run_, goes_on ? 0 : 1);
    // The order of the tests matters: the text is recorded only if a page is really showing
    // outside a dungeon run.
    const bool is_new = Dialogue().shown() && !game().fuben &&
                        pages_.insert(fmt::format("{} {}", node, Dialogue().text())).second;
    // Counts the active buttons from the first up to a gap, so active, active, inactive gives 2.
    int choices = 0;
    while (choices < 3 && Dialogue().choice(choices).node().active()) ++choices;
    EXPECT_TRUE(!is_new || choices > 0) << "a page with no way out";
    // This closes the dialogue, so it has to follow the checks that read its text and buttons.
    TidyUp();
    return is_new ? choices : 0;
  }

  /// Two events that wait their turn, and whatever a node may ask for.
  void Provide() {
    events_run_ = 0;
    // Two events rather than one, so that a node which releases the queue twice shows up as a
    // count of 2.
    game().FieldEventList.assign(2, [this] { ++events_run_; });
    for (core::Item& item : game().RawItemList) item.SetValue(100);
    Champion()->ArmsEquipment = model::MakePiece(ids::kRainbowSword, 1, false, true, 0);
    field::State().FindLieXi.assign(field::kRiftCount, false);
    game().CollectionList.at(ids::kKaliyaMedal).Have = false;
  }

  void TidyUp() {
    if (battle::InBattle()) Retreat();
    game().fuben = false;
    field::State().page.Stop();
    Dialogue().Close();
    game().MiniGame->DestroyChildren();
  }

  std::set<std::string> pages_;
  int events_run_ = 0;
};

TEST_F(EveryBranch, LetsExactlyOneWaitingEventRun) {
  EnterMap(0);
  // The quiz shuffles its choices, and the teleporter's new map has a new queue.
  std::vector<std::string_view> nodes = NodeNames();
  for (const char* name : {"BluestoneAmuEvent", "Event30", "Event29"}) std::erase(nodes, name);
  // A name added by hand to the listed ones; running it must release one event too.
  nodes.emplace_back("Nobody");
  for (core::SoloTask& quest : game().SoloTaskList) {
    const core::TaskSave fresh = quest.Save();
    for (int stage = 0; stage < std::ssize(quest.task->TaskStageList); ++stage) {
      SCOPED_TRACE(fmt::format("quest {}, stage {}", quest.task->TaskId, stage));
      PutAt(quest.task->TaskId, stage);
      for (const std::string_view node : nodes) Explore(node);
    }
    // Puts the quest back where it began, so the next one is stepped through with the others
    // unchanged.
    quest.Load(fresh);
  }
  // Guards against a pass in which hardly any page was shown.
  EXPECT_GT(pages_seen(), 100);
}

TEST_F(Nodes, ARoadIsBarredUntilItsStageAndThenLeadsToItsMap) {
  const struct {
    const char* node;
    int first_stage;
    int map;
  } roads[] = {{"Event0", 11, 1},
               {"Event1", 28, 9},
               {"Event18", 36, 12},
               {"Event27", 52, 15},
               {"Event28", 52, 16}};
  for (const auto& [node, first_stage, map] : roads) {
    SCOPED_TRACE(node);
    // One stage early the road must not ask: Event0 is silent at stage 10 and leads to map 1 at
    // stage 11.
    PutAt(ids::kMainStory, first_stage - 1);
    Visit(node);
    EXPECT_FALSE(game().DefineDialog->shown());
    // Ends whatever was said at the barred road before the second visit.
    core::OverSpeak();
    PutAt(ids::kMainStory, first_stage);
    Visit(node);
    Tap("Define/Define");
    EXPECT_EQ(game().InMap.MapId, map);
    EXPECT_TRUE(IsFree());
  }
}

TEST_F(Nodes, ATribeOpensItsBattlefieldOnceAndThenItsShop) {
  PutAt(ids::kMainStory, 53);
  int battlefield = 0;
  for (const char* node : {"Event2", "Event8"}) {
    Visit(node);
    Choose({0});
    // The index moves on with each tribe: Event2 opens battlefield 0 and Event8 opens battlefield
    // 1.
    EXPECT_TRUE(field::State().FindLieXi.at(battlefield++));
    EXPECT_EQ(game().LargeBattleByte, 2);
    // The same choice on the second visit opens the shop, which keeps the player busy until it is
    // closed.
    Visit(node);
    Choose({0});
    EXPECT_FALSE(IsFree());
    Tap("ShopBack/Out");
    EXPECT_TRUE(IsFree());
  }
}

TEST_F(Nodes, TheRiftRaidIsFreeOnceAndThenCostsAnOscillator) {
  const struct {
    int stage, held;
    bool enters;
    int left;
  } visits[] = {{45, 1, false, 1}, {46, 1, true, 1}, {47, 1, true, 0}, {47, 0, false, 0}};
  for (const auto& [stage, held, enters, left] : visits) {
    PutAt(ids::kMainStory, stage);
    // Set afresh for each row, so no row depends on what the one before spent. At stage 46 the one
    // held is kept; at stage 47 it is used up, and without it there is no entry.
    core::Consumable(ids::kOscillator).SetValue(held);
    Visit("Event23");
    EXPECT_EQ(game().fuben, enters) << stage;
    EXPECT_EQ(core::Consumable(ids::kOscillator).GetValue(), left) << stage;
    Dialogue().Close();
    field::GoHome();
  }
}

TEST_F(Nodes, TheSnowmanSetSkipsWhatIsOwned) {
  // The hat is worn, not stored, and must still count as owned.
  Champion()->HeadEquipment = model::MakePiece(ids::kSnowmanHat, 1, false, true, 0);
  PutAt(ids::kMainStory, 25);
  Visit("Event8");
  Choose({0});
  EXPECT_TRUE(Stored(ids::kSnowmanHat).empty());
  EXPECT_EQ(Stored(ids::kSnowmanBoots).at(0)->PinZhi, 3);
}

TEST_F(Nodes, TheGuestsOfTheSeasonComeOnlyOnTheirDays) {
  const struct {
    std::uint8_t month, day;
    const char *node, *speaker;
  } visits[] = {{4, 7, "Event12", "邋遢的武士"}, {4, 8, "Event12", "酒馆小二"},
                {5, 10, "Event12", "魔力精灵"},  {5, 11, "Event12", "酒馆小二"},
                {3, 1, "Event10", "图书管理员"}, {4, 1, "Event10", "佳莉娅"},
                {4, 1, "Event10", "图书管理员"}};
  // The order of the rows matters: the last two share a day and a node, but the guest accepted in
  // the first no longer appears in the second.
  for (const auto& [month, day, node, speaker] : visits) {
    game().NoTime = false;
    game().Month = month;
    game().Day = day;
    Visit(node);
    EXPECT_EQ(Dialogue().speaker(), speaker);
    // Takes the second choice where there is one, which is how the guest comes to be a follower
    // below.
    Choose({CanTap("ChoseSpeak/1") ? 1 : 0});
  }
  EXPECT_EQ(Follower("佳莉娅")->Professionid, 24);
}

TEST_F(Nodes, TheQuizPaysTheRightAnswerAndPunishesAWrongOne) {
  const std::pair<const char*, const char*> answers[] = {{"奖励<", "收取奖励"},
                                                         {"绝对不能做", "斩杀神使"},
                                                         {"red>█", "红色"},
                                                         {"blue>█", "蓝色"},
                                                         {"yellow>█", "黄色"}};
  // Finds the clue in the question, then the button that bears its answer, since the position
  // changes from round to round. Gives -1 if nothing matches.
  const auto right_button = [&answers] {
    for (const auto& [clue, answer] : answers) {
      if (Dialogue().text().find(clue) == std::string::npos) continue;
      for (int button = 0; button < 3; ++button) {
        if (Dialogue().choice(button).node().At<engine::Text>("Content").text == answer) {
          return button;
        }
      }
    }
    return -1;
  };
  for (core::MapEvent& event : game().MapList.at(ids::kWilderness).MapEventList) event.Point = 100;
  Visit("Event30");
  EXPECT_FALSE(Marker("Event30")) << "he asks only once";
  // One past the right button, wrapping from 2 to 0, is always a wrong one.
  Choose({(right_button() + 1) % 3});
  EXPECT_EQ(battle::State().FightEnemyTeam.EnemyLevel, 100);
  Retreat();

  const int gold = game().Glod;
  std::set<int> buttons;
  for (int round = 0; round < 30; ++round) {
    RunNode("BluestoneAmuEvent");
    // The insertion returns the stored button whether or not it was new, so one expression both
    // records and presses it.
    Choose({*buttons.insert(right_button()).first});
  }
  // Thirty right answers at 10 each.
  EXPECT_EQ(game().Glod - gold, 300);
  // The right answer must have stood in all three places; with an even shuffle, 30 rounds miss one
  // about once in 64,000 runs.
  EXPECT_EQ(buttons.size(), 3U);
}

TEST_F(Nodes, TheTeleporterOffersEveryDepthReachedAndRemembersTheLast) {
  EnterMap(0);
  game().yijie = true;
  battle::State().LargeBattleLevelNow = 3;
  RunNode("Event29");
  Choose({0});
  EXPECT_FALSE(Find("Depth4"));
  for (int depth = 0; depth <= 3; ++depth) {
    EXPECT_TRUE(Sees(fmt::format("深度\uA000{}", depth))) << Screen();
  }
  // The character between is drawn as a narrow gap.
  engine::Text& label = *Find("Depth3/Content")->Get<engine::Text>();
  // Measured with and without the character; the difference is its width, which may be at most
  // half the font size.
  const float spaced = label.PreferredSize().x;
  label.text = "深度3";
  const float gap = spaced - label.PreferredSize().x;
  EXPECT_GT(gap, 0);
  EXPECT_LE(gap, label.style.size / 2);
  // Going back returns to the question, so the same choice can open the list again.
  Tap("LargeBattleLevel(Clone)/BackGround/Back");
  Choose({0});
  Tap("Depth2");
  EXPECT_EQ(game().LargeBattleLevel, 2);
  EXPECT_TRUE(IsFree() && Marker("Event29") && game().MiniGame->Children().empty());

  // Cleared so that the 2 expected below must come from the remembered depth, not from a value
  // left standing.
  game().LargeBattleLevel = 0;
  RunNode("Event29");
  Choose({1});
  EXPECT_EQ(game().LargeBattleLevel, 2);
  // Travelling to depth 2 must not lower the deepest level reached.
  EXPECT_EQ(battle::State().LargeBattleLevelNow, 3);
}

}  // namespace
}  // namespace story
