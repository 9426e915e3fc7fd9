#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "battle/grid.h"
#include "battle/rules/enemy_stats.h"
#include "battle/rules/fighter.h"
#include "battle/rules/skill_kinds.h"

namespace battle {

class RoleEvent;

/// An enemy in a battle.
class EnemyEvent final : public Fighter, public EnemyScale {
 public:
  /// How damage reaches an enemy.
  struct Attack {
    RoleEvent* attacker = nullptr;  ///< Who would take reflected damage.
    bool direct = true;             ///< False for damage over time, which no defence touches.
    bool hit = true;                ///< False for a miss.
    bool crit = false;
    bool LgnoreA = false;  ///< Ignores armour.
    bool LgnoreR = false;  ///< Ignores resistance.
    bool notip = false;    ///< No number is shown and no flat guard applies.
  };

  EnemyEvent(Arena& arena, int enemy_id, const core::EnemyTeamSelf& slot, int team_level);

  /// Returns the damage dealt: 1 for a blocked hit, -1 for a miss, a dead enemy or a decided
  /// battle.
  float Damage(Blow blow, Attack attack);
  /// Triples the attack and doubles speed and HP.
  void Enrage();

  /// `follower` is the number of the one who applies the status, or -1.
  void AddBuff(SoloBuff stack, const core::Buff& row, int follower = -1);
  /// Whether the enemy carries a status whose `BuffType` is `type`.
  bool BuffAddDamage(int type) const;
  /// The number of stacks of a status.
  int BuffOverTime(int id) const;
  /// Sets a status off: it is removed and deals all its remaining damage, which is returned.
  float BuffOver(int id);

  /// Chooses `ai` by the row's order and the cooldowns, and aims that skill.
  void AI();
  /// One strike of the skill `ai`.
  void ActionStar();
  /// The skill being wound up, or null.
  const core::EnemySkill* WindingUp() const;
  /// The share of the wind-up that is left.
  float WindUpShare() const { return WindingUp() ? std::max(powertime, 0.f) / powert : 0; }
  void MarkThreats(Threats& threats) const;

  const int EnemyId;
  const core::Enemy& ThisEnemt;   ///< Its table row.
  const core::EnemyTeamSelf ETS;  ///< Its formation slot.
  const Special TeShuType;
  const float DotR;  ///< The share of damage over time that it fails to resist.
  BaseAttribute BA;

  /// Threat by follower number.
  std::array<std::int64_t, model::kTeamSize> HatredList{};
  std::vector<int> CD;  ///< Cooldown per skill slot, in its own actions.
  float Stout = 1;      ///< Chance and length of the next freeze or stun; falls while held.
  float MaxD = 0;       ///< The largest damage taken at once.
  RoleEvent* RoleTar = nullptr;  ///< The target of a locked skill.
  int RolePoS = 0;               ///< The cell that any other skill aims at.
  std::vector<int> PosList;      ///< The cells drawn for a skill, or those it has yet to visit.
  /// The status whose form the enemy has taken.
  std::optional<StatusKind> form;

  // Rebuilt whenever the statuses change.
  int Att = 0;
  float Speed = 0;   ///< Gauge filled per second.
  float Dodge = 1;   ///< The share of hits that it fails to dodge.
  float GuDing = 0;  ///< Taken off every direct hit.
  float MoreAD = 1;  ///< Factor on physical damage dealt.
  float MoreAP = 1;  ///< Factor on magic damage dealt.

 private:
  using Skill = core::EnemySkill;
  using Cells = std::bitset<kCellCount>;

  // enemy_event.cpp: entry, the cycle and incoming hits.
  const Skill& SkillAt(int slot) const;
  void Fight(float seconds) override;
  bool BeginSkill();
  void Reply(float amount);
  float DamageAdd(Blow blow, const Attack& attack);
  void Retaliate(float taken, RoleEvent* attacker);
  void RiseAgain();

  // enemy_statuses.cpp
  void UpData();
  void UpBuff() override;
  void ApplyStatus(const Status& status, float& speed);
  void Suffer(const Tick& tick, float seconds) override;
  void OnRunOut(const Status& status) override;
  /// The share of damage that armour, or resistance, lets through.
  float LetThrough(bool magic) const;
  SoloBuff StackOf(const Skill& skill) const;

  // enemy_aim.cpp
  bool SetTar(const Skill& skill);
  bool AimAtFixedCell(const Skill& skill);
  bool AimAt(RoleEvent* follower, const Skill& skill);
  RoleEvent* Choose(const Skill& skill) const;
  RoleEvent* SecondByThreat() const;
  RoleEvent* LowestByThreat() const;
  /// The cells of an area around one cell.
  static Cells Around(int cell, Area area);
  void DrawCells(Area area);
  void ReportMisconfigured(const Skill& skill) const;

  // enemy_action.cpp
  void StrikeTarget(const Skill& skill);
  RoleEvent& CoverOf(RoleEvent& target) const;
  void HelpOwnSide(const Skill& skill);
  void StrikeAimedCell(const Skill& skill);
  void StrikeCell(int cell, const Skill& skill);
  void StrikeShape(const Skill& skill);
  void StrikeAllIn(Cells cells, const Skill& skill, bool shared);
  void StrikeDrawnCells(const Skill& skill);
  void Bounce(const Skill& skill);
  void Revive(const Skill& skill);
  void DropMarker(int cell, const Skill& skill);
  void LayGround(int cell, const Skill& skill);
  /// One hit, with the damage divided by `shares`.
  void AttTar(RoleEvent& follower, const Skill& skill, int shares = 1);

  float powertime = 0;  ///< Seconds of wind-up left.
  float powert = 0;     ///< The whole wind-up; 0 once the skill has struck.
};

}  // namespace battle
