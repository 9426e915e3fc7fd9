#pragma once

#include <optional>
#include <string>

#include "online/save/save_load.h"
#include "platform/data_dir.h"

namespace online {

/// The running game as a record.
SaveLoad GatherSave();
/// The running game as the record's JSON.
std::string SaveAdd();
/// A record's JSON, as the save file and the cloud hold it.
std::string SaveAdd(const SaveLoad& record);

/// A record from outside the game.
struct ParsedSave {
  std::optional<SaveLoad> record;  ///< Checked whole against the tables: safe for `LoadSet`.
  std::string problem;             ///< Why there is no record, for the log.
  bool newer = false;              ///< It is refused for coming from a later version of the game.
};

/// Parses and checks a record's JSON. It changes nothing in the game.
ParsedSave ParseSave(std::string json);
/// Applies a record from `ParseSave` over the game and starts the clock.
void LoadSet(SaveLoad record);

/// The save's name in the data directory. It follows `SaveTapID`, which outlasts a forced logout,
/// so that the save goes where the next load will look.
std::string SaveFile();

/// Writes the save file of the loaded account and tells the player how it went. A save there that
/// is not this game's is kept aside first.
bool Save(const platform::DataDir& data);

struct LoadResult {
  bool loaded = false;  ///< If not, the game is unchanged and a new one is due.
  std::string notice;   ///< What to tell the player about a refused save; empty: nothing.
};

/// Applies the save file of `SaveTapID`. One that is refused is kept aside. The game is counted as
/// saved by the caller (`TakeAsSaved`), once what follows a load by itself is done.
LoadResult LoadSaved(const platform::DataDir& data);

/// Whether closing now would lose progress: whether the game differs from what it was when it was
/// last saved, loaded or begun, leaving aside the hour and the weather. False before it has begun.
bool HasUnsavedProgress();
/// Counts the running game as saved: nothing of it is lost on closing.
void TakeAsSaved();
/// The same with the record that has just been written or applied.
void TakeAsSaved(SaveLoad record);

}  // namespace online
