/*
 * Works out how strong an enemy is from where the party stands. The level of the map or team, the
 * world level and the slot's offset give a level, which grows into the factors of an EnemyScale.
 * Roll then multiplies a table row by those factors, so the scale has to be made first. Only the
 * making of the scale reads the shared game state, and nothing here writes to it.
 */
#include "battle/rules/enemy_stats.h"

#include <algorithm>

#include "engine/numeric.h"
#include "engine/random.h"

namespace battle {
namespace {

constexpr int kLevelAtDepthZero = 25;
constexpr int kFirstEnhancedLevel = 46;
constexpr int kLevelOfNoEnhancement = 40;

float Power(float base, int exponent) { return engine::Pow(base, static_cast<float>(exponent)); }

int BaseLevel(int team_level, int slot_level) {
  const core::Manage& game = core::Game();
  if (game.fuben) return game.WordLevel + slot_level;
  const int level = LevelOnMap(team_level);
  // Up to a world level of 30 the map's own level stands. Beyond that, a world level of 50 lifts a
  // level 35 map to 50 but leaves a level 60 map alone.
  return game.WordLevel > kFirstWorldLevel ? std::max<int>(level, game.WordLevel) : level;
}

}  // namespace

int LevelOnMap(int team_level) {
  return team_level == 0 ? core::Game().InMap.MapLevel : team_level;
}

EnemyScale EnemyScale::For(int team_level, int slot_level) {
  const core::Manage& game = core::Game();
  EnemyScale scale;
  int base = BaseLevel(team_level, slot_level);
  if (game.yijie) {
    base = std::max(base, game.LargeBattleLevel + kLevelAtDepthZero);
    scale.QHLevel = game.LargeBattleLevel;
  } else if (base >= kFirstEnhancedLevel) {
    // The steps don't start from 1: a base of 45 has none, and 46 has 6 at once.
    scale.QHLevel = base - kLevelOfNoEnhancement;
  }
  scale.level = std::max(base + slot_level, 1);
  scale.DodgeLevel = std::min<int>(base - slot_level, game.WordLevel);

  float growth = Power(1.05f, scale.level) + static_cast<float>(scale.level);
  if (game.yijie && game.LargeBattleByte == kPassageOpen) growth *= Power(1.05f, scale.QHLevel);
  scale.Grow2 = growth * 0.5f;
  scale.SpeedBase = growth * 2;
  return scale;
}

BaseAttribute BaseAttribute::Roll(const core::Enemy& row, const EnemyScale& scale) {
  const int level = scale.level;
  const auto linear = static_cast<float>(level);
  // Only whole tens count: level 29 gives 29 * 2 = 58, and level 30 gives 90.
  const int hp_steps = level * (level / 10);
  const std::int64_t late_attack = std::int64_t{level} * level * row.Att / 100;
  const auto enhanced = [&](float value) { return std::ceil(value) * Power(1.1f, scale.QHLevel); };

  const float hp =
      (Power(1.07f, level) + static_cast<float>(hp_steps)) * static_cast<float>(row.Hp) / 5;
  const float attack =
      (Power(1.1f, level) + linear) * row.Att / 20 + static_cast<float>(late_attack);
  const float technique = (Power(1.085f, level) + linear) * row.Tec / 20;
  return {.Hp = engine::CeilToInt<std::int64_t>(enhanced(hp)),
          .Att = engine::CeilToInt(enhanced(attack)),
          .Tec = engine::CeilToInt(enhanced(technique)),
          .Speed = engine::RandomFloat(0.9f, 0.95f) * scale.SpeedBase * row.Speed / 10,
          .Armor = engine::CeilToInt(scale.Grow2 * row.Armor),
          .Res = engine::CeilToInt(scale.Grow2 * row.Res)};
}

}  // namespace battle
