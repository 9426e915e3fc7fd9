/*
 * Fills two tables of functions: the hooks shared through core::GameHooks(), which let code call a
 * subsystem without including it, and the buttons' handlers, which are returned by value.
 * WireHooks changes that shared state, while WireButtons keeps none and may be called as often as
 * needed. BuildSubsystemScenes then has the battle and the field build their scenes.
 */
#include "app/wiring.h"

#include "app/load_game.h"
#include "app/new_game.h"
#include "atlas/atlas.h"
#include "battle/battle.h"
#include "core/hooks.h"
#include "core/machine.h"
#include "field/field.h"
#include "manor/followers/followers.h"
#include "manor/manor.h"
#include "online/account/user_client.h"
#include "online/codes/redemption.h"
#include "online/market/black_market.h"
#include "online/net/connection.h"
#include "online/save/save.h"
#include "online/state.h"
#include "storage_crafting/storage_crafting.h"
#include "story/story.h"

namespace app {

void WireHooks() {
  // Has to be a reference: assignments to a copy would be lost on return.
  core::Hooks& hooks = core::GameHooks();
  hooks.StarGame = StarGame;

  // The field.
  hooks.RevealFog = field::RevealFog;
  hooks.GoHome = field::GoHome;
  hooks.ResumeDungeon = field::ResumeDungeon;
  hooks.RetreatParty = field::RetreatParty;
  hooks.PlaceEnemyMarker = field::PlaceEnemyMarker;

  // The manor.

  // The story.
  hooks.RunStoryNode = story::RunNode;

  // The save and the game server.
  hooks.NewDay = [] { online::State().IsCopy = false; };
  // Asks for the machine's data at each save, not at wiring time, so the hook holds no reference
  // to it.
  hooks.Save = [] { online::Save(core::GameMachine().data); };
  hooks.OnLine = online::OnLine;
  hooks.ChangeShuiJing = online::ChangeShuiJing;
  hooks.GetLiWu = online::GetLiWu;
}

SceneButtons WireButtons() {
  SceneButtons buttons;

  // Storage.
  buttons.warehouse = storage::InWarehouse;
  buttons.armoury = storage::InEquipWarehouse;
  buttons.jewellery = storage::InSPWarehouse;
  buttons.pickup_rules = storage::InPickEquipment;
  buttons.atlas = atlas::InAtlas;
  buttons.workshop = storage::InRuneWorkshop;

  // Crafting.
  buttons.smithy = storage::InWorkshop;
  buttons.tailor = storage::InTailorShop;
  buttons.inscription = storage::InInscription;

  // The field.
  buttons.rift = field::GoLieXi;

  // The manor.
  buttons.council_hall = manor::InManor;
  buttons.altar = manor::InAltar;
  buttons.tavern = manor::InPub;
  buttons.adventure_hall = manor::AdventureBTN;
  buttons.notice_board = manor::RiChangBTN;
  buttons.expedition = manor::TanXianBTN;
  buttons.quest_log = manor::TaskBTN;

  // The save.
  buttons.load = Load;

  // The account and the game server.
  buttons.black_market = online::BlackShopBTN;
  buttons.user_center = online::UserCenter;
  buttons.settings = online::GameInLoginBTN;

  // The atlas.

  return buttons;
}

void BuildSubsystemScenes() {
  battle::BuildBattleScene();
  // Builds a whole set of handlers just to take one from it, so the field's scene gets the same
  // quest log handler as the manor's button.
  field::BuildFieldScene(WireButtons().quest_log);
}

}  // namespace app
