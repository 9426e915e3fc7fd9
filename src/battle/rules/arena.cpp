/*
 * Steps a battle frame by frame and decides when it ends. Fighters act first, then the hazards,
 * and statuses tick last; during this, code that strikes, moves or kills calls back here to find
 * who stands in a cell or to report a death. Those reports move the phase on, and damage to an
 * enemy is refused once the phase has left fighting.
 */
#include "battle/rules/arena.h"

#include <algorithm>

namespace battle {
namespace {

/// Runs one frame of each hazard and drops those that are spent.
template <class Hazard>
void UpdateAll(std::vector<Hazard>& hazards, Arena& arena, float seconds) {
  for (auto hazard = hazards.begin(); hazard != hazards.end();) {
    // A spent hazard returns false; erase then yields the one after it, so none is skipped.
    hazard = hazard->Update(arena, seconds) ? hazard + 1 : hazards.erase(hazard);
  }
}

}  // namespace

Arena::Arena(const core::EnemyTeam& enemies, const model::Team& party) {
  const auto& slots = core::Game().EnemyTeamTemplateList.at(enemies.EnemyTeamTemplateID).EnemyList;
  for (std::size_t k = 0; k < std::min(enemies.EnemyIDList.size(), slots.size()); ++k) {
    EnemyEventList.emplace_back(*this, enemies.EnemyIDList[k], slots[k], enemies.EnemyLevel);
  }
  for (const model::TeamPos& member : party.TeamPosList) {
    // The number equals the index in the list, and enemies use it to index their threat.
    const int number = static_cast<int>(RoleEventList.size());
    RoleEventList.emplace_back(*this, member.soloRole, number, member.pos);
  }
  // An empty side can never report a death, so its result is set here. With both sides empty it is
  // a wipe.
  if (RoleEventList.empty()) {
    phase_ = Phase::Wipe;
  } else if (EnemyEventList.empty()) {
    phase_ = Phase::Victory;
  }
}

void Arena::Step(float seconds) {
  // Cleared before the early return, so a finished battle does not repeat its last cues.
  cues.clear();
  if (over()) return;
  for (EnemyEvent& enemy : EnemyEventList) enemy.Update(seconds);
  for (RoleEvent& follower : RoleEventList) follower.Update(seconds);
  UpdateAll(markers, *this, seconds);
  UpdateAll(GroundList, *this, seconds);
  for (EnemyEvent& enemy : EnemyEventList) enemy.TickStatuses(seconds);
  for (RoleEvent& follower : RoleEventList) follower.TickStatuses(seconds);
  if (phase_ == Phase::LastEnemyFading && std::ranges::all_of(EnemyEventList, &Fighter::faded)) {
    phase_ = Phase::Victory;
  }
}

RoleEvent* Arena::CardAt(int cell) {
  const auto found = std::ranges::find(RoleEventList, cell, &RoleEvent::pos);
  return found == RoleEventList.end() ? nullptr : &*found;
}

RoleEvent* Arena::ActiveAt(int cell) {
  RoleEvent* follower = CardAt(cell);
  return follower && !follower->faded() ? follower : nullptr;
}

std::vector<RoleEvent*> Arena::LivingFollowers() {
  std::vector<RoleEvent*> living;
  for (RoleEvent& follower : RoleEventList) {
    if (!follower.die) living.push_back(&follower);
  }
  return living;
}

std::vector<RoleEvent*> Arena::Taunters() {
  std::vector<RoleEvent*> taunters = LivingFollowers();
  std::erase_if(taunters, [](const RoleEvent* follower) { return !follower->Taunt; });
  std::ranges::sort(taunters, {}, &RoleEvent::pos);
  return taunters;
}

Threats Arena::ThreatenedCells() const {
  Threats threats;
  for (const EnemyEvent& enemy : EnemyEventList) enemy.MarkThreats(threats);
  for (const SizeGrow& marker : markers) {
    (marker.explodes() ? threats[marker.REPos].soak : threats[marker.REPos].strike) = true;
  }
  for (const GroundEffect& ground : GroundList) {
    (ground.trap ? threats[ground.cell].trap : threats[ground.cell].zone) = true;
  }
  return threats;
}

void Arena::SetPos(RoleEvent& follower, int cell) {
  Break(Feat::NeverMoved);
  // Looked up before `follower` moves, or the search could find the follower itself. Going from 1
  // to an occupied 4 sends the other to 1.
  if (RoleEvent* other = CardAt(cell)) other->pos = follower.pos;
  follower.pos = cell;
  follower.OnMoved();
}

RoleEvent* Arena::LandOn(int cell, bool explodes) {
  RoleEvent* follower = ActiveAt(cell);
  if (follower) {
    Break(explodes ? Feat::SoakedNothing : Feat::DodgedStrikes);
  } else if (explodes) {
    Break(Feat::NoExplosion);
  }
  return follower;
}

void Arena::OnFollowerFell(const RoleEvent& follower) {
  for (EnemyEvent& enemy : EnemyEventList) enemy.HatredList[follower.number] = 0;
  // Once the last enemy has fallen the phase is no longer fighting, so a later death cannot turn
  // the victory into a wipe.
  if (fighting() && std::ranges::all_of(RoleEventList, &Fighter::die)) phase_ = Phase::Wipe;
}

void Arena::OnEnemyFell(const EnemyEvent& enemy) {
  // The fallen enemy already has `die` set, so it does not enrage itself.
  if (enemy.TeShuType == Special::Enrage) {
    for (EnemyEvent& other : EnemyEventList) {
      if (!other.die) other.Enrage();
    }
  }
  if (fighting() && std::ranges::all_of(EnemyEventList, &Fighter::die)) {
    phase_ = Phase::LastEnemyFading;
  }
}

}  // namespace battle
