/*
 * Plays the manor's hall, the quest log and the announcements through taps on node names or
 * visible text, then checks the screen and the global game state. Quest tests rewrite a quest's
 * first stage through Pose and resting tests set the gold by hand, so screen and assertions meet
 * in core::Game(). The last test launches the whole program instead, because its date and
 * announcement text must be in place before the start.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/hooks.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/sky.h"
#include "engine/graphics.h"
#include "manor/manor.h"
#include "support/game_test.h"

namespace manor {
namespace {

using core::ConditionKind;

class HallTest : public support::GameTest {
 protected:
  /// Takes a quest whose current stage has these conditions.
  static core::SoloTask& Pose(int id, std::vector<core::TaskCondition> conditions) {
    // The list is replaced rather than extended, so posing the same quest twice leaves just the
    // second set in force. Callers may write ItemValue straight afterwards, as the quest log test
    // does.
    core::Game().TaskList.at(id).TaskStageList.at(0).TaskConditionList = std::move(conditions);
    core::Quest(id).SetStage(0);
    core::Quest(id).Take();
    return core::Quest(id);
  }
};

TEST_F(HallTest, ACharacterVisitsOnceAndEachOfTheCrowdForItself) {
  std::vector<std::string> told;
  core::GameHooks().RunStoryNode = [&told](std::string_view node) { told.emplace_back(node); };
  Pose(0, {{ConditionKind::Talk, 3}, {ConditionKind::Talk, -1, 0, 17, "农夫"}, {}});
  Pose(1, {{ConditionKind::Talk, 3}, {ConditionKind::Talk, -1, 0, 21, "渔女"}});
  Tap("ManorBTN/Manor");
  // Five conditions give three visitors: character 3 is wanted by both quests but stands there
  // once, the two -1 entries count separately, and the empty condition adds nobody.
  EXPECT_EQ(Find("Visitors/Content")->ChildCount(), 3);
  TapText(core::Game().NPCList[3].NPCName);
  TapText("渔女");
  EXPECT_EQ(told, (std::vector<std::string>{core::Game().NPCList[3].NPCEnglishName, "Masses"}));

  core::Quest(1).Finish();
  UpManor();
  EXPECT_TRUE(Sees("农夫"));
  EXPECT_FALSE(Sees("渔女"));
}

TEST_F(HallTest, AStoryThatEndsElsewhereLeavesOtherBuildingsAlone) {
  Tap("ManorBTN/TanXian");
  UpManor();
  EXPECT_TRUE(CanTap("Slot0"));
}

TEST_F(HallTest, RestingCostsAHundredGold) {
  // 199 covers one rest and leaves 99, one short of the next, so a single amount tests both the
  // charge and the refusal.
  core::Game().Glod = 199;
  Tap("ManorBTN/Manor");
  Tap("BackGround/Function");
  TapText("其他时间...");
  TapText("夜晚");
  EXPECT_EQ(core::Game().MapHour, 90);
  EXPECT_EQ(core::Game().Glod, 99);

  Tap("BackGround/Function");
  Tap("ChoseSpeak/1");
  EXPECT_TRUE(Sees("金币不足"));
  EXPECT_EQ(core::Game().MapHour, 90);
  // The refusal left the dialogue open, so the same choice can be tapped again; exactly 100 is
  // accepted and leaves 0.
  core::Game().Glod = 100;
  Tap("ChoseSpeak/1");
  EXPECT_EQ(core::Game().MapHour, 60);
  EXPECT_EQ(core::Game().Glod, 0);
  EXPECT_FALSE(core::Dialogue().shown());

  // The first page can be left without paying, and so can the second.
  core::Game().Glod = 100;
  Tap("BackGround/Function");
  Tap("Speak/CloseBTN");
  EXPECT_FALSE(core::Dialogue().shown());
  Tap("BackGround/Function");
  TapText("其他时间...");
  TapText("取消");
  EXPECT_FALSE(core::Dialogue().shown());
  EXPECT_EQ(core::Game().Glod, 100);
  EXPECT_TRUE(CanTap("BackGround/Out"));
}

TEST_F(HallTest, TheWindowsShowTheSkyOfTheTimeOfDay) {
  const auto picture = [this] {
    return Find("Interior")->Get<engine::Image>()->illustration()->svg;
  };
  const auto sky = [](core::TimeSlot time) {
    const engine::Color color = ui::SkyAt(time).zenith;
    // The share is cut, not rounded: 0.5 becomes 127.5, then 127, printed as 7f. The picture must
    // be written with the same conversion, or the search for the colour fails.
    const auto byte = [](float share) { return static_cast<int>(share * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
  };
  core::Game().Glod = 1000;
  Tap("ManorBTN/Manor");
  const std::string day = picture();
  EXPECT_THAT(day, testing::HasSubstr(sky(core::TimeSlot::Day)));

  // Resting moves the clock while the hall is open.
  for (const auto& [choice, time] :
       {std::pair{"夜晚", core::TimeSlot::Night}, std::pair{"清晨", core::TimeSlot::Dawn}}) {
    Tap("BackGround/Function");
    TapText("其他时间...");
    TapText(choice);
    Frames();
    const std::string now = picture();
    EXPECT_THAT(now, testing::HasSubstr(sky(time))) << choice;
    EXPECT_THAT(now, testing::Not(testing::HasSubstr(sky(core::TimeSlot::Day)))) << choice;
    Tap("BackGround/Out");
    Tap("ManorBTN/Manor");
    EXPECT_EQ(picture(), now) << choice;
  }
}

TEST_F(HallTest, TheHallIsMarkedWhileSomeoneWaits) {
  Pose(0, {{ConditionKind::Talk, 3}});
  Frames();
  EXPECT_TRUE(Sees("有访客"));
  // Replacing the conversation with a kill leaves nobody to talk to, and the mark has to go by
  // running frames, without a tap.
  Pose(0, {{ConditionKind::Kill, 0, 0, 4, "猎狼"}});
  Frames();
  EXPECT_FALSE(Sees("有访客"));
}

TEST_F(HallTest, TheQuestLogShowsAQuestOnlyWhenItsRowIsTapped) {
  Pose(0, {{ConditionKind::Kill, 0, 0, 4, "猎狼"},
           {ConditionKind::Talk, -1, 0, 17, "农夫"},
           {ConditionKind::Hold, 0, 0, 5, "带肉"}})
      .ItemValue[0] = 3;
  core::RawItem(0).SetValue(2);
  core::Quest(2).Finish();
  Tap("MainBTN/Task");
  // These are references to the live labels, so later checks see the text change; copies would
  // stay empty.
  const std::string& title = Find("TaskName")->Get<engine::Text>()->text;
  const std::string& body = Find("TaskData")->Get<engine::Text>()->text;
  EXPECT_EQ(title, "");
  EXPECT_EQ(body, "");
  EXPECT_TRUE(Sees(core::MainStory().task->TaskName));
  // The progress is read when the row is tapped.
  core::RawItem(0).SetValue(7);
  TapText(core::MainStory().task->TaskName);
  EXPECT_EQ(title, core::MainStory().Stage().StageName);
  // The kill line at 3/4 stays plain, the conversation gets no line, and the item line turns green
  // and reads 7/5, so the count is not cut to its target.
  EXPECT_EQ(body,
            core::MainStory().Stage().StageMiaoShu + "\n猎狼 3/4<color=green>\n带肉 7/5</color>");
  Tap("WanCheng");
  EXPECT_EQ(title, "");
  EXPECT_EQ(body, "");
  TapText(core::Quest(2).task->TaskName);
  EXPECT_EQ(body, core::Quest(2).task->TaskMiaoShu);
  Tap("BackGround/Back");
  EXPECT_TRUE(CanTap("ManorBTN/Manor"));
}

TEST_F(HallTest, EveryQuestNameFitsOnOneLineOfItsRow) {
  const std::vector<core::SoloTask>& quests = core::Game().SoloTaskList;
  for (std::size_t id = 0; id < quests.size(); ++id) core::Quest(static_cast<int>(id)).Finish();
  Tap("MainBTN/Task");
  Tap("WanCheng");
  const auto label = [this](std::size_t row) -> const engine::Text& {
    return *Find(fmt::format("Row{}/TaskBack/Text", row))->Get<engine::Text>();
  };
  const auto shortest = std::ranges::min_element(
      quests, {}, [](const core::SoloTask& quest) { return quest.task->TaskName.size(); });
  // The shortest name, measured in bytes, supplies the height of one line. Its position in the
  // quest list doubles as its row number, which needs the finished quests to be listed in id
  // order.
  const float one_line =
      label(static_cast<std::size_t>(shortest - quests.begin())).PreferredSize().y;
  for (std::size_t row = 0; row < quests.size(); ++row) {
    const engine::Text& name = label(row);
    SCOPED_TRACE(name.text);
    EXPECT_EQ(name.text, quests[row].task->TaskName);
    EXPECT_LE(name.PreferredSize().y, one_line + 1);
    EXPECT_FALSE(name.Overflows());
  }
}

using WelcomeTest = support::LaunchTest;

TEST_F(WelcomeTest, ALoadShowsTheFirstAnnouncementAndANewGameNone) {
  using namespace std::chrono_literals;
  options.date = 2027y / 3 / 1;
  options.prepare = [](platform::Headless& machine) {
    machine.texts["GongGaos"] =
        R"({"allggs": [{"Name": "甲", "Content": "头条"}, {"Name": "乙", "Content": "次条"}]})";
  };
  Launch();
  LogIn();
  Tap("StarPanle/LoadGame");
  Tap("Define/Define");
  ASSERT_TRUE(RunUntil([this] { return CanTap("Row1/TaskBack"); }));
  EXPECT_TRUE(Sees("头条"));
  Tap("Row1/TaskBack");
  EXPECT_TRUE(Sees("次条"));
  EXPECT_TRUE(RunUntil([] { return !core::Game().NoTime; }));

  // Nor does a new game read the real date.
  Launch();
  LogIn();
  Tap("StarPanle/NewGame");
  Tap("Define/Define");
  // Either sign ends the wait early and fails the test; success means that the limit of 3 runs
  // out. The options of the first launch still apply, so a date and announcements were there to be
  // used.
  EXPECT_FALSE(RunUntil([this] { return Sees("头条") || !core::Game().NoTime; }, 3));
  EXPECT_TRUE(core::Game().star);
}

}  // namespace
}  // namespace manor
