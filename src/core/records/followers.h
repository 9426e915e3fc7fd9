#pragma once

// The rows that followers are made from.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace core {

/// A follower's template.
struct Role {
  std::int16_t ID = 0;
  std::int16_t ProfessionID = 0;  ///< Base profession; negative: a tourist.
  std::uint8_t RoleType = 0;      ///< 0 normal recruit, 1 rare, 2 tourist.
  bool Man = false;
  std::uint8_t Str = 0;
  std::uint8_t Int = 0;
  std::uint8_t Dex = 0;
  std::uint8_t Con = 0;
  std::uint8_t Tec = 0;
  std::vector<std::string> NameList;
  JSON_FIELDS(ID, ProfessionID, RoleType, Man, Str, Int, Dex, Con, Tec, NameList)
};

struct RoleJsonList {
  std::vector<Role> allRoles;
  JSON_FIELDS(allRoles)
};

struct Profession {
  std::int16_t ID = 0;
  std::string ProfessionName;
  std::string MiaoShu;  ///< Description.
  std::vector<std::int16_t> Skills;
  std::vector<std::int16_t> Next;  ///< The professions that it advances to.
  bool Long = false;               ///< Ranged.
  std::uint8_t Level = 0;          ///< Tier; the level cap is ten times this.
  std::int16_t NextItem = 0;       ///< The consumable needed to advance.
  std::uint8_t Type = 0;           ///< Its job in a team.
  JSON_FIELDS(ID, ProfessionName, MiaoShu, Skills, Next, Long, Level, NextItem, Type)
};

struct ProfessionJsonList {
  std::vector<Profession> allProfessions;
  JSON_FIELDS(allProfessions)
};

/// One scaling term of a skill.
struct AdditionType {
  bool Magic = false;
  int Addition = 0;  ///< The attribute that it scales with.
  int Value = 0;     ///< In percent.
  JSON_FIELDS(Magic, Addition, Value)
};

struct Skill {
  std::int16_t SkillId = 0;
  std::string SkillName;
  std::int16_t SkillTypeId = 0;
  std::int16_t SkillSound = 0;
  std::string SkillMiaoShu;  ///< Description.
  std::vector<AdditionType> DamageTypeList;
  std::vector<AdditionType> RecoveryTypeList;
  std::int16_t Expend = 0;     ///< Energy per hit; negative: it restores energy.
  std::int16_t Hit = 0;        ///< Hit factor in percent.
  bool All = false;            ///< Hits every target.
  std::uint8_t AttNumber = 0;  ///< Strikes per use.
  std::uint8_t Crit = 0;       ///< Extra critical chance.
  std::uint8_t CritUpMp = 0;   ///< Energy regained on a critical hit.
  std::int16_t BuffId = 0;     ///< The status applied; -1: none.
  std::int16_t BuffHit = 0;    ///< Its chance in percent.
  int BuffValue = 0;
  /// 0 caster, 1 one ally, 2 all allies, 3 one enemy, 4 all enemies, 5 those hit, 6 a stance.
  std::uint8_t BuffTar = 0;
  float BuffTime = 0;
  std::int16_t Suck = 0;               ///< Life steal.
  std::uint8_t MoreType = 0;           ///< Special effect.
  std::int16_t BuffAddition = 0;       ///< The special effect's parameter.
  std::int16_t BuffAdditionValue = 0;  ///< The special effect's amount.
  bool Ground = false;
  bool Purge = false;
  bool LgnoreArmor = false;  ///< Ignores armour.
  bool LgnoreRes = false;    ///< Ignores resistance.
  bool NoRebound = false;    ///< Is not reflected.
  bool LongRange = false;
  std::int16_t NextTime = 0;  ///< Extra recovery time in tenths of a second.
  bool Taunt = false;
  std::uint8_t TacTypes = 0;  ///< The kind of its cast condition.
  bool OnleSelf = false;      ///< The heal goes to the caster.
  bool NoCrit = false;
  JSON_FIELDS(SkillId, SkillName, SkillTypeId, SkillSound, SkillMiaoShu, DamageTypeList,
              RecoveryTypeList, Expend, Hit, All, AttNumber, Crit, CritUpMp, BuffId, BuffHit,
              BuffValue, BuffTar, BuffTime, Suck, MoreType, BuffAddition, BuffAdditionValue, Ground,
              Purge, LgnoreArmor, LgnoreRes, NoRebound, LongRange, NextTime, Taunt, TacTypes,
              OnleSelf, NoCrit)
};

struct SkillJsonList {
  std::vector<Skill> allSkills;
  JSON_FIELDS(allSkills)
};

/// A status.
struct Buff {
  std::int16_t BuffId = 0;
  std::string BuffName;
  bool Magic = false;
  std::uint8_t BuffType = 0;  ///< Its effect.
  std::uint8_t Addition = 0;  ///< The attribute that scales its value; 0: none.
  int Value = 0;
  std::uint8_t AddValue = 0;  ///< Most stacks.
  std::uint8_t AddType = 0;   ///< How it stacks.
  JSON_FIELDS(BuffId, BuffName, Magic, BuffType, Addition, Value, AddValue, AddType)
};

struct BuffJsonList {
  std::vector<Buff> allBuffs;
  JSON_FIELDS(allBuffs)
};

}  // namespace core
