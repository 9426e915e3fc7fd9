#pragma once

// What the engine needs of the machine. The platform implements these.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Fonts {
 public:
  virtual ~Fonts() = default;
  /// How far a character moves the pen, as a share of the text size; the same for bold.
  virtual float Advance(char32_t character) = 0;
};

/// The game's resources, each under a path without an extension.
class Assets {
 public:
  virtual ~Assets() = default;
  /// The text resource at a path such as "Plot/FuBen0".
  virtual std::optional<std::string> Text(std::string_view path) = 0;
  virtual bool HasSprite(std::string_view path) = 0;
  virtual bool HasSound(std::string_view path) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  /// `volume` runs from 0 to 1.
  virtual void Play(std::string_view path, float volume) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string Get() = 0;
  virtual void Set(const std::string& text) = 0;
};

/// The system's text entry: an input method or an on-screen keyboard.
class TextEntry {
 public:
  virtual ~TextEntry() = default;
  /// `field` is where on the canvas the text goes.
  virtual void Begin(const Rect& field) = 0;
  virtual void End() = 0;
};

struct HttpResponse {
  /// False when no answer came.
  bool answered = false;
  std::vector<std::pair<std::string, std::string>> headers;

  /// The header of that name in any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

/// A request under way. Destroying it abandons it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  /// Never blocks; gives the outcome once there is one.
  virtual std::optional<HttpResponse> Poll() = 0;
};

class Http {
 public:
  virtual ~Http() = default;
  virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
};

/// All of these outlive the engine.
struct Services {
  Fonts& fonts;
  Assets& assets;
  Audio& audio;
  Clipboard& clipboard;
  TextEntry& text_entry;
  Http& http;
  WallClock& wall_clock;
};

}  // namespace engine
