#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sound/synth.h"

namespace platform {

/// Every sound's voices, under its resource path. A recipe "=PATH" borrows those of a sound
/// defined before it.
class SoundBook {
 public:
  using Sounds = std::map<std::string, std::vector<Voice>, std::less<>>;

  /// Reads every JSON file in the folder.
  explicit SoundBook(const std::filesystem::path& folder);

  const std::vector<Voice>* Find(std::string_view path) const;
  const Sounds& sounds() const { return sounds_; }
  /// The recipes that were left out, each with its file, its path and the reason.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::vector<Voice> Parse(std::string_view line) const;

  Sounds sounds_;
  std::vector<std::string> faults_;
};

}  // namespace platform
