#include "core/hooks.h"
#include "core/manage.h"
#include "drive/commands.h"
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

constexpr Command kCommands[] = {
    {"state", "- the game as a save record", State},
    {"load", "FILE - apply a save record in plain JSON", Load},
    {"save", "- write the save file", Save},
    {"node", "NAME - run a story node", StoryNode},
};

}  // namespace

std::span<const Command> GameCommands() { return kCommands; }

}  // namespace drive
