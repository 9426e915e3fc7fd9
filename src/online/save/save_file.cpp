/*
 * Writes and reads the account's save file. Saving gathers a record, encodes it, moves a save of
 * another game out of the way and then writes; loading decodes, checks and applies.
 * `own_save_file` links the two: it names the file that belongs to the running game and may be
 * overwritten, and is set only after a successful write or load.
 */
#include <fmt/core.h>

#include <utility>

#include "core/ui/tips.h"
#include "engine/log.h"
#include "online/codec.h"
#include "online/save/save.h"
#include "online/state.h"

namespace online {
namespace {

/// Why a save file is not loaded: the label of the file kept aside, and the words for the player.
struct Refusal {
  const char* label;
  const char* reason;
};
constexpr Refusal kDamaged = {"damaged", "存档已损坏，无法读取。"};
constexpr Refusal kForeign = {"foreign", "该存档属于其他账号，无法读取。"};
constexpr Refusal kNewer = {"newer", "该存档来自更新的游戏版本，无法读取。"};

ParsedSave ReadSaveFile(const platform::DataDir& data, const std::string& file) {
  const std::optional<std::string> content = data.Read(file);
  // Each failure here leaves `record` empty and `newer` false, so `LoadSaved` treats it as damage.
  if (!content) return {.problem = "it can't be read"};
  std::optional<std::string> json = LoadPasswprd(*content);
  if (!json) return {.problem = "it can't be decrypted"};
  return ParseSave(*std::move(json));
}

LoadResult Refuse(const platform::DataDir& data, const std::string& file, const Refusal& refusal) {
  // If this fails, the file stays where it is. `own_save_file` is not set here, so a later `Save`
  // goes through `MakeRoom`, which tries again and prevents the write if it can't move the file.
  const std::optional<std::string> kept = data.KeepAside(file, refusal.label);
  const std::string where =
      kept ? fmt::format("原存档已保留为：\n{}", *kept) : "原存档不会被覆盖。";
  return {.notice = fmt::format("{}将开始新的游戏。\n{}", refusal.reason, where)};
}

/// Moves the save of an earlier game out of the way. False when it is still there.
bool MakeRoom(const platform::DataDir& data, const std::string& file) {
  if (file == State().own_save_file || !data.Exists(file)) return true;
  if (!data.KeepAside(file, "old")) return false;
  core::NewPoint("之前的存档已另行保留", 3);
  return true;
}

}  // namespace

std::string SaveFile() { return platform::DataDir::InAccount(core::Game().SaveTapID, "file"); }

bool Save(const platform::DataDir& data) {
  const std::string file = SaveFile();
  SaveLoad record = GatherSave();
  // The record is kept beside its text, so that `TakeAsSaved` marks exactly what was written.
  const std::string content = SavePasswprd(SaveAdd(record));
  // The order matters: nothing is written while an earlier game's save is still in place.
  if (!MakeRoom(data, file) || !data.Write(file, content)) {
    core::NewPoint("<color=red>保存失败，请检查存储空间</color>", 5);
    return false;
  }
  State().own_save_file = file;
  TakeAsSaved(std::move(record));
  core::NewPoint("保存成功", 1);
  return true;
}

LoadResult LoadSaved(const platform::DataDir& data) {
  const std::string file = SaveFile();
  // Having no file is not an error: nothing is loaded and the notice stays empty.
  if (!data.Exists(file)) return {};
  ParsedSave parsed = ReadSaveFile(data, file);
  if (!parsed.record) {
    engine::Log(fmt::format("The save is refused: {}", parsed.problem));
    return Refuse(data, file, parsed.newer ? kNewer : kDamaged);
  }
  // The owner is stored inside the save, so it can be compared only after parsing. It comes before
  // `LoadSet`, which changes the game.
  if (parsed.record->TapID != core::Game().SaveTapID) return Refuse(data, file, kForeign);
  LoadSet(*std::move(parsed.record));
  State().own_save_file = file;
  return {.loaded = true};
}

}  // namespace online
