// One strike of an enemy's skill, by its area.

#include <algorithm>

#include "battle/rules/arena.h"
#include "engine/numeric.h"
#include "engine/random.h"

namespace battle {
namespace {

/// A trap deals at once what a zone would in this many seconds.
constexpr float kTrapFactor = 10;

// `DAdd` and `PAdd` are percentages of the base: 200 with a `DAdd` of 150 gives 300 physical
// damage.
Blow BlowOf(const core::EnemySkill& skill, float base) {
  return {base * skill.DAdd / 100, base * skill.PAdd / 100};
}

}  // namespace

// Runs the skill that `AI` chose and aimed. The area picks the routine, and whether the skill
// winds up can change what an area means: `Area::Revive` raises the dead after a wind-up but
// strikes a block of columns without one.
void EnemyEvent::ActionStar() {
  const Skill& skill = SkillAt(ai);
  const auto& sounds = ThisEnemt.SoundList;
  // Sounds run parallel to the skill slots; a slot beyond the list gets sound 0.
  Announce(skill.EnemySkillName, engine::InRange(sounds, ai) ? sounds[ai] : 0);
  switch (AreaOf(skill)) {
    case Area::Single:
      skill.AttLock ? StrikeTarget(skill) : StrikeAimedCell(skill);
      break;
    case Area::Row:
    case Area::Column:
    case Area::Cross:
      StrikeShape(skill);
      break;
    case Area::Revive:
      WindsUp(skill) ? Revive(skill) : StrikeShape(skill);
      break;
    case Area::All:
      StrikeAllIn(Cells().set(), skill, false);
      break;
    case Area::TwoCells:
    case Area::ThreeCells:
    case Area::FourCells:
      StrikeDrawnCells(skill);
      break;
    case Area::Bounce:
      if (!WindsUp(skill)) Bounce(skill);
      break;
  }
}

// A delayed skill marks the cell where the target stands now, so the marker stays behind if the
// target moves. The help for the enemy's own side follows even when there is no target.
void EnemyEvent::StrikeTarget(const Skill& skill) {
  if (RoleTar && skill.Delayed > 0) {
    DropMarker(RoleTar->pos, skill);
  } else if (RoleTar) {
    const bool coverable = WindsUp(skill) && TwistOf(skill) == Twist::Coverable;
    AttTar(coverable ? CoverOf(*RoleTar) : *RoleTar, skill);
  }
  HelpOwnSide(skill);
}

// The cover is whoever is in the front cell of the same column, `kColumnCount` lower, including
// one who has fallen but not yet faded. A target in the front row has no cover, so it too breaks
// the feat.
RoleEvent& EnemyEvent::CoverOf(RoleEvent& target) const {
  RoleEvent* cover = IsBackRow(target.pos) ? arena_.ActiveAt(target.pos - kColumnCount) : nullptr;
  if (!cover) arena_.Break(Feat::AlwaysCovered);
  return cover ? *cover : target;
}

void EnemyEvent::HelpOwnSide(const Skill& skill) {
  // Both parts come from the caster, not from the ally healed, and each is truncated by itself:
  // 10% of 999 HP gives 99, 50% of 55 attack gives 27, so every ally helped is offered 126.
  const float healing = std::trunc(MaxHp() * skill.RAdd / 100) +
                        std::trunc(static_cast<float>(Att) * skill.RAddM / 100);
  const bool blesses = skill.BuffTar && skill.BuffId >= 0;
  const SoloBuff blessing = blesses ? StackOf(skill) : SoloBuff{};
  for (EnemyEvent& ally : arena_.EnemyEventList) {
    if (ally.die || (skill.ReplySelf && &ally != this)) continue;
    if (skill.RAdd + skill.RAddM > 0) ally.Reply(healing);
    if (blesses) ally.AddBuff(blessing, core::Game().BuffList.at(skill.BuffId));
  }
}

void EnemyEvent::StrikeAimedCell(const Skill& skill) {
  // Without a delay, a wound-up strike goes through `StrikeCell`, which keeps the feats and
  // handles explosions; one without a wind-up just hits whoever is in the cell.
  if (skill.Delayed == 0) {
    if (WindsUp(skill)) {
      StrikeCell(RolePoS, skill);
    } else if (RoleEvent* follower = arena_.CardAt(RolePoS)) {
      AttTar(*follower, skill);
    }
    return;
  }
  // The marker is dropped before the aim changes, so the new cell is for the next strike. Under
  // `Aim::EachCell` a drawn cell leaves `PosList`, which keeps it from being drawn twice, and an
  // empty list ends the series.
  DropMarker(RolePoS, skill);
  if (AimOf(skill) == Aim::RandomCell) {
    RolePoS = engine::RandomInt(0, kCellCount);
  } else if (AimOf(skill) == Aim::EachCell && PosList.empty()) {
    AttNumber = 0;
  } else if (AimOf(skill) == Aim::EachCell) {
    RolePoS = engine::RandomEntry(PosList);
    std::erase(PosList, RolePoS);
  }
}

void EnemyEvent::StrikeCell(int cell, const Skill& skill) {
  // The lightest of the scattered strikes counts against no achievement.
  const bool counts = AreaOf(skill) != Area::TwoCells;
  // This comes before `LandOn`, so laying an effect on an empty cell touches no feat and sets off
  // no explosion.
  if (AreaOf(skill) == Area::Single && skill.GroundEffect && !arena_.ActiveAt(cell)) {
    LayGround(cell, skill);
  } else if (RoleEvent* follower =
                 counts ? arena_.LandOn(cell, skill.NoAttBoom) : arena_.ActiveAt(cell)) {
    AttTar(*follower, skill);
  } else if (skill.NoAttBoom) {
    for (RoleEvent& each : arena_.RoleEventList) AttTar(each, skill);
  }
}

void EnemyEvent::StrikeShape(const Skill& skill) {
  const Area area = AreaOf(skill);
  // These combinations have no defined strike: a locked cross with a wind-up, and a block that is
  // unlocked or shared. They are logged and nothing is hit.
  const bool bad_cross = area == Area::Cross && skill.AttLock && WindsUp(skill);
  const bool bad_block = area == Area::Revive && (!skill.AttLock || skill.Share);
  if (bad_cross || bad_block) {
    ReportMisconfigured(skill);
    return;
  }
  if (skill.AttLock && !RoleTar) return;

  const Cells cells = Around(skill.AttLock ? RoleTar->pos : RolePoS, area);
  // A marker goes on every cell of the row, occupied or not, instead of hitting the followers
  // directly.
  if (skill.AttLock && area == Area::Row && skill.Delayed > 0 && !WindsUp(skill)) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (cells[cell]) DropMarker(cell, skill);
    }
  } else {
    StrikeAllIn(cells, skill, skill.Share && skill.AttLock && WindsUp(skill));
  }
}

