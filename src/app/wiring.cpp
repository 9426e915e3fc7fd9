#include "app/wiring.h"

#include "app/new_game.h"
#include "battle/battle.h"
#include "core/hooks.h"

namespace app {

void WireHooks() {
  core::Hooks& hooks = core::GameHooks();
  hooks.StarGame = StarGame;

  // The field.

  // The manor.

  // The story.

  // The save and the game server.
}

SceneButtons WireButtons() {
  SceneButtons buttons;

  // Storage.

  // Crafting.

  // The field.

  // The manor.

  // The save.
  buttons.load = StarGame;

  // The account and the game server.

  // The atlas.

  return buttons;
}

void BuildSubsystemScenes() {
  battle::BuildBattleScene();

  // The field.
}

}  // namespace app
