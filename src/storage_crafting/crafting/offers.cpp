/*
 * Interprets a shop offer by its kind: what it is called, what it costs, whether it can be bought,
 * and what the player receives. GoodsOf supplies the name that listings, messages and the check
 * for unknown kinds all rest on. Buy runs CheckOffer, takes the price and lets HandOver deliver.
 * Standing is not part of that chain, so callers have to ask HasStanding themselves.
 */
#include "storage_crafting/crafting/offers.h"

#include <fmt/core.h>

#include <array>

#include "core/ui/tips.h"
#include "engine/resources.h"
#include "model/intake.h"
#include "model/roster.h"
#include "model/solo_role.h"
#include "storage_crafting/crafting/ownership.h"

namespace storage {
namespace {

using model::SoloRole;

// The order is that of the first five entries of `ValueList`, and the length also gives the index
// of the profession behind them.
constexpr std::array kGrowthRates = {&SoloRole::StrGrowUp, &SoloRole::IntGrowUp,
                                     &SoloRole::DexGrowUp, &SoloRole::TecGrowUp,
                                     &SoloRole::ConGrowUp};
constexpr std::uint8_t kHiredAttackTactics = 1;
constexpr std::uint8_t kHiredHealTactics = 2;

// Returns a proxy into the game's own list, so assigning to it records the ownership. Call it for
// the two blueprint kinds only: any other kind would be looked up among the tailor's flags.
std::vector<bool>::reference BlueprintFlag(const Shop& offer) {
  core::Manage& game = core::Game();
  const bool forge = KindOf(offer) == OfferKind::ForgeBlueprint;
  return (forge ? game.FormulaHaveList : game.TailorFormulaHaveList).at(offer.ShopID);
}

/// Nameless when the offer is of no known kind.
core::Goods GoodsOf(const Shop& offer) {
  switch (KindOf(offer)) {
    case OfferKind::Raw:
      return core::GoodsOf(core::ItemKind::Raw, offer.ShopID);
    case OfferKind::Consumable:
      return core::GoodsOf(core::ItemKind::Consumable, offer.ShopID);
    case OfferKind::ForgeBlueprint:
    case OfferKind::TailorBlueprint:
      return {offer.ShopMiaoShu, "Plot/TZ", {}};
    case OfferKind::Reputation:
      return {core::Game().PrestigeList.at(offer.ShopID).Name + "声望", "Plot/SW", {}};
    case OfferKind::Follower:
      return {"追随者【" + offer.ShopMiaoShu + "】", model::RoleSprite(offer.ShopID), {}};
    case OfferKind::Piece:
    case OfferKind::UniquePiece:
    case OfferKind::NamedPiece: {
      const core::Equipment& row = core::Game().EquipmentList.at(offer.ShopID);
      return {row.EquipmentName, model::PieceSprite(row), {}};
    }
  }
  return {};
}

// Growth rates are stored in tenths, so 15 becomes 1.5. The name given here is the one that
// CheckNotOwned later looks for in the roster. Skills and derived data come last, once the
// profession and the rates are set.
void Hire(const Shop& offer) {
  const model::RolePtr role = model::NewRole(offer.ShopID, model::kTopGrade);
  role->RoleName = offer.ShopMiaoShu;
  role->AttTactics = kHiredAttackTactics;
  role->ReplayTactics = kHiredHealTactics;
  for (std::size_t i = 0; i < kGrowthRates.size(); ++i) {
    (*role).*kGrowthRates[i] = static_cast<float>(offer.ValueList.at(i)) / 10;
  }
  role->Professionid = static_cast<std::int16_t>(OfferedProfession(offer));
  role->LearnSkills();
  role->UpData();
}

/// Returns the line that tells of it.
std::string HandOver(const Shop& offer, const model::PiecePtr& shown) {
  const std::string name = GoodsOf(offer).name;
  switch (KindOf(offer)) {
    case OfferKind::Raw:
      core::RawItem(offer.ShopID).Change(1);
      break;
    case OfferKind::Consumable:
      core::Consumable(offer.ShopID).Change(1);
      break;
    case OfferKind::ForgeBlueprint:
    case OfferKind::TailorBlueprint:
      BlueprintFlag(offer) = true;
      break;
    case OfferKind::Reputation:
      core::Game().PrestigeList.at(offer.ShopID).ChangeValue(offer.ValueList.at(0));
      return fmt::format("{0} + {1}", name, offer.ValueList.at(0));
    case OfferKind::Follower:
      Hire(offer);
      return "获得了" + name;
    case OfferKind::Piece:
    case OfferKind::UniquePiece:
    case OfferKind::NamedPiece: {
      // Prefers the piece that the player has been shown and builds one only when the caller
      // passed none.
      const std::string outcome =
          model::NewEquipmentT((shown ? shown : OfferedPiece(offer))->Save(), false);
      // Anything but the name says that a full warehouse has salvaged the piece.
      return outcome == name ? "获得了" + name : outcome;
    }
  }
  return "获得了 " + name + "x1";
}

}  // namespace

core::ShopPlayer LoadShop(int faction) {
  return engine::LoadRecord<core::ShopPlayer>(fmt::format("Plot/JunXuGuan{0}", faction));
}

bool SellsPiece(const Shop& offer) {
  const OfferKind kind = KindOf(offer);
  return kind == OfferKind::Piece || kind == OfferKind::UniquePiece ||
         kind == OfferKind::NamedPiece;
}

// With two base affixes, the values {10, 2, 3, 7, 1} mean level 10, base levels 2 and 3, then a
// random affix with id 7 at level 1. A missing base level throws.
model::PiecePtr OfferedPiece(const Shop& offer) {
  const std::vector<std::int16_t>& values = offer.ValueList;
  model::PiecePtr piece = model::MakePiece(offer.ShopID, values.at(0), false, true, 1);
  std::size_t next = 1;
  for (model::SoloEquipmentPoint& affix : piece->BasePointList) {
    affix.PointLevel = static_cast<std::int8_t>(values.at(next++));
  }
  for (model::SoloEquipmentPoint& affix : piece->PointList) {
    // Both halves of a pair must be there. In the example a second random affix would need indices
    // 5 and 6 of five values, so that slot is emptied.
    const bool given = next + 1 < values.size();
    affix = given ? model::MakeAffix(values[next], values[next + 1]) : model::EmptyAffix(-1);
    next += 2;
  }
  // The affixes were changed after MakePiece, so the piece has to be worked out again.
  piece->Recompute();
  return piece;
}

int OfferedProfession(const Shop& offer) { return offer.ValueList.at(kGrowthRates.size()); }

Listing ListingOf(const Shop& offer) {
  const core::Goods goods = GoodsOf(offer);
  Listing listing{goods.name, goods.sprite, {}};
  for (const core::ShopUse& price : offer.ShopMoney) {
    listing.costs.push_back({core::PriceGoods(price.RawID), price.Value});
  }
  return listing;
}

bool HasStanding(const Shop& offer, int faction) {
  // Reaching the needed rank is enough: a need of 2 is met by 2 and above.
  return core::Game().PrestigeList.at(faction).GetNeed() >= offer.ShopNeed;
}

// Blueprints are recognised by their flag, followers by name and unique pieces by template id. The
// other kinds can be bought repeatedly and are never refused here.
Refusal CheckNotOwned(const Shop& offer) {
  const OfferKind kind = KindOf(offer);
  const bool blueprint = kind == OfferKind::ForgeBlueprint || kind == OfferKind::TailorBlueprint;
  if (blueprint && BlueprintFlag(offer)) return "你已经拥有该图纸了";
  if (kind == OfferKind::Follower && FindRole(offer.ShopMiaoShu)) return "该追随者不可重复获得";
  if (kind == OfferKind::UniquePiece && FindEquip(offer.ShopID)) return "该物品不可重复获得";
  return {};
}

Refusal CheckOffer(const Shop& offer) {
  // GoodsOf gives no name to an unknown kind, which must stop here, because HandOver would report
  // a success without delivering anything.
  if (GoodsOf(offer).name.empty()) return "该物品无法购买";
  if (Refusal refusal = CheckNotOwned(offer)) return refusal;
  // Comes last, so that a player who already owns the thing is told so rather than sent to earn
  // the price.
  if (!core::CanPay(offer.ShopMoney)) return std::string(kCannotAfford);
  return {};
}

Refusal Buy(const Shop& offer, const model::PiecePtr& shown) {
  // Checked again because stock and ownership may have changed while the player was being asked.
  if (Refusal refusal = CheckOffer(offer)) return refusal;
  core::Pay(offer.ShopMoney);
  core::NewPoint(HandOver(offer, shown), 3);
  return {};
}

}  // namespace storage
