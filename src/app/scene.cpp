/*
 * Builds the game's tree of layers under one root and stores pointers to its parts in the
 * core::Scene that Game() returns. BuildScene runs the builders in a fixed order, because later
 * ones use what earlier ones stored: the start screen, for one, adds a component to the MainCanvas
 * that the running game made. Layers hidden by an opaque canvas stay in the tree and are merely
 * painted with zero alpha. DropSplash works on the finished tree, so it must come after
 * BuildScene.
 */
#include "app/scene.h"

#include <functional>

#include "app/closing.h"
#include "app/header.h"
#include "app/manor_screen.h"
#include "app/scenery/landscape.h"
#include "app/start_panel.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "engine/painter.h"
#include "engine/world.h"
#include "online/login/tap_login.h"

namespace app {
namespace {

using core::Game;
using engine::Node;

constexpr float kPixelsPerUnit = 240;

/// Saves painting a layer while another covers all of it.
class Covered : public engine::Component {
 public:
  explicit Covered(std::function<bool()> is_covered) : is_covered_(std::move(is_covered)) {}
  void AdjustPainter(engine::Painter& painter) const override {
    // The predicate is asked at every call, so the layer shows again as soon as its cover goes,
    // with nothing to reset.
    if (is_covered_()) painter.tint.a = 0;
  }

 private:
  std::function<bool()> is_covered_;
};

// Only full opacity counts: at alpha 0.9 the battle canvas still lets the layers beneath show
// through, so they must be painted.
bool IsInBattle() { return Game().BattleCanvas->alpha >= 1; }
bool IsOffTheMap() { return Game().MainCanvas->alpha >= 1 || IsInBattle(); }

Node& AddLayer(Node& root, std::string name) {
  return root.AddChild(std::move(name), engine::kCanvas);
}

engine::CanvasGroup& AddHiddenCanvas(Node& root, std::string name) {
  auto& canvas = AddLayer(root, std::move(name)).Add<engine::CanvasGroup>();
  core::YingCang(canvas);
  return canvas;
}

void BuildWorld(Node& root) {
  core::Scene& scene = Game();
  Node& world = root.AddChild("World");
  // Passed as a function and not called here: MainCanvas and BattleCanvas, which it reads, are
  // only set later by BuildRunningGame.
  world.Add<Covered>(IsOffTheMap);
  scene.World = &world;
  scene.MainCamera = &world.Add<engine::Camera>(kPixelsPerUnit);
  scene.WorldPhysics = &world.Add<engine::Physics>();
  scene.MapSprite = &ui::AddImage(world, "MapSprite", {});
  scene.MapEvents = &world.AddChild("MapEvents");
  scene.PlayerRole = &world.AddChild("PlayerRole");
  scene.PlayerLight = &scene.PlayerRole->Add<engine::Light>();

  scene.WeatherCanvas = &AddLayer(root, "WeatherCanvas");
  scene.WeatherCanvas->Add<Covered>(IsOffTheMap);
  scene.WeatherCanvas->SetActive(false);
}

void BuildRunningGame(Node& root, const SceneButtons& buttons) {
  core::Scene& scene = Game();
  scene.FieldCanvas = &AddHiddenCanvas(root, "FieldCanvas");
  scene.FieldCanvas->node().Add<Covered>(IsInBattle);
  scene.MainCanvas = &AddLayer(root, "MainCanvas").Add<engine::CanvasGroup>();
  BuildManorScreen(scene.MainCanvas->node(), buttons);
  scene.House = &AddLayer(root, "House").Add<core::BuildingPanel>();
  scene.HouseTransForm = &scene.House->content();
  scene.MainCanvas->node().Add<Covered>(IsInBattle);
  // Battles also start at home, so theirs is the topmost of the three places.
  scene.BattleCanvas = &AddHiddenCanvas(root, "BattleCanvas");
  BuildHeader(root.AddChild("Haed", ui::kHeader));
  scene.MiniGame = &AddLayer(root, "MiniGame");
  scene.SpeakBox = &AddLayer(root, "SpeakCanvas").Add<core::DialogueBox>();
}

void BuildLoadingScreen(Node& screen) {
  Game().StarP = &screen.Add<engine::CanvasGroup>();
  ui::MakeModal(screen);
  Game().LoadingText = &ui::AddLabel(screen, "Text", {0, -560, 960, 320}, {}, ui::kFloating);
}

void BuildStart(Node& root, const SceneButtons& buttons) {
  const auto picture = TitlePicture();
  Node& start_panel = AddLayer(root, "StarPanle");
  AddTitle(start_panel, picture);
  BuildStartPanel(start_panel, buttons);
  // MainCanvas already has a Covered for battles. This one stops its painting for as long as the
  // handle to the start panel holds.
  Game().MainCanvas->node().Add<Covered>(
      [panel = engine::Handle<Node>(start_panel)] { return static_cast<bool>(panel); });

  root.AddChild("TapLogin", {0, -730, 1000, 200}).Add<online::TapLogin>();
  Game().Login = &AddLayer(root, "Login");

  Node& loading = AddLayer(root, "StarP");
  // The picture sits in a child of its own, so DropSplash can destroy it and keep the group and
  // the text.
  AddTitle(AddLayer(loading, "Splash"), picture);
  BuildLoadingScreen(loading);
  AddLayer(root, "YSZC");
}

void BuildMessages(Node& root) {
  core::Scene& scene = Game();
  scene.DefineDialog = &AddLayer(root, "DefineCanvas").Add<core::ConfirmDialog>();
  scene.PointOutList = &root.AddChild("PointOutList", {0, 260, 0, 0});
  scene.PointOutList->SetScale(0.74f);
  scene.TipTrans = &root.AddChild("TipTrans", {0, -120, 0, 0});
  core::BuildTooltip(root.AddChild("MiaoShu"));
}

}  // namespace

void BuildScene(Node& root, const SceneButtons& buttons) {
  BuildWorld(root);
  BuildRunningGame(root, buttons);
  BuildStart(root, buttons);
  BuildMessages(root);
  BuildQuitQuestion(root);
}

void DropSplash() {
  Game().StarP->node().At("Splash").Destroy();
  // The label was built low, at y -560; with the picture gone it moves to the origin.
  Game().LoadingText->node().position = {};
}

}  // namespace app
