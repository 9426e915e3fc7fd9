// The pickup-rule screen.

#include <fmt/core.h>

#include <array>

#include "core/ui/widgets.h"
#include "storage_crafting/state.h"
#include "storage_crafting/storage/pickup_rules.h"
#include "storage_crafting/storage/piece_filter.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/storage_crafting.h"

namespace storage {
namespace {

using core::Equipment;
using engine::Node;
using model::PartKind;

// The tab number is an index into this array, for the labels as well as for the part that is
// opened.
constexpr std::array kTabParts = {PartKind::Arms, PartKind::Head, PartKind::Body,
                                  PartKind::Hand, PartKind::Foot, PartKind::Necklace,
                                  PartKind::Ring};
constexpr engine::Rect kWindow{0, -30, 1040, 1780};
constexpr const char* kSetAllHelp =
    "<size=30>更改该参数会将拾取规则低于该参数的选项变更为改参数\n"
    "如需恢复等级默认设置请在等级处输入DJMR\n"
    "如需恢复品质默认设置请在等级处输入PZMR\n"
    "如需恢复强化默认设置请在强化处输入MR</size>";

/// Typed into a field of the set-all row, `word` clears `cleared` for the whole part.
struct ResetWord {
  // The field typed into and the value cleared can differ. Quality is chosen from a dropdown and
  // has no text field, so its word is typed into the level field: PZMR there clears Pick, while
  // DJMR clears PickLevel.
  RuleValue field;
  std::string_view word;
  RuleValue cleared;
};
constexpr std::array<ResetWord, 3> kResetWords{{
    {&Equipment::PickLevel, "DJMR", &Equipment::PickLevel},
    {&Equipment::PickLevel, "PZMR", &Equipment::Pick},
    {&Equipment::PickQiangHua, "MR", &Equipment::PickQiangHua},
}};

/// The rule of one template, or the row that sets all rules of a part.
class PickSoloEquip : public engine::Component {
 public:
  /// `row` is null for the set-all row. `on_change` runs after every edit.
  PickSoloEquip(PartKind part, Equipment* row, engine::Action on_change)
      : part_(part), row_(row), on_change_(std::move(on_change)) {}

  /// Makes the node as tall as the description needs.
  void OnAttach() override {
    constexpr float kHeadHeight = 130;
    constexpr float kControlsHeight = 130;
    std::string text = row_ ? DescribeTemplate(*row_) : kSetAllHelp;
    // Lines of a description end in a line break, and the last one would add an empty line to the
    // measured height.
    if (text.ends_with('\n')) text.pop_back();
    node().Add<engine::Box>(row_ ? ui::kCard : ui::kCardChosen);
    const float width = node().size.x - 48;
    engine::Text& description = ui::AddLabel(node(), "EPoint", {0, 0, width, 0}, std::move(text),
                                             ui::kSmall.Sized(28), ui::Align::kLeft);
    // The label starts with height 0 and is measured at its fixed width. A text 200 high gives 130
    // + 200 + 130 = 460.
    node().size.y = kHeadHeight + description.PreferredSize().y + kControlsHeight;

    // Taken after the height is set, since the picture, name and controls are placed from the top
    // and bottom of this rectangle.
    const engine::Rect rect = node().LocalRect();
    const float head_y = rect.top() - kHeadHeight / 2;
    ui::AddTile(node(), "EImage", {rect.left() + 74, head_y, 100, 100},
                row_ ? model::PieceSprite(*row_) : EmptySprite(part_));
    ui::AddLabel(node(), "EName", {60, head_y, width - 120, 80},
                 row_ ? row_->EquipmentName : "全部设置", ui::kHeading, ui::Align::kLeft);
    // Must run before ShowRule, which writes into the three controls created here.
    AddControls(rect.bottom() + kControlsHeight / 2);
    ShowRule();
  }

  // Writes the stored values back into the controls, so the player sees what was really taken: a
  // typed 300 turns into 255, and text that is no number gives way to the old value.
  void ShowRule() {
    quality_->SetValue(Value(&Equipment::Pick));
    level_->SetText(std::to_string(Value(&Equipment::PickLevel)));
    enhancement_->SetText(std::to_string(Value(&Equipment::PickQiangHua)));
  }

 private:
  void AddControls(float y) {
    std::vector<std::string> qualities;
    for (int quality = 0; quality < kQualityCount; ++quality)
      qualities.push_back(QualityName(quality));
    ui::AddLabel(node(), "Caption", {-405, y, 90, 60}, "品质", ui::kNote);
    quality_ = &ui::AddDropdown(node(), "ED", {-255, y, 200, 90}, std::move(qualities));
    quality_->on_change = [this](int quality) {
      Change(&Equipment::Pick, static_cast<std::uint8_t>(quality));
      // Refreshes all rows and not just this one, because an edit in the set-all row can change
      // any of them.
      on_change_();
    };
    level_ = &AddField("IF", {45, y}, "等级", &Equipment::PickLevel);
    enhancement_ = &AddField("QiangHua", {350, y}, "强化", &Equipment::PickQiangHua);
  }

