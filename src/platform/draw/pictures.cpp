/*
 * Draws sprites, illustrations, textures and text onto a target, taking their pixels from caches
 * and making them when they are missing. Sizes are rounded before they become part of a key, so
 * that nearly equal requests share an entry. Composing an illustration goes back through the
 * sprite drawing, and so fills the sprite cache too. References from the caches hold until
 * EndFrame, which must therefore follow a frame's last drawing.
 */
#include "platform/draw/pictures.h"

#include <cmath>

#include "platform/art/sprite_painter.h"
#include "platform/draw/image_io.h"

namespace platform {
namespace {

constexpr float kMaxSpriteSide = 1024;
constexpr float kMaxGlyphSize = 1024;
/// A larger illustration is made at this many pixels and stretched.
constexpr float kMaxIllustrationPixels = 6'000'000;
constexpr float kRimShare = 1.0f / 14;

int Round(float value) { return static_cast<int>(std::lround(value)); }

/// The side at which a sprite is made. Large ones come in steps and are shrunk to fit, so that one
/// that grows or pulses is not made anew in every frame.
int MadeSide(int side) {
  // Sides round up to the step: 100 stays 100, 130 becomes 144 and 300 becomes 320. Beyond 1024
  // the sprite is made at 1024 and stretched.
  const int step = side <= 128 ? 1 : side <= 256 ? 16 : 64;
  return std::min((side + step - 1) / step * step, static_cast<int>(kMaxSpriteSide));
}

/// Half pixels where they can be seen, whole ones above.
float GlyphSize(float size) {
  // 13.3 becomes 13.5 and 40.4 becomes 40, which keeps down the number of sizes in the glyph
  // cache.
  return size < 32 ? std::round(size * 2) / 2 : std::round(std::min(size, kMaxGlyphSize));
}

// Rounding to whole pixels first lets a bitmap made at the right size be copied one to one,
// without resampling.
void Place(const Target& target, const Bitmap& bitmap, Extent place, Pixel tint) {
  place = {std::round(place.left), std::round(place.top), std::round(place.width),
           std::round(place.height)};
  if (Round(place.width) == bitmap.width && Round(place.height) == bitmap.height) {
    Blit(target, bitmap, Round(place.left), Round(place.top), tint);
  } else {
    Stretch(target, bitmap, place, tint);
  }
}

/// A stroke thinner than a pixel covers none fully, yet its rim must be opaque to set it off.
std::uint8_t Solid(int coverage) { return static_cast<std::uint8_t>(std::min(2 * coverage, 255)); }

// The shape is padded by the radius, rounded up, so that it has room to grow. At size 35 the
// radius is 2.5 and the margin 3: a glyph of 10 by 20 becomes 16 by 26, and its corner moves 3 up
// and left to keep it centred on the original.
Glyph Rim(const Glyph& glyph, float size) {
  const float radius = std::max(size * kRimShare, 1.0f);
  const int margin = static_cast<int>(std::ceil(radius));
  const Coverage& shape = glyph.coverage;
  Coverage padded(shape.width + 2 * margin, shape.height + 2 * margin);
  for (int y = 0; y < shape.height; ++y) {
    std::transform(shape.Row(y), shape.Row(y) + shape.width, padded.Row(y + margin) + margin,
                   Solid);
  }
  return {Dilate(padded, radius), glyph.left - margin, glyph.top - margin};
}

Bitmap ToBitmap(const engine::Texture& texture) {
  Bitmap bitmap(texture.width, texture.height);
  for (int y = 0; y < texture.height; ++y) {
    // Texture rows run upwards, so row 0 goes to the bottom of the bitmap.
    Pixel* row = bitmap.Row(texture.height - 1 - y);
    for (int x = 0; x < texture.width; ++x) {
      const engine::Texture::Texel& texel = texture.At(x, y);
      row[x] = Premultiplied(texel.r, texel.g, texel.b, texel.a);
    }
  }
  return bitmap;
}

}  // namespace

void Pictures::DrawSprite(const Target& target, const std::string& path, const Extent& place,
                          Pixel tint) {
  const Recipe* recipe = art_.Find(path);
  const float side = std::round(std::min(place.width, place.height));
  if (!recipe || side < 1) return;
  // The key holds the recipe's address, so recipes must stay where they are while sprites are
  // cached.
  const int made = MadeSide(Round(side));
  const Bitmap& sprite = sprites_.Get({recipe, made}, [&] { return PaintSprite(*recipe, made); });
  Place(target, sprite,
        {place.left + (place.width - side) / 2, place.top + (place.height - side) / 2, side, side},
        tint);
}

Bitmap Pictures::Compose(const engine::Illustration& illustration, int width, int height) {
  Bitmap picture = RasterizeSvg(illustration.svg, illustration.size, width, height);
  const engine::Transform to_pixels{{},
                                    {static_cast<float>(width) / illustration.size.x,
                                     static_cast<float>(height) / illustration.size.y}};
  // Stamps go over the SVG in list order, so later ones cover earlier ones. A stamp's `y` is its
  // middle, hence the half height taken off to get the top.
  for (const engine::Illustration::Stamp& stamp : illustration.stamps) {
    const engine::Rect place = to_pixels.Apply(stamp.place);
    DrawSprite({picture, picture.area()}, stamp.sprite,
               {place.left(), place.y - place.h / 2, place.w, place.h}, ToPixel(stamp.tint));
  }
  return picture;
}

void Pictures::DrawIllustration(const Target& target,
                                const std::shared_ptr<const engine::Illustration>& illustration,
                                const Extent& place, Pixel tint) {
  if (!illustration || place.width < 1 || place.height < 1) return;
  // Compose divides by both measures, so neither may be zero.
  if (illustration->size.x <= 0 || illustration->size.y <= 0) return;
  // Both sides shrink by the same factor: 4000 by 3000 is twice the limit, so `detail` is about
  // 0.707 and the picture is made at 2828 by 2121.
  const float detail =
      std::min(1.0f, std::sqrt(kMaxIllustrationPixels / (place.width * place.height)));
  const int width = std::max(1, Round(place.width * detail));
  const int height = std::max(1, Round(place.height * detail));
  const Bitmap& picture = illustrations_.Get({Identity{illustration}, width, height},
                                             [&] { return Compose(*illustration, width, height); });
  Place(target, picture, place, tint);
}

void Pictures::DrawTexture(const Target& target,
                           const std::shared_ptr<const engine::Texture>& texture,
                           const Extent& place, Pixel tint) {
  if (!texture) return;
  // The version is part of the key, so a texture with a new version is converted again, while the
  // old bitmap stays until the cache trims it.
  const Bitmap& bitmap =
      textures_.Get({Identity{texture}, texture->version}, [&] { return ToBitmap(*texture); });
  Stretch(target, bitmap, place, tint);
}

// A rim is made from the plain glyph, fetched from the same cache while the rim's own entry is
// being made. This works because inserting into a map moves no other entry. The inner call asks
// for no rim, so it goes no deeper.
const Glyph& Pictures::GlyphFor(char32_t character, float size, bool bold, bool rim) {
  return glyphs_.Get({character, size, bold, rim}, [&] {
    return rim ? Rim(GlyphFor(character, size, bold, false), size)
               : fonts_.Render(character, size, bold);
  });
}

void Pictures::DrawGlyphs(const Target& target, const engine::DrawGlyphs& glyphs,
                          engine::Vec2 origin, float size) {
  const auto draw = [&](Pixel color, bool rim) {
    float pen = origin.x;
    for (const char32_t character : glyphs.text) {
      // The pen keeps its fraction and only the drawing place is rounded, so rounding errors don't
      // add up along the line. It advances before the clip test, so skipped characters still take
      // their room.
      const int x = Round(pen);
      pen += fonts_.Advance(character) * size;
      if (Round(pen + size) < target.clip.left || x - Round(size) > target.clip.right) continue;
      const Glyph& glyph = GlyphFor(character, GlyphSize(size), glyphs.bold, rim);
      FillCoverage(target, glyph.coverage, x + glyph.left, Round(origin.y) + glyph.top, color);
    }
  };
  if (size < 1) return;
  // The whole text is outlined before any of it is filled; otherwise a character's rim would cover
  // the edge of the one before it.
  if (glyphs.outline.a > 0) draw(ToPixel(glyphs.outline), true);
  draw(ToPixel(glyphs.color), false);
}

void Pictures::EndFrame() {
  sprites_.EndFrame();
  illustrations_.EndFrame();
  textures_.EndFrame();
  glyphs_.EndFrame();
}

}  // namespace platform
