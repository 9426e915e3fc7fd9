#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace platform {

/// The ends of a sprite's vertical gradient.
struct Palette {
  engine::Color light;
  engine::Color dark;
};

enum class Backing { kNone, kDisc, kRing, kTile, kShield };

/// How a sprite is made, written "ICON PALETTE [BACKING] [+BADGE_ICON]".
struct Recipe {
  /// SVG elements in a square of 512.
  std::string_view icon;
  Palette palette;
  Backing backing = Backing::kNone;
  /// A small second icon in the lower right corner; empty for none.
  std::string_view badge;
};

/// Every sprite's recipe, under its resource path.
class ArtBook {
 public:
  /// Reads art/*.json and palettes.json in `assets`, and the icons' shapes from `icons`.
  ArtBook(const std::filesystem::path& assets, const std::filesystem::path& icons);
  ArtBook(const ArtBook&) = delete;

  const Recipe* Find(std::string_view path) const;
  /// In the order in which a person would list them: "Enemy/2" before "Enemy/10".
  std::vector<std::string> PathsStartingWith(std::string_view prefix) const;
  /// The recipes that were left out, each with its file, its path and the reason.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  template <class T>
  using Named = std::map<std::string, T, std::less<>>;

  Recipe Parse(std::string_view line) const;

  Named<std::string> icons_;
  Named<Palette> palettes_;
  Named<Recipe> recipes_;
  std::vector<std::string> faults_;
};

}  // namespace platform
