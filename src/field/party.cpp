#include "field/party.h"

#include <algorithm>

#include "battle/state.h"
#include "core/manage.h"
#include "core/ui/tips.h"
#include "core/ui/widgets.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "field/field.h"
#include "field/objects/map_objects.h"
#include "field/objects/marker_look.h"
#include "field/route.h"
#include "field/state.h"

namespace field {
namespace {

using engine::Node;
using engine::Vec2;

/// At speed factor 1.
constexpr float kStepSeconds = 0.5f;
constexpr float kPictureScale = 3.5f;
/// While the party walks its picture shrinks by up to this share, and back, in twice as many
/// seconds.
constexpr double kPulseDepth = 0.2;
constexpr Vec2 kBodySize{0.2f, 0.2f};
constexpr float kHintSeconds = 3;

Node& BuildRouteMarker(Node& marker) {
  constexpr ui::BoxStyle kDot{ui::kInk, ui::kGold, ui::kInkDark, 3, ui::kRound};
  ui::AddBox(AddCanvasLayer(marker), "Dot", {0, 0, 28, 28}, kDot);
  return marker;
}
constexpr engine::Template<Node> kRoute{"PreFab/Route", &BuildRouteMarker};

Node& Picture() { return core::Game().PlayerRole->Child(0); }

void PulsePicture() {
  const double phase = std::fmod(engine::Current().time(), 2 * kPulseDepth);
  const double shrink = kPulseDepth - std::abs(phase - kPulseDepth);
  Picture().SetScale(kPictureScale * static_cast<float>(1 - shrink));
}

void MoveMarker(Vec2 position) {
  core::Game().MainCamera->SetPosition(position);
  core::Game().PlayerRole->position = position;
}

bool CanStandOn(Cell cell) {
  const core::Manage& game = core::Game();
  return cell.x >= 0 && cell.y >= 0 && cell.x <= game.InMap.MaxX && cell.y <= game.InMap.MaxY &&
         !game.WorldPhysics->PointQuery(cell.ToWorld(), kBlockTag);
}

void StandStill() {
  State().moving = false;
  State().RouteList->DestroyChildren();
  Picture().SetScale(kPictureScale);
}

/// Walks the route until it ends or a step runs into something.
engine::Routine Move() {
  core::Manage& game = core::Game();
  FieldState& state = State();
  Node& route = *state.RouteList;
  battle::State().EventObj = nullptr;
  state.moving = true;
  game.FieldEventList.clear();

  while (route.ChildCount() > 0) {
    const Vec2 from = game.PlayerRole->position;
    const Vec2 target = route.Child(0).position;
    state.EndPosition = target;
    for (float step_time = 0; step_time < kStepSeconds;) {
      PulsePicture();
      step_time += engine::FrameTime() * state.movespeed;
      // A long frame must not carry the party into the cell beyond its target.
      MoveMarker(from + (target - from) * std::min(step_time / kStepSeconds, 1.0f));
      RevealFog();
      if (!game.FieldEventList.empty()) game.NoMove = true;
      co_await engine::NextFrame{};
    }
    MoveMarker(target);
    if (!game.FieldEventList.empty()) {
      StandStill();
      core::FieldEventNext();
      co_return;
    }
    state.LastPosition = target;
    // A tap during the step has replaced the route, and this step's marker with it.
    if (route.ChildCount() > 0 && route.Child(0).position == target) route.Child(0).Destroy();
    co_await engine::NextFrame{};
  }
  StandStill();
}

}  // namespace

void BuildParty() {
  Node& party = *core::Game().PlayerRole;
  party.tag = kPlayerTag;
  party.Add<engine::Collider>(kBodySize, engine::Collider::Kind::kBody);
  Node& picture = party.AddChild("Picture");
  picture.SetSiblingIndex(0);
  picture.SetScale(kPictureScale);
  Node& layer = AddCanvasLayer(picture);
  layer.scale = layer.scale * (1 / kPictureScale);
  ui::AddBox(layer, "Halo", {0, 0, 132, 132}, ui::Flat(ui::kGold.WithAlpha(0.25f), ui::kRound));
  ui::AddBox(layer, "Disc", {0, 0, 112, 112}, ui::kMedallion).style.border = ui::kGold;
  ui::AddImage(layer, "Image", {0, 0, 84, 84}, "MapEvent/Party");
}

void PlaceParty(Vec2 position) {
  MoveMarker(position);
  State().LastPosition = position;
  State().EndPosition = position;
}

void JumpParty(Vec2 position) {
  RevealFog();
  PlaceParty(position);
  RevealFog();
}

void RetreatParty() {
  core::Game().FieldEventList.clear();
  JumpParty(State().LastPosition);
}

void RevealFog() {
  RawFogOfWar& fog = State().RFOW;
  fog.RSize = core::Game().RSize;
  fog.EliminateFog(core::Game().PlayerRole->position);
}

/// Whether something that reacts to the party stands in this cell.
bool HoldsObject(Cell cell) {
  return std::ranges::any_of(core::Game().MapEvents->Children(), [cell](const Node* object) {
    return object->Get<MapObject>() && NearestCell(object->position) == cell;
  });
}

void RouteTo(Vec2 target) {
  FieldState& state = State();
  state.RouteList->DestroyChildren();
  Cell cell = NearestCell(state.EndPosition);
  const Cell offset = NearestCell(target - state.EndPosition);
  // A point reacts only when the party walks in, so a tap on the one it stands on does nothing.
  if (offset == Cell{} && !state.moving && HoldsObject(cell)) {
    core::NewPoint("要再用这里，先走开一格再回来", kHintSeconds);
  }
  for (const Cell step : RouteSteps(offset, core::Game().moveset)) {
    cell = cell + step;
    if (!CanStandOn(cell)) break;
    kRoute.Instantiate(*state.RouteList).position = cell.ToWorld();
  }
  if (!state.moving) state.walk = core::Game().PlayerRole->Start(Move());
}

void HaltParty() {
  State().walk.Stop();
  StandStill();
}

void TapToRoute::Update(float) {
  const core::Manage& game = core::Game();
  const engine::Input& input = engine::Current().input();
  // What was touched in the last frame has not set NoMove yet.
  if (!input.tapped_world() || !game.field || game.NoMove || !game.FieldEventList.empty()) return;
  RouteTo(game.MainCamera->ScreenToWorld(input.pointer()));
}

}  // namespace field
