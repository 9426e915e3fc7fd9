// The quest log and the announcements, which share a window.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/manage.h"
#include "core/ui/widgets.h"
#include "engine/resources.h"
#include "manor/manor.h"

namespace manor {
namespace {

using core::QuestState;

constexpr float kRowHeight = 112;

// A page either carries its title and body from the start, as announcements do, or has a `read`
// that fills them in, as quests do.
struct Page {
  std::string label;
  std::string title;
  std::string body;
  /// Writes title and body anew each time the page is opened; none keeps them.
  std::function<void(Page&)> read = {};
};

/// A list of pages on the left, and the chosen one on the right.
class TaskDetails : public engine::Component {
 public:
  /// Lists the pages with none chosen, or opens the first when `open_first`; `hint` stands in
  /// while the sheet is empty.
  void List(std::vector<Page> pages, std::string hint, bool open_first = true) {
    pages_ = std::move(pages);
    list_->Clear();
    // These point to boxes in the rows just cleared. AddRow fills the list again in the order of
    // the pages, so that one index serves both.
    cards_.clear();
    for (std::size_t index = 0; index < pages_.size(); ++index) AddRow(index);
    // An empty page wipes what the previous list left on the sheet.
    Write({});
    hint_->text = std::move(hint);
    // An empty sheet has no title for the rule to underline.
    rule_->SetActive(false);
    // Has to come last, since Show clears the hint and brings back the rule that the lines above
    // have just set.
    if (open_first && !pages_.empty()) Show(0);
  }

  // Takes the index of a page, not of a quest. An index outside the list throws.
  void Show(std::size_t index) {
    for (engine::Box* card : cards_) card->style = ui::kCard;
    cards_.at(index)->style = ui::kCardChosen;
    Page& page = pages_.at(index);
    // Runs before Write, which copies the title and the body into the labels.
    if (page.read) page.read(page);
    Write(page);
    hint_->text.clear();
    rule_->SetActive(true);
  }

  ui::Node& panel() const { return *panel_; }

  void OnAttach() override {
    constexpr ui::Rect kList{-320, 5, 310, 1090};
    constexpr ui::Rect kSheet{165, 5, 620, 1090};
    panel_ = &ui::AddWindow(node(), {0, -55, 1020, 1400}, "任务");
    ui::AddBox(*panel_, "ListBack", kList, ui::kWell);
    list_ = &ui::AddColumn(*panel_, "TaskList", kList.Inset(6));
    ui::AddBox(*panel_, "Sheet", kSheet, ui::kWell);
    title_ = &ui::AddLabel(*panel_, "TaskName", {kSheet.x, 490, 580, 80}, {}, ui::kHeading);
    rule_ = &panel_->AddChild("SheetRule");
    ui::AddDivider(*rule_, {kSheet.x, 440}, 540);
    body_ = &ui::AddScrollText(*panel_, "DataMask", {kSheet.x, -55, 570, 940}, {},
                               ui::kBody.Sized(34), ui::Align::kLeft, "TaskData");
    hint_ = &ui::AddLabel(*panel_, "Hint", kSheet.Inset(30), {}, ui::kNote);
    ui::AddButton(*panel_, "Back", ui::ButtonAt(0, -615), "关闭", [this] { node().Destroy(); });
  }

 private:
  void AddRow(std::size_t index) {
    ui::Node& row = list_->AddRow(fmt::format("Row{}", index), kRowHeight);
    engine::Box& card = ui::AddBox(row, "TaskBack", row.LocalRect().Inset(5), ui::kCard);
    ui::AddLabel(card.node(), "Text", card.node().LocalRect().Inset(8), pages_[index].label,
                 ui::kSmall);
    // Keeps the index rather than a reference to the page, as List replaces the whole vector.
    ui::MakeButton(card.node(), [this, index] { Show(index); });
    cards_.push_back(&card);
  }

  void Write(const Page& page) {
    title_->text = page.title;
    body_->text = page.body;
    // Without this a new page would open at the scroll offset of the one before.
    panel_->At<engine::ScrollView>("DataMask").ScrollTo(0);
  }