  engine::InputField& AddField(std::string name, engine::Vec2 at, std::string caption,
                               RuleValue value) {
    ui::AddLabel(node(), "Caption", {at.x - 135, at.y, 90, 60}, std::move(caption), ui::kNote);
    engine::InputField& field = ui::AddInput(node(), std::move(name), {at.x, at.y, 170, 90});
    field.on_end_edit = [this, value](const std::string& typed) {
      TakeTyped(value, typed);
      // Runs even if the text was not accepted, which is what puts the stored value back into the
      // field.
      on_change_();
    };
    return field;
  }

  // The set-all row has no rule of its own, so its controls return to 0 after an edit.
  int Value(RuleValue value) const { return row_ ? row_->*value : 0; }

  void TakeTyped(RuleValue value, std::string_view typed) {
    // Reset words are tried first and count only in the set-all row, in their own field and with
    // exact spelling. Anywhere else they fall through to the number parser, which rejects them,
    // and nothing changes.
    for (const ResetWord& reset : kResetWords) {
      if (!row_ && reset.field == value && reset.word == typed)
        return ResetRules(part_, reset.cleared);
    }
    if (const auto number = ParseRuleValue(typed)) Change(value, *number);
  }

  void Change(RuleValue value, std::uint8_t number) {
    if (row_) {
      // A single rule takes the number as it is, up or down. The set-all row only raises: 10 turns
      // a rule of 5 into 10 and leaves one of 20 alone. Entering 0 there changes nothing, which is
      // why lowering a whole part needs the reset words.
      row_->*value = number;
    } else {
      RaiseRules(part_, value, number);
    }
  }

  PartKind part_;
  Equipment* row_;
  engine::Action on_change_;
  engine::Dropdown* quality_ = nullptr;
  engine::InputField* level_ = nullptr;
  engine::InputField* enhancement_ = nullptr;
};

// Shows one part's rules at a time. The rows edit the game's templates directly, so there is
// nothing to save or undo when the window closes.
class PickEquip : public engine::Component {
 public:
  void OnAttach() override {
    Node& panel = ui::AddWindow(node(), kWindow, "拾取规则");
    ui::AddLabel(panel, "Help", {0, 712, 960, 90},
                 "品质或等级低于规则、强化又不高于所设值的掉落会被自动分解。", ui::kNote,
                 ui::Align::kLeft);
    std::vector<std::string> labels;
    for (const PartKind part : kTabParts) labels.push_back(PartName(part));
    ui::Tabs& tabs = ui::AddTabs(panel, "Tabs", {0, 605, 984, 92}, labels);
    tabs.on_change = [this](int tab) { EquipmentBTN(kTabParts.at(tab)); };
    // Nothing is listed until a part is chosen.
    tabs.SetValue(-1);
    constexpr engine::Rect kRules{0, -100, 984, 1280};
    ui::AddBox(panel, "Well", kRules, ui::kWell);
    hint_ =
        &ui::AddLabel(panel, "Hint", kRules.Inset(30), "选择一个部位，查看它的拾取规则", ui::kNote)
             .node();
    rows_ = &ui::AddColumn(panel, "Panle", kRules.Inset(4));

    engine::Toggle& gz =
        ui::AddToggle(panel, "Toggle", {-170, -812, 620, 96}, "一键分解遵循拾取规则");
    gz.SetValue(State().GZ);
    // Takes effect at once; SalvageUnlocked reads this flag to decide whether the pickup rules can
    // spare a piece.
    gz.on_change = [](bool on) { State().GZ = on; };
    ui::AddButton(panel, "BackBTN", ui::ButtonAt(345, -812), "返回", [this] { node().Destroy(); });
  }

 private:
  /// Lists the rules of a part.
  void EquipmentBTN(PartKind part) {
    hint_->SetActive(false);
    rows_->Clear();
    rows_->AddGap(kGap);
    AddRow("All", part, nullptr);
    // Iterates by reference because the row keeps a pointer to the template. EquipmentList must
    // therefore not move its elements while rows are shown. Templates with NoAC get no row, but
    // the set-all row goes by part alone and changes them too.
    for (Equipment& row : core::Game().EquipmentList) {
      if (model::PartOf(row) == part && !row.NoAC)
        AddRow(fmt::format("Rule{}", row.EquipmentId), part, &row);
    }
  }

  void AddRow(std::string name, PartKind part, Equipment* rule) {
    Node& row = rows_->AddRow(std::move(name), 0);
    // The row starts with height 0 and gets its real one in OnAttach, so the two lines below must
    // follow this one. At a height of 460 the row moves down by 230, since its position is its
    // centre, and the next row starts 474 further down.
    row.Add<PickSoloEquip>(part, rule, [this] { ShowRules(); });
    row.position.y -= row.size.y / 2;
    rows_->AddGap(row.size.y + kGap);
  }

  void ShowRules() {
    // Expects a PickSoloEquip on every child, so nothing but AddRow may put nodes into this
    // column.
    for (const Node* row : rows_->view().content().Children())
      row->Get<PickSoloEquip>()->ShowRule();
  }

  static constexpr float kGap = 14;
  Node* hint_ = nullptr;
  ui::Column* rows_ = nullptr;
};

constexpr engine::Template<PickEquip> kPickList{"PreFab/PickList"};

}  // namespace

void InPickEquipment() { kPickList.Instantiate(*core::Game().MiniGame); }

}  // namespace storage
