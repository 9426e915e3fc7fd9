/*
 * Checks how the simulated player finds, reaches and refuses its targets, on small scenes built by
 * hand. Each button records its path when pressed, so the lists at the end show which taps arrived
 * and in what order.
 */
#include <gmock/gmock.h>

#include "core/ui/widgets.h"
#include "engine/graphics.h"
#include "engine/scroll_view.h"
#include "support/game_test.h"

namespace {

using harness::PlayError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlayerTest : public support::EngineTest {
 protected:
  void AddButton(engine::Node& parent, const std::string& name, engine::Vec2 at) {
    ui::AddButton(parent, name, {at.x, at.y, 300, 100}, "按钮" + name,
                  [this, path = parent.name + "/" + name] { taps.push_back(path); });
  }
  std::vector<std::string> taps;
};

TEST_F(PlayerTest, TapsOnlyWhatAPlayerCouldReach) {
  engine::Node& left = root().AddChild("Left");
  AddButton(left, "Ok", {-200, 0});
  AddButton(root().AddChild("Right"), "Ok", {200, 0});
  // Both buttons end in this name, so it is ambiguous. A longer path settles it, but must match
  // whole names: "eft/Ok" finds nothing.
  EXPECT_THAT([&] { Tap("Ok"); }, ThrowsMessage<PlayError>(HasSubstr("fits both")));
  EXPECT_THAT([&] { Tap("eft/Ok"); }, ThrowsMessage<PlayError>(HasSubstr("there is no")));
  Tap("Left/Ok");

  left.SetActive(false);
  EXPECT_THAT([&] { Tap("Left/Ok"); }, ThrowsMessage<PlayError>(HasSubstr("hidden")));
  Tap("Ok");

  // The veil takes the pointer over the whole canvas, so tapping by path or by text must fail.
  root().AddChild("Veil", engine::kCanvas).Add<engine::PointerBlocker>();
  EXPECT_THAT([&] { Tap("Ok"); }, ThrowsMessage<PlayError>(HasSubstr("covered by Veil")));
  EXPECT_THROW(TapText("按钮Ok"), PlayError);
  EXPECT_THAT(taps, ElementsAre("Left/Ok", "Right/Ok"));
}

TEST_F(PlayerTest, ScrollsBothWaysToReachARow) {
  auto& list = root().AddChild("List", {0, 0, 600, 600}).Add<engine::ScrollView>();
  for (int row = 0; row < 30; ++row) {
    // Rows lie 100 apart. The last is centred at -2950, far below the 600 in view, and must be
    // scrolled to before a tap.
    AddButton(list.content(), std::to_string(row), {0, -50 - 100.0f * static_cast<float>(row)});
  }
  list.SetContentHeight(3000);
  EXPECT_THROW(Tap("29"), PlayError);
  ScrollTo("29");
  Tap("29");
  ScrollToText("按钮10");
  TapText("按钮10");
  EXPECT_THROW(ScrollTo("30"), PlayError);
  EXPECT_THAT(taps, ElementsAre("Content/29", "Content/10"));
}

}  // namespace
