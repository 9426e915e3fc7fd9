/*
 * Checks the scene tree: node lifetime and handles, routines, collisions and queries, the camera,
 * and what a player can see or reach. Each case builds nodes under root and advances time with
 * Frames, since updates, routine waits and collisions are observed only after frames have run.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/graphics.h"
#include "engine/inspect.h"
#include "engine/text.h"
#include "engine/world.h"

namespace engine {
namespace {

using Scene = EngineTest;

struct Counter : Behaviour {
  void Update(float) override { ++frames; }
  int frames = 0;
};

// Counts once before its first wait. It never ends by itself, so the counter must outlive it or
// the routine must be stopped.
Routine CountEverySecond(int* count) {
  while (true) {
    ++*count;
    co_await Seconds{1};
  }
}

// Destroying the node doesn't cut the routine short at once: it runs on to its next co_await and
// is not resumed after that, which leaves steps at 1.
Routine DestroyOwnNode(Node* node, int* steps) {
  co_await NextFrame{};
  node->Destroy();
  ++*steps;
  co_await NextFrame{};
  ++*steps;
}

TEST_F(Scene, DestroyedNodeLeavesAtOnceAndItsHandlesKnow) {
  constexpr Template<Counter> kCounter{"PreFab/Map/Counter"};
  Node& layer = root.AddChild("Layer");
  const Handle<Counter> counter = kCounter.Instantiate(layer);
  EXPECT_EQ(root.Find<Counter>("Layer/Counter(Clone)"), counter.get());
  Frames(2);
  layer.SetActive(false);
  Frames(2);
  EXPECT_EQ(counter->frames, 2);

  layer.Destroy();
  EXPECT_EQ(root.Find("Layer"), nullptr);
  EXPECT_FALSE(counter);
  // The plain reference is still used after Destroy, so the node's memory has to last until here.
  // A child given to a destroyed node counts as destroyed itself.
  EXPECT_TRUE(layer.AddChild("Late").destroyed());
  Frames(1);
  EXPECT_THROW(*counter, std::logic_error);
}

TEST_F(Scene, RoutinesWaitAndEndWithStopOrWithTheirNode) {
  int seconds = 0;
  RoutineHandle counting = root.Start(CountEverySecond(&seconds));
  // Thirty frames make a second, so the second count is due on the 30th frame and not before.
  Frames(29);
  EXPECT_EQ(seconds, 1);
  Frames(1);
  EXPECT_EQ(seconds, 2);
  counting.Stop();
  EXPECT_FALSE(counting.running());

  int steps = 0;
  Node& doomed = root.AddChild("Doomed");
  doomed.Start(DestroyOwnNode(&doomed, &steps));
  Frames(60);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(seconds, 2);
}

TEST_F(Scene, TriggersFireOncePerEntryAndAnswerQueries) {
  Node& world = root.AddChild("World");
  auto& camera = world.Add<Camera>(200.0f);
  auto& physics = world.Add<Physics>();
  Node& party = world.AddChild("Party");
  party.Add<Collider>(Vec2{0.2f, 0.2f}, Collider::Kind::kBody);
  Node& rock = world.AddChild("Objects").AddChild("Rock", {3, 0});
  rock.tag = "NoMove";
  int entries = 0;
  rock.Add<Collider>(Vec2{1, 1}).on_enter = [&](Collider&) { ++entries; };

  // The rock spans x 2.5 to 3.5 and the party reaches 0.1 to each side. It enters at 2.6, stays
  // inside at 3, is out at 4 and enters again at 3, which makes two entries.
  for (const float x : {2.0f, 2.6f, 3.0f, 4.0f, 3.0f}) {
    party.position.x = x;
    Frames(2);
  }
  EXPECT_EQ(entries, 2);
  EXPECT_TRUE(physics.PointQuery({3.4f, 0}, "NoMove"));
  EXPECT_FALSE(physics.PointQuery({3.4f, 0}, "Other"));
  EXPECT_TRUE(physics.RayQuery({0, -1}, {6, 1}, "NoMove"));
  // This line has risen to y 1.67 at x 2.5, well above the rock's top at 0.5.
  EXPECT_FALSE(physics.RayQuery({0, 0}, {6, 4}, "NoMove"));
  camera.SetPosition({3, 1});
  // 200 pixels make one world unit, so the point lies (1, -0.5) from the camera at (3, 1).
  EXPECT_EQ(camera.ScreenToWorld({200, -100}), (Vec2{4, 0.5f}));
}

TEST_F(Scene, HiddenAndCoveredThingsAreNotSeen) {
  const Rect place{0, 0, 300, 100};
  root.AddChild("Under", place).Add<Text>("盖住");
  root.AddChild("Panel", place).Add<Box>(BoxStyle{kBlack, kBlack});
  root.AddChild("Over", place).Add<Text>("<b>看见</b>");
  // Faded lies over "Over" but is fully transparent, so it may neither count as seen nor block the
  // pointer.
  Node& faded = root.AddChild("Faded", place);
  faded.Add<CanvasGroup>().alpha = 0;
  faded.Add<Text>("淡出");

  const std::vector<SeenText> texts = VisibleTexts(root);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "看见");
  EXPECT_TRUE(ReachablePoint(root.At("Over")));
  root.AddChild("Modal", kCanvas).Add<PointerBlocker>();
  EXPECT_FALSE(ReachablePoint(root.At("Over")));
}

TEST_F(Scene, MissingSpritesAreReported) {
  root.Add<Image>("Known").SetSprite("Unknown");
  EXPECT_THAT(engine.missing_resources(), testing::ElementsAre("Unknown"));
}

}  // namespace
}  // namespace engine
