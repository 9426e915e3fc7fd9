/*
 * Drives buttons, lists, groups and a text field through simulated pointer, wheel and key input,
 * and checks what reaches them. Each case builds its nodes under the fixture's root, feeds events
 * to the shared input object and reads back callbacks, scroll offsets or tapped_world.
 */
#include "engine/controls.h"
#include "engine/engine_fixture.h"
#include "engine/graphics.h"
#include "engine/input_field.h"
#include "engine/scroll_view.h"

namespace engine {
namespace {

using Controls = EngineTest;

TEST_F(Controls, RebindingKeepsTheTemplatesActionAndAButtonMayDestroyItself) {
  std::string calls;
  Node& node = root.AddChild("Button", {0, 0, 200, 100});
  auto& button = node.Add<Button>([&] { calls += 't'; });
  button.AddListener([&] { calls += 'x'; });
  // The callback still uses its captures after destroying its own node, so the callable must
  // outlive the button's destruction. "ta" means the constructor's action runs first and 'x' is
  // not heard.
  button.Bind([&] {
    button.RemoveAllListeners();
    node.Destroy();
    calls += 'a';
  });
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(calls, "");
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(calls, "ta");
}

TEST_F(Controls, ALostPointerTapsNothingAndLetsGoOfAList) {
  int taps = 0;
  auto& view = root.AddChild("List", {0, 0, 400, 400}).Add<ScrollView>();
  view.SetContentHeight(2000);
  view.content().AddChild("Row", {0, -200, 400, 400}).Add<Button>([&] { ++taps; });

  // One point lies on the list and one beyond it, so a lost pointer may tap neither the row nor
  // the world.
  for (const Vec2 point : {Vec2{0, 0}, Vec2{0, 800}}) {
    input.PointerDown(point);
    input.PointerLost();
    input.PointerUp(point);
  }
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(input.tapped_world());

  input.PointerDown({0, 0});
  input.PointerMove({0, 50});
  input.PointerLost();
  input.PointerMove({0, 150});
  EXPECT_EQ(view.offset(), 50);
  Tap({0, 0});
  EXPECT_EQ(taps, 1);
}

TEST_F(Controls, GroupsLockOrPassThePointer) {
  int taps = 0;
  Node& panel = root.AddChild("Panel");
  auto& group = panel.Add<CanvasGroup>();
  panel.AddChild("Button", {0, 0, 200, 100}).Add<Button>([&] { ++taps; });

  group.interactable = false;
  Tap({0, 0});
  EXPECT_FALSE(input.tapped_world());
  // The group is still locked here, but the tap now falls through to the world instead of being
  // swallowed.
  group.blocks_input = false;
  Tap({0, 0});
  EXPECT_TRUE(input.tapped_world());
  Frames(1);
  EXPECT_FALSE(input.tapped_world());
  EXPECT_EQ(taps, 0);
}

TEST_F(Controls, ListScrollsByDragAndWheelAndADragIsNoTap) {
  auto& view = root.AddChild("List", {0, 0, 400, 400}).Add<ScrollView>();
  auto& grid = view.node().Add<GridView>(view, 2, Vec2{200, 100});
  int tapped = -1;
  grid.SetItems(
      1001, [&](Node& cell, int index) { cell.Add<Button>([&tapped, index] { tapped = index; }); });
  // Four rows of 100 fill the height of 400, so 1001 items need only 2 × 4 cells.
  EXPECT_EQ(view.content().ChildCount(), 8);

  Drag({100, -50}, {100, 50});
  EXPECT_EQ(view.offset(), 100);
  EXPECT_EQ(tapped, -1);
  // The offset of 100 hides row 0, so the right cell of the top row is 1 × 2 + 1 = 3.
  Tap({100, 150});
  EXPECT_EQ(tapped, 3);

  input.Wheel({0, 0}, -9999);
  Tap({-100, -150});
  EXPECT_EQ(tapped, 1000);
  EXPECT_EQ(grid.Cell(3), nullptr);
  grid.SetItems(3, [](Node&, int) {});
  EXPECT_EQ(view.offset(), 0);
  EXPECT_EQ(view.content().ChildCount(), 3);
}

TEST_F(Controls, FieldTakesComposedAndPastedText) {
  auto& field = root.AddChild("Field", {0, 0, 400, 100}).Add<InputField>();
  std::string finished;
  field.on_end_edit = [&](const std::string& text) { finished = text; };
  input.TypeText("ignored");
  Tap({0, 0});
  EXPECT_TRUE(machine.entering_text);

  input.TypeText("霜岚");
  // Backspace during a composition must not eat the finished 岚. Later, Left and Backspace remove
  // 古, and the paste drops its line break before 堡.
  input.Compose("gu");
  input.PressKey(Key::kBackspace);
  input.TypeText("古堡");
  input.PressKey(Key::kLeft);
  input.PressKey(Key::kBackspace);
  machine.clipboard = "a\nb";
  input.PressKey(Key::kPaste);
  Tap({0, 500});
  EXPECT_EQ(finished, "霜岚ab堡");
  EXPECT_FALSE(machine.entering_text);
}

}  // namespace
}  // namespace engine
