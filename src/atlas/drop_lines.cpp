/*
 * Turns a team's drop table into text, one piece per drop, joined in the table's order. DropLines
 * hands each drop to DropLine, which words the daily, pity and crystal drops and leaves the others
 * to GoodsLine. Ids are looked up in the game's tables.
 */
#include "atlas/drop_lines.h"

#include <fmt/core.h>

#include "core/manage.h"

namespace atlas {
namespace {

using core::DropKind;
using core::Game;

/// A chance above this is a sure drop, and what lies above it is the amount.
constexpr int kCertain = 100;

// The line break comes first, so the result can be appended straight to a heading.
std::string ChanceLine(std::string_view name, int chance) {
  return fmt::format("\n{} 掉落概率：{}%", name, chance);
}

/// The line of a drop that is a thing or reputation; nothing for any other.
std::string GoodsLine(const core::MoeDrop& drop) {
  const int id = drop.DropId;
  const int chance = drop.DropChance;
  switch (drop.Type) {
    case DropKind::Piece:
      return ChanceLine(Game().EquipmentList.at(id).EquipmentName, chance);
    case DropKind::FinePiece:
      return ChanceLine(Game().EquipmentList.at(id).EquipmentName + "（传奇）", chance);
    case DropKind::RawItem:
      // 130 prints as 30, while exactly 100 stays 100.
      return ChanceLine(core::RawItem(id).ItemName, chance > kCertain ? chance - kCertain : chance);
    case DropKind::Consumable:
      return ChanceLine(core::Consumable(id).ItemName, chance);
    case DropKind::Rune:
      return ChanceLine(core::Rune(id).ItemName, chance);
    case DropKind::Reputation:
      // Reputation is always taken as the part above 100: 105 reads as +5.
      return fmt::format("\n{}声望+{}", Game().PrestigeList.at(id).Name, chance - kCertain);
    default:
      return {};
  }
}

std::string DropLine(const core::MoeDrop& drop, std::string_view crystal_note) {
  switch (drop.Type) {
    case DropKind::Daily: {
      const core::DayDrop& daily = Game().DayDropList.at(drop.DropId);
      // The daily entry wraps another drop, and its state for the day is added to the end of that
      // drop's line.
      return GoodsLine(daily.MoreDropList) + (daily.Have ? "日常<color=green>（已击杀）</color>"
                                                         : "日常<color=gray>（未击杀）</color>");
    }
    case DropKind::PityPiece:
      return fmt::format(
          "\n如果该怪物未掉落任何装备，则有{}%的概率触发保底机制，在可掉落的所有装备中任选一件掉落",
          drop.DropChance);
    case DropKind::Crystal:
      return ChanceLine("魔晶", drop.DropChance).append(crystal_note);
    default:
      return GoodsLine(drop);
  }
}

}  // namespace

// Empty when the team has no drops. `crystal_note` is added only to crystal lines.
std::string DropLines(const core::EnemyTeam& team, std::string_view crystal_note) {
  std::string lines;
  for (const core::MoeDrop& drop : team.MoreDropList) lines += DropLine(drop, crystal_note);
  return lines;
}

}  // namespace atlas
