/*
 * Finds the installed files and builds the two books from them. The share_ member must stay
 * declared before art_ and sounds_, whose initialisers use it through folder().
 */
#include "platform/asset_store.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/log.h"
#include "platform/child_process.h"
#include "platform/data_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// For a program in game/bin this is game/share. Checking two entries here makes an incomplete
// installation fail at once, before either book is read.
fs::path FindShare() {
  fs::path share = ProgramFolder().parent_path() / "share";
  for (const char* needed : {"assets/data", "icons.json"}) {
    if (fs::exists(share / needed)) continue;
    throw std::runtime_error(fmt::format("{} is missing. Run ./play to build the game again.",
                                         (share / needed).string()));
  }
  return share;
}

}  // namespace

AssetStore::AssetStore()
    : share_(FindShare()), art_(folder(), share_ / "icons.json"), sounds_(folder() / "sound") {
  for (const std::string& fault : art_.faults()) engine::Log(fault);
  for (const std::string& fault : sounds_.faults()) engine::Log(fault);
}

std::optional<std::string> AssetStore::Text(std::string_view path) {
  return DataDir(folder() / "data").Read(fmt::format("{}.json", path));
}

}  // namespace platform
