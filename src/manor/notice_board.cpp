/*
 * Builds the notice board's panel and redraws it as the player moves between the daily tasks. Tabs
 * pick a slot, and the page below them is torn down and rebuilt from `DailyTask` when the slot
 * changes or a task is handed in. The selected slot is kept in the game's `BoardState` rather than
 * in the component, so it is remembered after the board closes and has to be checked against the
 * tabs on reopening.
 */
#include <fmt/core.h>

#include <string>
#include <vector>

#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "engine/numeric.h"
#include "manor/calendar.h"
#include "manor/daily_tasks.h"
#include "manor/manor.h"

namespace manor {
namespace {

using core::Game;

// The stages of the main story from which each tier of tasks is posted.
constexpr int kFirstTierStage = 27;
constexpr int kSecondTierStage = 47;

constexpr ui::Rect kSheet{0, 15, 960, 1090};
constexpr ui::Rect kGive{0, -620, 420, 110};
constexpr float kRewardPitch = 160;

struct BoardState {
  int RWValue = 0;  ///< The selected slot.
};

// The tabs, in the order of the slots in `DailyTask`. Labels past the first tier are cut off
// before stage 47, and also when the day's list isn't full, so that no tab leads to a second-tier
// task that isn't there.
std::vector<std::string> SlotLabels() {
  std::vector<std::string> labels{"大餐任务", "1阶普通", "1阶精英", "2阶普通", "2阶精英"};
  if (core::MainStory().StageNumber < kSecondTierStage || Game().DailyTask.size() != kDailySlots) {
    labels.resize(kFirstTierSlots);
  }
  return labels;
}

/// What the task asks for first.
std::string PictureOf(const core::DayTask& task) {
  // Conditions of other kinds, and a kill of an enemy missing from the table, are passed over, so
  // the picture may come from a later condition.
  for (const core::TaskCondition& condition : task.DayTaskConditionList) {
    if (condition.TaskType == core::ConditionKind::Hold) {
      return core::GoodsOf(core::ItemKind::Raw, condition.Id).sprite;
    }
    if (condition.TaskType == core::ConditionKind::Kill &&
        engine::InRange(Game().EnemyList, condition.Id)) {
      return fmt::format("Enemy/{}", Game().EnemyList[condition.Id].EnemyImageId);
    }
  }
  return "Manor/RiChang";
}

void AddRewardTiles(ui::Node& page, const std::vector<core::TaskReward>& rewards) {
  // Centres the row: three rewards start at -160, and a single one sits at 0. The cast comes
  // before the subtraction because the size is unsigned, and an empty list would wrap around.
  float x = -kRewardPitch * (static_cast<float>(rewards.size()) - 1) / 2;
  for (const core::TaskReward& reward : rewards) {
    const core::Goods goods = RewardGoods(reward);
    ui::Tile& tile =
        ui::AddTile(page, "Reward", {x, kSheet.bottom() + 100, 140, 140}, goods.sprite);
    if (goods.held > 1) tile.SetCorner(std::to_string(goods.held));
    tile.node().Add<core::MiaoShu>(engine::Colored(goods.name, ui::kGold) + "\n" +
                                   goods.description);
    x += kRewardPitch;
  }
}

/// The board inside the building panel.
class RiChang : public engine::Component {
 public:
  void OnAttach() override {
    std::vector<std::string> labels = SlotLabels();
    // A slot remembered from a longer list may have no tab now. This has to run before `labels` is
    // moved into the tabs.
    if (!engine::InRange(labels, slot())) slot() = kFeastSlot;
    ui::Tabs& tabs = ui::AddTabs(node(), "Slots", {0, 635, kSheet.w, 100}, std::move(labels));
    // Selecting the tab while `on_change` is still unset can't reach `RiChangUpD`, which needs
    // `page_`.
    tabs.SetValue(slot());
    tabs.on_change = [this](int chosen) {
      slot() = chosen;
      RiChangUpD();
    };
    ui::AddBox(node(), "Sheet", kSheet, ui::kWell);
    page_ = &node().AddChild("Page");
    RiChangUpD();
  }

 private:
  static int& slot() { return Game().Subsystem<BoardState>().RWValue; }

  /// Shows the selected slot.
  void RiChangUpD() {
    core::MapChange("庄园内部");
    page_->DestroyChildren();
    // The stage is tested first, so below stage 27 the board stays bare even if tasks have
    // arrived.
    if (core::MainStory().StageNumber < kFirstTierStage) {
      core::NewTip("布告栏上没有任何内容");
      ShowNothing("庄园的名声还没有传开。\n等战争前线告捷，各地的委托就会贴满这里。");
    } else if (!engine::InRange(Game().DailyTask, slot())) {
      ShowNothing("委托每天更换。\n联网获取今天的日期之后，就能看到它们。");
    } else {
      ShowTask(Game().DailyTask[slot()]);
    }
  }

  void ShowNothing(std::string reason) {
    ui::AddImage(*page_, "Picture", {0, 330, 220, 220}, "Manor/RiChang").color = ui::kUnavailable;
    ui::AddLabel(*page_, "Reason", {0, -230, 860, 160}, std::move(reason), ui::kNote);
    ui::AddButton(*page_, "Give", kGive, "未发现").interactable = false;
  }

  void ShowTask(const core::DayTask& task) {
    constexpr ui::Rect kPortrait{-360, 450, 170, 170};
    ui::AddBox(*page_, "Medallion", kPortrait, ui::kMedallion);
    ui::AddImage(*page_, "Picture", kPortrait.Inset(26), PictureOf(task));
    ui::AddLabel(*page_, "Name", {100, 450, 680, 90}, task.DayTaskName, ui::kTitle,
                 ui::Align::kLeft);
    ui::AddDivider(*page_, {0, 345}, 880);
    ui::AddScrollText(*page_, "Data", {0, -10, 880, 660}, DayTaskText(task));
    AddRewardTiles(*page_, task.DayTaskRewardList);
    // Captures the component, not `task`: the slot is read at the press, and the redraw picks up
    // the new state of `WanCheng`.
    const auto give = [this] {
      HandIn(slot());
      RiChangUpD();
    };
    ui::AddButton(*page_, "Give", kGive, task.WanCheng ? "已完成" : "交付", give,
                  task.WanCheng ? ui::Emphasis::kNormal : ui::Emphasis::kPrimary);
  }

  ui::Node* page_ = nullptr;
};

void AskForTheDate() {
  core::OutHouse();
  GetTime();
}

}  // namespace

void RiChangBTN() {
  // A game begun with "新的游戏" has not asked for the date yet.
  const bool undated = Game().NoTime || Game().DailyTask.empty();
  ui::Node& content = core::InHouse({.title = "布告栏",
                                     .function_label = undated ? "获取日期" : "",
                                     .on_function = AskForTheDate});
  content.AddChild("Board").Add<RiChang>();
}

}  // namespace manor