void EnemyEvent::StrikeAllIn(Cells cells, const Skill& skill, bool shared) {
  std::vector<RoleEvent*> inside = arena_.LivingFollowers();
  std::erase_if(inside, [&](const RoleEvent* follower) { return !cells[follower->pos]; });
  // Counted once before the first hit, so a death on the way does not raise the others' part:
  // three inside take a third each. With nobody inside the count is 0, but the loop that divides
  // by it does not run.
  const int shares = shared ? static_cast<int>(inside.size()) : 1;
  for (RoleEvent* follower : inside) AttTar(*follower, skill, shares);
}

void EnemyEvent::StrikeDrawnCells(const Skill& skill) {
  // A wound-up skill strikes the cells that `BeginSkill` drew, the same ones `MarkThreats` has
  // been showing. Without a wind-up, each strike draws new cells for its markers.
  if (WindsUp(skill) && !skill.AttLock) {
    for (const int cell : PosList) StrikeCell(cell, skill);
  } else if (!WindsUp(skill) && skill.Delayed > 0) {
    DrawCells(AreaOf(skill));
    for (const int cell : PosList) DropMarker(cell, skill);
  }
}

void EnemyEvent::Bounce(const Skill& skill) {
  if (RoleTar) AttTar(*RoleTar, skill);
  std::vector<RoleEvent*> others = arena_.LivingFollowers();
  // The follower just hit is left out, so the skill never strikes the same one twice in a row;
  // with nobody else alive the series ends.
  std::erase(others, RoleTar);
  if (others.empty()) {
    AttNumber = 0;
  } else {
    RoleTar = engine::RandomEntry(others);
  }
}

