/*
 * Draws command lists into a small frame in memory and reads the pixels back. One test makes
 * random edits to a list and compares a renderer that redraws the changes with one that is made to
 * redraw all. The others check chosen pixels, the damage that Render reports, and a cache that has
 * to stay within its budget.
 */
#include "platform/draw/renderer.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "platform/asset_store.h"

namespace platform {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::kCanvas;
using engine::Rect;

constexpr Color kRed{1, 0, 0, 1};
constexpr Pixel kRedPixel = 0xffff0000;

/// A quarter of a pixel per unit.
class RendererTest : public testing::Test {
 protected:
  RendererTest() { renderer.Resize(270, 480); }

  // Units have their origin in the middle and y upwards, rows count downwards: At(0, 192) reads
  // row 240 - 48 = 192, column 135. The division cuts towards zero, so -3 to 3 all land on the
  // middle pixel.
  Pixel At(int x, int y) const { return renderer.frame().Row(240 - y / 4)[135 + x / 4]; }

  Area Ink() const {
    // Starts inside out, so that the first inked pixel sets all four edges. Right and bottom are
    // exclusive, and a blank frame gives this inverted area back.
    Area ink{270, 480, 0, 0};
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 270; ++x) {
        if (renderer.frame().Row(y)[x] == kOpaqueBlack) continue;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
      }
    }
    return ink;
  }

  DrawCommand RandomCommand() {
    const auto rect = [this](float most) {
      return Rect{random.Float(-600, 600), random.Float(-1000, 1000), random.Float(0, most),
                  random.Float(0, most)};
    };
    const auto color = [this] {
      return Color{random.Float(0, 1), random.Float(0, 1), random.Float(0, 1),
                   std::min(random.Float(0, 2), 1.0f)};
    };
    const auto vertex = [&] { return engine::Vertex{rect(0).center(), color()}; };
    const float size = random.Float(20, 120);
    const DrawCommand::Shape shapes[] = {
        engine::DrawBox{rect(1500), {color(), color(), color(), size / 9, random.Float(0, 300)}},
        engine::DrawSprite{rect(800), "Window/Icon", color()},
        engine::DrawIllustration{rect(600), picture, color()},
        engine::DrawTexture{rect(900), texture, 0, color()},
        engine::DrawGlyphs{rect(0).center(), 3 * size, U"霜gÉ", size, true, color(), color()},
        engine::DrawTriangles{{vertex(), vertex(), vertex()}},
        engine::DrawLight{rect(0).center(), size, 400, color()}};
    return {shapes[random.Int(0, std::size(shapes))], random.Int(0, 2) ? kCanvas : rect(1500)};
  }

  AssetStore assets;
  FontFaces fonts;
  Renderer renderer{fonts, assets.art()};
  // The fixed seed repeats the same commands in each run, so a failing frame can be reached again.
  engine::Random random{7};
  std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(1, 2);
  /// Red in its upper half.
  std::shared_ptr<engine::Illustration> picture = std::make_shared<engine::Illustration>(
      engine::Illustration{{10, 10}, R"(<rect width="10" height="5" fill="#f00"/>)"});
};

TEST_F(RendererTest, RedrawingChangesGivesTheSamePixelsAsRedrawingAll) {
  texture->At(0, 0) = {0, 255, 0, 200};
  Renderer whole(fonts, assets.art());
  whole.Resize(270, 480);
  engine::DrawList list;
  while (list.size() < 20) list.push_back(RandomCommand());
  for (int frame = 0; frame < 200; ++frame) {
    // Insert, erase and swap take turns, so the list goes between 20 and 21 commands and there is
    // always an element to pick. A swap may pick the same one twice and change nothing.
    const auto any = [&] { return list.begin() + random.Int(0, std::ssize(list)); };
    if (frame % 3 == 0) list.insert(any(), RandomCommand());
    if (frame % 3 == 1) list.erase(any());
    if (frame % 3 == 2) std::iter_swap(any(), any());
    renderer.Render(list);
    // Without this the second renderer would also redraw changes only, and both could make the
    // same mistake.
    whole.Invalidate();
    whole.Render(list);
    ASSERT_TRUE(renderer.frame().values == whole.frame().values) << "frame " << frame;
  }
}

TEST_F(RendererTest, OnlyWhatChangedIsRedrawn) {
  engine::DrawList list{{engine::DrawBox{kCanvas, {kRed, kRed}}, kCanvas},
                        {engine::DrawBox{{0, 0, 40, 40}, {engine::kWhite}}, kCanvas}};
  renderer.Render(list);
  EXPECT_TRUE(renderer.Render(list).empty());
  list.pop_back();
  const std::vector<Area> damage = renderer.Render(list);
  ASSERT_EQ(damage.size(), 1u);
  // The dropped box is 40 / 4 = 10 pixels a side. The bound leaves some room around it and is
  // still far below the 270 * 480 pixels of a full redraw.
  EXPECT_LE(damage[0].width() * damage[0].height(), 64 * 64);
}

TEST_F(RendererTest, ABoxHasRoundCornersABorderAndAClip) {
  // The box spans -200 to 200. A point at 192 is 8 units inside the edge and so within the border
  // of 20; the corner at (-192, 192) is cut away by the radius of 100; y = -120 is in the box but
  // below the clip, which ends at -100.
  renderer.Render({{engine::DrawBox{{0, 0, 400, 400}, {kRed, kRed, engine::kWhite, 20, 100}},
                    Rect::FromEdges(-540, -100, 540, 960)}});
  EXPECT_EQ(At(0, 0), kRedPixel);
  EXPECT_EQ(At(0, 192), kOpaqueWhite);
  EXPECT_EQ(At(-192, 0), kOpaqueWhite);
  EXPECT_EQ(At(-192, 192), kOpaqueBlack);
  EXPECT_EQ(At(0, -120), kOpaqueBlack);
}

TEST_F(RendererTest, PicturesStandUprightAndFollowTheirVersion) {
  renderer.Render({{engine::DrawIllustration{{0, 0, 800, 400}, picture}, kCanvas}});
  // 800 by 400 units fill 200 by 100 pixels, from row 190 to 290, and the red upper half ends at
  // 240.
  EXPECT_EQ(Ink(), (Area{35, 190, 235, 240}));

  // Row 0 of the texture is the lower one, so the first pass reddens only the bottom. The second
  // pass fails if the renderer still shows what it kept from the earlier version.
  for (const int row : {0, 1}) {
    texture->At(0, row) = {255, 0, 0, 255};
    texture->Apply();
    renderer.Render({{engine::DrawTexture{kCanvas, texture, texture->version}, kCanvas}});
    EXPECT_EQ(At(0, -900), kRedPixel);
    EXPECT_EQ(At(0, 900), row == 0 ? kOpaqueBlack : kRedPixel);
  }
}

TEST_F(RendererTest, TextStandsOnItsBaselineAndTheSpacerIsBlank) {
  renderer.Render({{engine::DrawGlyphs{{0, 0}, 400, U"\ua000H", 200}, kCanvas}});
  EXPECT_NEAR(Ink().bottom, 241, 2);
  // The spacer takes the full text size, 200 / 4 = 50 pixels, from the middle column 135. The last
  // 4 allows for the gap before the stem of the H.
  EXPECT_NEAR(Ink().left, 135 + 50 + 4, 4);
}

TEST(Cache, DropsTheLongestUnusedOnceOverBudget) {
  Cache<int, Coverage> cache(5000);
  int made = 0;
  const auto make = [&] {
    ++made;
    return Coverage(1000, 1);
  };
  for (int frame = 1; frame <= 50; ++frame) {
    cache.Get(0, make);
    cache.Get(frame, make);
    cache.EndFrame();
    EXPECT_LE(cache.bytes(), 5000u);
  }
  // Key 0 is used in each frame and so is never the longest unused: it is made once, and keys 1 to
  // 50 once each. Dropping it even once would give 52.
  EXPECT_EQ(made, 51);
}

}  // namespace
}  // namespace platform
