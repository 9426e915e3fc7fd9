/*
 * Lays out the display half of the detail screen once and rewrites it for each follower shown.
 * OnAttach() creates the widgets under fixed names, and the Show functions find them again by
 * name, so a name changed in one place must change in the other. Portrait, bars and text blocks
 * are reused, while flames and skill tiles are destroyed and rebuilt at each Show(). The only
 * input it passes on is a tap on an equipment slot, through `on_slot`.
 */
#include "manor/followers/role_sheet.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "battle/screen/palette.h"
#include "core/ui/tooltip.h"
#include "manor/followers/role_text.h"
#include "manor/followers/widgets.h"
#include "model/affix_text.h"
#include "model/solo_role.h"

namespace manor {
namespace {

using engine::Node;
using engine::Text;

constexpr int kSlotsPerSide = 4;
constexpr std::array kBlocks = {"BaseData", "AdvancedData", "SeniorData"};

/// Armour runs down the left of the portrait, weapon and jewellery down the right.
engine::Rect SlotPlace(model::Slot slot) {
  constexpr float kPitch = 154;
  const int index = static_cast<int>(slot);
  const int row = index % kSlotsPerSide;
  // Rows go down from 615 to 461, 307 and 153. Slot 5 is row 1 on the right, at x = 410 and y =
  // 461.
  return {index < kSlotsPerSide ? -410.0F : 410.0F, 615 - static_cast<float>(row) * kPitch, 140,
          140};
}

void AddPool(Node& sheet, const std::string& name, float y, std::string caption) {
  ui::AddLabel(sheet, name + "Name", {-410, y, 140, 46}, std::move(caption), ui::kSmall);
  // The bar is filled completely here and keeps that fill: the sheet later changes only its text,
  // and for energy also its colour and visibility.
  ui::AddBar(sheet, name, {80, y, 800, 46}, ui::kHealth).Set(1);
}

}  // namespace

void RoleSheet::OnAttach() {
  AddFigure();
  AddBars();
  AddAttributes();
  node().AddChild("SkillList", {0, -455, 0, 0});
  ui::AddLabel(node(), "Hint", {0, -610, 900, 44}, "按住技能或职业查看说明，火焰表示该属性成长出众",
               ui::kNote.Sized(28));
}

void RoleSheet::AddFigure() {
  AddPortrait(node(), "RoleImage", {0, 440, 450, 450});
  ui::AddLabel(node(), "Grade", {0, 700, 400, 46}, {}, ui::kNote.Sized(32));
  ui::AddLabel(node(), "LevelAndCP", {-165, 145, 260, 100}, {}, ui::kBody, ui::Align::kLeft);
  Node& trait = ui::AddBox(node(), "TeXing", {165, 145, 280, 90}, ui::kPill).node();
  ui::AddLabel(trait, "Text", {0, 0, 250, 70}, {}, ui::kBody.In(ui::kGold));
  // Added without a text, since the trait depends on the profession; ShowFigure() supplies it.
  trait.Add<core::MiaoShu>();
  for (const model::Slot slot : model::kAllSlots) {
    ui::MakeButton(ui::AddTile(node(), SlotName(slot), SlotPlace(slot)).node(), [this, slot] {
      // Looked up at the tap, so the owner may assign `on_slot` after the sheet has been attached,
      // or not at all.
      if (on_slot) on_slot(slot);
    });
  }
}

void RoleSheet::AddBars() {
  AddPool(node(), "Hp", 40, "生命");
  AddPool(node(), "Mp", -18, {});
}

void RoleSheet::AddAttributes() {
  constexpr float kPitch = 324;
  // The three blocks stand at -324, 0 and 324. At 312 wide, that leaves a gap of 12 between them.
  float x = -kPitch;
  for (const char* name : kBlocks) {
    Node& block = ui::AddBox(node(), name, {x, -212, 312, 296}, ui::kWell).node();
    ui::AddLabel(block, "Text", {14, 0, 284, 280}, {}, ui::kBody, ui::Align::kLeft);
    x += kPitch;
  }
  // A holder of their own lets ShowAttributes() clear the flames without destroying the text
  // beside them.
  node().At("BaseData").AddChild("Flames");
}

void RoleSheet::Show(const model::SoloRole& role) {
  ShowFigure(role);
  ShowBars(role);
  ShowAttributes(role);
  ShowSkills(role);
}

void RoleSheet::ShowFigure(const model::SoloRole& role) {
  node().At<engine::Image>("RoleImage").SetSprite(fmt::format("Role/{0}", role.RoleId));
  node().At<engine::Box>("Medallion").style.border = ui::RankColor(role.Grade);
  node().At<Text>("Grade").text = GradeLine(role);
  node().At<Text>("LevelAndCP").text = fmt::format("等级：{0}\nCP：{1}", role.Level, role.CP);
  node().At<Text>("TeXing/Text").text = ProfessionName(role);
  node().At<core::MiaoShu>("TeXing").Set(GetTX(role.Professionid));
  for (const model::Slot slot : model::kAllSlots) {
    ShowWorn(node().At<ui::Tile>(SlotName(slot)), role, slot);
  }
}

void RoleSheet::ShowBars(const model::SoloRole& role) {
  node().At<ui::Bar>("Hp").SetText(HealthLine(role));
  auto& energy = node().At<ui::Bar>("Mp");
  // A Tourist has no energy to show. The caption is a separate node from the bar, so hiding the
  // bar does not hide it and its text is emptied below.
  const bool has_energy = role.Base() != model::BaseClass::Tourist;
  energy.node().SetActive(has_energy);
  energy.SetColor(battle::EnergyColor(role.Base()));
  energy.SetText(EnergyLine(role));
  node().At<Text>("MpName").text = has_energy ? model::ZY(role.Base()) : "";
}

void RoleSheet::ShowAttributes(const model::SoloRole& role) {
  auto& base = node().At<Text>("BaseData/Text");
  // Must be set before the height is measured for the flames.
  base.text = BaseData(role);
  node().At<Text>("AdvancedData/Text").text = AdvancedData(role);
  node().At<Text>("SeniorData/Text").text = SeniorData(role);

  // Each flame stands at the end of its attribute's line.
  const std::array growths = {role.StrGrowUp, role.IntGrowUp, role.DexGrowUp, role.TecGrowUp,
                              role.ConGrowUp};
  // The growths above follow the order of the lines in BaseData(), one per line, so the text's
  // height divided by their number is the height of a line.
  const float line = base.PreferredSize().y / growths.size();
  Node& flames = node().At("BaseData/Flames");
  flames.DestroyChildren();
  float y = line * (growths.size() - 1) / 2;
  for (const float growth : growths) {
    ui::AddImage(flames, std::to_string(flames.ChildCount()), {120, y, 44, 44},
                 FlameSprite(growth));
    y -= line;
  }
}

void RoleSheet::ShowSkills(const model::SoloRole& role) {
  constexpr float kPitch = 240;
  Node& list = node().At("SkillList");
  list.DestroyChildren();
  // Centres the row: three skills stand at -240, 0 and 240, a single one at 0. The signed size
  // keeps the subtraction from wrapping around when there are no skills.
  float x = -kPitch * static_cast<float>(std::ssize(role.Skills) - 1) / 2;
  for (const model::SoloSkill& skill : role.Skills) {
    Node& tile = ui::AddTile(list, fmt::format("Skill{}", list.ChildCount()), {x, 0, 140, 140},
                             fmt::format("Skill/{0}", skill.SkillTypeId), ui::kTrim)
                     .node();
    // The description is worked out for this follower at this moment, so a change to the follower
    // reaches it only through another Show().
    tile.Add<core::MiaoShu>(skill.GetStr(role));
    ui::AddLabel(tile, "Name", {0, -98, kPitch - 10, 44}, skill.SkillName, ui::kSmall);
    x += kPitch;
  }
}

}  // namespace manor
