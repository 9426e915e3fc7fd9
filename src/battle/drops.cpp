/*
 * Turns a list of drop entries into goods, equipment and reputation, and into the loot text that
 * reports them. `GrantDrops` uses a fresh `DropRoll` for each call, which remembers the pieces met
 * and whether one has dropped. The order of the entries therefore matters: a pity entry draws only
 * on pieces listed before it. Daily drops instead keep their state in the game's records, where
 * the outcome of the next claim is rolled in advance.
 */
#include "battle/drops.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/hooks.h"
#include "engine/random.h"
#include "model/intake.h"

namespace battle {
namespace {

using core::DropKind;
using core::MoeDrop;

/// What a `DropChance` has above this is an amount.
constexpr int kCertain = 100;
constexpr int kResonancePerMille = 1;

/// Works through one list of drop entries.
class DropRoll {
 public:
  DropRoll(int level, DropSource source) : level_(level), victory_(source == DropSource::Victory) {}

  void Roll(const MoeDrop& drop) {
    // Comes before the roll, so that pieces which fail to drop are also there for a pity entry.
    if (drop.IsPiece()) pool_.push_back(drop);
    if (drop.Type == DropKind::Daily) {
      // Skips the roll below, as `ClaimDaily` compares the chance with a number stored earlier.
      ClaimDaily(core::Game().DayDropList.at(drop.DropId));
    } else if (!engine::Chance(drop.DropChance)) {
      return;
    } else if (drop.IsPiece()) {
      GivePiece(drop);
      piece_dropped_ = true;
    } else if (drop.Type == DropKind::PityPiece) {
      GivePityPiece();
    } else if (drop.Type == DropKind::Crystal) {
      GiveCrystal();
    } else {
      GiveGoods(drop);
    }
  }

  const std::string& lines() const { return lines_; }

 private:
  void GivePiece(const MoeDrop& drop) {
    const bool fine = drop.Type == DropKind::FinePiece;
    lines_ += LootLine(
        model::NewEquipment(drop.DropId, DrawPieceLevel(level_), fine, kResonancePerMille));
  }

  void GivePityPiece() {
    if (piece_dropped_ || pool_.empty()) return;
    // The upper bound is exclusive: three pieces give an index from 0 to 2.
    const auto chosen = pool_.begin() + engine::RandomInt(0, static_cast<int>(pool_.size()));
    GivePiece(*chosen);
    pool_.erase(chosen);
    // After a victory the flag stays false, so a further pity entry can draw again from what is
    // left. After a dungeon clear it blocks the rest.
    piece_dropped_ = !victory_;
  }

  void GiveCrystal() {
    if (!victory_) return;
    const bool online = core::Game().serverok;
    lines_ += online ? "\n【魔晶】x1" : "\n【魔晶消失了】x1";
    if (online) core::GameHooks().ChangeShuiJing(-1);
  }

  void GiveGoods(const MoeDrop& drop) {
    // A `DropChance` of 350 is a sure drop with an amount of 250. At 60 the surplus is 0, which a
    // raw item raises to 1.
    const int surplus = std::max(drop.DropChance - kCertain, 0);
    switch (drop.Type) {
      case DropKind::RawItem:
        GiveItem(core::RawItem(drop.DropId), std::max(surplus, 1));
        break;
      case DropKind::Consumable:
        GiveItem(core::Consumable(drop.DropId), 1);
        break;
      case DropKind::Rune:
        if (victory_) GiveItem(core::Rune(drop.DropId), 1);
        break;
      case DropKind::Recipe:
        core::Game().FormulaHaveList.at(drop.DropId) = true;
        lines_ += "\n【获得新的锻造公式】";
        break;
      case DropKind::Reputation: {
        core::Prestige& faction = core::Game().PrestigeList.at(drop.DropId);
        faction.ChangeValue(surplus);
        lines_ += fmt::format("\n【{0}】声望 x{1}", faction.Name, surplus);
        break;
      }
      default:
        break;
    }
  }

  void GiveItem(core::Item& item, int amount) {
    item.Change(amount);
    lines_ += fmt::format("\n【{0}】x{1}", item.ItemName, amount);
  }

  void ClaimDaily(core::DayDrop& daily) {
    if (daily.Have) {
      // A victory notes this once, a dungeon clear for each daily entry already taken.
      if (!noted_daily_) lines_ += "\n当前专属掉落以获取，请明日再来";
      noted_daily_ = victory_;
      return;
    }
    // Set before the chance is checked, so a miss uses up the claim too.
    daily.Have = true;
    const MoeDrop& drop = daily.MoreDropList;
    // `HaveValue` lies between 0 and 99 once rolled: a chance of 40 succeeds on 0 to 39, and one
    // of 100 or more on all of them.
    if (daily.HaveValue < drop.DropChance) drop.IsPiece() ? GiveDailyPiece(daily) : GiveGoods(drop);
    daily.HaveValue = static_cast<std::uint8_t>(engine::RandomInt(0, 100));
  }

  /// Hands out the piece that was rolled in advance, and rolls the next.
  void GiveDailyPiece(core::DayDrop& daily) {
    const MoeDrop& drop = daily.MoreDropList;
    // Must come before `SE` is overwritten below. The replacement is made from the current loot
    // level, although it is handed out at a later claim.
    lines_ += LootLine(model::NewEquipmentT(daily.SE, true));
    const int level = victory_ ? DrawPieceLevel(level_) : level_;
    const bool fine = drop.Type == DropKind::FinePiece;
    daily.SE = model::MakePiece(drop.DropId, level, fine, false, kResonancePerMille)->Save();
  }

  int level_;
  bool victory_;
  std::string lines_;
  std::vector<MoeDrop> pool_;  ///< The pieces met so far, for a pity entry to draw from.
  bool piece_dropped_ = false;
  bool noted_daily_ = false;
};

}  // namespace

std::string GrantDrops(const std::vector<MoeDrop>& drops, int level, DropSource source) {
  DropRoll roll(level, source);
  for (const MoeDrop& drop : drops) roll.Roll(drop);
  return roll.lines();
}

int DrawPieceLevel(int level) { return engine::RandomInt(level, level + 3); }

std::string LootLine(std::string_view name) { return fmt::format("\n【{0}】", name); }

}  // namespace battle
