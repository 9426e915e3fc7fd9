/*
 * Feeds made-up SDL events to a window on the dummy video driver and watches what reaches the
 * game's widgets. The Push helpers queue events, and nothing sees them until Frame pumps the queue
 * into the engine's input and runs the game. The last test stands apart and checks the lock on a
 * data folder.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/ui/widgets.h"
#include "platform/data_lock.h"
#include "support/game_test.h"

namespace platform {
namespace {

/// A window that shows nothing, fed through SDL's own queue.
class WindowTest : public support::EngineTest {
 protected:
  WindowTest() {
    // Has to come before the window is made, as SDL picks its driver when video starts. The
    // override priority also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    window_ = std::make_unique<Window>("Test");
    Frame();
  }

  static engine::Input& input() { return engine::Current().input(); }

  void Frame() {
    window_->Pump(input());
    Frames();
  }
  // Events that pile up are spread over several frames, so a test waits for a few of them before
  // it looks at the result.
  void Settle() {
    for (int frame = 0; frame < 6; ++frame) Frame();
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  /// In the middle of the window.
  void PushButton(Uint32 type) const {
    const Area canvas = window_->CanvasArea();
    Push({.button = {.type = type,
                     .button = SDL_BUTTON_LEFT,
                     .x = canvas.left + canvas.width() / 2,
                     .y = canvas.top + canvas.height() / 2}});
  }
  void PushClick() const {
    PushButton(SDL_MOUSEBUTTONDOWN);
    PushButton(SDL_MOUSEBUTTONUP);
  }
  static void PushFocusLost() {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  }
  static void PushBackspace() {
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
  }
  static void PushUnfinished(const char* text) {
    // The text of an extended editing event belongs to whoever takes it from the queue and is
    // released with SDL_free, so it needs a copy from SDL's own allocator.
    Push({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text)}});
  }
  static void PushText(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // A plain text event holds its text in a fixed array; a longer text would be cut there and
    // still be terminated.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    Push(event);
  }

 private:
  std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, ClicksThatPileUpInAStallGetAFrameEachAndLosingTheFocusIsNoClick) {
  std::vector<double> taps;
  ui::AddButton(root(), "Ok", {0, 0, 300, 100}, "好",
                [&] { taps.push_back(engine::Current().time()); });
  PushClick();
  PushClick();
  Settle();
  ASSERT_EQ(taps.size(), 2);
  // Different times show that the two clicks, queued together, were handled in different frames.
  EXPECT_LT(taps[0], taps[1]);

  PushButton(SDL_MOUSEBUTTONDOWN);
  PushFocusLost();
  Settle();
  EXPECT_FALSE(input().held());
  EXPECT_EQ(taps.size(), 2);
}

TEST_F(WindowTest, KeysBelongToTheInputMethodUntilItsWordIsDoneOrDropped) {
  const engine::InputField& field = ui::AddInput(root(), "Name", {0, 0, 600, 100}, "");
  PushClick();
  PushText("霜");
  PushUnfinished("lan");
  // Comes while "lan" is unfinished, so it belongs to the input method and must not delete the 霜
  // already in the field.
  PushBackspace();
  PushText("岚古");
  Settle();
  EXPECT_EQ(field.text(), "霜岚古");

  PushUnfinished("bao");
  // Losing the focus drops the unfinished "bao", so the backspace after it is the field's again
  // and deletes 古.
  PushFocusLost();
  PushBackspace();
  Settle();
  EXPECT_EQ(field.text(), "霜岚");
}

TEST(DataLockTest, OneGameAtATimeHasAFolder) {
  const harness::TempDir temp;
  const std::filesystem::path folder = temp.path() / "new";
  {
    const DataLock first(folder);
    EXPECT_THROW(DataLock{folder}, std::runtime_error);
    EXPECT_TRUE(DataDir(folder).Write("file", "the game that has the folder can write in it"));
  }
  // The first lock ended with the block above, so the folder can be taken again.
  EXPECT_NO_THROW(DataLock{folder});
  // A folder cannot be made below /dev/null, and the lock lets that pass without throwing.
  EXPECT_NO_THROW(DataLock{"/dev/null/nowhere"});
}

}  // namespace
}  // namespace platform
