#pragma once

#include <cstdint>
#include <vector>

#include "battle/rules/cue.h"
#include "battle/rules/status.h"
#include "engine/numeric.h"

namespace battle {

class Arena;

/// An amount of damage before the target's defences.
struct Blow {
  /// All of one kind.
  static Blow Of(float amount, bool magic) { return magic ? Blow{0, amount} : Blow{amount, 0}; }
  Blow operator*(float factor) const {
    return {engine::Finite(AD * factor), engine::Finite(AP * factor)};
  }

  float AD = 0;  ///< Physical.
  float AP = 0;  ///< Magic.
};

/// What followers and enemies have in common: life, statuses and the cycle of gauge and strikes.
class Fighter {
 public:
  Fighter(const Fighter&) = delete;
  Fighter& operator=(const Fighter&) = delete;
  virtual ~Fighter() = default;

  /// One frame of the fighter itself.
  void Update(float seconds);
  /// One frame of each of its statuses.
  void TickStatuses(float seconds);

  const std::vector<Status>& statuses() const { return statuses_; }
  /// Null when the fighter doesn't carry that status.
  const Status* FindStatus(int id) const;
  Status* FindStatus(int id);
  bool HasStatusOfKind(StatusKind kind) const;
  void RemoveStatus(int id);

  float MaxHp() const { return static_cast<float>(Hp); }
  float HpShare() const { return Hp > 0 ? HpNow / MaxHp() : 0; }
  /// A fallen fighter fades, and is gone from its place after about half a second.
  bool faded() const { return opacity < kFadedOpacity; }
  /// How much larger than usual the strike pulse makes the card.
  float PulseScale() const { return att ? 1.1f - t : 1; }

  std::int64_t Hp = 0;
  float HpNow = 0;
  int Armor = 0;
  int Res = 0;
  int Tec = 0;
  float DamageRatio = 1;  ///< Factor on damage taken.
  float ReplyRatio = 1;   ///< Factor on healing received.
  bool die = false;
  bool nomove = false;  ///< Held by a freeze or a stun.
  float opacity = 1;

  float gauge = 0;        ///< From 0 to 1.
  bool forward = false;   ///< The gauge was full: the fighter is acting.
  bool newskill = false;  ///< A skill must be chosen before the next strike.
  int ai = -1;            ///< The skill in use, or -1.
  int AttNumber = 0;      ///< Strikes left of that skill.
  bool att = false;       ///< The pulse that follows a strike is running.
  float t = 0;            ///< The pulse's progress.

 protected:
  /// What one status does in one frame. It is a copy, since the effect may remove the status.
  struct Tick {
    StatusKind kind;
    bool magic;
    bool aura;
    int ren;
    float amount;
  };

  explicit Fighter(Arena& arena) : arena_(arena) {}

  /// One frame of a living fighter in a running battle.
  virtual void Fight(float seconds) = 0;
  /// Rebuilds the live values from the base values and the statuses.
  virtual void UpBuff() = 0;
  virtual void Suffer(const Tick& tick, float seconds) = 0;
  virtual void OnRunOut(const Status&) {}

  /// Applies a status that works alike on both sides; `least_taken` bounds `DamageRatio`.
  void ApplyCommonStatus(const Status& status, float least_taken);
  /// Spends a charge of hit immunity, if there is one.
  bool BuffDiKang();
  /// Returns the amount after `ReplyRatio`.
  float Heal(float amount);

  bool Acting() const { return forward || AttNumber > 0; }
  void FillGauge(float amount);
  /// Advances the strike pulse; true when it has just ended.
  bool AdvancePulse(float amount);
  /// Drops the gauge, the pulse and what is left of the skill in use.
  void Interrupt();

  void Show(Cue::Kind kind, std::int64_t number = 0) const;
  void ShowReaching(Cue::Kind kind, const Fighter& other) const;
  void Announce(std::string_view skill, int sound) const;

  Arena& arena_;
  std::vector<Status> statuses_;  ///< In order of arrival.

 private:
  static constexpr float kFadedOpacity = 0.1f;

  /// The ids that TickStatuses walks; kept to spare an allocation in every frame.
  std::vector<int> ticking_;
};

}  // namespace battle
