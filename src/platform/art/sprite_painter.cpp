/*
 * Paints a recipe in layers on one square bitmap: the backing, then the outlined icon, then the
 * badge over its corner. PaintBacking runs first, since it also decides how large the icon may be.
 * Icons pass through Silhouette, which keeps only their coverage, so all their colour comes from
 * the palettes. PaintIcon serves the main icon and the badge alike, the latter through its offset.
 */
#include "platform/art/sprite_painter.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/draw/image_io.h"
#include "platform/draw/raster.h"

namespace platform {
namespace {

using engine::Color;

constexpr float kIconSpace = 512;
constexpr Color kInk = Color::Hex(0x0c0e15);
constexpr Color kPlate = Color::Hex(0x161a26);
constexpr Palette kBadgePalette{Color::Hex(0xfffbe8), Color::Hex(0xf0c45c)};
constexpr std::string_view kShield =
    R"(<path d="M256 8Q360 52 474 52V250Q474 410 256 506Q38 410 38 250V52Q152 52 256 8Z"/>)";

// Shares of the sprite's side.
constexpr float kOutline = 0.024f;
constexpr float kRim = 0.035f;
constexpr float kBareIcon = 0.95f;
constexpr float kBackedIcon = 0.68f;
constexpr float kShieldedIcon = 0.58f;
constexpr float kBadge = 0.44f;

Color Blend(const Color& from, const Color& to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

/// The shape, scaled about the middle of a square.
Coverage Silhouette(std::string_view shape, int side, float scale) {
  // Half of what scaling leaves over goes on each side. At scale 0.68 the margin is 81.92, and the
  // middle stays put: 81.92 + 0.68 * 256 = 256.
  const float margin = kIconSpace * (1 - scale) / 2;
  const Bitmap drawn =
      RasterizeSvg(fmt::format(R"svg(<g transform="translate({0} {0}) scale({1})">{2}</g>)svg",
                               margin, scale, shape),
                   {kIconSpace, kIconSpace}, side, side);
  Coverage coverage(side, side);
  // Keeps the top byte of each pixel, its alpha. The colours drawn by the SVG don't matter.
  std::ranges::transform(drawn.values, coverage.values.begin(),
                         [](Pixel pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
  return coverage;
}

/// Fills the shape from light at its top to dark at its bottom.
void Shade(Bitmap& sprite, const Coverage& shape, int offset, const Palette& palette) {
  const auto inked = [](std::uint8_t coverage) { return coverage > 0; };
  const auto& values = shape.values;
  // Finds the rows that the shape really covers, so that the gradient spans the shape and not the
  // square. In a 10 by 10 square, a first inked value at index 23 gives top 2, and 17 blank values
  // at the end give bottom 9. For a blank shape, top is the height and bottom is 0, so the loop,
  // with its division, never runs.
  const auto before = std::find_if(values.begin(), values.end(), inked) - values.begin();
  const auto after = std::find_if(values.rbegin(), values.rend(), inked) - values.rbegin();
  const int top = static_cast<int>(before / shape.width);
  const int bottom = shape.height - static_cast<int>(after / shape.width);
  for (int y = top; y < bottom; ++y) {
    const float share = static_cast<float>(y - top) / static_cast<float>(bottom - top);
    // The clip is one row high, so each pass colours a single row of the shape.
    FillCoverage({sprite, {0, offset + y, sprite.width, offset + y + 1}}, shape, offset, offset,
                 ToPixel(Blend(palette.light, palette.dark, share)));
  }
}

/// Paints an outlined icon into the square from (offset, offset) to the sprite's far corner.
void PaintIcon(Bitmap& sprite, std::string_view icon, const Palette& palette, float scale,
               int offset = 0) {
  const int side = sprite.width - offset;
  const Coverage shape = Silhouette(icon, side, scale);
  // Follows the drawn size of the icon within limits: 64 pixels at scale 0.95 give about 1.46, 16
  // pixels at 0.58 are raised to 0.8, and 512 pixels at 0.95 are cut to 6.
  const float outline = std::clamp(static_cast<float>(side) * scale * kOutline, 0.8f, 6.0f);
  // The widened shape must go down first. The icon then covers its middle and leaves the ink
  // showing around the edge.
  FillCoverage({sprite, sprite.area()}, Dilate(shape, outline), offset, offset, ToPixel(kInk));
  Shade(sprite, shape, offset, palette);
}

/// Returns the share of the side that is left for the icon.
float PaintBacking(Bitmap& sprite, Backing backing, const Palette& palette) {
  const auto side = static_cast<float>(sprite.width);
  const Palette plate{Blend(kPlate, palette.dark, 0.38f), Blend(kPlate, palette.dark, 0.08f)};
  const Color rim = Blend(palette.light, palette.dark, 0.4f);
  // Keeps the rim at least one pixel wide: a side of 20 would give only 0.7.
  const float rim_width = std::max(side * kRim, 1.0f);
  const auto box = [&](const engine::BoxStyle& style) {
    FillBox({sprite, sprite.area()}, sprite.area(), style);
    return kBackedIcon;
  };
  switch (backing) {
    case Backing::kNone:
      break;
    case Backing::kDisc:
      return box({plate.light, plate.dark, rim, rim_width, side});
    case Backing::kRing:
      return box({kPlate.WithAlpha(0.45f), kPlate.WithAlpha(0.45f), rim, rim_width * 1.4f, side});
    case Backing::kTile:
      return box({plate.light, plate.dark, rim, rim_width, side * 0.14f});
    case Backing::kShield:
      Shade(sprite, Silhouette(kShield, sprite.width, 1), 0, palette);
      // The same shield again, at 0.9125 of the size, covers the first one except for a border in
      // the palette's colours.
      Shade(sprite, Silhouette(kShield, sprite.width, 1 - 2.5f * kRim), 0, plate);
      return kShieldedIcon;
  }
  return kBareIcon;
}

void PaintBadge(Bitmap& sprite, std::string_view badge) {
  const float side = static_cast<float>(sprite.width) * kBadge;
  // Rounded up to whole pixels: for a sprite of 64 the side is 28.16, so the badge takes 29 pixels
  // and starts at 35.
  const int offset = sprite.width - static_cast<int>(std::ceil(side));
  FillBox({sprite, sprite.area()}, {offset, offset, sprite.width, sprite.height},
          {kPlate, kInk, kBadgePalette.dark.Shaded(0.8f), std::max(side * 0.05f, 1.0f), side});
  PaintIcon(sprite, badge, kBadgePalette, kBackedIcon, offset);
}

}  // namespace

Bitmap PaintSprite(const Recipe& recipe, int side) {
  Bitmap sprite(side, side);
  const float room = PaintBacking(sprite, recipe.backing, recipe.palette);
  PaintIcon(sprite, recipe.icon, recipe.palette, room);
  if (!recipe.badge.empty()) PaintBadge(sprite, recipe.badge);
  return sprite;
}

}  // namespace platform
