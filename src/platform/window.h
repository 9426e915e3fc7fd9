#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "platform/draw/pixels.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Input;
}

namespace platform {

/// The largest area in the canvas's proportions in the middle of `width` × `height`.
Area Letterbox(int width, int height);

/// The game's window, with the clipboard and the input method that come with it.
class Window : public engine::Clipboard, public engine::TextEntry {
 public:
  /// Throws std::runtime_error when there is no display.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  ~Window() override;

  void SetIcon(const Bitmap& icon);
  /// Passes the events that have arrived on to the game, as far as the first press or release. The
  /// rest wait for the next frame, so that even after a stall the game sees every press, finds the
  /// pointer where it was released, and has answered one tap before it gets the next.
  void Pump(engine::Input& input);
  /// The system ends the program.
  bool closed() const { return closed_; }
  /// Whether the player has asked to close the window since the last call.
  bool TakeCloseRequest() { return std::exchange(close_requested_, false); }

  /// The pixels on which the canvas lies; empty while the window is minimised.
  Area CanvasArea() const;
  /// Shows a frame as large as CanvasArea, of which only `changed` differs from the last one.
  void Present(const Bitmap& frame, const std::vector<Area>& changed);

  std::string Get() override;
  void Set(const std::string& text) override;
  void Begin(const engine::Rect& field) override;
  void End() override;

 private:
  void Handle(const SDL_Event& event, engine::Input& input);
  /// From the window's coordinates, which on a dense screen are not pixels, to the canvas.
  engine::Transform ToCanvas() const;

  SDL_Window* window_ = nullptr;
  bool closed_ = false;
  bool close_requested_ = false;
  bool exposed_ = true;
};

}  // namespace platform
