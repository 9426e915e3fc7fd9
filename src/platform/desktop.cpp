/*
 * Builds the parts of a windowed game and drives the engine's frame loop over them. Each pass
 * pumps window events into the engine's input, lets the account deliver, steps the engine, shows
 * the result and sleeps until the next frame is due. A request to close the window is only passed
 * on to the engine, which decides when to quit.
 */
#include "platform/desktop.h"

#include <SDL.h>

#include <thread>

#include "engine/engine.h"
#include "engine/frame_limit.h"
#include "engine/log.h"
#include "platform/art/sprite_painter.h"
#include "platform/asset_store.h"
#include "platform/curl_http.h"
#include "platform/data_lock.h"
#include "platform/draw/renderer.h"
#include "platform/local_account.h"
#include "platform/sound/speaker.h"
#include "platform/window.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kIconSprite = "Window/Icon";
constexpr int kIconSide = 128;

class SystemClock : public engine::WallClock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
};

}  // namespace

// Members are built from top to bottom and destroyed in reverse. The lock comes first, so a taken
// folder throws before a window opens, and it is released last. Later members hold references to
// earlier ones, so the order must stay.
struct Desktop::Parts {
  Parts(const std::string& title, const std::filesystem::path& data_dir)
      : lock(data_dir), data(data_dir), window(title) {}

  void Show(const engine::Engine& engine) {
    const Area canvas = window.CanvasArea();
    if (canvas.empty()) return;
    engine::DrawList list;
    engine.Paint(list);
    renderer.Resize(canvas.width(), canvas.height());
    window.Present(renderer.frame(), renderer.Render(std::move(list)));
  }

  DataLock lock;
  DataDir data;
  AssetStore assets;
  FontFaces fonts;
  Window window;
  Speaker speaker{assets.sounds()};
  Renderer renderer{fonts, assets.art()};
  CurlHttp http;
  SystemClock clock;
  LocalAccount account{data};
  Machine machine{{fonts, assets, speaker, window, window, http, clock}, data, account, account};
};

Desktop::Desktop(const std::string& title, const std::filesystem::path& data_dir)
    : parts_(std::make_unique<Parts>(title, data_dir)) {
  if (const Recipe* icon = parts_->assets.art().Find(kIconSprite)) {
    parts_->window.SetIcon(PaintSprite(*icon, kIconSide));
  }
}

Desktop::~Desktop() = default;

const Machine& Desktop::machine() const { return parts_->machine; }

void Desktop::Run(engine::Engine& engine) {
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  while (!engine.quitting() && !parts_->window.closed()) {
    const Clock::time_point now = Clock::now();
    parts_->window.Pump(engine.input());
    if (parts_->window.TakeCloseRequest()) engine.RequestClose();
    parts_->account.Deliver();
    engine.Step(engine::FrameTimeAfter(now - last));
    parts_->Show(engine);
    last = now;

    const auto period =
        Clock::duration(std::chrono::seconds(1)) / std::max(engine.target_frame_rate, 1);
    // An overrun is dropped, not made up with a burst of short frames. At 50 frames a second with
    // `due` at 100 ms, a pass ending at 112 sleeps until 120; one ending at 135 goes straight on,
    // and the next is due at 155.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void ShowFatalError(const std::string& message) {
  engine::Log(message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Shuanglan", message.c_str(), nullptr);
}

}  // namespace platform
