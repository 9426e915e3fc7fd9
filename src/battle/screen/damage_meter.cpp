/*
 * Splits its width into one panel per follower and fills each bar with that follower's share of
 * the team's damage.
 */
#include "battle/screen/damage_meter.h"

#include "battle/rules/arena.h"
#include "engine/markup.h"
#include "engine/numeric.h"

namespace battle {

void DamageMeter::OnAttach() {
  const ui::Vec2 size{node().size.x / model::kTeamSize, node().size.y};
  for (const RoleEvent& follower : arena_.RoleEventList) {
    // Centres the panel in its slot: with four slots in a width of 1048, number 0 lies at 0.5 *
    // 262 - 524 = -393.
    const float x = (static_cast<float>(follower.number) + 0.5f) * size.x - node().size.x / 2;
    const ui::Rect place = ui::Rect::Around({x, 0}, size).Inset(4);
    engine::Node& panel =
        ui::AddBox(node(), std::to_string(follower.number), place, ui::kWell).node();
    ui::AddLabel(panel, "Name", {0, 22, place.w - 16, 40},
                 engine::EscapeMarkup(follower.SR->GetRoleName()), ui::kSmall);
    bars_.push_back(&ui::AddBar(panel, "Damage", {0, -22, place.w - 16, 38}, ui::kHeat));
  }
}

void DamageMeter::Refresh() {
  float total = 0;
  for (const RoleEvent& follower : arena_.RoleEventList) total += follower.AllAttDamage;
  for (const RoleEvent& follower : arena_.RoleEventList) {
    const auto rate = engine::RoundToInt<std::int64_t>(follower.DamagePerSecond());
    const auto dealt = engine::Truncate<std::int64_t>(follower.AllAttDamage);
    // Bars were added in list order but are looked up by number, so the list must run in order of
    // number from 0.
    ui::Bar& bar = *bars_[follower.number];
    // Before the first damage the total is 0 and must not divide.
    bar.Set(total > 0 ? follower.AllAttDamage / total : 0);
    bar.SetText(dealt > 0 ? core::XianShiHuoBi(rate) + "(" + core::XianShiHuoBi(dealt) + ")" : "0");
  }
}

}  // namespace battle
