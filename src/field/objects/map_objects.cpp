/*
 * Runs what happens when the party touches an object on the map. The collider set up in OnAttach
 * calls OnContact; teleports, event points, plots and enemies then queue an action in
 * FieldEventList for the end of the step, while pickups act at once. A queued action can outlive
 * its object, so it carries copied values or a handle instead of a bare `this`.
 */
#include "field/objects/map_objects.h"

#include <fmt/core.h>

#include "battle/battle.h"
#include "battle/state.h"
#include "core/hooks.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "field/field.h"
#include "field/map_data.h"
#include "field/party.h"
#include "field/state.h"

namespace field {
namespace {

using engine::Handle;
using engine::Node;

/// Small enough that the party's body reaches it only inside its cell.
constexpr engine::Vec2 kTriggerSize{0.25f, 0.25f};
constexpr float kGainWidth = 600;
constexpr const char* kGoHomeQuestion = "是要返回城镇吗？";

void GoHomeFromReturnPoint() {
  core::Manage& game = core::Game();
  if (!State().on_special_map) game.MapOpenList.at(game.InMap.MapId) = true;
  GoHome();
}

bool NoteIsLeft() {
  return std::ranges::any_of(core::Game().MapEvents->Children(),
                             [](const Node* object) { return object->tag == kNoteTag; });
}

void PushBack() {
  core::DeFine(
      [] {
        RetreatParty();
        core::CloseDeFine();
      },
      "这里还过不去");
  // Closing the dialog retreats as well, so neither way out leaves the party in the barrier's
  // cell.
  core::SetCloseDeFine(RetreatParty);
}

bool HoldsBeatenLord(const core::EnemyTeam& team) {
  return std::ranges::any_of(team.EnemyIDList, [](int id) {
    const core::Enemy& enemy = core::Game().EnemyList.at(id);
    return enemy.LZ && enemy.LZHPDown == -1;
  });
}

void ShowGain(const std::string& name, int amount) {
  core::Tip& tip = core::kTip.Instantiate(*core::Game().TipTrans);
  tip.TipSet(fmt::format("<color=green>{} +{}</color>", name, amount), 1, 1, 1, 0);
  // Bare green letters vanish on the grass of the forest maps.
  core::AddPlate(tip, kGainWidth);
  engine::PlaySound("Sound/Coin");
}

}  // namespace

void MapObject::OnAttach() {
  node().Add<engine::Collider>(kTriggerSize).on_enter = [this](engine::Collider& body) {
    if (body.node().tag == kPlayerTag) OnContact();
  };
}

void MapObject::Queue(engine::Action action) {
  if (State().moving) core::Game().FieldEventList.push_back(std::move(action));
}

void MapObject::QueueQuestion(std::string question, engine::Action on_ok) {
  const auto accept = [on_ok = std::move(on_ok)] {
    on_ok();
    core::CloseDeFine();
  };
  Queue([question = std::move(question), accept] { core::DeFine(accept, question); });
}

void ChuanSong::OnContact() {
  if (!NewMap) {
    QueueQuestion(fmt::format("是否要传送至当前地图的 {},{}坐标处?", MapId, StarId),
                  [target = Cell{MapId, StarId}] { JumpParty(target.ToWorld()); });
  } else if (MapId == kClosedMap) {
    core::NewTip("该地图暂未开放");
  } else if (MapId == kTown) {
    QueueQuestion(kGoHomeQuestion, GoHome);
  } else {
    // Map and start are copied because GoMap destroys this teleport along with the old map's
    // objects.
    QueueQuestion(fmt::format("是要前往{}吗？", core::Game().MapList.at(MapId).MapName),
                  [map = MapId, start = StarId] {
                    core::Game().fuben = false;
                    core::Game().yijie = false;
                    GoMap(map, start);
                  });
  }
}

void FieldEvents::OnContact() {
  switch (EventType) {
    case EventKind::Story:
      if (EventId < 0) return QueueQuestion(kGoHomeQuestion, GoHomeFromReturnPoint);
      return Queue([id = EventId] { RunNode(fmt::format("Event{}", id)); });
    case EventKind::Dungeon:
      return Queue([id = EventId] { GoFuBen(id); });
    case EventKind::DungeonMap:
      return QueueQuestion("要进入该副本吗？",
                           [id = EventId, start = FuBenStar] { GoFuBenMap(id, start); });
    case EventKind::Barrier:
      // Notes are looked for on contact, by tag among the map's objects; once the last is gone,
      // the barrier asks to be removed just as a note does.
      return NoteIsLeft() ? Queue(PushBack) : QueueRemoval();
    case EventKind::Note:
      return QueueRemoval();
  }
}

void FieldEvents::QueueRemoval() {
  QueueQuestion(MiaoShu, [self = Handle<Node>(node())] { engine::Destroy(self); });
}

void PlotEvents::OnContact() {
  // The node is held by handle, since the story node may already have removed this marker when
  // RunNode returns.
  Queue([id = PlotId, one_shot = IsDelete == 0, self = Handle<Node>(node())] {
    RunNode(fmt::format("Plot{}", id));
    if (one_shot) engine::Destroy(self);
  });
}

void DiRen::OnContact() {
  // If the marker is gone when its turn comes, the queue has to be moved on here, or the actions
  // behind it would wait.
  Queue([self = Handle<DiRen>(*this)] { self ? self->ToBattle() : core::FieldEventNext(); });
}

void DiRen::ToBattle() {
  if (HoldsBeatenLord(core::Game().EnemyTeamList.at(EnemtTeamId))) {
    core::NewPoint("该领主已被击杀", 3);
    // No battle follows, so the queue is moved on by hand.
    core::FieldEventNext();
    return;
  }
  node().Start(Pulse());
}

// Swells the marker to 1.2 times its size and back before the battle starts; at a rest scale of 1
// that takes about 0.2 seconds each way, plus the pause.
engine::Routine DiRen::Pulse() {
  constexpr float kSwell = 1.2f;
  constexpr float kPauseSeconds = 0.2f;
  const float rest = node().scale.x;
  while (node().scale.x < rest * kSwell) {
    node().SetScale(node().scale.x + engine::FrameTime());
    co_await engine::NextFrame{};
  }
  while (node().scale.x > rest) {
    node().SetScale(node().scale.x - engine::FrameTime());
    co_await engine::NextFrame{};
  }
  // The last frame can overshoot, so the exact size is restored and repeated pulses do not shrink
  // the marker.
  node().SetScale(rest);
  co_await engine::Seconds{kPauseSeconds};
  battle::ToBattle(EnemtTeamId);
  battle::State().EventObj = node();
}

// Needs a Number of 0 or more: a crystal also has a negative Value, but its Number of -5 is no row
// of DayDropList.
int ZiYuan::RawId() const {
  return Value < 0 ? core::Game().DayDropList.at(Number).MoreDropList.DropId : Number;
}

std::string ZiYuan::Name() const {
  constexpr std::array<const char*, 5> kNames{"木材", "铁矿", "灵力", "金币", "魔晶"};
  return Number >= 0 ? core::RawItem(RawId()).ItemName : kNames.at(-Number - 1);
}

void ZiYuan::OnContact() {
  // A Value of 50 gives 10 to 50. Only wood, iron, spirit and gold use the amount; a raw item
  // counts as one.
  const int amount = engine::RoundToInt(engine::RandomFloat(0.2f, 1) * static_cast<float>(Value));
  if (Number >= 0) {
    TakeRawItem();
  } else if (Number != kCrystal) {
    TakeResource(amount);
  } else if (core::Game().serverok) {
    core::GameHooks().ChangeShuiJing(-1);
    SpendLuck();
  }
  node().Destroy();
}

void ZiYuan::TakeResource(int amount) const {
  core::Manage& game = core::Game();
  if (Number == kWood) game.ChangeWood(amount);
  if (Number == kIron) game.ChangeIron(amount);
  if (Number == kSpirit) game.ChangeExp(amount);
  if (Number == kGold) game.ChangeGlod(amount);
  ShowGain(Name(), amount);
}

void ZiYuan::TakeRawItem() const {
  // The exchange marks the daily row as taken and tells whether it already was, so a second pickup
  // gives nothing and costs no luck. With a Value of 0 or more the row is never touched.
  if (Value < 0 && std::exchange(core::Game().DayDropList.at(Number).Have, true)) {
    core::NewTip(fmt::format(
        "当你即将要拿到{0}时，{0}突然消失不见了，看来是气运用完了。待明天再来吧", Name()));
    return;
  }
  core::RawItem(RawId()).Change(1);
  SpendLuck();
  ShowGain(Name(), 1);
}

void ZiYuan::SpendLuck() const {
  core::Game().QiYun = engine::Wrap<std::int16_t>(core::Game().QiYun - QiYun);
}

void DeleteEvent() {
  const core::Manage& game = core::Game();
  // The query is repeated until it finds nothing, so stacked markers all go; this relies on
  // Destroy taking a collider out of the query at once.
  while (const auto* hit = game.WorldPhysics->PointQuery(game.MainCamera->position(), kEventTag)) {
    hit->node().Destroy();
  }
}

}  // namespace field
