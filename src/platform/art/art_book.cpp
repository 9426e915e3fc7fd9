/*
 * Loads the sprite recipes once, in the constructor, and answers lookups from memory after that.
 * Icons and palettes are read before the recipes, because Parse resolves the words of a recipe
 * line in those two maps. A word that can't be resolved throws with the reason. Later calls only
 * read the maps, so a pointer from Find holds as long as the book.
 */
#include "platform/art/art_book.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "platform/recipe_files.h"

namespace platform {
namespace {

const std::map<std::string_view, Backing> kBackings{{"disc", Backing::kDisc},
                                                    {"ring", Backing::kRing},
                                                    {"tile", Backing::kTile},
                                                    {"shield", Backing::kShield}};

// The result refers into `map` and is valid only while the entry is.
template <class Map>
const auto& LookUp(const Map& map, std::string_view name, std::string_view kind) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
  return found->second;
}

engine::Color ParseColor(std::string_view word) {
  unsigned rgb = 0;
  const char* end = word.data() + word.size();
  // from_chars stops at the first character that is not a hex digit, so "#12x456" is refused,
  // while "#ff8000" gives 0xff8000.
  if (word.size() != 7 || word[0] != '#' ||
      std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", word));
  }
  return engine::Color::Hex(rgb);
}

Palette ParsePalette(std::string_view line) {
  const auto words = Split(line);
  if (words.size() != 2) throw std::runtime_error("expected a light and a dark colour");
  return {ParseColor(words[0]), ParseColor(words[1])};
}

}  // namespace

ArtBook::ArtBook(const std::filesystem::path& assets, const std::filesystem::path& icons) {
  ReadRecipes(
      icons, [this](auto name, auto shape) { icons_.emplace(name, shape); }, faults_);
  ReadRecipes(
      assets / "palettes.json",
      [this](auto name, auto line) { palettes_.emplace(name, ParsePalette(line)); }, faults_);
  ReadRecipes(
      assets / "art",
      [this](auto path, auto line) {
        if (!recipes_.emplace(path, Parse(line)).second) throw std::runtime_error("defined twice");
      },
      faults_);
}

Recipe ArtBook::Parse(std::string_view line) const {
  auto words = Split(line);
  Recipe recipe;
  // The badge comes off first, so that two or three words must remain with or without one.
  if (!words.empty() && words.back().starts_with('+')) {
    recipe.badge = LookUp(icons_, words.back().substr(1), "icon");
    words.pop_back();
  }
  if (words.size() < 2 || words.size() > 3) {
    throw std::runtime_error("expected ICON PALETTE [BACKING] [+BADGE_ICON]");
  }
  // This only views the text held in icons_. Entries of a std::map stay in place, but a copied
  // book would view the shapes of the old one.
  recipe.icon = LookUp(icons_, words[0], "icon");
  recipe.palette = LookUp(palettes_, words[1], "palette");
  if (words.size() == 3) recipe.backing = LookUp(kBackings, words[2], "backing");
  return recipe;
}

const Recipe* ArtBook::Find(std::string_view path) const {
  const auto found = recipes_.find(path);
  return found == recipes_.end() ? nullptr : &found->second;
}

std::vector<std::string> ArtBook::PathsStartingWith(std::string_view prefix) const {
  std::vector<std::string> paths;
  for (const auto& [path, recipe] : recipes_) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  // Compares the path without its closing digits, then the length: "Enemy/2" and "Enemy/10" share
  // "Enemy/", and 7 characters come before 8. Equal lengths keep the map's order, so "Enemy/10"
  // stays before "Enemy/11".
  std::ranges::stable_sort(paths, {}, [](std::string_view path) {
    return std::pair(path.substr(0, path.find_last_not_of("0123456789") + 1), path.size());
  });
  return paths;
}

}  // namespace platform
