/*
 * Holds the commands that read or change the loaded game, mostly without going through its
 * buttons. They check what they need and throw a message for the user if it is missing; those that
 * act then let the game run on, so that the answer comes after the change has had a frame to take
 * effect. The table at the end gives each function its name and usage, and is what Execute
 * searches.
 */
#include <algorithm>

#include "battle/battle.h"
#include "core/manage.h"
#include "drive/commands.h"
#include "engine/world.h"
#include "field/field.h"
#include "field/grid.h"
#include "field/state.h"
#include "harness/fighting.h"
#include "model/state.h"
#include "online/save/save.h"
#include "storage_crafting/crafting/shop_window.h"
#include "storage_crafting/crafting/tailor_shop.h"
#include "storage_crafting/crafting/works_top.h"
#include "story/story.h"

namespace drive {
namespace {

using harness::Game;

void RequireStarted() {
  if (!core::Game().star) throw harness::PlayError("no game is loaded; use `start` first");
}

/// For what no button offers during a fight.
void RequirePeace() {
  RequireStarted();
  if (battle::InBattle()) throw harness::PlayError("a battle is under way");
}

// Does not ask for peace, so it also works during a battle.
Reply State(Game&, std::string_view) {
  RequireStarted();
  return {"state", engine::ToJson(online::GatherSave())};
}

// LoadSet is reached only after the file has been read and parsed, so a missing file or a refused
// record does not replace the game in progress.
Reply Load(Game& game, std::string_view file) {
  RequirePeace();
  std::optional<std::string> json = platform::ReadFile(file);
  if (!json) throw harness::PlayError("can't read " + std::string(file));
  online::ParsedSave parsed = online::ParseSave(*std::move(json));
  if (!parsed.record) throw harness::PlayError(parsed.problem);
  online::LoadSet(*std::move(parsed.record));
  game.Frames();
  return {};
}

Reply Save(Game& game, std::string_view) {
  RequireStarted();
  const bool written = online::Save(game.files());
  // The frame runs before a failure is reported, so the game moves on either way.
  game.Frames();
  if (!written) throw harness::PlayError("the save file can't be written");
  return {};
}

Reply StoryNode(Game& game, std::string_view name) {
  RequireStarted();
  std::vector<std::string_view> known = story::NodeNames();
  known.insert(known.end(), {"WaHaLa", "ZiLuoLan"});  // The field runs these two itself.
  // RunNode is only given names from this list; a misspelt one gets an error for an answer.
  if (std::ranges::find(known, name) == known.end()) {
    throw harness::PlayError("there is no such node");
  }
  field::RunNode(name);
  game.Frames();
  return {};
}

Reply Party(Game& game, std::string_view level) {
  RequirePeace();
  harness::FormParty(ParseInt(level));
  game.Frames();
  return {};
}

Reply Battle(Game& game, std::string_view team) {
  RequirePeace();
  const int id = ParseInt(team);
  // The number is used as an index below, so it is checked before anything is changed.
  if (!engine::InRange(core::Game().EnemyTeamList, id)) {
    throw harness::PlayError("there is no such team");
  }
  if (model::State().FightTeam.TeamPosList.empty()) {
    throw harness::PlayError("the fight team is empty; `party LEVEL` makes one");
  }
  const core::EnemyTeam& enemies = core::Game().EnemyTeamList[id];
  // At home there is no map to lend the team its level.
  if (!core::Game().field) core::Game().InMap = harness::HomeMapOf(enemies);
  // InMap must be set by now, since the enemies get their level from it.
  battle::ToBattleAdd(enemies);
  game.Frames();
  return {};
}

Reply Map(Game& game, std::string_view id) {
  RequirePeace();
  const int map = ParseInt(id);
  if (!engine::InRange(core::Game().MapList, map)) throw harness::PlayError("there is no such map");
  field::GoMap(map, 0);
  field::GoFieldIn();
  // Three frames instead of the usual one, as many as the field benchmark allows for entering a
  // map.
  game.Frames(3);
  return {};
}

// For "2 -1" the first part is "2" and the rest " -1", which is trimmed before parsing because
// ParseInt accepts no blanks. Either number may be negative.
Reply Walk(Game& game, std::string_view offset) {
  const std::size_t space = offset.find(' ');
  if (space == std::string_view::npos) throw std::invalid_argument("walk needs DX and DY");
  const field::Cell cells{ParseInt(offset.substr(0, space)),
                          ParseInt(Trimmed(offset.substr(space)))};
  if (!core::Game().field) throw harness::PlayError("the party is not on the field");
  const engine::Camera& camera = *core::Game().MainCamera;
  // Turns cells into world units, adds them to the camera's position and taps that point on the
  // screen. The camera stands for the party here, so the distance is right while the camera is
  // centred on it.
  game.TapAt(camera.WorldToScreen(camera.position() + cells.ToWorld()));
  // Without this wait the answer would come while the party is still on its way, and the next
  // command would find it there.
  game.RunUntil([] { return !field::State().moving; });
  return {};
}

Reply Shop(Game& game, std::string_view faction) {
  RequireStarted();
  storage::OpenJunXuGuan(ParseInt(faction));
  game.Frames();
  return {};
}

// The template arguments name the panel to open and the function that loads its recipes. That way
// both mini-games share one body, and each instance still has the plain signature that
// Command::run asks for.
template <const auto& kPanel, auto LoadRecipes>
Reply MiniGame(Game& game, std::string_view row) {
  RequireStarted();
  const std::vector<core::Formula> recipes = LoadRecipes();
  // The row counts from 0 in the list just loaded, so `forge 0` takes the first recipe.
  const int index = ParseInt(row);
  if (!engine::InRange(recipes, index)) throw harness::PlayError("there is no such recipe");
  kPanel.Instantiate(*core::Game().MiniGame).Set(recipes[index]);
  game.Frames();
  return {};
}

// Usage lists the commands in this order. None of them sets verbatim, so the functions above get
// their argument without blanks around it, which Walk relies on when it looks for the space
// between its numbers.
constexpr Command kCommands[] = {
    {"state", "- the game as a save record", State},
    {"load", "FILE - apply a save record in plain JSON", Load},
    {"party", "LEVEL - replace the fight team by four equipped followers", Party},
    {"battle", "TEAM - start a battle against an enemy team", Battle},
    {"save", "- write the save file", Save},
    {"map", "ID - go to a field map", Map},
    {"walk", "DX DY - tap the cell that far from the party, and wait until it stands", Walk},
    {"shop", "FACTION - open a quartermaster's shop", Shop},
    {"forge", "RECIPE - start the forge mini-game, free of charge",
     MiniGame<storage::kWorkTop, core::FormulaJsonLoad>},
    {"sew", "RECIPE - open the sewing mini-game, with its line graphics",
     MiniGame<storage::kTailorShop, core::TailorFormulaJsonLoad>},
    {"node", "NAME - run a story node", StoryNode},
};

}  // namespace

// The table lives as long as the program, so the span stays valid for whoever keeps it.
std::span<const Command> GameCommands() { return kCommands; }

}  // namespace drive
