/*
 * Converts between amounts of dust and affix levels through the ascending table kLeastDust, whose
 * index 0 belongs to the lowest level.
 */
#include "model/dust.h"

#include <algorithm>

namespace model {
namespace {

int IndexOf(int level) {
  return std::clamp(level, kLowestAffixLevel, kTopAffixLevel) - kLowestAffixLevel;
}

}  // namespace

int DustLevel(int dust) {
  // The last entry not above the dust sets the level: 30 dust finds index 2 and gives -3, while 29
  // gives -4. The max keeps negative dust at the lowest level.
  const auto above = std::ranges::upper_bound(kLeastDust, dust) - kLeastDust.begin();
  return kLowestAffixLevel + std::max(static_cast<int>(above) - 1, 0);
}

int LeastDustOf(int level) { return kLeastDust[IndexOf(level)]; }

int DustWidth(int level) {
  // The top level has no next entry, so the lookup below would run past the table.
  if (level >= kTopAffixLevel) return 0;
  return kLeastDust[IndexOf(level) + 1] - LeastDustOf(level);
}

DustProgress ProgressOf(int dust) {
  const int level = DustLevel(dust);
  if (level == kTopAffixLevel) return {level, 0, 0};
  return {level, dust - LeastDustOf(level), DustWidth(level)};
}

bool HoldsDust(SocketKind kind, const core::Equipment& row) {
  return kind == SocketKind::Enchant || row.Legend == kLegendary;
}

bool HoldsDust(const SoloEquipment& piece) { return HoldsDust(piece.ZhuBao, piece.Template()); }

}  // namespace model
