#pragma once

#include <array>
#include <deque>
#include <vector>

#include "battle/grid.h"
#include "battle/rules/enemy_event.h"
#include "battle/rules/hazards.h"
#include "battle/rules/role_event.h"
#include "model/team.h"

namespace battle {

/// The conditions of battle achievements. Each holds until something breaks it.
enum class Feat {
  DodgedStrikes,
  AvoidedTraps,
  NoExplosion,
  SoakedNothing,
  NeverMoved,
  AlwaysCovered
};
inline constexpr int kFeatCount = 6;

enum class Phase {
  Fighting,
  LastEnemyFading,
  Victory,
  Wipe,
};

/// The rules of one battle. It knows nothing of the screen and grants nothing: a wipe or a victory
/// only sets the phase, after which every hit and tick does nothing, and whoever calls `Step` draws
/// the consequences.
class Arena {
 public:
  Arena(const core::EnemyTeam& enemies, const model::Team& party);
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  void Step(float seconds);

  Phase phase() const { return phase_; }
  bool fighting() const { return phase_ == Phase::Fighting; }
  bool over() const { return phase_ == Phase::Victory || phase_ == Phase::Wipe; }

  /// The follower in a cell, fallen or not, or null.
  RoleEvent* CardAt(int cell);
  /// The same, unless it has fallen and faded.
  RoleEvent* ActiveAt(int cell);
  std::vector<RoleEvent*> LivingFollowers();
  /// The living followers who taunt, in cell order.
  std::vector<RoleEvent*> Taunters();
  Threats ThreatenedCells() const;

  /// Moves a follower to a cell; one that stands there takes its place.
  void SetPos(RoleEvent& follower, int cell);
  /// The follower that a strike on `cell` lands on, or null. It keeps the feats' record; when it
  /// `explodes` and nobody is there, the caller must hit everybody.
  RoleEvent* LandOn(int cell, bool explodes);
  void Break(Feat feat) { BatCJ[static_cast<int>(feat)] = false; }

  void OnFollowerFell(const RoleEvent& follower);
  void OnEnemyFell(const EnemyEvent& enemy);

  /// Both in team order; fallen fighters stay listed.
  std::deque<RoleEvent> RoleEventList;
  std::deque<EnemyEvent> EnemyEventList;
  std::vector<SizeGrow> markers;
  std::vector<GroundEffect> GroundList;
  /// Whether each `Feat` still holds.
  std::array<bool, kFeatCount> BatCJ{true, true, true, true, true, true};
  /// What the last step gave to show.
  std::vector<Cue> cues;

 private:
  Phase phase_ = Phase::Fighting;
};

}  // namespace battle
