/*
 * Builds a follower's card and adds energy and shield to what FighterCard shows. The tile supplies
 * both the figure and the portrait, so a strike swells frame and picture together while a flinch
 * tints the picture alone. The shared Refresh relies on the parts made in OnAttach.
 */
#include "battle/screen/role_card.h"

#include "battle/screen/palette.h"
#include "engine/markup.h"
#include "engine/numeric.h"

namespace battle {
namespace {

using engine::Node;

constexpr float kBarWidth = 280;
// Statuses run down the right side, then up the left. At size 52 the icons begin 96 from the
// middle, clear of the portrait's edge at 86.
constexpr std::array<ui::Vec2, FighterCard::kStatusIcons> kStatusPlaces{
    {{122, 128}, {122, 74}, {122, 20}, {-122, 20}, {-122, 74}, {-122, 128}}};

}  // namespace

void RoleCard::OnAttach() {
  const model::SoloRole& role = *follower_.SR;
  EnterObj = &ui::AddBox(node(), "EnterObj", node().LocalRect(),
                         {ui::kGold.WithAlpha(0.25f), ui::kGold.WithAlpha(0.05f), ui::kGold, 7, 18})
                  .node();
  SetSelected(false);

  ui::Tile& tile =
      ui::AddTile(node(), "EventRole", {0, 74, 172, 172}, role.Sprite(), ui::RankColor(role.Grade));
  figure_ = &tile.node();
  portrait_ = &tile.image();
  Node& badge = ui::AddBox(node(), "FightNumber", {-70, 144, 40, 40}, ui::kPill).node();
  // Numbers count from 0, so follower 0 wears a 1.
  ui::AddLabel(badge, "Number", {0, 0, 40, 40}, std::to_string(follower_.number + 1), ui::kOverlay);

  Node& shield = ui::AddBox(node(), "Shield", {0, 6, 150, 40}, ui::kPill).node();
  ui::AddImage(shield, "Icon", {-52, 0, 32, 32}, "Battle/Shield");
  ShieldText = &ui::AddLabel(shield, "Value", {16, 0, 104, 40}, {}, ui::kOverlay.In(ui::kShield));
  shield.SetActive(false);

  ui::AddLabel(node(), "Name", {0, -34, 310, 40}, engine::EscapeMarkup(role.GetRoleName()),
               ui::kOverlay.Sized(30));
  hp_ = &ui::AddBar(node(), "Hp", {0, -72, kBarWidth, 34}, ui::kHealth);
  energy_ = &ui::AddBar(node(), "Mp", {0, -99, kBarWidth, 16}, EnergyColor(follower_.ProfessionID));
  gauge_ = &ui::AddBar(node(), "Action", {0, -116, kBarWidth, 14}, ui::kGauge);
  AddStatusIcons(kStatusPlaces, 52);
}

void RoleCard::Refresh(float frame_time) {
  FighterCard::Refresh(frame_time);
  // The fallen picture shows from death until the card has faded.
  if (follower_.die && !follower_.faded()) portrait_->SetSprite("EventRole/die");
  energy_->Set(follower_.MpShare());
  // The pill goes by the exact shield and the text by its floor: 0.6 still shows the pill.
  ShieldText->node().parent()->SetActive(follower_.Shield > 0);
  const int shield = engine::FloorToInt(follower_.Shield);
  if (shield != shield_shown_) ShieldText->text = core::XianShiHuoBi(shield);
  shield_shown_ = shield;
}

}  // namespace battle
