#include "core/hooks.h"
#include "core/manage.h"
#include "drive/commands.h"

namespace drive {
namespace {

using harness::Game;

void RequireStarted() {
  if (!core::Game().star) throw harness::PlayError("no game is loaded; use `start` first");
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

constexpr Command kCommands[] = {
    {"save", "- write the save file", Save},
    {"node", "NAME - run a story node", StoryNode},
};

}  // namespace

std::span<const Command> GameCommands() { return kCommands; }

}  // namespace drive
