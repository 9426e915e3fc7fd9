/*
 * Builds the filter window and collects what the player picks in it. The toggles, number inputs
 * and dropdowns write straight into criteria_ through their callbacks, while the template and the
 * affix families go through a picker that opens over the window. A tap in a picker calls
 * SetEquipID or SetPointID, which updates both the criteria and the row and then closes the
 * picker. The host calls Set after OnAttach to bind the two buttons, and reads the criteria when
 * the search runs.
 */
#include "storage_crafting/storage/shai_xuan.h"

#include <fmt/core.h>

#include "storage_crafting/storage/pickup_rules.h"
#include "storage_crafting/storage/piece_text.h"

namespace storage {
namespace {

using engine::Node;

constexpr engine::Rect kWindow{0, -30, 1000, 1500};
constexpr float kRowWidth = 900;

std::string TemplateName(int id) {
  // kAnyTemplate is not looked up as a template, so it is caught before the list is indexed, here
  // and in TemplateSprite.
  return id == kAnyTemplate ? "任何装备" : core::Game().EquipmentList.at(id).EquipmentName;
}

std::string TemplateSprite(int id) {
  return id == kAnyTemplate ? EmptySprite(model::PartKind::Head)
                            : model::PieceSprite(core::Game().EquipmentList.at(id));
}

std::string FamilyText(const std::optional<AffixFamily>& family) {
  return family ? family->text : "任何词缀";
}

void AddCaption(Node& panel, float y, std::string text) {
  ui::AddLabel(panel, "Caption", {0, y, kRowWidth, 44}, std::move(text), ui::kNote,
               ui::Align::kLeft);
}

/// What is not a number gives way to the last number.
void AddNumberInput(Node& panel, std::string name, float x, std::string label, int& number) {
  constexpr float kY = 205;
  ui::AddLabel(panel, "Caption", {x - 130, kY, 170, 90}, std::move(label), ui::kBody,
               ui::Align::kLeft);
  engine::InputField& input = ui::AddInput(panel, std::move(name), {x + 85, kY, 260, 90}, "0");
  // The callback keeps references to the input and the number, so both must live as long as it can
  // run. Here the number is a field of criteria_ and the input sits inside the window of the same
  // component.
  input.on_end_edit = [&input, &number](const std::string& typed) {
    number = ParseNumber(typed).value_or(number);
    input.SetText(std::to_string(number));
  };
}

}  // namespace

void ShaiXuan::OnAttach() {
  // The rows are added to panel_ and look up their children through it, so it is set first.
  panel_ = &ui::AddWindow(node(), kWindow, "查找装备");
  AddTemplateRow();
  AddQualityRow();
  AddNumberRow();
  AddConditionRows();
  ui::AddButton(*panel_, "FindE", ui::ButtonAt(-200, -660), "查找", {}, ui::Emphasis::kPrimary);
  ui::AddButton(*panel_, "BackOut", ui::ButtonAt(200, -660), "返回");
}

void ShaiXuan::Set(std::optional<model::PartKind> part, engine::Action on_search,
                   engine::Action on_close) {
  part_ = part;
  auto& search = panel_->At<engine::Button>("FindE");
  // The search runs before the closing action, which may destroy this window and the criteria with
  // it. on_close is copied for this button and moved only into the last one; moving it earlier
  // would leave one of them without its action.
  search.Bind(std::move(on_search));
  search.AddListener(on_close);
  panel_->At<engine::Button>("BackOut").Bind(std::move(on_close));
}

void ShaiXuan::AddTemplateRow() {
  Node& row = ui::AddBox(*panel_, "ChoseEquip", {0, 530, kRowWidth, 150}, ui::kCard).node();
  ui::AddTile(row, "Equipment", {-375, 0, 120, 120});
  ui::AddLabel(row, "EquipmentName", {-40, 0, 500, 100}, {}, ui::kHeading, ui::Align::kLeft);
  ui::AddLabel(row, "Hint", {330, 0, 190, 60}, "点击选择", ui::kNote, ui::Align::kRight);
  ui::MakeButton(row, [this] { ChoseEquip(); });
  // Fills the tile and the name by their paths, so it has to follow the creation of both. No
  // picker has been opened yet, so the closing step inside it meets an empty handle.
  SetEquipID(kAnyTemplate);
}

void ShaiXuan::AddQualityRow() {
  AddCaption(*panel_, 405, "品质");
  constexpr float kPitch = kRowWidth / kQualityCount;
  for (int quality = 0; quality < kQualityCount; ++quality) {
    // Integer division puts the middle toggle at 0 when the count is odd: five toggles would have
    // a pitch of 180 and run from -360 to 360. An even count would sit half a pitch to the left.
    // QualityName has five names and throws beyond them.
    const float x = static_cast<float>(quality - kQualityCount / 2) * kPitch;
    engine::Toggle& box = ui::AddToggle(*panel_, fmt::format("PinZhi{}", quality),
                                        {x, 330, kPitch, 90}, QualityName(quality));
    // The value is set before the callback is attached, so showing the initial state cannot write
    // to the criteria.
    box.SetValue(criteria_.pinzhi[quality]);
    box.on_change = [this, quality](bool on) { criteria_.pinzhi[quality] = on; };
  }
}

void ShaiXuan::AddNumberRow() {
  AddNumberInput(*panel_, "Level", -235, "最低等级", criteria_.level);
  AddNumberInput(*panel_, "CP", 235, "最低评分", criteria_.cp);
}

void ShaiXuan::AddConditionRows() {
  AddCaption(*panel_, 95, "须带有的随机词缀及其最低等级");
  std::vector<std::string> levels;
  // The list starts at 0 and has no gaps, so the index that the dropdown reports is itself the
  // level stored as least_level.
  for (int level = 0; level <= model::kTopAffixLevel; ++level)
    levels.push_back(fmt::format("{}级", level));
  for (int slot = 0; slot < static_cast<int>(criteria_.conditions.size()); ++slot) {
    // Rows are 145 apart and 120 high, which leaves 25 between them: slot 0 is at -10, slot 1 at
    // -155.
    const float y = -10 - 145 * static_cast<float>(slot);
    Node& row =
        ui::AddBox(*panel_, fmt::format("Point{}", slot), {-110, y, 680, 120}, ui::kCard).node();
    ui::AddLabel(row, "Content", row.LocalRect().Inset(14), FamilyText({}));
    ui::MakeButton(row, [this, slot] { ChosePoint(slot); });
    ui::AddDropdown(*panel_, fmt::format("PointLevel{}", slot), {350, y, 200, 120}, levels)
        .on_change = [this, slot](int level) { criteria_.conditions[slot].least_level = level; };
  }
}

engine::GridView& ShaiXuan::OpenPicker(std::string title, int columns, float row_height) {
  // The picker hangs on the component's own node beside the panel, so destroying it leaves the
  // filter window as it was. The handle keeps only the latest picker, so one must be closed before
  // the next opens.
  picker_ = node().AddChild("BackList");
  Node& window = ui::AddWindow(*picker_, kWindow, std::move(title));
  ui::AddButton(window, "OutChose", ui::ButtonAt(0, -660), "返回", [this] { OutChose(); });
  return ui::AddGrid(window, "Mask", {0, 15, 940, 1200}, columns, row_height, "Panle");
}

void ShaiXuan::ChoseEquip() {
  // The first entry lets the player go back to no particular template. Without a part from Set,
  // all templates follow it.
  std::vector<int> offered{kAnyTemplate};
  for (const core::Equipment& row : core::Game().EquipmentList) {
    if (!part_ || model::PartOf(row) == *part_) offered.push_back(row.EquipmentId);
  }
  OpenPicker("选择装备", 4, 210)
      .SetItems(static_cast<int>(offered.size()), [this, offered](Node& cell, int index) {
        const int id = offered[index];
        Node& tile = ui::AddBox(cell, "EquipmentShaiXuan", cell.LocalRect().Inset(6),
                                id == criteria_.equipid ? ui::kCardChosen : ui::kCard)
                         .node();
        ui::AddImage(tile, "Image", {0, 30, 112, 112}, TemplateSprite(id));
        ui::AddLabel(tile, "Name", {0, -62, 212, 60}, TemplateName(id), ui::kSmall.Sized(28));
        ui::MakeButton(tile, [this, id] { SetEquipID(id); });
      });
}

void ShaiXuan::ChosePoint(int slot) {
  std::vector<std::optional<AffixFamily>> offered{std::nullopt};
  // The families are moved out of the result, so AffixCatalogue has to hand over a list of its
  // own, not a shared one.
  for (AffixFamily& family : AffixCatalogue()) offered.emplace_back(std::move(family));
  OpenPicker("选择词缀", 1, 104)
      .SetItems(static_cast<int>(offered.size()), [this, slot, offered](Node& cell, int index) {
        Node& row = ui::AddBox(cell, "PointShaiXuan", cell.LocalRect().Inset(5), ui::kCard).node();
        ui::AddLabel(row, "Text", {0, 0, 880, 86}, FamilyText(offered[index]));
        ui::MakeButton(row, [this, slot, family = offered[index]] { SetPointID(slot, family); });
      });
}

void ShaiXuan::SetEquipID(int id) {
  criteria_.equipid = id;
  panel_->At<ui::Tile>("ChoseEquip/Equipment").Set(TemplateSprite(id));
  panel_->At<engine::Text>("ChoseEquip/EquipmentName").text = TemplateName(id);
  OutChose();
}

void ShaiXuan::SetPointID(int slot, std::optional<AffixFamily> family) {
  // The label is written before the family is moved into the criteria, as its text may be gone
  // afterwards.
  panel_->At<engine::Text>(fmt::format("Point{}/Content", slot)).text = FamilyText(family);
  criteria_.conditions.at(slot).family = std::move(family);
  // Closing comes last, because the tap that led here belongs to a button inside the picker. The
  // family is taken by value, so it does not depend on that button.
  OutChose();
}

}  // namespace storage
