#include "battle/battle.h"

#include <algorithm>

#include "battle/ids.h"
#include "battle/rules/arena.h"
#include "battle/screen/battle_screen.h"
#include "battle/state.h"
#include "battle/victory/victory.h"
#include "core/hooks.h"
#include "core/ui/services.h"
#include "engine/numeric.h"
#include "engine/resources.h"
#include "model/state.h"

namespace battle {
namespace {

/// A retreat costs a tenth of the HP that is left.
constexpr float kHpKeptInRetreat = 0.9f;

/// Ends the battle and hands out its fighters for a last look.
std::shared_ptr<Arena> Conclude() {
  State().screen->Close();
  return std::move(State().arena);
}

/// A battle never raises a follower's stored HP, and leaves it at least one point.
void WriteHpBack(const Arena& arena, float share) {
  for (const RoleEvent& follower : arena.RoleEventList) {
    const float left = follower.HpNow * share;
    if (left < follower.SR->HpNow) follower.SR->HpNow = std::max(left, 1.f);
  }
}

/// Leaves the battle without a victory, back to where the party last stood.
void Escape() {
  core::Manage& game = core::Game();
  if (game.field) core::GameHooks().RetreatParty();
  for (const int id : State().FightEnemyTeam.EnemyIDList) game.EnemyAtlasList.at(id).Meet = true;
  core::YingCang(*game.BattleCanvas);
  core::FieldEventNext();
}

/// Records the wounds of the field lords among the enemies; false when there are none.
bool RecordLordWounds(const Arena& arena) {
  bool lord_fight = false;
  for (const EnemyEvent& enemy : arena.EnemyEventList) {
    if (!enemy.ThisEnemt.LZ) continue;
    const auto left = std::max<std::int64_t>(engine::CeilToInt<std::int64_t>(enemy.HpNow), 1);
    core::Game().EnemyList[enemy.EnemyId].LZHPDown = enemy.Hp - left;
    lord_fight = true;
  }
  return lord_fight;
}

void Wipe(const Arena& arena) {
  model::ModelState& followers = model::State();
  const bool lord_fight = RecordLordWounds(arena);
  for (const model::TeamPos& member : followers.FightTeam.TeamPosList) {
    member.soloRole->HpNow = static_cast<float>(member.soloRole->HP);
    if (lord_fight) continue;
    member.soloRole->Die = true;
    followers.DieRoleList.push_back(member.soloRole);
  }
  engine::PlaySound("Sound/Loser");
  if (lord_fight) {
    core::DeFineS("您在对战异界领主的战斗中失败了，异界回响保护了您，并将您传送回了庄园。");
  } else {
    followers.FightTeam.Clear(true);
    core::DeFineS(
        "您的追随者已经全部阵亡了！\n"
        "<size=30>阵亡的追随者不会在酒馆中出现，他们将会在祭坛中等待复活。</size>");
    core::NewPoint("小提示：在酒馆调整追随者的战术可以让战斗变得更简单。", 5);
  }
  // Nothing that the party had run into may start now: there is nobody left to meet it.
  core::Game().FieldEventList.clear();
  Escape();
  core::GameHooks().GoHome();
}

/// Steps the running battle, and ends it once the rules have decided it.
class Referee : public engine::Behaviour {
 public:
  void Update(float frame_time) override {
    Arena* running = State().arena.get();
    if (!running) return;
    running->Step(frame_time);
    State().screen->Refresh(frame_time);
    if (!running->over()) return;

    const std::shared_ptr<Arena> arena = Conclude();
    if (arena->phase() == Phase::Victory) {
      WriteHpBack(*arena, 1);
      Win(*arena);
    } else {
      Wipe(*arena);
    }
  }
};

}  // namespace

BattleState& State() { return core::Game().Subsystem<BattleState>(); }

void BuildBattleScene() {
  engine::Node& canvas = core::Game().BattleCanvas->node();
  canvas.Add<Referee>();
  State().screen = canvas.AddChild("Battle", engine::kCanvas).Add<BattleScreen>();
}

void ToBattle(int teamid) { ToBattleAdd(core::Game().EnemyTeamList.at(teamid)); }

void ToBattleAdd(const core::EnemyTeam& team, bool TJ) {
  auto arena = std::make_shared<Arena>(team, model::State().FightTeam);
  BattleState& state = State();
  state.screen->Open(*arena, TJ);
  state.arena = std::move(arena);
  state.FightEnemyTeam = team;
  core::XianShi(*core::Game().BattleCanvas);
}

void BattleBoss(int teamid) {
  core::Manage& game = core::Game();
  game.yijie = true;
  for (const ids::SeaMonster& monster : ids::kSeaMonsters) {
    if (monster.team == teamid) game.LargeBattleLevel = static_cast<std::int16_t>(monster.depth);
  }
  ToBattle(teamid);
}

bool InBattle() { return State().arena != nullptr; }

Threats ThreatenedCells() { return InBattle() ? State().arena->ThreatenedCells() : Threats{}; }

void MoveFollower(int number, int cell) {
  if (!InBattle()) return;
  Arena& arena = *State().arena;
  arena.SetPos(arena.RoleEventList.at(number), cell);
  for (model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    for (const RoleEvent& follower : arena.RoleEventList) {
      if (follower.SR == member.soloRole) member.pos = follower.pos;
    }
  }
}

void EscapeBTN() {
  if (!InBattle() || !State().arena->fighting()) return;
  if (core::Game().fuben) {
    core::NewTip("副本战斗不可逃跑");
  } else if (KindOf(State().FightEnemyTeam) == TeamKind::SummonedBoss) {
    core::NewTip("首领战不可逃跑");
  } else {
    WriteHpBack(*Conclude(), kHpKeptInRetreat);
    // The enemies stay on the map, and must not be taken by a later victory.
    State().EventObj = nullptr;
    Escape();
  }
}

void WinAdd() {
  core::Dialogue().Close();
  core::YingCang(*core::Game().BattleCanvas);
  engine::Destroy(State().EventObj);
  core::FieldEventNext();
}

}  // namespace battle
