#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/manage.h"
#include "model/kinds.h"

namespace model {

using core::SaveEquipment;
using core::SoloEquipmentPoint;

inline constexpr int kRandomAffixCount = 4;
inline constexpr int kTopAffixLevel = 5;
inline constexpr int kLowestAffixLevel = -5;
/// The lowest level that a piece is made with: every base affix of a forge run without quality.
inline constexpr int kWorstForgedAffixLevel = -15;
inline constexpr int kMaxQiangHua = 10;
/// The highest level that play gives a piece: the last world level, 45, and the two that a drop,
/// a dungeon's reward or an expedition's haul may add to the world level. Legendary pieces and the
/// forge stay at the world level or below; shops, the black market and the game's own gifts give
/// at most 45; and a level-up climbs only to its material's level.
inline constexpr int kHighestPieceLevel = 47;
inline constexpr std::int16_t kEmptySocket = -1;
/// The `Legend` of forged and tailored templates, whose affixes come from dust.
inline constexpr int kLegendary = 2;
/// Templates are graded in tiers of this many levels.
inline constexpr int kLevelsPerTier = 15;
inline constexpr int kSaveVersion = core::Manage::BanBenNow;

/// A piece of equipment, or the placeholder in a slot where nothing is worn.
struct SoloEquipment {
  /// Fills a fresh piece from a template. `max` rolls affix levels 3-5 instead of 0-5. Unless
  /// `NotXY`, it becomes resonance equipment with a chance of `xygl` per mille.
  void StarSet(int id, int level, bool max, bool NotXY, int xygl);

  SaveEquipment Save() const;
  /// Restores the piece and derives all that is not saved. A record from outside the game must
  /// have passed `CheckPiece`. Missing random affix entries are added as empty ones. A level above
  /// `kHighestPieceLevel`, an affix level above the top, or a random affix's below the lowest,
  /// becomes 0 and sets the cheat flag. Dust slots are brought into what play gives them, and the
  /// affix of each open one level with its dust.
  void Load(SaveEquipment load, int version = kSaveVersion);
  /// `Load(Save())`: due after every edit of affixes, levels, sockets or template.
  void Recompute() { Load(Save()); }

  /// Derives every affix value, the quality and the combat power from the affixes' levels.
  void DeriveValues();

  /// Grants the salvage yield. Taking the piece out of its list is up to the caller.
  void Decompose() const;

  /// "45", or "45(+3)" when enhanced.
  std::string GetLevel() const;
  /// The sprite path of the piece's picture.
  std::string Sprite() const;
  bool IsEmpty() const { return EquipmentPatrId < 0; }
  const core::Equipment& Template() const;

  std::int16_t EquipmentPatrId = 0;  ///< Picture within the part's icons; negative: no piece.
  std::int16_t ID = 0;               ///< Row of the template.
  std::string EquipmentName;
  std::vector<SoloEquipmentPoint> BasePointList;  ///< Base affixes.
  int CP = 0;                                     ///< Combat power.
  std::uint8_t PinZhi = 0;                        ///< Quality 0-4: the filled random affixes.
  PartKind Part = PartKind::Head;
  std::uint8_t Type = 0;  ///< Kind within the part, such as the weapon type.
  bool Lock = false;
  int CopyID = 0;        ///< 0: an original; above: its maker's player id; below: black market.
  std::string CopyName;  ///< Who made the copy.
  std::int16_t EquipmentLevel = 0;
  std::int16_t BaseTime = 0;                  ///< Its share of the wearer's attack interval.
  bool XiYou = false;                         ///< Rare: resonance equipment.
  SocketKind ZhuBao = SocketKind::None;       ///< What `SlotPointList` holds.
  bool NewEquip = false;                      ///< Not yet seen in the warehouse.
  std::int16_t QiangHua = 0;                  ///< Enhancement, 0-10.
  std::vector<SoloEquipmentPoint> PointList;  ///< Four random affixes, filled ones first.
  std::vector<std::int16_t> SlotPointList;    ///< A rune per socket, or dust per random affix.
};

/// A new piece through `StarSet`.
PiecePtr MakePiece(int id, int level, bool max, bool NotXY, int xygl);
/// A new piece through `Load`.
PiecePtr LoadPiece(SaveEquipment record, int version = kSaveVersion);
/// What an unequipped slot holds.
PiecePtr EmptyPiece(PartKind part);

/// An affix entry. Its value is derived when the piece is loaded or recomputed.
SoloEquipmentPoint MakeAffix(int id, int level, int value = 0);
/// An unfilled random affix entry.
SoloEquipmentPoint EmptyAffix(int level = 0);

/// Turns a piece into resonance equipment of variant `type` 0-4; recompute it afterwards.
void SetXY(SoloEquipment& piece, int type);

inline PartKind PartOf(const core::Equipment& row) { return static_cast<PartKind>(row.Part); }
/// The part's sprite folder: "Head" ... "Ring".
std::string EquipPart(PartKind part);
/// "Equipment/Arms/12".
std::string PieceSprite(PartKind part, int icon);
std::string PieceSprite(const core::Equipment& row);

}  // namespace model
