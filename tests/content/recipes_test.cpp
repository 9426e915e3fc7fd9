/*
 * Renders the sprite and sound recipes in the asset store and measures the result, so a recipe
 * that parses but shows or plays nothing still fails.
 */
#include <gmock/gmock.h>

#include "platform/art/sprite_painter.h"
#include "platform/asset_store.h"

namespace {

using testing::IsEmpty;

TEST(Recipes, EverySpriteIsSoundAndShowsItsIcon) {
  const platform::AssetStore assets;
  EXPECT_THAT(assets.art().faults(), IsEmpty());
  for (const std::string& path : assets.art().PathsStartingWith("")) {
    const platform::Recipe& recipe = *assets.art().Find(path);
    // Painted from icon and palette alone, so nothing else in the recipe can hide an empty icon.
    const platform::Bitmap sprite = platform::PaintSprite({recipe.icon, recipe.palette}, 24);
    EXPECT_GT(std::ranges::count_if(sprite.values, [](auto pixel) { return pixel != 0; }), 24)
        << path;
  }
}

TEST(Recipes, EverySoundIsAudibleAndEndsWithoutAClick) {
  const platform::AssetStore assets;
  EXPECT_THAT(assets.sounds().faults(), IsEmpty());
  for (const auto& [path, voices] : assets.sounds().sounds()) {
    const std::vector<std::int16_t> samples = platform::Synthesize(voices);
    // Has to be an ASSERT: max and back below are undefined for an empty vector.
    ASSERT_THAT(samples, testing::Not(IsEmpty())) << path;
    EXPECT_GT(std::ranges::max(samples), 2000) << path;
    EXPECT_LT(std::abs(samples.back()), 50) << path;
  }
}

}  // namespace
