#include <fmt/core.h>

#include <algorithm>

#include "battle/drops.h"
#include "battle/ids.h"
#include "battle/rules/enemy_stats.h"
#include "battle/victory/victory.h"
#include "engine/numeric.h"
#include "engine/random.h"
#include "model/intake.h"
#include "model/pools.h"

namespace battle {
namespace {

constexpr int kEchoPercent = 5;
constexpr int kRunePercent = 5;
constexpr int kPunchInsteadOfRunePercent = 10;
constexpr int kPrayerStonePercent = 1;
// The best rune that the map, the rift depth and sheer luck can each reach.
constexpr int kBestRuneByMap = 20;
constexpr int kBestRuneByDepth = 28;
constexpr int kBestRune = 31;

int LootLevel(const core::EnemyTeam& team) {
  const int world = core::Game().WordLevel;
  return world > kFirstWorldLevel ? world : std::min(LevelOnMap(team.EnemyLevel), kFirstWorldLevel);
}

std::string GrantGoldAndSpirit(int level) {
  core::Manage& game = core::Game();
  const auto worth = static_cast<float>(level + 5);
  int spirit = engine::CeilToInt(engine::RandomFloat(0.8f, 1.2f) * worth);
  int gold = engine::CeilToInt(engine::RandomFloat(0.13f, 0.2f) * worth);
  std::string remark = "（正常获取经验）";
  if (game.MaxHuoQu >= 1) {
    --game.MaxHuoQu;
    remark = fmt::format("(今日精力充沛奖励双倍经验 剩余： {}次)", game.MaxHuoQu);
  } else if (spirit /= 2; game.Exp + spirit > game.ExpCap()) {
    gold *= 2;
    spirit = 0;
    remark = "（已达到现阶段经验上限，金币获取量增加）";
  }
  game.ChangeGlod(gold);
  game.ChangeExp(spirit);
  return fmt::format("战利品：\n金币x{0}\n经验x{1}{2}", gold, spirit, remark);
}

std::string GiveOne(core::Item& item) {
  item.Change(1);
  return LootLine(item.ItemName);
}

std::string RollStandardPiece(const core::EnemyTeam& team, int level) {
  const core::Map& map = core::Game().InMap;
  const int piece_level = DrawPieceLevel(level);
  const int id = model::ChoseEquipmentID(map, team.MoreDropWight);
  return id < 0 ? "" : LootLine(model::NewEquipment(id, piece_level, false, map.MoreXiYou + 1));
}

std::string RollEcho(int level) {
  const core::Manage& game = core::Game();
  const bool worthy = game.LargeBattleByte != 0 && level > game.WordLevel - 3;
  return worthy && engine::Chance(kEchoPercent) ? GiveOne(core::Consumable(ids::kOtherWorldEcho))
                                                : "";
}

int DrawRuneGrade() {
  const core::Manage& game = core::Game();
  const float reach = static_cast<float>(game.InMap.MapLevel) / game.WordLevel * kBestRuneByMap + 1;
  int grade = std::min(engine::RandomInt(0, engine::RoundToInt(reach)), kBestRuneByMap);
  if (game.yijie) {
    grade = std::min(grade + engine::RandomInt(0, game.LargeBattleLevel + 1) / 3, kBestRuneByDepth);
  }
  while (grade < kBestRune && engine::RandomInt(0, 2) == 0) ++grade;
  return grade;
}

std::string RollRune() {
  if (!engine::Chance(kRunePercent)) return "";
  return GiveOne(engine::Chance(kPunchInsteadOfRunePercent) ? core::Consumable(ids::kPunch)
                                                            : core::Rune(DrawRuneGrade()));
}

}  // namespace

std::string GrantLoot(const core::EnemyTeam& team) {
  const int level = LootLevel(team);
  std::string text = GrantGoldAndSpirit(level);
  text += GrantDrops(team.MoreDropList, level, DropSource::Victory);
  text += RollStandardPiece(team, level);
  text += RollEcho(level);
  text += RollRune();
  return text;
}

std::string RollPrayerStone() {
  const core::Weather weather = core::Game().weatherSlot;
  if (!engine::Chance(kPrayerStonePercent) || weather > core::Weather::Snow) return "";
  core::RawItem(ids::kFirstPrayerStone + static_cast<int>(weather)).Change(1);
  return fmt::format("\n获得了【{}祈福石】x1", core::WeatherName(weather));
}

}  // namespace battle
