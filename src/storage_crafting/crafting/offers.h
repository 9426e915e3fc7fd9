#pragma once

// The rules of the quartermasters' offers.

#include <cstdint>
#include <string_view>

#include "model/kinds.h"
#include "storage_crafting/crafting/listing.h"
#include "storage_crafting/refusal.h"

namespace storage {

using core::Shop;

/// An offer's `ShopType`. One of any other type can't be bought.
enum class OfferKind : std::uint8_t {
  /// `ValueList`: the level, a level per base affix, then id and level of each random affix.
  Piece = 0,
  Raw = 1,
  Consumable = 2,
  ForgeBlueprint = 3,
  UniquePiece = 5,  ///< Not sold to a player who owns one.
  Reputation = 6,   ///< `ValueList`: the amount.
  NamedPiece = 7,   ///< Listed as `ShopMiaoShu`.
  Follower = 8,     ///< `ValueList`: five growth rates in tenths, then the profession.
  TailorBlueprint = 9,
};
inline OfferKind KindOf(const Shop& offer) { return static_cast<OfferKind>(offer.ShopType); }

inline constexpr std::string_view kCannotAfford = "通货不足";

/// The shop of a faction's quartermaster.
core::ShopPlayer LoadShop(int faction);

bool SellsPiece(const Shop& offer);
/// The piece that an offer of equipment describes.
model::PiecePtr OfferedPiece(const Shop& offer);
/// The profession of an offered follower.
int OfferedProfession(const Shop& offer);
/// Equipment is named after its template, however its row lists it.
Listing ListingOf(const Shop& offer);

bool HasStanding(const Shop& offer, int faction);
/// Refuses what can be had only once and is owned already.
Refusal CheckNotOwned(const Shop& offer);
/// Why the offer can't be bought now, standing aside.
Refusal CheckOffer(const Shop& offer);
/// Takes the price and hands over the goods. `shown` is the piece that the player has looked at.
Refusal Buy(const Shop& offer, const model::PiecePtr& shown = nullptr);

}  // namespace storage
