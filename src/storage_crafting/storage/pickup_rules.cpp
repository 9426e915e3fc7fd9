/*
 * Reads the numbers a player types, changes one rule value across a part's templates, and writes
 * the text that describes a template. The rules live in the rows of the game's EquipmentList and
 * are changed in place. The text is joined from helpers that return either whole lines with their
 * line break or nothing, so DescribeTemplate can append them without checks.
 */
#include "storage_crafting/storage/pickup_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/numeric.h"
#include "storage_crafting/storage/piece_text.h"

namespace storage {
namespace {

/// Above this world level the base affixes of special pieces grow with it.
constexpr int kGrowthStartLevel = 30;

int BasePower(const core::Equipment& row) {
  const int world_level = core::Game().WordLevel;
  // Growth needs both a world level above 30 and a nonzero Legend. At world level 40 a BaseLevel
  // of 20 then gives 40 + 20 - 30 = 30; otherwise it stays 20.
  if (world_level <= kGrowthStartLevel || row.Legend == 0) return row.BaseLevel;
  return engine::Wrap<std::uint8_t>(world_level + row.BaseLevel - kGrowthStartLevel);
}

std::string BaseAffixLine(int affix_id, int power) {
  const core::Affix& affix = core::Game().AffixList.at(affix_id);
  const float growth =
      engine::Pow(1 + static_cast<float>(affix.IndexGrowUp) / 1000, static_cast<float>(power));
  // With IndexGrowUp 0, AffixBase 10, LineGrowUp 5 and power 30, growth is 1 and best is 1 + 10 +
  // 15 = 26. The low end is three quarters of that, 19.5, and both ends are rounded up: 20~26.
  const float best = growth + static_cast<float>(affix.AffixBase + affix.LineGrowUp * power / 10);
  const std::string range =
      fmt::format("{0}~{1}", engine::CeilToInt(best * 0.75f), engine::CeilToInt(best));
  return "<color=yellow>" + AffixPreview(affix_id, range) + "</color>\n";
}

std::string SuccessorLine(const core::Equipment& row) {
  // Zero and below mean that there is no successor, so the template at index 0 can never be named
  // as one.
  if (row.NextID <= 0) return {};
  const std::string& successor = core::Game().EquipmentList.at(row.NextID).EquipmentName;
  if (row.NextIDItem == 0) return "可升级为" + successor + "：\n";
  return "可使用" + core::RawItem(row.NextIDItem).ItemName + "升级为" + successor + "：\n";
}

std::string AffixLines(std::string heading, const std::vector<std::int16_t>& ids) {
  if (ids.empty()) return {};
  for (const int id : ids) heading += AffixPreview(id, "??") + "\n";
  return heading;
}

}  // namespace

std::optional<int> ParseNumber(std::string_view typed) {
  while (typed.starts_with(' ')) typed.remove_prefix(1);
  while (typed.ends_with(' ')) typed.remove_suffix(1);
  int number = 0;
  const char* end = typed.data() + typed.size();
  const auto [stop, error] = std::from_chars(typed.data(), end, number);
  // The whole text must be used up: "12a" stops early and is rejected, as are an empty text and a
  // number too large for int. "-5" passes here and is turned down by ParseRuleValue.
  if (error != std::errc() || stop != end) return {};
  return number;
}

std::optional<std::uint8_t> ParseRuleValue(std::string_view typed) {
  const std::optional<int> number = ParseNumber(typed);
  if (!number || *number < 0) return {};
  return engine::Saturate<std::uint8_t>(*number);
}

void RaiseRules(model::PartKind part, RuleValue value, std::uint8_t least) {
  for (core::Equipment& row : core::Game().EquipmentList) {
    if (model::PartOf(row) == part) row.*value = std::max(row.*value, least);
  }
}

void ResetRules(model::PartKind part, RuleValue value) {
  for (core::Equipment& row : core::Game().EquipmentList) {
    if (model::PartOf(row) == part) row.*value = 0;
  }
}

std::string DescribeTemplate(const core::Equipment& row) {
  std::string text;
  for (const int id : row.BasePoint) text += BaseAffixLine(id, BasePower(row));
  text += SuccessorLine(row);
  if (!row.MiaoShu.empty()) text += "获取途径：" + row.MiaoShu + "\n";
  text += AffixLines("必定出现词缀：\n", row.FixedPoint);
  text += AffixLines("可能出现额外词缀(打造附魔词缀)：\n", row.PointIdList);
  return text;
}

}  // namespace storage
