#pragma once

#include <vector>

#include "battle/rules/fighter.h"
#include "model/solo_role.h"

namespace battle {

class EnemyEvent;

/// A follower in a battle.
class RoleEvent final : public Fighter {
 public:
  /// How damage reaches a follower.
  struct Attack {
    int level = 0;       ///< The attacker's. At 0 no dodge, immunity or armour applies.
    bool notip = false;  ///< No number is shown and no rage is gained.
    bool crit = false;
  };

  RoleEvent(Arena& arena, model::RolePtr role, int team_number, int cell);

  /// Returns the HP lost: 0 for a miss or a blocked hit, -1 when the hit came to nothing or the
  /// battle is decided.
  float Damage(Blow blow, Attack attack);
  /// Heals and shields. A negative `heal` costs HP, but never the last point.
  void Reply(float heal, float shield);
  /// `level` is the attacker's, against which armour weakens a damage status; 0 for none.
  void AddBuff(SoloBuff stack, int id, int level = 0, bool aura = false);
  /// A mage who steps aside must begin its spell anew.
  void OnMoved();

  /// Aims, and returns the index of the skill that the tactics choose, or -1.
  int AI();
  /// One action of the skill `ai`; false when it decided the battle.
  bool ActionStar();

  float MaxMp() const { return static_cast<float>(SR->Mp); }
  float MpShare() const { return SR->Mp > 0 ? MpNow / MaxMp() : 0; }
  float DamagePerSecond() const { return fighttime > 0 ? AllAttDamage / fighttime : 0; }

  const model::RolePtr SR;
  const model::BaseClass ProfessionID;
  const int number;  ///< Its place in the team and in every threat list.
  int pos;           ///< Its cell.

  float MpNow = 0;  ///< The profession's energy.
  float Shield = 0;
  bool Reborn = false;  ///< One revival is left.
  EnemyEvent* EnemyTar = nullptr;
  RoleEvent* RoleTar = nullptr;  ///< The ally that heals and blessings go to.
  int lastsk = -1;               ///< The last skill used.
  int lasttsk = -1;              ///< The one before it.
  int attnumber = 1;             ///< Number of the action within this use of the skill.
  float sktime = 0.1f;           ///< Recovery time of the last skill.
  float actiontime = 0;          ///< Gauge filled per second.
  float DogAdd = 0;              ///< Builds up towards a sure dodge.
  float fighttime = 0;
  float AllAttDamage = 0;  ///< Damage dealt.

  // Rebuilt whenever the statuses change.
  int Speed = 0, Hit = 0, Dodge = 0, Crit = 0;
  float HpUp = 0, MpUp = 0;  ///< Regeneration per second.
  float AttMore = 1;         ///< Factor on damage dealt.
  bool Taunt = false;
  bool JianShang = false;  ///< Guard stance: energy softens hits.

  // Set by battle-only affixes.
  int NoBlood = 0, NoPoison = 0, NoBurn = 0;  ///< Resistance in percent.
  bool NoXuanYun = false;                     ///< Immune to stun.
  bool NoBingDong = false;                    ///< Immune to freeze.
  bool NoJianSu = false;                      ///< Immune to slow.
  int MoreAttNumber = 0;                      ///< Percent more damage for each repeat of a skill.
  float ArmorRatio = 0.1f, ResRatio = 0.1f;   ///< The least share that defences let through.

  // The other world's pressure; 1 elsewhere.
  float YaZhi = 1;        ///< Factor on damage and harmful statuses dealt.
  float DamageYaZhi = 1;  ///< Factor on damage taken.

 private:
  using Skill = model::SoloSkill;
  /// What one action has done so far.
  struct Deed {
    const Skill& skill;
    bool critical = false;
    bool had_effect = false;
    std::vector<EnemyEvent*> struck = {};
  };

  // role_event.cpp: entry, the cycle and incoming hits.
  void EnforceAttributeCap();
  void ApplyBattleAffix(const core::Affix& affix, int value);
  /// At `slow_speed` or below, the whole time is stretched and not only its flexible part.
  float GaugeRate(float recovery, int slow_speed = 0) const;
  void Fight(float seconds) override;
  void Act(float seconds);
  bool Dodges(int level);
  float Mitigated(Blow blow, int level) const;
  /// The share of damage that `defence` lets through, when `halving` of it would stop half.
  static float LetThrough(int defence, int halving, float least);
  float AfterShieldAndAbsorb(float amount);
  void LoseHp(float amount);
  void GainEnergyFromHit();

  // role_statuses.cpp
  void UpData();
  void UpBuff() override;
  void ApplyStatus(const Status& status);
  int ResistanceTo(StatusKind kind) const;
  void Suffer(const Tick& tick, float seconds) override;
  void BurnWithAura(Blow blow, float own_share, float seconds);

  // role_choice.cpp
  void AimAtEnemy();
  void AimAtAlly();
  bool WantsToCast(const Skill& skill);
  bool FindAllyInNeed(const Skill& skill, bool shield);

  // role_action.cpp
  bool RollCritical(const Skill& skill) const;
  void DealDamage(Deed& deed);
  void Provoke(EnemyEvent& enemy, const Skill& skill) const;
  bool Strike(EnemyEvent& enemy, Deed& deed);
  float GetMore(EnemyEvent& enemy, const Skill& skill, bool critical);
  float SpecialFactor(EnemyEvent& enemy, const Skill& skill);
  void GiveStrikeStatus(EnemyEvent& enemy) const;
  void Mend(Deed& deed);
  void GiveStatus(const Deed& deed);
  void Afflict(EnemyEvent& enemy, const Skill& skill, SoloBuff stack) const;
  float StatusValue(const core::Buff& row, int base, int speed) const;
  void PayAndRepeat(const Deed& deed);
};

}  // namespace battle