  std::vector<Page> pages_;
  std::vector<engine::Box*> cards_;
  ui::Node* panel_ = nullptr;
  ui::Column* list_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* body_ = nullptr;
  engine::Text* hint_ = nullptr;
  ui::Node* rule_ = nullptr;
};

constexpr engine::Template<TaskDetails> kTaskDetails{"PreFab/TaskDetails"};

/// The current stage's text with a line per condition.
std::string StageText(const core::SoloTask& quest) {
  std::string text = quest.Stage().StageMiaoShu;
  const auto& conditions = quest.Stage().TaskConditionList;
  for (std::size_t index = 0; index < conditions.size(); ++index) {
    const core::TaskCondition& condition = conditions[index];
    const bool held = condition.TaskType == core::ConditionKind::Hold;
    // Conditions of other kinds with a negative Id get no line. They still take up an index, which
    // keeps the later ones in step with ItemValue.
    if (!held && condition.Id < 0) continue;
    // A Hold condition shows the present stock of the item; the others show the count kept in the
    // quest under the condition's own index.
    const int progress = held ? core::RawItem(condition.Id).GetValue() : quest.ItemValue.at(index);
    const std::string line =
        fmt::format("\n{0} {1}/{2}", condition.MiaoShu, progress, condition.Value);
    // Reaching the value is enough: 4/5 stays plain, while 5/5 and 7/5 turn green. The progress is
    // not capped.
    text += progress < condition.Value ? line : fmt::format("<color=green>{}</color>", line);
  }
  return text;
}

/// Lists the quests that are in `state`.
void TaskChange(TaskDetails& window, QuestState state) {
  const bool done = state == QuestState::Done;
  std::vector<Page> pages;
  const std::vector<core::SoloTask>& quests = core::Game().SoloTaskList;
  for (std::size_t index = 0; index < quests.size(); ++index) {
    if (quests[index].State != state) continue;
    // The progress as it stands when the row is tapped.
    const auto read = [index, done](Page& page) {
      const core::SoloTask& quest = core::Game().SoloTaskList.at(index);
      page.title = done ? quest.task->TaskName : quest.Stage().StageName;
      page.body = done ? quest.task->TaskMiaoShu : StageText(quest);
    };
    pages.push_back({.label = quests[index].task->TaskName, .read = read});
  }
  // Chosen before the pages are moved away in the next call.
  const char* hint = pages.empty() ? "这里还没有任务" : "点击左边的任务查看详情";
  // Nothing is opened, so the hint stays until the player picks a row.
  window.List(std::move(pages), hint, false);

  // Finds the tabs by name in the panel, so they must exist before TaskChange is first called.
  const auto light = [&window](const char* tab, bool lit) {
    ui::SetEmphasis(window.panel().At<engine::Button>(tab),
                    lit ? ui::Emphasis::kPrimary : ui::Emphasis::kNormal);
  };
  light("JinXIng", !done);
  light("WanCheng", done);
}

}  // namespace

void TaskBTN() {
  TaskDetails& window = kTaskDetails.Instantiate(*core::Game().MiniGame);
  ui::Node& back = window.panel().At("Back");
  const float y = back.position.y;
  // Moves the close button from the middle to the right, to make room for the two tabs in the same
  // row.
  back.position.x = 330;
  // The reference to the window is good for as long as the tab exists, since the tab is part of
  // that window's panel.
  ui::AddButton(window.panel(), "JinXIng", ui::ButtonAt(-330, y), "进行中",
                [&window] { TaskChange(window, QuestState::InProgress); });
  ui::AddButton(window.panel(), "WanCheng", ui::ButtonAt(-30, y), "已完成",
                [&window] { TaskChange(window, QuestState::Done); });
  TaskChange(window, QuestState::InProgress);
}

void GongGaoBTN() {
  const auto table = engine::LoadRecord<core::GongGaoJsonList>("GongGaos");
  std::vector<Page> pages;
  for (const core::GongGaoSave& news : table.allggs) {
    // The texts are copied into the page, which lets it outlive the table. Without a `read` they
    // stay as loaded.
    pages.push_back({news.Name, news.Name, news.Content});
  }
  TaskDetails& window = kTaskDetails.Instantiate(*core::Game().MiniGame);
  // The window is built with the quest log's title, which is replaced here.
  window.panel().At<engine::Text>("Title").text = "公告";
  window.panel()
      .At<engine::ScrollView>("DataMask")
      .content()
      .At<engine::Text>("TaskData")
      .hang_items = true;
  // Opens the first announcement at once, so the hint remains visible only when there are none.
  window.List(std::move(pages), "暂无公告");
}

}  // namespace manor
