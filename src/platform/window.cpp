/*
 * Opens the SDL window, feeds its events to the game's input and copies finished frames to its
 * surface. Pump turns mouse positions into canvas coordinates through ToCanvas, which matches the
 * placing by Letterbox that CanvasArea reports for drawing. Window events set exposed_, which
 * makes the next Present redraw everything. The destructor shuts down all of SDL, so whatever else
 * uses SDL has to end first.
 */
#include "platform/window.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/input.h"
#include "platform/sdl.h"

namespace platform {
namespace {

using engine::kCanvas;
using engine::Key;
using engine::Vec2;

constexpr int kMinWidth = 270;
constexpr int kMinHeight = 480;
/// Leaves room for the title bar.
constexpr int kDesktopPercent = 90;

Vec2 ToVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

void SetHints() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Closing the window is a request that the game may answer with a question. A quit from the
  // system, such as a signal, still ends the program.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

void StartVideo() {
  SetHints();
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  // With no display SDL falls back on a driver that shows nothing.
  const bool unseen = driver == "offscreen" || driver == "dummy";
  // SDL_GetHint also sees the environment variable, so a driver that shows nothing is accepted
  // when asked for by name and refused when SDL fell back on it.
  if (!started || (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    SDL_Quit();
    throw std::runtime_error("There is no display to open the game's window on.");
  }
  // X11 takes pixels as they are; a detour through OpenGL would only cost time and memory.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Area FirstSize() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Only the size of the result is used. A usable height of 1080 allows 972, and a very low
  // desktop still gets the minimum.
  return Letterbox(desktop.w, std::max(desktop.h * kDesktopPercent / 100, kMinHeight));
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  // Without the modifier there is no key: a plain v reaches the game as text input.
  const auto paste_with = [&](int modifier) {
    return key.mod & modifier ? std::optional(Key::kPaste) : std::nullopt;
  };
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_ESCAPE:
      return Key::kEscape;
    case SDLK_PASTE:
      return Key::kPaste;
    case SDLK_v:
      return paste_with(KMOD_CTRL | KMOD_GUI);
    case SDLK_INSERT:
      return paste_with(KMOD_SHIFT);
    default:
      return std::nullopt;
  }
}

}  // namespace

Area Letterbox(int width, int height) {
  const Vec2 room = ToVec(width, height);
  const Vec2 size = kCanvas.size() * std::min(room.x / kCanvas.w, room.y / kCanvas.h);
  const auto inner_width = static_cast<int>(std::lround(size.x));
  const auto inner_height = static_cast<int>(std::lround(size.y));
  // An odd pixel goes to the right or bottom: 601 in a width of 1000 leaves 199 before and 200
  // after.
  const int left = (width - inner_width) / 2;
  const int top = (height - inner_height) / 2;
  return {left, top, left + inner_width, top + inner_height};
}

Window::Window(const std::string& title) {
  StartVideo();
  const Area size = FirstSize();
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width(),
                       size.height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(fmt::format("Can't open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  // SDL may start with text input on; it is wanted only between Begin and End.
  SDL_StopTextInput();
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::SetIcon(const Bitmap& icon) {
  // The surface borrows the bitmap's pixels, which SDL only reads here in spite of the const_cast;
  // SDL_SetWindowIcon keeps its own copy.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(icon.values.data()), icon.width, icon.height, 32,
      icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(window_, surface.get());
}

engine::Transform Window::ToCanvas() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Vec2 size = ToVec(std::max(width, 1), std::max(height, 1));
  // Canvas units per window unit, the inverse of Letterbox's ratio, so points on the bars fall
  // outside the canvas.
  const float scale = std::max(kCanvas.w / size.x, kCanvas.h / size.y);
  return {{-size.x / 2 * scale, size.y / 2 * scale}, {scale, -scale}};
}

void Window::Pump(engine::Input& input) {
  const bool held = input.held();
  // held is tested before polling, so the event after a press or release stays in SDL's queue
  // instead of being taken and lost.
  for (SDL_Event event; input.held() == held && SDL_PollEvent(&event);) Handle(event, input);
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::Handle(const SDL_Event& event, engine::Input& input) {
  const auto point = [this](int x, int y) { return ToCanvas().Apply(ToVec(x, y)); };
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      exposed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may now go to another window, so the press and any unfinished composition
        // are given up.
        input.PointerLost();
        input.Compose({});
      }
      break;
    case SDL_MOUSEMOTION:
      input.PointerMove(point(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (const Vec2 at = point(event.button.x, event.button.y);
          event.button.button == SDL_BUTTON_LEFT && kCanvas.Contains(at)) {
        input.PointerDown(at);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A press on the bars was never passed on, so its release is dropped; one that began on the
      // canvas may end anywhere.
      if (event.button.button == SDL_BUTTON_LEFT && input.held()) {
        input.PointerUp(point(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(point(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_TEXTINPUT:
      input.TypeText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      input.Compose(event.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      // The receiver owns this text; the temporary frees it after Compose returns.
      input.Compose(Owned<char, SDL_free>(event.editExt.text).get());
      break;
    case SDL_KEYDOWN:
      if (const auto key = KeyOf(event.key.keysym)) input.PressKey(*key);
      break;
    default:
      break;
  }
}

Area Window::CanvasArea() const {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return {};
  const SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) throw std::runtime_error(fmt::format("Can't draw a window: {}", SDL_GetError()));
  return Letterbox(screen->w, screen->h);
}

void Window::Present(const Bitmap& frame, const std::vector<Area>& changed) {
  if (changed.empty() && !exposed_) return;
  const Area canvas = CanvasArea();
  // Fetched anew each time, because a resize makes the old surface invalid.
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  const Surface source(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(frame.values.data()), frame.width, frame.height, 32,
      frame.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888));

  if (exposed_) SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  std::vector<SDL_Rect> places;
  for (const Area& area : exposed_ ? std::vector{frame.area()} : changed) {
    const SDL_Rect part{area.left, area.top, area.width(), area.height()};
    // From the frame to the window: with the canvas at (199, 0), an area at (10, 20) lands at
    // (209, 20).
    places.push_back({canvas.left + part.x, canvas.top + part.y, part.w, part.h});
    // The blit clips the destination and writes it back, so only what was drawn gets updated.
    SDL_BlitSurface(source.get(), &part, screen, &places.back());
  }
  // The bars were painted too, so the whole surface must be shown.
  if (exposed_) places = {{0, 0, screen->w, screen->h}};
  // A failed update leaves exposed_ set, so the next call draws everything again, even without
  // changes.
  exposed_ =
      SDL_UpdateWindowSurfaceRects(window_, places.data(), static_cast<int>(places.size())) != 0;
}

std::string Window::Get() {
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void Window::Set(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::Begin(const engine::Rect& field) {
  const Vec2 corner = ToCanvas().Undo({field.left(), field.top()});
  // Both corners are converted, as y runs the other way in the canvas; the difference is then a
  // positive size.
  const Vec2 size = ToCanvas().Undo({field.right(), field.bottom()}) - corner;
  const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y),
                       static_cast<int>(size.x), static_cast<int>(size.y)};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

void Window::End() { SDL_StopTextInput(); }

}  // namespace platform
