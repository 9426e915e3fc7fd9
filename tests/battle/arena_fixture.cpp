/*
 * Builds made-up fighters by appending rows to the game's global tables and listing them in the
 * fixture's own party and enemies, then hands both to a new Arena. Begin has to come before Run,
 * Prompt and Act, which all drive the arena it creates, and it supplies a default follower or
 * enemy if a list is still empty. Fighters added later need a fresh Begin.
 */
#include "arena_fixture.h"

#include <algorithm>

#include "engine/numeric.h"

namespace battle {
namespace {

template <class Row>
std::int16_t NextId(const std::vector<Row>& table) {
  // Ids are row indexes, so this must be read before the new row is appended.
  return static_cast<std::int16_t>(table.size());
}

}  // namespace

model::SoloRole& ArenaTest::AddFollower(int cell, model::BaseClass base) {
  auto& templates = core::Game().RoleList;
  auto role = std::make_shared<model::SoloRole>();
  role->RoleId =
      std::ranges::find(templates, static_cast<int>(base), &core::Role::ProfessionID)->ID;
  role->Level = 30;
  role->HpNow = role->HP = 1000;
  role->Mp = 100;
  role->Hit = 1000;
  role->CritD = 150;
  role->BaseTime = 1000;
  role->AddBuff.BuffId = -1;
  model::SoloSkill& skill = role->Skills.emplace_back();
  skill.LongRange = true;
  skill.AttNumber = 1;
  skill.Hit = 100;
  skill.BuffId = -1;
  party.TeamPosList.push_back({role, cell});
  return *role;
}

core::Enemy& ArenaTest::AddEnemy(const std::vector<core::EnemySkill>& skills) {
  core::Manage& game = core::Game();
  enemies.EnemyLevel = 30;
  enemies.EnemyTeamTemplateID = static_cast<std::uint8_t>(NextId(game.EnemyTeamTemplateList));
  enemies.EnemyIDList.push_back(NextId(game.EnemyList));
  // Each call appends a new template with one slot per enemy so far: the second enemy brings a
  // template of 2 slots, and EnemyTeamTemplateID has just been pointed at it.
  game.EnemyTeamTemplateList.emplace_back().EnemyList.resize(enemies.EnemyIDList.size(),
                                                             {.Size = 1});
  game.EnemyAtlasList.emplace_back();
  core::Enemy& row = game.EnemyList.emplace_back();
  row.Hp = 500;
  for (const core::EnemySkill& skill : skills) {
    row.AI.push_back(static_cast<std::uint8_t>(row.AI.size()));
    row.EnemySkillIdList.push_back(NextId(game.EnemySkillList));
    game.EnemySkillList.push_back(skill);
  }
  // The reference lasts only until the next AddEnemy, which may reallocate EnemyList.
  return row;
}

const core::Buff& ArenaTest::AddStatus(StatusKind kind, Stacking stacking, int most_stacks) {
  auto& table = core::Game().BuffList;
  table.reserve(1000);  // Tests keep references to the rows.
  core::Buff row;
  row.BuffId = NextId(table);
  row.BuffType = static_cast<std::uint8_t>(kind);
  row.AddType = static_cast<std::uint8_t>(stacking);
  row.AddValue = static_cast<std::uint8_t>(most_stacks);
  return table.emplace_back(row);
}

core::EnemySkill ArenaTest::Skill(Aim aim, Area area, bool locked) {
  core::EnemySkill skill;
  skill.DAdd = 100;
  skill.LongRange = true;
  skill.AttLock = locked;
  skill.AttTar = static_cast<std::uint8_t>(aim);
  skill.AttSize = static_cast<std::uint8_t>(area);
  skill.AttNumber = 1;
  skill.BuffId = skill.AddBuff = -1;
  skill.NextTime = 1;
  return skill;
}

void ArenaTest::Begin() {
  if (party.TeamPosList.empty()) AddFollower(0);
  if (enemies.EnemyIDList.empty()) AddEnemy();
  arena = std::make_unique<Arena>(enemies, party);
  // Replaces the attack that the arena worked out, so that a full strike on an undefended follower
  // costs 100 HP.
  for (EnemyEvent& each : arena->EnemyEventList) each.Att = each.BA.Att = 100;
}

void ArenaTest::Run(float seconds) {
  // Rounding keeps a product just under a whole number from losing a frame.
  for (int frame = 0; frame < engine::RoundToInt(seconds * harness::kFrameRate); ++frame) {
    arena->Step(harness::kFrameTime);
  }
}

void ArenaTest::Prompt() {
  enemy().forward = enemy().newskill = true;
  arena->Step(harness::kFrameTime);
}

void ArenaTest::Act(int number) {
  // AI() runs for the targets it picks; its choice of skill is then overruled with the first one.
  follower(number).AI();
  follower(number).ai = 0;
  follower(number).ActionStar();
}

std::vector<int> ArenaTest::Wounds() const {
  std::vector<int> wounds;
  for (const RoleEvent& each : arena->RoleEventList) {
    wounds.push_back(engine::RoundToInt(each.MaxHp() - each.HpNow));
  }
  return wounds;
}

}  // namespace battle
