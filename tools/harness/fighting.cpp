/*
 * Builds a party of a given level and picks moves on the battle grid, without playing up to
 * either. FormParty raises each recruit through levels and professions, then dresses it by trying
 * on random drops. BestGridMove scores cells for each living follower from the threats the arena
 * reports, and MindTheGrid carries out the one move that gains most.
 */
#include "harness/fighting.h"

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/rules/arena.h"
#include "battle/state.h"
#include "engine/numeric.h"
#include "engine/resources.h"
#include "model/level_up.h"
#include "model/pools.h"
#include "model/roster.h"
#include "model/state.h"

namespace harness {
namespace {

struct Recruit {
  int role_id;
  int cell;
};
// The order matters: a party of two is made of the first two entries.
constexpr std::array<Recruit, model::kTeamSize> kParty{{{5, 1}, {7, 4}, {25, 0}, {4, 5}}};
constexpr int kGrade = 2;
constexpr int kDropsTried = 60;
constexpr int kLevelsPerTier = 10;

/// Advances to the successor with the same job, or else to the first.
bool AdvanceInKind(model::SoloRole& role) {
  const auto& professions = core::Game().ProfessionList;
  const auto& next = role.Profession().Next;
  if (next.empty()) return false;
  const auto alike = std::ranges::find_if(
      next, [&](int id) { return professions.at(id).Type == role.Profession().Type; });
  const int chosen = alike == next.end() ? next.front() : *alike;
  // Puts one of each book that either profession names in stock if there is none, so that the
  // advance does not hang on what the player owns.
  for (const int book : {role.Profession().NextItem, professions.at(chosen).NextItem}) {
    if (book > 0 && core::Consumable(book).GetValue() == 0) core::Consumable(book).Change(1);
  }
  return model::Advance(role, chosen);
}

/// Tries on drops of the follower's level, and keeps what raises its power.
void Dress(model::SoloRole& role) {
  core::Map map;
  map.MapLevel = static_cast<std::int16_t>(role.Level);
  for (int tried = 0; tried < kDropsTried; ++tried) {
    const int id = model::ChoseEquipmentID(map, 0);
    if (id < 0) continue;
    const model::PiecePtr piece = model::MakePiece(id, role.Level, false, true, 0);
    auto slot = static_cast<model::Slot>(piece->Part);
    // A ring is tried on the left hand in even rounds and on the right in odd ones; otherwise the
    // right hand would stay bare.
    if (slot == model::Slot::RingLeft && tried % 2 == 1) slot = model::Slot::RingRight;
    const model::PiecePtr worn = role.Worn(slot);
    const int power = role.CP;
    // A piece that leaves the power equal stays on. Only a drop, say from 120 to 115, brings the
    // old one back.
    if (role.ChangeEquipment(piece, slot) && role.CP < power) role.ChangeEquipment(worn, slot);
  }
}

bool FightsInMelee(const battle::RoleEvent& follower) {
  // One skill without long range is enough. A follower without skills counts as ranged, since
  // all_of holds for an empty list.
  return !std::ranges::all_of(follower.SR->Skills, &core::Skill::LongRange);
}

/// How much a follower wants to stand in a cell.
int Appeal(const battle::RoleEvent& follower, int cell, const battle::Threats& threats) {
  const bool right_row = FightsInMelee(follower) != battle::IsBackRow(cell);
  // Each weight outdoes all smaller ones together, so a soak cell wins even if it is also to be
  // avoided: 8 - 4 = 4 against 2 + 1 = 3.
  return (threats[cell].soak ? 8 : 0) - (threats[cell].Avoid() ? 4 : 0) +
         (threats[cell].share ? 2 : 0) + (right_row ? 1 : 0);
}

}  // namespace

void FormParty(int level, int size) {
  model::Team& team = model::State().FightTeam;
  team.Clear(true);
  for (int number = 0; number < size; ++number) {
    const model::RolePtr role = model::NewRole(kParty.at(number).role_id, kGrade);
    while (role->Level < level) {
      // A profession of level 2 caps at 20. At the cap the follower advances first and gains
      // levels in a later round; if it can't advance, it grows past the cap. A target of exactly
      // 20 ends the loop before advancing.
      const bool capped = role->Level >= role->Profession().Level * kLevelsPerTier;
      if (!capped || !AdvanceInKind(*role)) model::LevelGrowUp(*role);
    }
    if (level > 1) Dress(*role);
    team.Set(number, kParty[number].cell, role, true);
  }
}

core::Map HomeMapOf(const core::EnemyTeam& team) {
  const auto& maps = core::Game().MapList;
  const int id = core::Game().EnemyList.at(team.EnemyIDList.at(0)).MapID;
  if (engine::InRange(maps, id)) return maps[id];
  return engine::LoadRecord<core::Map>("MapSprite/BattleMap/BattleSJ0");
}

std::optional<GridMove> BestGridMove() {
  if (!battle::InBattle()) return std::nullopt;
  battle::Arena& arena = *battle::State().arena;
  const battle::Threats threats = arena.ThreatenedCells();
  int best_gain = 0;
  std::optional<GridMove> best;
  for (const battle::RoleEvent* follower : arena.LivingFollowers()) {
    for (int cell = 0; cell < battle::kCellCount; ++cell) {
      const int gain = Appeal(*follower, cell, threats) - Appeal(*follower, follower->pos, threats);
      // Only a strictly better move replaces the best, so the first of equals wins, and staying
      // put, with a gain of 0, is never proposed.
      if (gain <= best_gain || arena.ActiveAt(cell)) continue;
      best_gain = gain;
      best = GridMove{follower->number, follower->pos, cell};
    }
  }
  return best;
}

void MindTheGrid() {
  if (const auto move = BestGridMove()) battle::MoveFollower(move->member, move->to);
}

}  // namespace harness
