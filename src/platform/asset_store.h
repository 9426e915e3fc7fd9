#pragma once

#include <filesystem>

#include "engine/services.h"
#include "platform/art/art_book.h"
#include "platform/sound/sound_book.h"

namespace platform {

/// The game's own files. They lie in share/ beside the folder that holds the program.
class AssetStore : public engine::Assets {
 public:
  /// Throws std::runtime_error when the files are not there. Faulty recipes are logged.
  AssetStore();

  std::optional<std::string> Text(std::string_view path) override;
  bool HasSprite(std::string_view path) override { return art_.Find(path) != nullptr; }
  bool HasSound(std::string_view path) override { return sounds_.Find(path) != nullptr; }

  /// The folder with data/, art/ and sound/.
  std::filesystem::path folder() const { return share_ / "assets"; }
  const ArtBook& art() const { return art_; }
  const SoundBook& sounds() const { return sounds_; }

 private:
  std::filesystem::path share_;
  ArtBook art_;
  SoundBook sounds_;
};

}  // namespace platform
