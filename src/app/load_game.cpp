#include "app/load_game.h"

#include "app/new_game.h"
#include "core/machine.h"
#include "core/manage.h"
#include "core/ui/confirm_dialog.h"
#include "core/ui/panels.h"
#include "engine/node.h"
#include "manor/calendar.h"
#include "manor/manor.h"
#include "online/save/save.h"

namespace app {

namespace {

/// What the load does by itself, the day that it may begin included, is nothing to lose: the next
/// start does it again. The loading screen keeps the player's hands off it.
engine::Routine TakeAsSavedOnceLoaded() {
  while (core::IsShown(*core::Game().StarP)) co_await engine::NextFrame{};
  online::TakeAsSaved();
}

}  // namespace

void Load() {
  const online::LoadResult result = online::LoadSaved(core::GameMachine().data);
  if (!result.loaded) StarGame();
  // This takes the place of a new game's notice, which the owner of a save has seen before.
  if (!result.notice.empty()) core::DeFineS(result.notice);
  manor::GetTime();
  core::Game().node().Start(TakeAsSavedOnceLoaded());
  manor::GongGaoBTN();
}

}  // namespace app
