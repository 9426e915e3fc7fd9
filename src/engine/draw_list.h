#pragma once

// What one frame looks like, as plain data. The engine fills a DrawList and the platform turns it
// into pixels. All measures are canvas units (origin at the centre, y up). Commands compare equal
// when they give the same pixels, so a renderer may redraw only what changed.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A picture composed by code, such as a map: an SVG ground with sprites stamped on it. It is
/// rasterised once per size shown.
struct Illustration {
  struct Stamp {
    std::string sprite;
    /// In the SVG's own coordinates: the centre from the top left corner, y down.
    Rect place;
    Color tint;
  };

  Vec2 size;
  /// The elements inside an <svg> of that size: shapes, paths and gradients; no text or filters.
  std::string svg;
  std::vector<Stamp> stamps;
};

/// Texels that code changes from frame to frame. Row 0 is the bottom one.
struct Texture {
  struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Texel&) const = default;
  };

  Texture(int texture_width, int texture_height)
      : width(texture_width), height(texture_height), texels(std::size_t(width) * height) {}
  Texel& At(int x, int y) { return texels[std::size_t(y) * width + x]; }
  const Texel& At(int x, int y) const { return texels[std::size_t(y) * width + x]; }
  /// Call after changing texels.
  void Apply() { ++version; }

  int width;
  int height;
  std::vector<Texel> texels;
  std::uint64_t version = 0;
};

/// A rounded rectangle with a vertical gradient and a border inside its edge.
struct BoxStyle {
  Color top = kClear;
  Color bottom = kClear;
  Color border = kClear;
  float border_width = 0;
  /// At most half of the shorter side counts, so a large radius gives a pill or a disc.
  float radius = 0;
  bool operator==(const BoxStyle&) const = default;
};

struct DrawBox {
  Rect rect;
  BoxStyle style;
  bool operator==(const DrawBox&) const = default;
};

/// A sprite, as large as fits `rect` without changing its proportions.
struct DrawSprite {
  Rect rect;
  std::string path;
  Color tint;
  bool operator==(const DrawSprite&) const = default;
};

/// An illustration stretched over `rect`.
struct DrawIllustration {
  Rect rect;
  std::shared_ptr<const Illustration> illustration;
  Color tint;
  bool operator==(const DrawIllustration&) const = default;
};

/// A texture stretched smoothly over `rect`.
struct DrawTexture {
  Rect rect;
  std::shared_ptr<const Texture> texture;
  std::uint64_t version = 0;
  Color tint;
  bool operator==(const DrawTexture&) const = default;
};

/// Characters of one style on one line, each `Fonts::Advance` × `size` after the one before.
struct DrawGlyphs {
  /// The left end of the baseline.
  Vec2 origin;
  float width = 0;
  std::u32string text;
  float size = 0;
  bool bold = false;
  Color color;
  /// A rim of about a fourteenth of `size` around the characters; clear for none.
  Color outline = kClear;
  bool operator==(const DrawGlyphs&) const = default;
};

struct Vertex {
  Vec2 position;
  Color color;
  bool operator==(const Vertex&) const = default;
};

/// Three vertices per triangle, colours blended between them.
struct DrawTriangles {
  std::vector<Vertex> vertices;
  bool operator==(const DrawTriangles&) const = default;
};

/// Covers the whole clip with `shade`, except for a lit disc that fades out from `inner_radius`
/// to `outer_radius`.
struct DrawLight {
  Vec2 center;
  float inner_radius = 0;
  float outer_radius = 0;
  Color shade;
  bool operator==(const DrawLight&) const = default;
};

struct DrawCommand {
  using Shape = std::variant<DrawBox, DrawSprite, DrawIllustration, DrawTexture, DrawGlyphs,
                             DrawTriangles, DrawLight>;
  Shape shape;
  Rect clip;
  bool operator==(const DrawCommand&) const = default;
};

/// Back to front, over black.
using DrawList = std::vector<DrawCommand>;

}  // namespace engine
