#pragma once

// The rows of enemies, their teams and their skills.

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/drops.h"
#include "engine/json.h"

namespace core {

/// An enemy's base values, which a fight's level scales.
struct Enemy {
  std::int16_t EnemyId = 0;
  std::int16_t EnemyImageId = 0;
  std::string EnemeyName;
  std::vector<std::int16_t> EnemySkillIdList;  ///< Its skill slots.
  std::vector<std::uint8_t> AI;                ///< Slots in order of priority.
  std::vector<std::int16_t> SoundList;         ///< A sound per slot.
  std::int16_t Att = 0;
  int Hp = 0;
  std::int16_t Tec = 0;
  std::int16_t Armor = 0;
  std::int16_t Res = 0;
  std::int16_t Speed = 0;
  std::uint8_t Crit = 0;
  std::int16_t CritD = 0;  ///< Critical damage bonus in percent.
  std::uint8_t CritR = 0;  ///< Critical resistance in percent.
  std::uint8_t Dodge = 0;
  std::uint8_t DotR = 0;        ///< Resistance to damage over time in percent.
  std::uint8_t Type = 0;        ///< Its special trait; 0: none.
  std::uint8_t DamageBoom = 0;  ///< The trait's percentage or skill slot.
  bool LZ = false;              ///< A field lord: its wounds last between fights.
  std::int64_t LZHPDown = 0;    ///< The hit points that a field lord has lost; -1: beaten.
  std::int16_t MapID = 0;
  JSON_FIELDS(EnemyId, EnemyImageId, EnemeyName, EnemySkillIdList, AI, SoundList, Att, Hp, Tec,
              Armor, Res, Speed, Crit, CritD, CritR, Dodge, DotR, Type, DamageBoom, LZ, LZHPDown,
              MapID)
};

struct EnemyJsonList {
  std::vector<Enemy> allEnemys;
  JSON_FIELDS(allEnemys)
};

struct EnemyTeam {
  std::int16_t EnemyTeamId = 0;
  std::vector<MoeDrop> MoreDropList;
  std::uint8_t EnemyTeamTemplateID = 0;   ///< The formation.
  std::vector<std::int16_t> EnemyIDList;  ///< The enemy in each slot of the formation.
  std::int16_t EnemyLevel = 0;            ///< 0: the level of the map.
  std::uint8_t MoreDropWight = 0;         ///< The weight of its ordinary equipment drop.
  std::uint8_t Type = 0;                  ///< 4: a boss, from which there is no retreat.
  JSON_FIELDS(EnemyTeamId, MoreDropList, EnemyTeamTemplateID, EnemyIDList, EnemyLevel,
              MoreDropWight, Type)
};

/// One slot of a formation.
struct EnemyTeamSelf {
  std::int16_t PosX = 0;
  std::int16_t PosY = 0;
  float Size = 0;
  std::int16_t Level = 0;
  JSON_FIELDS(PosX, PosY, Size, Level)
};

/// A formation.
struct EnemyTeamTemplate {
  std::vector<EnemyTeamSelf> EnemyList;
  JSON_FIELDS(EnemyList)
};

struct EnemyTeamJsonList {
  std::vector<EnemyTeam> allEnemyTeams;
  std::vector<EnemyTeamTemplate> allEnemyTeamTemplates;
  JSON_FIELDS(allEnemyTeams, allEnemyTeamTemplates)
};

struct EnemySkill {
  std::int16_t EnemySkillId = 0;
  std::string EnemySkillName;
  std::int16_t DAdd = 0;   ///< Physical damage in percent of the attack.
  std::int16_t PAdd = 0;   ///< Magic damage in percent of the attack.
  std::int16_t RAdd = 0;   ///< Healing in percent of the caster's hit points.
  std::int16_t RAddM = 0;  ///< Healing in percent of the attack.
  std::int16_t Hit = 0;
  std::int16_t Suck = 0;       ///< Life steal in percent.
  bool LongRange = false;      ///< May aim at the back row.
  std::uint8_t StarReady = 0;  ///< Taken off the cooldown when the battle starts.
  bool Share = false;          ///< The damage is divided among those hit.
  bool AttLock = false;        ///< Aims at a follower, not at a cell.
  std::uint8_t AttTar = 0;     ///< How the target is chosen.
  std::uint8_t AttSize = 0;    ///< The area.
  std::uint8_t AttNumber = 0;  ///< Strikes per use.
  float PowerTime = 0;         ///< Wind-up in seconds.
  std::int16_t BuffId = 0;     ///< The status on a hit; negative: none.
  std::uint8_t BuffHit = 0;
  float BuffTime = 0;
  int BuffValue = 0;
  float NextTime = 0;             ///< Pulse speed of its strikes.
  std::int16_t AddBuff = 0;       ///< A status that makes its bearer take more; negative: none.
  std::int16_t AddBuffValue = 0;  ///< How much more, in percent.
  std::uint8_t Delayed = 0;       ///< Growth of a delayed strike's marker, in tenths per second.
  bool ReplySelf = false;         ///< Healing and own statuses go to the caster only.
  bool BuffTar = false;           ///< The status goes to enemies, not to followers.
  bool NoAttBoom = false;         ///< Explodes on everyone when its cell is empty.
  bool GroundEffect = false;      ///< Leaves a ground effect when its cell is empty.
  bool XianJing = false;          ///< The ground effect is a trap.
  std::uint8_t CD = 0;            ///< Cooldown in the enemy's own actions.
  std::uint8_t MoreAtt = 0;       ///< 1: a revenge strike; 2: the follower in front covers.
  JSON_FIELDS(EnemySkillId, EnemySkillName, DAdd, PAdd, RAdd, RAddM, Hit, Suck, LongRange,
              StarReady, Share, AttLock, AttTar, AttSize, AttNumber, PowerTime, BuffId, BuffHit,
              BuffTime, BuffValue, NextTime, AddBuff, AddBuffValue, Delayed, ReplySelf, BuffTar,
              NoAttBoom, GroundEffect, XianJing, CD, MoreAtt)
};

struct EnemySkillJsonList {
  std::vector<EnemySkill> allEnemySkills;
  JSON_FIELDS(allEnemySkills)
};

/// The player's record against one kind of enemy.
struct EnemyAtlas {
  std::int16_t KillNumber = 0;
  bool Meet = false;
  JSON_FIELDS(KillNumber, Meet)
};

}  // namespace core