void EnemyEvent::Revive(const Skill& skill) {
  std::vector<EnemyEvent*> dead;
  for (EnemyEvent& ally : arena_.EnemyEventList) {
    if (ally.die) dead.push_back(&ally);
  }
  // A locked skill raises one of the dead at random, any other raises them all.
  if (skill.AttLock && !dead.empty()) dead = {engine::RandomEntry(dead)};
  for (EnemyEvent* ally : dead) {
    ally->RiseAgain();
    ShowReaching(Cue::Kind::Mend, *ally);
  }
}

void EnemyEvent::DropMarker(int cell, const Skill& skill) {
  // Multiplied in 64 bits so that the product cannot overflow an int, and the division drops the
  // fraction: 15 with a `Tec` of 250 gives 37.
  const std::int64_t status_value = std::int64_t{skill.BuffValue} * Tec / 100;
  arena_.markers.push_back({.REPos = cell,
                            .blow = BlowOf(skill, static_cast<float>(Att)),
                            .Level = level,
                            .ES = &skill,
                            .BuffValue = static_cast<float>(status_value)});
}

void EnemyEvent::LayGround(int cell, const Skill& skill) {
  // The effect takes its `Magic` from the status row, so a skill without a status cannot lay one.
  if (skill.BuffId < 0) {
    ReportMisconfigured(skill);
    return;
  }
  const SoloBuff stack = StackOf(skill);
  arena_.GroundList.push_back({.cell = cell,
                               .Value = stack.Value * (skill.XianJing ? kTrapFactor : 1),
                               .Magic = core::Game().BuffList.at(skill.BuffId).Magic,
                               .Ctime = stack.ContinuTime,
                               .trap = skill.XianJing,
                               .Boom = skill.NoAttBoom,
                               .ee = this});
}

void EnemyEvent::AttTar(RoleEvent& follower, const Skill& skill, int shares) {
  if (!DealsDamage(skill) || !arena_.fighting()) return;
  ShowReaching(Cue::Kind::Strike, follower);
  const bool critical = engine::Chance(ThisEnemt.Crit);
  // Shares and a critical hit multiply together: for a prey factor of 1, three shares and a
  // `CritD` of 50 give 1.5 / 3, or half the blow.
  float factor = PreyFactor(skill, follower) / static_cast<float>(shares);
  if (critical) factor *= 1 + Percent(ThisEnemt.CritD);
  // A revenge skill scales with the largest damage this enemy has taken at once instead of its
  // attack.
  const Blow base =
      BlowOf(skill, TwistOf(skill) == Twist::Revenge ? MaxD : static_cast<float>(Att));
  const float dealt = follower.Damage(Blow{base.AD * MoreAD, base.AP * MoreAP} * factor,
                                      {.level = level, .crit = critical});
  // With `BuffTar` the status belongs to the enemy's own side, where `HelpOwnSide` gives it, so
  // the follower does not receive it.
  if (dealt < 0 || skill.BuffTar) return;

  if (skill.BuffId >= 0 && engine::Chance(skill.BuffHit)) {
    if (skill.GroundEffect) {
      LayGround(follower.pos, skill);
    } else {
      follower.AddBuff(StackOf(skill), skill.BuffId, level);
    }
  }
  Reply(dealt * Percent(skill.Suck));
}

}  // namespace battle
