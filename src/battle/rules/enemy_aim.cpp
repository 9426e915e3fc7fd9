// How an enemy chooses its skill and its target, and which cells that threatens.

#include <algorithm>

#include "battle/rules/arena.h"
#include "engine/log.h"
#include "engine/random.h"

namespace battle {
namespace {

using Followers = std::vector<RoleEvent*>;

// Cells are numbered from the front row, so the lowest number is the nearest. The empty case is
// taken apart because the minimum of an empty range is undefined.
RoleEvent* Nearest(const Followers& followers) {
  return followers.empty() ? nullptr : std::ranges::min(followers, {}, &RoleEvent::pos);
}

// Relies on the scattered areas standing next to each other in `Area`.
bool IsScattered(Area area) { return area >= Area::TwoCells && area <= Area::FourCells; }

}  // namespace

void EnemyEvent::AI() {
  for (const int slot : ThisEnemt.AI) {
    // `SetTar` writes the aim as it tests a slot, even one on cooldown. Since the loop stops at
    // the first usable slot, no later slot can overwrite the aim of the skill chosen.
    if (SetTar(SkillAt(slot)) && CD[slot] == 0) {
      ai = slot;
      return;
    }
  }
  ai = -1;
}

// Aims the skill and tells whether it can be used now. A skill that hits everybody needs no aim,
// and one that revives needs a dead ally.
bool EnemyEvent::SetTar(const Skill& skill) {
  if (AreaOf(skill) == Area::All) return true;
  if (AreaOf(skill) == Area::Revive)
    return std::ranges::any_of(arena_.EnemyEventList, &Fighter::die);

  const Aim aim = AimOf(skill);
  if (aim >= Aim::FixedCell) return AimAtFixedCell(skill);
  // Any cell will do here, even an empty one, which is why the skill cannot also lock on to a
  // follower.
  if (aim == Aim::RandomCell && skill.LongRange) {
    if (skill.AttLock) {
      ReportMisconfigured(skill);
      return false;
    }
    RolePoS = engine::RandomInt(0, kCellCount);
    return true;
  }
  const bool wants_follower = aim < Aim::RandomCell;
  RoleEvent* chosen = wants_follower ? Choose(skill) : nullptr;
  // The choice by threat can name a fallen follower, and the nearest living one then takes its
  // place. A null choice is not replaced: it means that the skill has nobody in reach, and `AimAt`
  // turns it down.
  if (!wants_follower || (chosen && chosen->die)) chosen = Nearest(arena_.LivingFollowers());
  return AimAt(chosen, skill);
}

bool EnemyEvent::AimAtFixedCell(const Skill& skill) {
  // The cell is encoded in the aim itself: `FixedCell` plus 4 means cell 4.
  const int cell = skill.AttTar - static_cast<int>(Aim::FixedCell);
  if (!skill.LongRange || skill.AttLock || cell >= kCellCount) {
    ReportMisconfigured(skill);
    return false;
  }
  // Areas past `Cross` are not built around a fixed cell, so they aim as if at the nearest
  // follower.
  if (AreaOf(skill) > Area::Cross) return AimAt(Nearest(arena_.LivingFollowers()), skill);
  RolePoS = cell;
  const Cells cells = Around(cell, AreaOf(skill));
  return std::ranges::any_of(arena_.RoleEventList,
                             [&](const RoleEvent& follower) { return cells[follower.pos]; });
}

// A locked skill remembers the follower and finds it wherever it moves; any other remembers the
// cell, so leaving that cell avoids it.
bool EnemyEvent::AimAt(RoleEvent* follower, const Skill& skill) {
  if (!follower) return false;
  if (skill.AttLock) {
    RoleTar = follower;
  } else {
    RolePoS = follower->pos;
  }
  return true;
}

RoleEvent* EnemyEvent::Choose(const Skill& skill) const {
  const bool ranged = skill.LongRange;
  Followers reachable = arena_.LivingFollowers();
  // Without long range the back row is out of reach, so an empty front row leaves no target.
  if (!ranged) std::erase_if(reachable, [](const RoleEvent* one) { return IsBackRow(one->pos); });
  if (reachable.empty()) return nullptr;

  switch (AimOf(skill)) {
    case Aim::TopThreat:
      // Taunting draws only ranged skills. `Taunters` is in cell order, so the one nearest the
      // front is taken.
      if (const Followers taunters = arena_.Taunters(); ranged && !taunters.empty()) {
        return taunters.front();
      }
      return *std::ranges::max_element(reachable, {},
                                       [this](RoleEvent* one) { return HatredList[one->number]; });
    case Aim::SecondThreat:
      // These two rankings look at the whole team, back row included, so they are refused to a
      // skill without long range.
      return ranged ? SecondByThreat() : nullptr;
    case Aim::LowestThreat:
      return ranged ? LowestByThreat() : nullptr;
    case Aim::Nearest:
      return Nearest(reachable);
    case Aim::Farthest:
      return ranged ? std::ranges::max(reachable, {}, &RoleEvent::pos) : nullptr;
    default:
      return engine::RandomEntry(reachable);
  }
}

RoleEvent* EnemyEvent::SecondByThreat() const {
  const Followers taunters = arena_.Taunters();
  if (taunters.size() >= 2) return taunters[1];
  auto& followers = arena_.RoleEventList;
  const auto threat = [this](const RoleEvent& one) { return HatredList[one.number]; };
  const RoleEvent* top =
      taunters.empty() ? &*std::ranges::max_element(followers, {}, threat) : taunters.front();
  // The team's leader is the default even when it is the top target, and so shields the others.
  RoleEvent* chosen = &followers.front();
  // With no taunters, threats of 30, 50 and 40 give the third follower: 50 is the top and 40 beats
  // the leader's 30. With 50, 30 and 40 the leader stays chosen, as nobody exceeds 50.
  for (RoleEvent& follower : followers) {
    if (&follower != top && threat(follower) > threat(*chosen)) chosen = &follower;
  }
  return chosen;
}

RoleEvent* EnemyEvent::LowestByThreat() const {
  RoleEvent* chosen = &arena_.RoleEventList.front();
  for (RoleEvent& follower : arena_.RoleEventList) {
    // A fallen choice gives way to whoever comes next, whatever their threat.
    if (chosen->die || HatredList[follower.number] < HatredList[chosen->number]) chosen = &follower;
  }
  return chosen;
}

EnemyEvent::Cells EnemyEvent::Around(int cell, Area area) {
  Cells cells;
  for (int other = 0; other < kCellCount; ++other) {
    const bool in_row = RowOf(other) == RowOf(cell);
    const int columns_apart = std::abs(ColumnOf(other) - ColumnOf(cell));
    switch (area) {
      case Area::Single:
        cells[other] = other == cell;
        break;
      case Area::Row:
        cells[other] = in_row;
        break;
      case Area::Column:
        cells[other] = columns_apart == 0;
        break;
      case Area::Cross:
        cells[other] = in_row || columns_apart == 0;
        break;
      case Area::Revive:
        // The cell's column and its neighbours, in every row; at the edge of the grid there is one
        // neighbour fewer.
        cells[other] = columns_apart <= 1;
        break;
      case Area::All:
        cells[other] = true;
        break;
      default:
        break;
    }
  }
  return cells;
}

void EnemyEvent::DrawCells(Area area) {
  // Other areas must leave `PosList` alone, since `BeginSkill` may just have filled it for
  // `Aim::EachCell`.
  if (!IsScattered(area)) return;
  const int count = 2 + static_cast<int>(area) - static_cast<int>(Area::TwoCells);
  PosList = {0, 1, 2, 3, 4, 5};
  for (int drawn = 0; drawn < count; ++drawn) {
    // A partial shuffle: each draw swaps in a cell from those not yet drawn, so none repeats.
    // `ThreeCells` makes three draws and keeps the first three entries.
    std::swap(PosList[drawn], PosList[engine::RandomInt(drawn, kCellCount)]);
  }
  PosList.resize(count);
  RolePoS = PosList.back();
}

void EnemyEvent::MarkThreats(Threats& threats) const {
  const Skill* skill = WindingUp();
  if (!skill || !DealsDamage(*skill) || AreaOf(*skill) == Area::Revive) return;
  const Area area = AreaOf(*skill);
  // `StrikeShape` refuses this combination, so there is nothing to warn of.
  if (skill->AttLock && area == Area::Cross) return;

  // Read anew at each call, so the mark of a locked skill follows its target.
  Cells cells = Around(skill->AttLock && RoleTar ? RoleTar->pos : RolePoS, area);
  if (IsScattered(area) && !skill->AttLock) {
    for (const int cell : PosList) cells[cell] = true;
  }
  const bool explodes = skill->NoAttBoom && (area == Area::Single || IsScattered(area));
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!cells[cell]) continue;
    CellThreat& threat = threats[cell];
    // Moving does not help against these, so they are marked apart from strikes on a cell. The
    // flags are combined with those that other enemies have already set.
    if (skill->AttLock || area == Area::All) {
      threat.locked = true;
      threat.share |= skill->Share && (area == Area::Row || area == Area::Column);
      threat.cover |= area == Area::Single && TwistOf(*skill) == Twist::Coverable;
    } else {
      (explodes ? threat.soak : threat.strike) = true;
    }
  }
}

void EnemyEvent::ReportMisconfigured(const Skill& skill) const {
  // The message says that the skill is set up wrongly. Callers then give the skill up, without a
  // strike or an effect.
  engine::Log(skill.EnemySkillName + ":技能设置错误");
}

}  // namespace battle
