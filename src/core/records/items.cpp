/*
 * Keeps counts and reputation in range and stamps achievements with the game's date. GetNeed finds
 * a row in the table of standings, and GetLevel measures progress from that row's start.
 */
#include "core/records/items.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/manage.h"

namespace core {
namespace {

struct Standing {
  int from;
  int width;
  std::string_view name;
};
// Rows must ascend from 0 without gaps, because GetNeed counts the rows reached; the last one ends
// at kMaxValue, 42000 + 3000.
constexpr std::array<Standing, 5> kStandings{{{0, 3000, "中立"},
                                              {3000, 6000, "友善"},
                                              {9000, 12'000, "尊敬"},
                                              {21'000, 21'000, "崇敬"},
                                              {42'000, 3000, "崇拜"}}};

}  // namespace

bool Item::Change(int delta) {
  // The sum is 64-bit so that it cannot overflow; a surplus above kMaxCount is dropped.
  const std::int64_t count = std::int64_t{count_} + delta;
  if (count < 0) return false;
  count_ = static_cast<int>(std::min<std::int64_t>(count, kMaxCount));
  return true;
}

void Prestige::ChangeValue(int amount) {
  Value = static_cast<std::uint16_t>(
      std::clamp<std::int64_t>(std::int64_t{Value} + amount, 0, kMaxValue));
}

int Prestige::GetNeed() const {
  const auto reached = [this](const Standing& standing) { return Value >= standing.from; };
  return static_cast<int>(std::ranges::count_if(kStandings, reached)) - 1;
}

std::string Prestige::GetLevel() const {
  // A Value of 9120 reaches three rows, so GetNeed gives 2 and the text is "120/12000 尊敬".
  const Standing& standing = kStandings.at(GetNeed());
  return fmt::format("{}/{} {}", Value - standing.from, standing.width, standing.name);
}

void Collection::SetHave() {
  const Manage& game = Game();
  if (game.zuobi) return;
  Have = true;
  if (Year != 0 || game.NoTime || game.Year <= 0) return;
  Year = game.Year;
  Moon = game.Month;
  Day = game.Day;
}

}  // namespace core
