/*
 * Reads recipes from one JSON file or a folder of them, hands each name and line to a callback and
 * gathers what goes wrong as text. A runtime error within an entry costs only that entry; one
 * raised outside the entries ends that file, and reading goes on with the next.
 */
#include "platform/recipe_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/json.h"
#include "platform/data_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The set sorts the files by path, so entries arrive in a fixed order, on which recipes that
// borrow from earlier ones depend.
std::set<fs::path> FilesOf(const fs::path& source) {
  if (!fs::is_directory(source)) return {source};
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  return files;
}

void ReadEntries(const fs::path& file, const TakeRecipe& take, std::vector<std::string>& faults) {
  auto text = ReadFile(file);
  if (!text) throw std::runtime_error("can't be read");
  const engine::JsonDocument document(std::move(*text));
  const engine::JsonValue entries = document.root();
  for (std::size_t i = 0; i < entries.MemberCount(); ++i) {
    try {
      take(entries.MemberName(i), entries.MemberValue(i).String());
    } catch (const std::runtime_error& error) {
      faults.push_back(fmt::format("{}: \"{}\": {}", file.filename().string(),
                                   entries.MemberName(i), error.what()));
    }
  }
}

}  // namespace

void ReadRecipes(const fs::path& source, const TakeRecipe& take, std::vector<std::string>& faults) {
  for (const fs::path& file : FilesOf(source)) {
    try {
      ReadEntries(file, take, faults);
    } catch (const std::runtime_error& error) {
      faults.push_back(fmt::format("{}: {}", file.filename().string(), error.what()));
    }
  }
}

std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> pieces;
  while (!line.empty()) {
    // Without a further separator find gives npos, which min cuts to the rest of the line.
    const std::size_t length = std::min(line.find(separator), line.size());
    if (length > 0) pieces.push_back(line.substr(0, length));
    // Drops the separator too, if there is one: "a,,b" leaves ",b", then "b", and gives "a" and
    // "b".
    line.remove_prefix(std::min(length + 1, line.size()));
  }
  return pieces;
}

}  // namespace platform
