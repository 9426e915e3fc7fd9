/*
 * Runs the altar's window, where two tabs share one set of widgets. A tab sets `att_`, which
 * decides the level that Level() refers to, and Show rewrites the widgets from it. LevelUp pays
 * from the game's aura, raises that level and calls Show again, so the texts follow each change.
 * Leaving destroys the window and lets the field event go on.
 */
#include "field/screens/exotic_altar.h"

#include <fmt/core.h>

#include "battle/state.h"
#include "core/manage.h"
#include "core/ui/tips.h"
#include "engine/resources.h"
#include "field/field.h"

namespace field {
namespace {

constexpr int kTopLevel = 100;
constexpr int kAuraPerLevel = 50;

// Level 7 costs 350 to raise. The top level costs 0, as there is nothing more to buy; LevelUp
// refuses it before it looks at the price.
int CostAt(int level) { return level >= kTopLevel ? 0 : level * kAuraPerLevel; }

std::string EffectText(bool amplification, int level) {
  if (amplification) {
    return fmt::format("增幅法阵\n等级：{}\n可以提高追随者在异界造成伤害的能力\n伤害倍率{}%", level,
                       level + 10);
  }
  // The two rates run in opposite directions: from level 1 to 100, damage dealt rises from 11% to
  // 110%, while damage taken falls from 1090% to 100%.
  return fmt::format("庇护法阵\n等级：{}\n可以提高追随者抵抗异界伤害的能力\n受伤倍率{}%", level,
                     1100 - 10 * level);
}

}  // namespace

void OpenExoticAltar() { kExoticAltar.Instantiate(*core::Game().MiniGame); }

void ExoticAltar::OnAttach() {
  engine::Node& window = ui::AddWindow(node(), {0, -30, 940, 1440}, "异界祭坛");
  ui::AddTabs(window, "Circles", {0, 520, 820, 100}, {"庇护法阵", "增幅法阵"}).on_change =
      [this](int tab) { tab == 0 ? ResBTN() : AttBTN(); };
  ui::AddBox(window, "Disc", {0, 280, 310, 310}, ui::kMedallion);
  circle_ = &ui::AddImage(window, "Circle", {0, 280, 230, 230});
  progress_ = &ui::AddBar(window, "Progress", {0, 70, 620, 44}, ui::kMana);
  ui::AddBox(window, "Well", {0, -250, 840, 520}, ui::kWell);
  miao_shu_ = &ui::AddLabel(window, "MiaoShu", {0, -250, 780, 490});
  level_up_ = &ui::AddButton(
      window, "LevelUpBTN", ui::ButtonAt(-180, -615), {}, [this] { LevelUp(); },
      ui::Emphasis::kPrimary);
  ui::AddButton(window, "Out", ui::ButtonAt(180, -615), "离开", [this] { Out(); });
  // Comes last because Show writes to the widgets made above. It also matches the first tab and
  // gives the button its label.
  ResBTN();
}

void ExoticAltar::ResBTN() {
  att_ = false;
  Show();
}

void ExoticAltar::AttBTN() {
  att_ = true;
  Show();
}

void ExoticAltar::LevelUp() {
  if (Level() >= kTopLevel) return;
  // The price depends on the current level, so it is read before the level goes up.
  const int cost = CostAt(Level());
  if (core::Game().YiJieQiXi < cost) return core::NewTip("异界气息不足");
  core::Game().ChangeYiJieQiXi(-cost);
  ++Level();
  engine::PlaySound("Sound/LevelUp");
  Show();
}

void ExoticAltar::Out() {
  node().Destroy();
  core::FieldEventNext();
}

// Returns a reference into the battle state, so that LevelUp can raise the level in place. The
// window keeps no copy of its own.
std::int16_t& ExoticAltar::Level() const {
  return att_ ? battle::State().AlienWorldLevel : battle::State().DamageAlienWorldLevel;
}

void ExoticAltar::Show() {
  const int level = Level();
  circle_->SetSprite(att_ ? "MapEvent/Amplification" : "MapEvent/Protection");
  progress_->Set(static_cast<float>(level) / kTopLevel);
  progress_->SetText(fmt::format("{}/{}", level, kTopLevel));
  ui::SetLabel(*level_up_, level >= kTopLevel ? "满级" : "升级");
  level_up_->interactable = level < kTopLevel;
  miao_shu_->text = fmt::format(
      "{}\n升级消耗异界气息：{}\n当前持有异界气息：{}\n"
      "在异界征战结束后，法阵等级和异界气息均会清零，请尽快使用",
      EffectText(att_, level), CostAt(level), core::Game().YiJieQiXi);
}

}  // namespace field
