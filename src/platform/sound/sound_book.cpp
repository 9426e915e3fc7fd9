/*
 * Builds, while it is constructed, a map from each sound's path to its voices, which later lookups
 * only read.
 */
#include "platform/sound/sound_book.h"

#include <stdexcept>

#include "platform/recipe_files.h"

namespace platform {

SoundBook::SoundBook(const std::filesystem::path& folder) {
  const auto take = [this](std::string_view path, std::string_view line) {
    // Parse runs before emplace, so a sound can't borrow itself, and a second definition leaves
    // the first in place.
    if (!sounds_.emplace(path, Parse(line)).second) throw std::runtime_error("defined twice");
  };
  ReadRecipes(folder, take, faults_);
}

std::vector<Voice> SoundBook::Parse(std::string_view line) const {
  if (!line.starts_with('=')) return ParseVoices(line);
  const std::vector<Voice>* borrowed = Find(line.substr(1));
  if (!borrowed) throw std::runtime_error("borrows a sound that is not defined before it");
  return *borrowed;
}

const std::vector<Voice>* SoundBook::Find(std::string_view path) const {
  const auto found = sounds_.find(path);
  return found == sounds_.end() ? nullptr : &found->second;
}

}  // namespace platform
