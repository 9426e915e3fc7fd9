#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_account.h"
#include "platform/machine.h"

namespace platform {

class AssetStore;
class FontFaces;

/// A machine without window, sound or network, for tools and tests. Its clock moves only with the
/// frames, and what would go to a device is kept where it can be looked at.
class Headless : private engine::Assets,
                 private engine::Audio,
                 private engine::Clipboard,
                 private engine::TextEntry,
                 private engine::Http,
                 private engine::WallClock {
 public:
  explicit Headless(const std::filesystem::path& data_dir);
  ~Headless() override;

  /// Every HTTP request is answered with noon of this day as its date; with none, requests fail.
  std::optional<std::chrono::year_month_day> date;
  std::chrono::system_clock::time_point now;
  std::string clipboard;
  /// The sounds played, oldest first; only the latest few hundred are kept.
  std::vector<std::string> sounds;
  /// Text resources that stand in for the game's own; no value makes a resource missing.
  std::map<std::string, std::optional<std::string>, std::less<>> texts;

  const Machine& machine() const { return machine_; }
  LocalAccount& account() { return account_; }
  const DataDir& data() const { return data_; }
  AssetStore& assets() const { return *assets_; }
  FontFaces& fonts() const { return *fonts_; }

  /// What the machine does between two frames.
  void BeginFrame(float frame_time);

 private:
  std::optional<std::string> Text(std::string_view path) override;
  bool HasSprite(std::string_view path) override;
  bool HasSound(std::string_view path) override;
  void Play(std::string_view path, float volume) override;
  std::string Get() override { return clipboard; }
  void Set(const std::string& text) override { clipboard = text; }
  void Begin(const engine::Rect&) override {}
  void End() override {}
  std::unique_ptr<engine::HttpRequest> Get(const std::string& url) override;
  std::chrono::system_clock::time_point Now() override { return now; }

  DataDir data_;
  LocalAccount account_{data_};
  std::unique_ptr<AssetStore> assets_;
  std::unique_ptr<FontFaces> fonts_;
  Machine machine_;
};

}  // namespace platform
