#include "battle/screen/enemy_card.h"

#include <fmt/core.h>

#include "battle/enemy_preview.h"

namespace battle {
namespace {

using engine::Node;

constexpr float kBarWidth = 232;
constexpr ui::BoxStyle kLair{ui::kEnemyHealth.Shaded(0.3f).WithAlpha(0.9f),
                             ui::kNight.WithAlpha(0.9f), ui::kEnemyHealth.Shaded(0.8f), 4,
                             ui::kRound};
// A little apart, so that a count reaching past its icon's corner stays off the next icon.
constexpr std::array<ui::Vec2, FighterCard::kStatusIcons> kStatusPlaces{
    {{-120, -143}, {-72, -143}, {-24, -143}, {24, -143}, {72, -143}, {120, -143}}};

std::string PictureOf(const core::Enemy& enemy, std::optional<StatusKind> form = {}) {
  return form ? fmt::format("Enemy/{0}_{1}", enemy.EnemyImageId, static_cast<int>(*form))
              : fmt::format("Enemy/{0}", enemy.EnemyImageId);
}

/// Adds the portrait in its disc and the name line, and returns the portrait.
engine::Image& AddLikeness(Node& card, const core::Enemy& enemy, std::string name,
                           float name_size) {
  Node& disc = ui::AddBox(card, "Figure", {0, 66, 198, 198}, kLair).node();
  ui::AddLabel(card, "EnemyName", {0, -53, 290, name_size + 10}, std::move(name),
               ui::kOverlay.Sized(name_size));
  return ui::AddImage(disc, "EnemyImage", {0, 0, 150, 150}, PictureOf(enemy));
}

}  // namespace

Node& AddEnemyPreview(Node& parent, const core::Enemy& enemy) {
  Node& card = parent.AddChild(engine::InstanceName("PreFab/EnemyEvent"),
                               ui::Rect::Around({}, kEnemyCardSize));
  // Previews are shown small, and have the room of the bars to spare for a larger name.
  AddLikeness(card, enemy, enemy.EnemeyName, 52);
  card.At("EnemyName").position.y -= 20;
  return card;
}

void EnemyCard::OnAttach() {
  const core::Enemy& row = enemy_.ThisEnemt;
  portrait_ =
      &AddLikeness(node(), row, fmt::format("{0} Lv:{1}", row.EnemeyName, enemy_.level), 28);
  figure_ = portrait_->node().parent();
  hp_ = &ui::AddBar(node(), "Hp", {0, -89, kBarWidth, 32}, ui::kEnemyHealth);
  gauge_ = &ui::AddBar(node(), "Action", {0, -113, kBarWidth, 12}, ui::kGauge);
  PowerFill = &ui::AddBar(node(), "Power", {0, -10, kBarWidth, 44}, ui::kHeat);
  AddStatusIcons(kStatusPlaces, 44);
}

void EnemyCard::Refresh(float frame_time) {
  FighterCard::Refresh(frame_time);
  if (enemy_.form != form_shown_) portrait_->SetSprite(PictureOf(enemy_.ThisEnemt, enemy_.form));
  form_shown_ = enemy_.form;

  const core::EnemySkill* skill = enemy_.WindingUp();
  PowerFill->node().SetActive(skill != nullptr);
  if (!skill) return;
  PowerFill->SetText(skill->EnemySkillName);
  PowerFill->Set(enemy_.WindUpShare());
}

}  // namespace battle
