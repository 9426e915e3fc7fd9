#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/inspect.h"
#include "platform/headless.h"

namespace platform {
class Renderer;
}

namespace harness {

inline constexpr int kFrameRate = 30;
inline constexpr float kFrameTime = 1.0f / kFrameRate;

/// Something that a player could not have done, such as tapping a hidden button.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Eyes and hands on the running engine, without a window. Every action goes through real pointer
/// and text events, is followed by a frame or two, and throws PlayError when it can't be done.
///
/// A `path` is a node's full path or its last names ("Define/Cancel"); of the nodes that it fits,
/// only one may be within reach. Points are canvas coordinates.
class Player {
 public:
  Player();
  virtual ~Player();

  platform::Headless& machine() const;

  // Time.

  void Frames(int count = 1);
  void Seconds(float seconds);
  /// Runs frames until `done` holds, for at most `seconds` of game time; returns whether it did.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10);

  // Looking.

  /// The node at `path`, preferring one that is shown; null when there is none.
  engine::Node* Find(std::string_view path) const;
  /// Whether a press could land on the node now.
  bool CanTap(std::string_view path) const;
  std::vector<engine::SeenText> Texts() const;
  /// Whether a visible text contains `part`.
  bool Sees(std::string_view part) const;
  /// All visible texts in one line, for failure messages.
  std::string Screen() const;
  /// Paints the scene; the renderer then holds its pixels.
  platform::Renderer& Paint(int width = 540);
  void Shot(const std::filesystem::path& png, int width = 540);

  // Acting.

  void Tap(std::string_view path);
  void Tap(const engine::Node& node);
  /// Taps the text that reads `text`, or else one that contains it. A control is preferred to a
  /// mere label, and the topmost to those behind it.
  void TapText(std::string_view text);
  void TapAt(engine::Vec2 point);
  /// Presses and keeps the pointer down until Release or the next action.
  void Hold(std::string_view path);
  void Release();
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Wheel(engine::Vec2 point, float notches);
  /// Types into the field that was tapped.
  void Type(std::string_view text);
  void Press(engine::Key key);
  /// Turns the wheel over the lists in reach until the target can be tapped.
  void ScrollTo(std::string_view path);
  void ScrollToText(std::string_view text);

 protected:
  /// Replaces the machine, which nothing may use any more.
  void PlugIn(const std::filesystem::path& data_dir);
  virtual void BeforeFrame() {}

 private:
  bool ScrollUntil(const std::function<bool()>& found);

  std::unique_ptr<platform::Headless> machine_;
  std::unique_ptr<platform::Renderer> renderer_;
};

}  // namespace harness
