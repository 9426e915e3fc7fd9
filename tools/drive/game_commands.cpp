#include "battle/battle.h"
#include "core/hooks.h"
#include "core/manage.h"
#include "drive/commands.h"
#include "harness/fighting.h"
#include "model/state.h"
#include "online/save/save.h"

namespace drive {
namespace {

using harness::Game;

void RequireStarted() {
  if (!core::Game().star) throw harness::PlayError("no game is loaded; use `start` first");
}

Reply State(Game&, std::string_view) {
  RequireStarted();
  return {"state", engine::ToJson(online::GatherSave())};
}

Reply Load(Game& game, std::string_view file) {
  RequireStarted();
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
  core::GameHooks().Save();
  game.Frames();
  return {};
}

Reply StoryNode(Game& game, std::string_view name) {
  RequireStarted();
  core::GameHooks().RunStoryNode(name);
  game.Frames();
  return {};
}

Reply Party(Game& game, std::string_view level) {
  RequireStarted();
  harness::FormParty(ParseInt(level));
  game.Frames();
  return {};
}

Reply Battle(Game& game, std::string_view team) {
  RequireStarted();
  if (model::State().FightTeam.TeamPosList.empty()) {
    throw harness::PlayError("the fight team is empty; `party LEVEL` makes one");
  }
  const core::EnemyTeam& enemies = core::Game().EnemyTeamList.at(ParseInt(team));
  // At home there is no map to lend the team its level.
  if (!core::Game().field) core::Game().InMap = harness::HomeMapOf(enemies);
  battle::ToBattleAdd(enemies);
  game.Frames();
  return {};
}

constexpr Command kCommands[] = {
    {"state", "- the game as a save record", State},
    {"load", "FILE - apply a save record in plain JSON", Load},
    {"party", "LEVEL - replace the fight team by four equipped followers", Party},
    {"battle", "TEAM - start a battle against an enemy team", Battle},
    {"save", "- write the save file", Save},
    {"node", "NAME - run a story node", StoryNode},
};

}  // namespace

std::span<const Command> GameCommands() { return kCommands; }

}  // namespace drive
