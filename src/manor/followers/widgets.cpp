/*
 * Gives the followers' screens their shared pieces: centring, portraits, worn equipment and
 * prices. A price tag creates its label when attached, so Set may be called only after that, as
 * AddPriceTag's callers do. Its Update compares the price with what the player holds, so the
 * colour follows the stock without a new Set.
 */
#include "manor/followers/widgets.h"

#include <array>
#include <utility>

#include "model/solo_role.h"

namespace manor {

void CenterOnCanvas(engine::Node& screen) {
  // Undoing the parent's transform turns the canvas centre into the parent's coordinates, in which
  // position is given. The screen must already have a parent.
  screen.position = screen.parent()->ToCanvas().Undo(engine::kCanvas.center());
}

engine::Image& AddPortrait(engine::Node& parent, std::string name, const engine::Rect& place) {
  ui::AddBox(parent, "Medallion", place, ui::kMedallion);
  return ui::AddImage(parent, std::move(name), place.Inset(place.w * 0.15F));
}

std::string SlotName(model::Slot slot) {
  constexpr std::array kNames = {"Head", "Body",     "Hand",     "Foot",
                                 "Arms", "Necklace", "RingLeft", "RingRight"};
  // The names stand in the order of the Slot values; at() throws for a value beyond the eight.
  return kNames.at(static_cast<std::size_t>(slot));
}

void ShowWorn(ui::Tile& tile, const model::SoloRole& role, model::Slot slot) {
  constexpr float kEmptySlotAlpha = 0.4F;
  // Worn must not return null here: an empty slot is a piece whose IsEmpty is true.
  const model::SoloEquipment& piece = *role.Worn(slot);
  const bool empty = piece.IsEmpty();
  tile.Set(empty ? model::PieceSprite(model::PartOf(slot), -1) : piece.Sprite(),
           empty ? ui::kLine : ui::RankColor(piece.PinZhi));
  tile.image().color = engine::kWhite.WithAlpha(empty ? kEmptySlotAlpha : 1);
  tile.SetCorner(empty ? "" : piece.GetLevel());
}

void PriceTag::OnAttach() {
  node().Add<engine::Box>(ui::kPill);
  ui::AddImage(node(), "Image", {-68, 0, 42, 42}, core::GoodsOf(resource_).sprite);
  value_ = &ui::AddLabel(node(), "Value", {22, 0, 136, 46}, {}, ui::kSmall);
}

void PriceTag::Set(std::int64_t price) {
  price_ = price;
  value_->text = std::to_string(price);
  // Colours the new price at once instead of at the next update.
  Update(0);
}

void PriceTag::Update(float) {
  value_->style.color = core::GoodsOf(resource_).held < price_ ? ui::kBad : ui::kInk;
}

PriceTag& AddPriceTag(engine::Node& parent, std::string name, engine::Vec2 center,
                      core::Resource resource) {
  return parent.AddChild(std::move(name), engine::Rect::Around(center, {210, 56}))
      .Add<PriceTag>(resource);
}

}  // namespace manor
