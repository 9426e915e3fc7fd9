#include "app/load_game.h"

#include "app/new_game.h"
#include "core/machine.h"
#include "core/ui/confirm_dialog.h"
#include "manor/calendar.h"
#include "manor/manor.h"
#include "online/save/save.h"

namespace app {

void Load() {
  const online::LoadResult result = online::LoadSaved(core::GameMachine().data);
  if (!result.loaded) StarGame();
  // This takes the place of a new game's notice, which the owner of a save has seen before.
  if (!result.notice.empty()) core::DeFineS(result.notice);
  manor::GetTime();
  manor::GongGaoBTN();
}

}  // namespace app
