// What the field adds to the fixed scene: route, fog, party, weather and HUD.

#include "core/manage.h"
#include "engine/painter.h"
#include "engine/world.h"
#include "field/field.h"
#include "field/party.h"
#include "field/screens/field_hud.h"
#include "field/screens/sky.h"
#include "field/state.h"

namespace field {
namespace {

// Draws the fog texture over the world rectangle that the fog state reports.
class FogImage : public engine::Component {
 public:
  void Paint(engine::Painter& painter) const override {
    // The flag is read at each paint, so entering or leaving the field shows or hides the fog
    // without touching this node.
    if (!core::Game().field) return;
    const RawFogOfWar& fog = State().RFOW;
    painter.Draw(engine::DrawTexture{fog.WorldRect(), fog.texture(), fog.texture()->version, {}});
  }
};

// Taking over the sibling's index pushes the sibling up by one, which leaves the new layer
// directly beneath it.
engine::Node& AddLayerUnder(const engine::Node& sibling, std::string name) {
  engine::Node& layer = sibling.parent()->AddChild(std::move(name));
  layer.SetSiblingIndex(sibling.SiblingIndex());
  return layer;
}

}  // namespace

void BuildFieldScene(engine::Action open_quest_log) {
  const core::Manage& game = core::Game();
  // Order matters: with PlayerRole at index 3, the fog takes 3, then the route takes 4 and
  // PlayerRole ends at 5, so the route lies above the fog.
  AddLayerUnder(*game.PlayerRole, "Fog").Add<FogImage>();
  State().RouteList = AddLayerUnder(*game.PlayerRole, "RouteList");
  BuildParty();
  game.World->Add<TapToRoute>();
  game.World->Add<Daylight>();
  game.WeatherCanvas->Add<WeatherEffect>();
  game.FieldCanvas->node().Add<FieldHud>(std::move(open_quest_log));
}

}  // namespace field
