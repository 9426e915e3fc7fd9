/*
 * Shows the world chart with a button for each map and sends the party to the one that is tapped.
 * OnAttach lays out the fixed parts, and Set then paints the chart and fills "Mask/Panle", so Set
 * needs an attached node. It can be called again to show newly opened maps.
 */
#include "field/screens/world_map.h"

#include <fmt/core.h>

#include "core/manage.h"
#include "core/ui/building_panel.h"
#include "core/ui/widgets.h"
#include "field/field.h"
#include "field/map_picture.h"
#include "field/picture/world_painter.h"

namespace field {
namespace {

using engine::Node;

constexpr ui::Rect kChart{0, 60, 960, 1260};

void AddMapButton(Node& chart, const core::Map& map, const Biome& biome) {
  const ui::Vec2 place = WorldPlace(biome);
  Node& button = chart.AddChild(std::to_string(map.MapId), {place.x, place.y, 150, 168});
  ui::MakeButton(button, [id = map.MapId] { WorldMap::BTN(id); });
  ui::AddBox(button, "Disc", {0, 34, 100, 100}, ui::kMedallion);
  ui::AddImage(button, "Image", {0, 36, 72, 72}, biome.Picture);
  ui::AddBox(button, "Plate", {0, -46, 146, 74}, ui::kPill).style.radius = 18;
  ui::AddLabel(button, "Name", {0, -30, 0, 0}, map.MapName, ui::kSmall);
  ui::AddLabel(button, "Level", {0, -63, 0, 0}, fmt::format("Lv.{}", map.MapLevel),
               ui::kOverlay.In(ui::kGold));
}

}  // namespace

void WorldMap::OnAttach() {
  ui::AddPanel(node(), "BackGround", core::kHouseContent, ui::kWell);
  Node& mask = ui::AddImage(node(), "Mask", kChart).node();
  mask.AddChild("Panle");
  // Grown by 4 on each side and added after the mask, so the trim lies over the chart's edge.
  ui::AddBox(node(), "Frame", kChart.Inset(-4), {engine::kClear, engine::kClear, ui::kTrim, 6, 10});
  ui::AddLabel(node(), "Hint", {-150, -636, 620, 90}, "从回城点返回过的地图可以直接前往", ui::kNote,
               ui::Align::kLeft);
  ui::AddButton(node(), "Back", ui::ButtonAt(336, -636), "返回", [this] { node().Destroy(); });
}

void WorldMap::Set() {
  const core::Manage& game = core::Game();
  const BiomeTable table = BiomeTable::Load();
  node().At<engine::Image>("Mask").SetIllustration(
      PaintWorld(kChart.size(), game.MapList, game.MapOpenList, table));
  Node& chart = node().At("Mask/Panle");
  // Child(map.MapId) below counts from the first child, so buttons of an earlier call must be
  // gone.
  chart.DestroyChildren();
  for (const core::Map& map : game.MapList) {
    AddMapButton(chart, map, table.BiomeOf(MapPicturePath(map.MapId)));
    // A closed map still gets its button, merely inactive, because leaving it out would shift the
    // later ones away from their ids.
    chart.Child(map.MapId).SetActive(game.MapOpenList.at(map.MapId));
  }
}

void WorldMap::BTN(int map_id) {
  // GoFieldIn changes the screens two frames later, and only if the game's field flag is set by
  // then.
  GoMap(map_id, 0);
  GoFieldIn();
}

}  // namespace field
