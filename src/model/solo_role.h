#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/kinds.h"
#include "model/role_save.h"
#include "model/solo_equipment.h"
#include "model/solo_skill.h"

namespace model {

inline constexpr int kSkillCount = 3;

/// A follower's progress in one suit.
struct RoleSuit {
  std::int16_t SuitID = 0;
  std::int16_t SuitValue = 0;  ///< Worn pieces that count towards it.
};

/// A follower. It becomes usable through `NewRoleSet` or `Load`.
struct SoloRole {
  /// Sets up a level-1 follower whose `RoleId`, `Grade` and `RoleName` have been chosen.
  void NewRoleSet();
  RoleSave Save() const;
  /// A record from outside the game must have passed `CheckRole`.
  void Load(RoleSave record, int version = kSaveVersion);

  /// Recomputes everything that is not saved, and heals the follower.
  void UpData();
  /// Recomputes `CP` and `PX`.
  void SetCP();
  /// Takes the profession's skills with their default tactics; `UpData` must follow.
  void LearnSkills();

  /// Wears a piece (an `EmptyPiece` to unequip) if it fits the slot, and re-derives. False only for
  /// a unique ring that is already on the other hand. The old piece is the caller's to store.
  bool ChangeEquipment(PiecePtr piece, Slot slot);
  /// What a slot holds; never null.
  const PiecePtr& Worn(Slot slot) const;
  PiecePtr& Worn(Slot slot);

  /// Takes the follower out of every team and out of the roster.
  void Delete();

  /// The nickname, or else the name.
  const std::string& GetRoleName() const;
  /// The sprite path of the portrait.
  std::string Sprite() const;

  bool HasProfession() const { return Professionid >= 0; }
  /// The current profession's row; needs `HasProfession()`.
  const core::Profession& Profession() const;
  ProfessionKind Kind() const { return static_cast<ProfessionKind>(Profession().Type); }
  BaseClass Base() const;
  bool IsRanged() const { return HasProfession() && Profession().Long; }

  /// The attributes that level and growth alone give.
  int BStr() const;
  int BInt() const;
  int BDex() const;
  int BTec() const;
  int BCon() const;

  // Saved.
  std::string RoleName;
  std::string RoleNickName;
  int Level = 0;
  std::int16_t RoleId = 0;        ///< Row of the template.
  std::int16_t Professionid = 0;  ///< Negative for a tourist.
  std::uint8_t Grade = 0;
  bool Lock = false;
  bool NoDelete = false;           ///< A story follower, who cannot be dismissed.
  bool Die = false;                ///< Fallen, waiting at the altar.
  std::int16_t Number = 0;         ///< Index in the roster.
  std::uint8_t AttTactics = 0;     ///< Whom to attack, 0-4.
  std::uint8_t ReplayTactics = 0;  ///< Whom to heal, 0-6.
  float StrGrowUp = 0, IntGrowUp = 0, DexGrowUp = 0, TecGrowUp = 0, ConGrowUp = 0;
  PiecePtr HeadEquipment, BodyEquipment, HandEquipment, FootEquipment, ArmsEquipment;
  PiecePtr NecklaceEquipment, RingLeftEquipment, RingRightEquipment;

  // Kept by the teams and the battles.
  bool war = false;      ///< In the fight team.
  bool TanXian = false;  ///< In the expedition team.
  float HpNow = 0;

  // Derived by `UpData`.
  int CP = 0;  ///< Power score.
  int PX = 0;  ///< Roster sort key.
  int Str = 0, Int = 0, Dex = 0, Tec = 0, Con = 0;
  int Att = 0, Speed = 0, Armor = 0, Res = 0, Hit = 0, Dodge = 0;
  int HP = 0, HPUp = 0;         ///< Maximum and regeneration.
  int Mp = 0, MPUp = 0;         ///< The same of the profession's energy.
  std::int16_t Suck = 0;        ///< Life steal, percent.
  std::uint8_t Crit = 0;        ///< Critical chance, percent.
  std::int16_t CritD = 0;       ///< Critical damage, percent.
  std::uint8_t CritRatio = 0;   ///< Critical resistance, percent.
  std::uint8_t Absorb = 0;      ///< Percent.
  std::uint8_t FieldSpeed = 0;  ///< Haste on the field.
  std::int16_t BaseTime = 0;    ///< Attack interval.
  bool Reborn = false;          ///< Revives once per battle.
  std::vector<SoloSkill> Skills;
  std::vector<RoleSuit> SuitList;
  std::uint8_t AddSuit = 0;                     ///< Extra count towards every suit.
  std::vector<SoloEquipmentPoint> BattlePoint;  ///< Affixes that only the fighter applies.
  core::Buff AddBuff;                           ///< Strike status; `BuffId` -1: none.
  std::uint8_t AddBuffPoint = 0;                ///< Its chance, percent.
  std::uint8_t AddBuffTime = 0;                 ///< Its duration, tenths of a second.
};

/// A new follower through `Load`.
RolePtr LoadRole(RoleSave record, int version = kSaveVersion);

/// "EventRole/4". Template -1 is the empty portrait.
std::string RoleSprite(int role_id);

}  // namespace model
