#include "server/market.h"

#include <array>
#include <vector>

#include "engine/random.h"
#include "model/solo_equipment.h"
#include "online/state.h"
#include "server/tables.h"

namespace server {
namespace {

struct Stall {
  int level;
  bool named;  ///< It sells a piece that otherwise only certain enemies drop.
  int base_price;
};

/// The market opens at world level 30, and has something for each level after it.
constexpr std::array<Stall, online::kBlackShopSlots> kStalls{{
    {30, false, 3},
    {30, false, 3},
    {30, true, 6},
    {35, false, 4},
    {35, true, 8},
    {40, false, 5},
    {40, true, 10},
    {45, false, 7},
    {45, false, 7},
    {45, true, 12},
}};

constexpr int kLeastQuality = 3;
constexpr int kResonancePerMille = 100;
constexpr int kPricePerQuality = 2;
constexpr int kPriceOfResonance = 6;
constexpr int kNamedLegend = 1;
constexpr int kBoughtCopy = -1;
/// Bounds the search for a good piece, since a template may lack the affixes for one.
constexpr int kMostRolls = 50;

/// Story rewards, festival gifts and what is forged are not for sale.
std::vector<int> TemplatesOf(const Stall& stall) {
  std::vector<int> ids;
  for (const core::Equipment& row : core::Game().EquipmentList) {
    const bool in_tier =
        row.BaseLevel <= stall.level && row.BaseLevel > stall.level - model::kLevelsPerTier;
    if (in_tier && !row.NoAC && row.Legend == (stall.named ? kNamedLegend : 0)) {
      ids.push_back(row.EquipmentId);
    }
  }
  return ids;
}

model::SoloEquipment RollPiece(const Stall& stall) {
  const std::vector<int> templates = TemplatesOf(stall);
  model::SoloEquipment piece;
  for (int roll = 0; roll < kMostRolls && piece.PinZhi < kLeastQuality; ++roll) {
    piece.StarSet(engine::RandomEntry(templates), stall.level, /*max=*/true, /*NotXY=*/false,
                  kResonancePerMille);
  }
  piece.CopyID = kBoughtCopy;
  piece.Recompute();
  return piece;
}

int PriceOf(const model::SoloEquipment& piece, const Stall& stall) {
  return stall.base_price + (piece.PinZhi > kLeastQuality ? kPricePerQuality : 0) +
         (piece.XiYou ? kPriceOfResonance : 0);
}

}  // namespace

int OfferNumber(std::chrono::system_clock::time_point moment) {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(moment).time_since_epoch().count());
}

online::BlackShop RollOffer(int number, std::uint64_t seed) {
  const Tables tables(seed);
  online::BlackShop offer{.Number = number};
  for (const Stall& stall : kStalls) {
    const model::SoloEquipment piece = RollPiece(stall);
    offer.EL.push_back(piece.Save());
    offer.Glod.push_back(0);
    offer.ShuiJing.push_back(PriceOf(piece, stall));
  }
  return offer;
}

}  // namespace server
