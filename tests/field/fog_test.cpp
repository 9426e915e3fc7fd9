/*
 * Compares the game's fog of war with a slow reference, texel by texel. PlainFog repeats each
 * reveal by clearing a disc in a density map and then averaging a box around every texel near it,
 * while RawFogOfWar has to reach the same alpha values its own way. Both must see the same
 * positions and radii in the same order, because every reveal builds on the ground cleared before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"
#include "engine/random.h"
#include "field/raw_fog_of_war.h"

namespace field {
namespace {

using engine::Vec2;
using Fog = RawFogOfWar;

/// The fog worked out the slow way: a full box sum for every texel in the redraw disc.
class PlainFog {
 public:
  PlainFog(int width, int height)
      : width_(width), height_(height), density_(width * height, 1), alpha_(width * height, 255) {}

  void Reveal(Vec2 position, int r_size) {
    const int cx = engine::RoundToInt((position.x + Fog::kOffset.x) * Fog::kSize);
    const int cy = engine::RoundToInt((position.y + Fog::kOffset.y) * Fog::kSize);
    const int redraw = Fog::GSMH + Fog::kReach;
    // r_size is a squared radius in texels: 1024 clears what lies nearer than 32, and 0 clears
    // nothing, not even the centre. All clearing precedes the blur, which reads the neighbours'
    // density.
    ForBox(cx, cy, Fog::kReach, [&](int x, int y) {
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r_size) density_[y * width_ + x] = 0;
    });
    ForBox(cx, cy, redraw, [&](int x, int y) {
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < redraw * redraw) Blur(x, y);
    });
  }

  const std::vector<int>& alpha() const { return alpha_; }

 private:
  template <class Visit>
  void ForBox(int cx, int cy, int reach, Visit visit) const {
    // Clamps the box to the texture, so a centre near or beyond the edge visits only existing
    // texels.
    for (int y = std::max(cy - reach, 0); y <= std::min(cy + reach, height_ - 1); ++y) {
      for (int x = std::max(cx - reach, 0); x <= std::min(cx + reach, width_ - 1); ++x) visit(x, y);
    }
  }

  void Blur(int ex, int ey) {
    // The centre is counted here and again by the box, so it weighs double. Near an edge count
    // shrinks with the clamped box, and untouched ground stays at 255.
    double sum = density_[ey * width_ + ex];
    int count = 1;
    ForBox(ex, ey, Fog::GSMH - 1, [&](int x, int y) {
      sum += density_[y * width_ + x];
      ++count;
    });
    alpha_[ey * width_ + ex] = static_cast<int>(std::lround(sum * 255 / count));
  }

  int width_;
  int height_;
  std::vector<int> density_;
  std::vector<int> alpha_;
};

std::vector<int> AlphaOf(const Fog& fog) {
  std::vector<int> alpha;
  for (const engine::Texture::Texel& texel : fog.texture()->texels) alpha.push_back(texel.a);
  return alpha;
}

TEST(Fog, HasTheTexelsOfThePlainBoxSumThroughStepsJumpsAndChangingLight) {
  constexpr Vec2 kExtent{7, 5};
  Fog fog;
  fog.InitializeTheFog(kExtent);
  PlainFog plain(fog.texture()->width, fog.texture()->height);
  engine::Random random(7);
  Vec2 at;
  for (int reveal = 0; reveal < 60; ++reveal) {
    // Every tenth reveal jumps anywhere on the map, and two of three take a small step that may
    // leave it. The rest mostly stand still, so that only the radius can change, which it does
    // every six reveals.
    if (reveal % 10 == 9) at = {random.Float(0, kExtent.x), random.Float(0, kExtent.y)};
    if (reveal % 3 != 0) at += {random.Float(-0.1f, 0.1f), random.Float(-0.1f, 0.1f)};
    fog.RSize = std::array{473, 1024, 0, 829}[reveal / 6 % 4];
    fog.EliminateFog(at);
    plain.Reveal(at, fog.RSize);
    ASSERT_TRUE(AlphaOf(fog) == plain.alpha()) << "reveal " << reveal;
  }
}

TEST(Fog, LeavesTheTextureAloneOnKnownGroundAndIsDarkAgainOnANewMap) {
  Fog fog;
  fog.InitializeTheFog({7, 5});
  fog.EliminateFog({2, 2});
  fog.EliminateFog({2.25f, 2});
  const std::vector<int> revealed = AlphaOf(fog);
  const auto version = fog.texture()->version;
  fog.RSize = 473;
  // Nothing new is uncovered here, so the texture must not even get a new version.
  fog.EliminateFog({2.25f, 2});
  EXPECT_EQ(AlphaOf(fog), revealed);
  EXPECT_EQ(fog.texture()->version, version);

  fog.InitializeTheFog({7, 5});
  EXPECT_EQ(std::ranges::min(AlphaOf(fog)), 255);
  // The same position as before the reset has to clear again, so no remembered position may
  // suppress it.
  fog.EliminateFog({2.25f, 2});
  EXPECT_EQ(std::ranges::min(AlphaOf(fog)), 0);
}

}  // namespace
}  // namespace field
