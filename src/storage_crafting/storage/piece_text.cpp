/*
 * Turns a piece's data into the texts that tiles and cards display. The affix wording comes from
 * model::PointStr, and the functions here choose its suits, extra count and base flag. CardText
 * puts the affixes, the weight and the copy note together, where the last two are empty if there
 * is nothing to tell.
 */
#include "storage_crafting/storage/piece_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/ui/theme.h"
#include "engine/markup.h"
#include "model/affix_text.h"

namespace storage {
namespace {

using model::SoloEquipment;

/// The tens of `BaseTime` are the weight class, its units the wind-up.
std::string WeightLine(int base_time) {
  // Zero gives no line and a negative value shows its size as swiftness, so -7 reads 7. Otherwise
  // 37 gives class 3, "沉重", and wind-up 7, while 52 is capped at class 4, "未知". Negatives must
  // leave before the cast to an unsigned index.
  if (base_time == 0) return {};
  if (base_time < 0) return fmt::format("<color=grey>迅捷:{0}</color>", -base_time);
  constexpr std::array kClasses = {"轻", "中", "重", "沉重", "未知"};
  const std::size_t weight = std::min<std::size_t>(base_time / 10, kClasses.size() - 1);
  return fmt::format("<color=grey>重量:{0}  前摇:{1}</color>", kClasses[weight], base_time % 10);
}

std::string CopyLine(const SoloEquipment& piece) {
  // Zero marks an original, a negative number a purchase on the black market, and a positive one
  // is the maker's number. The line brings its own leading break, so an original adds nothing to
  // the card.
  if (piece.CopyID == 0) return {};
  if (piece.CopyID < 0) return "\n<color=grey>复制品ꀀ该装备由黑市购买</color>";
  return fmt::format("\n<color=grey>复制品ꀀ该装备由:{0}#{1}制作</color>",
                     engine::EscapeMarkup(piece.CopyName), piece.CopyID);
}

}  // namespace

std::string PartName(model::PartKind part) {
  // The order must match the values of PartKind; a value past the end makes at() throw.
  constexpr std::array kNames = {"头部", "胸部", "手部", "鞋子", "武器", "项链", "戒指"};
  return kNames.at(static_cast<std::size_t>(part));
}

std::string QualityName(int quality) {
  constexpr std::array kNames = {"白色", "绿色", "蓝色", "金色", "橙色"};
  return engine::Colored(kNames.at(quality), ui::RankColor(quality));
}

std::string EmptySprite(model::PartKind part) { return model::PieceSprite(part, -1); }

std::string TitleText(const SoloEquipment& piece) {
  return fmt::format("{0}\n<size=28>等级：{1}\n评分：{2}</size>", piece.EquipmentName,
                     piece.GetLevel(), piece.CP);
}

std::string AffixText(const SoloEquipment& piece, const model::SoloRole* wearer) {
  const std::vector<model::RoleSuit> none;
  // Without a wearer this refers to the local empty list, which therefore has to outlive both
  // PointStr calls.
  const auto& suits = wearer ? wearer->SuitList : none;
  const int extra = wearer ? wearer->AddSuit : 0;
  const std::string base = model::PointStr(piece.BasePointList, piece, suits, true, extra);
  const std::string random = model::PointStr(piece.PointList, piece, suits, false, extra);
  // The break goes only between two filled blocks, so a piece with one kind of affix gets no blank
  // line.
  return base.empty() || random.empty() ? base + random : base + "\n" + random;
}

std::string CardText(const SoloEquipment& piece, const model::SoloRole* wearer) {
  return AffixText(piece, wearer) + "\n" + WeightLine(piece.BaseTime) + CopyLine(piece);
}

std::string PlainAffixText(const std::vector<model::SoloEquipmentPoint>& affixes,
                           const SoloEquipment& piece) {
  return model::PointStr(affixes, piece, {}, true, 0);
}

std::string AffixPreview(int affix_id, std::string_view value) {
  return model::PointStrA(core::Game().AffixList.at(affix_id), value, 0, "white");
}

}  // namespace storage
