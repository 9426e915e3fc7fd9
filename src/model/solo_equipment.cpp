#include "model/solo_equipment.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/numeric.h"
#include "model/affix_value.h"
#include "model/dust.h"
#include "model/ids.h"

namespace model {
namespace {

/// Saves up to this version could hold pieces above the level that was then reachable.
constexpr int kLastOverLevelledVersion = 20;
constexpr std::int16_t kOldTopLevel = 37;
/// Above this level the base affixes of a special piece grow with it.
constexpr int kBaseGrowthStart = 30;

int BasePower(const SoloEquipment& piece) {
  const core::Equipment& row = piece.Template();
  if (piece.EquipmentLevel > kBaseGrowthStart && row.Legend != 0) {
    return piece.EquipmentLevel + row.BaseLevel - kBaseGrowthStart;
  }
  return piece.ZhuBao == SocketKind::Resonance ? piece.EquipmentLevel : row.BaseLevel;
}

/// Two gifts once shared their template with another piece and have their own now.
void MigrateTemplate(SoloEquipment& piece) {
  if (piece.ID == ids::kFlameStrike && piece.PointList.size() >= kRandomAffixCount &&
      piece.PointList[3].PointId == ids::kFlameStrikeAffix) {
    piece.ID = ids::kFlameStrikeVariant;
  }
  if (PartOf(piece.Template()) == PartKind::Head && !piece.BasePointList.empty() &&
      piece.BasePointList[0].PointId == ids::kGiftWisdomAffix) {
    piece.ID = ids::kWisdomGiftHead;
  }
}

/// Whether some template of the same part has the picture.
bool CanShow(const core::Equipment& row, int picture) {
  const auto has_it = [&](const core::Equipment& other) {
    return other.Part == row.Part && other.EquipmentPatrId == picture;
  };
  return has_it(row) || std::ranges::any_of(core::Game().EquipmentList, has_it);
}

/// A legendary original keeps up with the world, and its fourth affix with its template.
void RefreshLegendary(SoloEquipment& piece, const core::Equipment& row) {
  if (piece.CopyID == 0) piece.EquipmentLevel = core::Game().WordLevel;
  if (row.PointIdList.size() == kRandomAffixCount && piece.PointList[3].PointId >= 0) {
    piece.PointList[3].PointId = row.PointIdList[3];
  }
}

/// Base affixes have no lowest level: a forge run without quality makes them at -15.
constexpr int kNoLowestLevel = std::numeric_limits<int>::min();

/// An affix above the top level, or one below `lowest`, is tampered with.
void ResetTamperedLevel(SoloEquipmentPoint& entry, int lowest) {
  const bool too_low = entry.PointId >= 0 && entry.PointLevel < lowest;
  if (entry.PointLevel <= kTopAffixLevel && !too_low) return;
  entry.PointLevel = 0;
  core::Game().zuobi = true;
}

/// Brings each dust slot into what play gives, and the affix of each open slot level with its
/// dust: whichever is behind, as a level-up of an older release or a record from elsewhere may
/// leave one, rises to the other. A closed slot keeps the affix behind it.
void AlignDust(SoloEquipment& piece) {
  if (!HoldsDust(piece)) return;
  for (std::size_t i = 0; i < piece.SlotPointList.size(); ++i) {
    std::int16_t& dust = piece.SlotPointList[i];
    dust = std::clamp<std::int16_t>(dust, 0, kMostDust);
    if (dust == 0 || i >= piece.PointList.size() || piece.PointList[i].PointId < 0) continue;
    std::int8_t& level = piece.PointList[i].PointLevel;
    level = std::max(level, static_cast<std::int8_t>(DustLevel(dust)));
    dust = std::max(dust, static_cast<std::int16_t>(LeastDustOf(level)));
  }
}

/// A piece above the highest level that play gives is tampered with, as an affix above the top is.
void ResetTamperedLevel(SoloEquipment& piece) {
  if (piece.EquipmentLevel <= kHighestPieceLevel) return;
  piece.EquipmentLevel = 0;
  core::Game().zuobi = true;
}

}  // namespace

SaveEquipment SoloEquipment::Save() const {
  SaveEquipment record;
  record.EquipmentId = EquipmentPatrId;
  record.EquipmentLevel = EquipmentLevel;
  record.PointList = PointList;
  record.BasePointList = BasePointList;
  record.SlotPointList = SlotPointList;
  record.Lock = Lock;
  record.ID = ID;
  record.ZhuBao = static_cast<std::uint8_t>(ZhuBao);
  record.GongZhen = XiYou;
  record.CopyName = CopyName;
  record.CopyID = CopyID;
  record.QiangHua = QiangHua;
  return record;
}

void SoloEquipment::Load(SaveEquipment load, int version) {
  EquipmentPatrId = load.EquipmentId;
  ID = load.ID;
  EquipmentLevel = load.EquipmentLevel;
  PointList = std::move(load.PointList);
  BasePointList = std::move(load.BasePointList);
  SlotPointList = std::move(load.SlotPointList);
  Lock = load.Lock;
  ZhuBao = static_cast<SocketKind>(load.ZhuBao);
  XiYou = load.GongZhen;
  CopyID = load.CopyID;
  CopyName = std::move(load.CopyName);
  QiangHua = std::min<std::int16_t>(load.QiangHua, kMaxQiangHua);
  PinZhi = 0;
  CP = EquipmentLevel;
  if (version <= kLastOverLevelledVersion) EquipmentLevel = std::min(EquipmentLevel, kOldTopLevel);
  ResetTamperedLevel(*this);
  if (ID < 0 || IsEmpty()) return;

  MigrateTemplate(*this);
  const core::Equipment& row = Template();
  if (EquipmentPatrId == 0 || !CanShow(row, EquipmentPatrId)) EquipmentPatrId = row.EquipmentPatrId;
  EquipmentName = row.EquipmentName;
  BaseTime = row.BaseTime;
  Type = row.Type;
  Part = PartOf(row);
  const bool legendary = row.Legend == kLegendary;
  if (PointList.size() < kRandomAffixCount) {
    PointList.resize(kRandomAffixCount, EmptyAffix(legendary ? kLowestAffixLevel : 0));
  }
  if (legendary) RefreshLegendary(*this, row);
  for (SoloEquipmentPoint& entry : PointList) ResetTamperedLevel(entry, kLowestAffixLevel);
  AlignDust(*this);
  DeriveValues();
}

void SoloEquipment::DeriveValues() {
  const int base_power = BasePower(*this);
  for (SoloEquipmentPoint& entry : BasePointList) {
    if (entry.PointId < 0) continue;
    ResetTamperedLevel(entry, kNoLowestLevel);
    entry.PointValue =
        BaseAffixValue(AffixRow(entry.PointId), entry.PointLevel, base_power, QiangHua);
  }
  PinZhi = 0;
  CP = EquipmentLevel;
  for (std::size_t i = 0; i < PointList.size(); ++i) {
    SoloEquipmentPoint& entry = PointList[i];
    ResetTamperedLevel(entry, kLowestAffixLevel);
    if (entry.PointId < 0) continue;
    entry.PointValue =
        RandomAffixValue(AffixRow(entry.PointId), entry.PointLevel, EquipmentLevel, QiangHua);
    CP += engine::RoundToInt(RandomLevelFactor(entry.PointLevel) *
                             static_cast<float>(EquipmentLevel));
    PinZhi = static_cast<std::uint8_t>(i + 1);
  }
}

std::string SoloEquipment::GetLevel() const {
  return QiangHua <= 0 ? std::to_string(EquipmentLevel)
                       : fmt::format("{0}(+{1})", EquipmentLevel, QiangHua);
}

std::string SoloEquipment::Sprite() const { return PieceSprite(Part, EquipmentPatrId); }

const core::Equipment& SoloEquipment::Template() const { return core::Game().EquipmentList.at(ID); }

PiecePtr LoadPiece(SaveEquipment record, int version) {
  auto piece = std::make_shared<SoloEquipment>();
  piece->Load(std::move(record), version);
  return piece;
}

PiecePtr EmptyPiece(PartKind part) {
  auto piece = std::make_shared<SoloEquipment>();
  piece->EquipmentPatrId = -1;
  piece->Part = part;
  return piece;
}

SoloEquipmentPoint MakeAffix(int id, int level, int value) {
  SoloEquipmentPoint entry;
  entry.PointId = static_cast<std::int16_t>(id);
  entry.PointValue = value;
  entry.PointLevel = static_cast<std::int8_t>(level);
  return entry;
}

SoloEquipmentPoint EmptyAffix(int level) { return MakeAffix(-1, level, -1); }

std::string EquipPart(PartKind part) {
  constexpr std::array kFolders = {"Head", "Body", "Hand", "Foot", "Arms", "Necklace", "Ring"};
  const auto index = static_cast<std::size_t>(part);
  return index < kFolders.size() ? kFolders[index] : "";
}

std::string PieceSprite(PartKind part, int icon) {
  return fmt::format("Equipment/{0}/{1}", EquipPart(part), icon);
}

std::string PieceSprite(const core::Equipment& row) {
  return PieceSprite(PartOf(row), row.EquipmentPatrId);
}

}  // namespace model
