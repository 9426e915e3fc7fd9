/*
 * Generates a piece of equipment from its template row. StarSet resets the piece, copies the row's
 * data, rolls the base and random affixes and derives the values; only then may Resonate turn it
 * into a socketed or dust-holding variant. SetXY does that conversion and can also be called by
 * itself on a finished piece. The upper bound of RandomInt is exclusive throughout, which is why
 * the level rolls add one.
 */
#include <algorithm>
#include <array>

#include "engine/random.h"
#include "model/affix_value.h"
#include "model/dust.h"
#include "model/ids.h"
#include "model/pools.h"
#include "model/solo_equipment.h"

namespace model {
namespace {

// The position in the table below is both the quality that Resonate looks up and the type that
// SetXY takes, so reordering the rows changes both.
struct ResonanceVariant {
  SocketKind kind;
  PartKind last_part;  ///< Only the parts up to this one are found with it.
  int sockets;
  std::int16_t label;
  std::int16_t socket_label;  ///< -1: none.
};

/// By the quality of the piece.
constexpr std::array<ResonanceVariant, 5> kResonanceVariants = {{
    {SocketKind::Resonance, PartKind::Arms, 4, ids::kResonanceLabel, ids::kFourSocketsLabel},
    {SocketKind::HighInlay, PartKind::Arms, 3, ids::kHighInlayLabel, ids::kThreeSocketsLabel},
    {SocketKind::Harmonic, PartKind::Foot, 2, ids::kHarmonicLabel, -1},
    {SocketKind::Swallow, PartKind::Arms, 1, ids::kSwallowLabel, -1},
    {SocketKind::Enchant, PartKind::Ring, 4, ids::kEnchantLabel, -1},
}};

/// Found enchant gear holds up to one dust short of the top level in each slot.
constexpr int kFoundDustBound = kLeastDust.back();

constexpr int kFirstEnhancedLevel = 46;
/// The `LargeBattleByte` of a passage that leads into the rift's depths.
constexpr int kRiftPassage = 2;

int RollEnhancement(int level) {
  const core::Manage& game = core::Game();
  int bound = 0;
  if (game.yijie && game.LargeBattleByte == kRiftPassage) {
    bound = (game.LargeBattleLevel + 1) / 2;
  } else if (level >= kFirstEnhancedLevel) {
    bound = (level - 40) / 2;
  }
  // The range starts at -10 so that many draws clamp to no enhancement. At level 60 the bound is
  // 10 and the draw runs from -10 to 9: 11 of the 20 outcomes give 0. A bound of 0 always gives 0.
  return std::clamp(engine::RandomInt(-10, bound), 0, kMaxQiangHua);
}

int RollAnyLevel() { return engine::RandomInt(0, kTopAffixLevel + 1); }
int RollHighLevel() { return engine::RandomInt(3, kTopAffixLevel + 1); }

int RollBaseLevel(const core::Affix& affix, bool max) {
  if (affix.LineGrowUp >= 0 && KindOf(affix) == AffixKind::Drawback) return kTopAffixLevel;
  return max ? RollHighLevel() : RollAnyLevel();
}

/// An affix that its level does nothing for is shown at the top level.
bool LevelIsIdle(const core::Affix& affix, int level, int power) {
  // A negative LineGrowUp always counts as depending on the level, whatever the kind.
  if (affix.LineGrowUp < 0) return false;
  if (KindOf(affix) == AffixKind::SuitCount || KindOf(affix) == AffixKind::Amplification) {
    return true;
  }
  // Without growth, the level can still matter through the value itself, so the value at this
  // level is compared with the one at the top.
  return affix.LineGrowUp == 0 && affix.IndexGrowUp == 0 &&
         RandomAffixValue(affix, level, power, 0) ==
             RandomAffixValue(affix, kTopAffixLevel, power, 0);
}

int RollRandomLevel(const core::Affix& affix, int power, bool max) {
  const int level = RollAnyLevel();
  // Tested before the max roll, so an idle affix shows the top level rather than one from 3 to 5.
  if (LevelIsIdle(affix, level, power)) return kTopAffixLevel;
  return max ? RollHighLevel() : level;
}

/// Rolls the four random affixes: the template's fixed ones, then ever less likely ones.
void SetPoint(SoloEquipment& piece, const core::Equipment& row, bool max) {
  if (row.Legend == kLegendary) {
    // Legendary pieces start with four empty affixes at the lowest level, which is what zero dust
    // gives.
    piece.PointList.assign(kRandomAffixCount, EmptyAffix(kLowestAffixLevel));
    return;
  }
  IdPool pool = PublicPoint(piece.Part, piece.Type);
  // Ids that the template shares with the public pool now stand twice and are drawn more often.
  pool.insert(pool.end(), row.PointIdList.begin(), row.PointIdList.end());
  piece.PointList.assign(kRandomAffixCount, EmptyAffix());
  for (int i = 0; i < kRandomAffixCount; ++i) {
    const bool fixed = i < std::ssize(row.FixedPoint);
    // Fixed affixes skip the stopping roll. For the others the chance to stop rises from 1 in 5 at
    // the first to 1 in 2 at the fourth, which makes every count from none to four equally likely
    // when nothing is fixed and the pool lasts. Stopping leaves the remaining places empty.
    if (!fixed && (engine::RandomInt(0, kRandomAffixCount + 1 - i) == 0 || pool.empty())) return;
    const std::int16_t id = fixed ? row.FixedPoint[i] : engine::RandomEntry(pool);
    piece.PointList[i] = MakeAffix(id, RollRandomLevel(AffixRow(id), piece.EquipmentLevel, max));
    // Removes a single copy, so an id that stood twice can still be drawn again.
    if (const auto taken = std::ranges::find(pool, id); taken != pool.end()) pool.erase(taken);
  }
}

void Resonate(SoloEquipment& piece) {
  const ResonanceVariant& variant = kResonanceVariants.at(piece.PinZhi);
  // Relies on the order of PartKind: Harmonic, for example, stops at Foot and so excludes weapons,
  // necklaces and rings.
  if (piece.Template().Legend != 0 || piece.Part > variant.last_part) return;
  SetXY(piece, piece.PinZhi);
  if (variant.kind != SocketKind::Enchant) return;
  for (int i = 0; i < kRandomAffixCount; ++i) {
    const int dust = engine::RandomInt(0, kFoundDustBound);
    piece.SlotPointList[i] = static_cast<std::int16_t>(dust);
    // The level rolled earlier is replaced, because the level of an enchant affix must agree with
    // the dust in its slot.
    piece.PointList[i].PointLevel = static_cast<std::int8_t>(DustLevel(dust));
  }
  // The affix levels have changed since DeriveValues ran.
  piece.Recompute();
}

}  // namespace

void SoloEquipment::StarSet(int id, int level, bool max, bool NotXY, int xygl) {
  // An unknown id throws here, before the piece is reset.
  const core::Equipment& row = core::Game().EquipmentList.at(id);
  *this = {};
  QiangHua = static_cast<std::int16_t>(RollEnhancement(level));
  NewEquip = true;
  ID = static_cast<std::int16_t>(id);
  EquipmentPatrId = row.EquipmentPatrId;
  EquipmentName = row.EquipmentName;
  Part = PartOf(row);
  Type = row.Type;
  BaseTime = row.BaseTime;
  EquipmentLevel = static_cast<std::int16_t>(level);
  for (const int affix : row.BasePoint) {
    BasePointList.push_back(MakeAffix(affix, RollBaseLevel(AffixRow(affix), max)));
  }
  SetPoint(*this, row, max);
  // Has to precede Resonate, which picks the variant by PinZhi, a value that none of the steps
  // above sets.
  DeriveValues();
  // The chance is per mille: 0 never passes and 1000 always does.
  if (!NotXY && engine::RandomInt(0, 1000) < xygl) Resonate(*this);
}

PiecePtr MakePiece(int id, int level, bool max, bool NotXY, int xygl) {
  auto piece = std::make_shared<SoloEquipment>();
  piece->StarSet(id, level, max, NotXY, xygl);
  return piece;
}

void SetXY(SoloEquipment& piece, int type) {
  piece.SlotPointList.clear();
  // An unknown type only empties the sockets and leaves the kind, the labels and the lock as they
  // were.
  if (type < 0 || type >= std::ssize(kResonanceVariants)) return;
  const ResonanceVariant& variant = kResonanceVariants[type];
  piece.ZhuBao = variant.kind;
  piece.XiYou = true;
  piece.Lock = true;
  // In a dust slot 0 is a real amount, so ordinary sockets need a separate mark for empty.
  const std::int16_t unfilled = variant.kind == SocketKind::Enchant ? 0 : kEmptySocket;
  piece.SlotPointList.assign(variant.sockets, unfilled);
  // Cleared before the labels are added, or they would be lost too.
  if (variant.kind == SocketKind::Resonance) piece.BasePointList.clear();
  piece.BasePointList.push_back(MakeAffix(variant.label, kTopAffixLevel));
  if (variant.socket_label >= 0) {
    piece.BasePointList.push_back(MakeAffix(variant.socket_label, kTopAffixLevel, variant.sockets));
  }
}

}  // namespace model
