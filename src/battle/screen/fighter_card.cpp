/*
 * Keeps the parts common to both sides' cards in line with a fighter. A derived card must set the
 * figure, portrait and bars and call AddStatusIcons when it is attached, because Refresh uses them
 * unchecked. Texts and icons are rewritten only when the value shown has changed.
 */
#include "battle/screen/fighter_card.h"

#include <fmt/core.h>

#include "battle/ids.h"
#include "engine/numeric.h"
#include "engine/painter.h"

namespace battle {
namespace {

constexpr float kFlinchSeconds = 0.12f;

}  // namespace

void FighterCard::AddStatusIcons(std::span<const ui::Vec2, kStatusIcons> places, float size) {
  engine::Node& list = node().AddChild("BuffList");
  for (std::size_t i = 0; i < kStatusIcons; ++i) {
    ui::Tile& tile =
        ui::AddTile(list, std::to_string(i), ui::Rect::Around(places[i], {size, size}));
    // The icon is too small to hold the count inside its frame.
    tile.node().At("Corner").Place({0, -6, size + 6, size});
    tile.node().SetActive(false);
    icons_[i].tile = &tile;
  }
}

void FighterCard::Flinch() { flinch_left_ = kFlinchSeconds; }

void FighterCard::Refresh(float frame_time) {
  node().SetActive(!fighter_.faded());
  figure_->SetScale(fighter_.die ? 1 : fighter_.PulseScale());
  // A flinch hides the tint of `nomove`. The time is taken off afterwards, so even a frame longer
  // than the flinch shows it once.
  portrait_->color = flinch_left_ > 0 ? ui::kBad : fighter_.nomove ? ui::kMana : engine::kWhite;
  flinch_left_ -= frame_time;

  gauge_->Set(fighter_.gauge);
  // Rounds up, so a living fighter with 0.3 HP reads 1 and not 0.
  const auto hp = fighter_.die ? 0 : engine::CeilToInt<std::int64_t>(fighter_.HpNow);
  hp_->Set(fighter_.die ? 0 : fighter_.HpShare());
  if (hp != hp_shown_) hp_->SetText(core::XianShiHuoBi(hp));
  hp_shown_ = hp;
  RefreshStatuses();
}

void FighterCard::RefreshStatuses() {
  const std::vector<Status>& statuses = fighter_.statuses();
  for (std::size_t i = 0; i < kStatusIcons; ++i) {
    StatusIcon& icon = icons_[i];
    icon.tile->node().SetActive(i < statuses.size());
    // A hidden icon keeps its id and count; statuses past the sixth are not shown.
    if (i >= statuses.size()) continue;
    const Status& status = statuses[i];
    if (status.BuffID == icon.id && status.StackCount() == icon.stacks) continue;
    icon.id = status.BuffID;
    icon.stacks = status.StackCount();
    const bool counted = icon.stacks >= 2 && icon.id != ids::kUncountedStatus;
    icon.tile->Set(fmt::format("Buff/{0}", icon.id));
    icon.tile->SetCorner(counted ? std::to_string(icon.stacks) : "");
  }
}

void FighterCard::AdjustPainter(engine::Painter& painter) const {
  // Multiplies, so that a fade already in the tint is kept.
  painter.tint.a *= std::max(fighter_.opacity, 0.f);
}

}  // namespace battle
