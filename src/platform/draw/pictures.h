#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/draw_list.h"
#include "platform/art/art_book.h"
#include "platform/draw/cache.h"
#include "platform/draw/font_faces.h"
#include "platform/draw/raster.h"

namespace platform {

/// Draws what must first be turned into pixels, and keeps those pixels for later frames. Measures
/// are in pixels.
class Pictures {
 public:
  Pictures(FontFaces& fonts, const ArtBook& art) : fonts_(fonts), art_(art) {}

  /// The largest square in the middle of `place`. An unknown sprite draws nothing.
  void DrawSprite(const Target& target, const std::string& path, const Extent& place, Pixel tint);
  void DrawIllustration(const Target& target,
                        const std::shared_ptr<const engine::Illustration>& illustration,
                        const Extent& place, Pixel tint);
  void DrawTexture(const Target& target, const std::shared_ptr<const engine::Texture>& texture,
                   const Extent& place, Pixel tint);
  void DrawGlyphs(const Target& target, const engine::DrawGlyphs& glyphs, engine::Vec2 origin,
                  float size);

  void EndFrame();

 private:
  static constexpr std::size_t kMegabyte = 1 << 20;

  /// Tells objects apart without keeping them alive, even when one takes the place of another.
  struct Identity {
    std::weak_ptr<const void> owner;
    bool operator<(const Identity& other) const { return owner.owner_before(other.owner); }
  };

  Bitmap Compose(const engine::Illustration& illustration, int width, int height);
  const Glyph& GlyphFor(char32_t character, float size, bool bold, bool rim);

  FontFaces& fonts_;
  const ArtBook& art_;
  Cache<std::tuple<const Recipe*, int>, Bitmap> sprites_{12 * kMegabyte};
  Cache<std::tuple<Identity, int, int>, Bitmap> illustrations_{16 * kMegabyte};
  Cache<std::tuple<Identity, std::uint64_t>, Bitmap> textures_{1 * kMegabyte};
  Cache<std::tuple<char32_t, float, bool, bool>, Glyph> glyphs_{4 * kMegabyte};
};

}  // namespace platform
