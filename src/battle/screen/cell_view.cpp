/*
 * Shows one cell in three layers: a floor with sign and advice for the most urgent threat, a box
 * for a marker and a box for a ground effect. Refresh restyles the floor only when the threat
 * changes, but updates the two boxes on each call, as their size may differ every time. Clear
 * returns all three to the calm state.
 */
#include "battle/screen/cell_view.h"

#include <algorithm>

#include "battle/rules/arena.h"
#include "battle/screen/palette.h"

namespace battle {
namespace {

constexpr float kCorner = ui::kCard.radius;
constexpr ui::BoxStyle kCalmFloor{ui::kCard.bottom.WithAlpha(0.9f),
                                  ui::kWell.bottom.WithAlpha(0.9f), ui::kLine, 2, kCorner};

// Ties a flag of CellThreat to its look. The first entry whose flag is set wins, so a cell with
// both `strike` and `zone` shows the strike.
struct Warning {
  bool CellThreat::*applies;
  ui::Color color;
  const char* sign;
  const char* advice;
};

/// The most urgent first.
constexpr std::array<Warning, 7> kWarnings{{
    {&CellThreat::soak, kSoakColor, "Battle/Soak", "需要有人站入"},
    {&CellThreat::strike, kStrikeColor, "Battle/Strike", "即将受击，快躲开"},
    {&CellThreat::share, kCoverColor, "Battle/Share", "站在一起分摊"},
    {&CellThreat::cover, kCoverColor, "Battle/Shield", "身前的同伴可援护"},
    {&CellThreat::trap, kTrapColor, "Battle/Trap", "陷阱"},
    {&CellThreat::zone, kZoneColor, "Battle/Zone", "危险的地面"},
    {&CellThreat::locked, ui::kHeat, "Battle/Lock", "已被锁定"},
}};

ui::BoxStyle Glow(const ui::Color& color) {
  // Some warning colours are translucent, such as the zone's at 0.5; the glow is made opaque
  // first.
  const ui::Color solid = color.WithAlpha(1);
  return {solid.Shaded(0.22f), solid.Shaded(0.5f), solid, 6, kCorner};
}

}  // namespace

void CellView::OnAttach() {
  const ui::Rect all = node().LocalRect();
  floor_ = &node().Add<engine::Box>(kCalmFloor);
  ground_ = &ui::AddBox(node(), "GroundEffect", all.Inset(12), {});
  marker_ = &ui::AddBox(node(), "IndicatorGrow", all, {});
  sign_ = &ui::AddImage(node(), "Sign", {0, 70, 150, 150});
  advice_ = &ui::AddLabel(node(), "Advice", {0, -146, all.w - 16, 40}, {}, ui::kOverlay.Sized(30));
  // Gives the floor its calm look and hides the two boxes, which have no style until Refresh finds
  // something to show.
  Clear();
}

void CellView::Clear() {
  ShowThreat({});
  marker_->node().SetActive(false);
  ground_->node().SetActive(false);
}

void CellView::Refresh(const Arena& arena, const CellThreat& threat) {
  if (threat != shown_) ShowThreat(threat);

  // Of several on one cell the oldest is shown, which is the next to matter.
  const auto marker = std::ranges::find(arena.markers, cell_, &SizeGrow::REPos);
  marker_->node().SetActive(marker != arena.markers.end());
  if (marker != arena.markers.end()) {
    marker_->style =
        ui::Flat((marker->explodes() ? kSoakColor : kStrikeColor).WithAlpha(0.6f), kCorner);
    // The marker scales with the cell: a size of 0.5 gives 170 by 172.
    marker_->node().size = kSize * marker->size;
  }
  const auto ground = std::ranges::find(arena.GroundList, cell_, &GroundEffect::cell);
  ground_->node().SetActive(ground != arena.GroundList.end());
  if (ground != arena.GroundList.end()) {
    ground_->style = ui::Flat(ground->trap ? kTrapColor : kZoneColor, ui::kRound);
    // At size 1 this is 272 wide, which leaves 34 of the floor in view on either side.
    ground_->node().size = kSize * (0.8f * ground->size);
  }
}

void CellView::ShowThreat(const CellThreat& threat) {
  shown_ = threat;
  const auto* warning = std::ranges::find_if(
      kWarnings, [&](const Warning& candidate) { return threat.*candidate.applies; });
  const bool calm = warning == kWarnings.end();
  floor_->style = calm ? kCalmFloor : Glow(warning->color);
  sign_->SetSprite(calm ? "" : warning->sign);
  advice_->text = calm ? "" : warning->advice;
}

}  // namespace battle
