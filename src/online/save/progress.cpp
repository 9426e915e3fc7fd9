// Whether closing the game now would lose anything: the record that a save would write now,
// against the one last written or loaded.

#include <functional>

#include "engine/json.h"
#include "online/save/save.h"
#include "online/state.h"

namespace online {
namespace {

/// A record's progress: all of it but what moves by itself, the hour with its weather, and what
/// the server gives again: the player's id, and the black market's offer with its stalls, which a
/// purchase saves at once.
std::size_t Fingerprint(SaveLoad record) {
  record.t = 0;
  record.MapHour = 0;
  record.DayGameTime = 0;
  record.MapWeatherList.clear();
  record.PlayerID = 0;
  record.BlackShopNumber = 0;
  record.BlackShopBool.clear();
  return std::hash<std::string>()(engine::ToJson(record));
}

}  // namespace

void TakeAsSaved(SaveLoad record) { State().saved_progress = Fingerprint(std::move(record)); }

void TakeAsSaved() { TakeAsSaved(GatherSave()); }

bool HasUnsavedProgress() {
  const std::optional<std::size_t>& saved = State().saved_progress;
  return saved && *saved != Fingerprint(GatherSave());
}

}  // namespace online
