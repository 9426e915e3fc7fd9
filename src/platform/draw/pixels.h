#pragma once

// Pixels and their arithmetic. Rows run downwards, unlike the canvas.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace platform {

/// 0xAARRGGBB with the colour already multiplied by alpha.
using Pixel = std::uint32_t;
inline constexpr Pixel kOpaqueBlack = 0xff000000;
inline constexpr Pixel kOpaqueWhite = 0xffffffff;

/// The pixels from (left, top) up to but not including (right, bottom).
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Area&) const = default;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  Area Intersect(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  Area Inset(int x, int y) const { return {left + x, top + y, right - x, bottom - y}; }
  bool Contains(const Area& other) const { return Intersect(other) == other; }
};

template <class Value>
struct Grid {
  Grid() = default;
  Grid(int grid_width, int grid_height)
      : width(grid_width), height(grid_height), values(std::size_t(width) * height) {}

  Value* Row(int y) { return values.data() + std::size_t(y) * width; }
  const Value* Row(int y) const { return values.data() + std::size_t(y) * width; }
  Area area() const { return {0, 0, width, height}; }
  std::size_t bytes() const { return values.size() * sizeof(Value); }

  int width = 0;
  int height = 0;
  std::vector<Value> values;
};

using Bitmap = Grid<Pixel>;
/// How much of each pixel a shape covers, from 0 to 255.
using Coverage = Grid<std::uint8_t>;

/// Held to [0, 1]; 0 for what is not a number.
inline float Saturate(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

/// A share from 0 to 1 as a weight from 0 to 256.
inline unsigned ToWeight(float share) {
  return static_cast<unsigned>(Saturate(share) * 256 + 0.5f);
}
/// A byte from 0 to 255 as a weight from 0 to 256.
inline unsigned ByteToWeight(unsigned byte) { return byte + (byte >> 7); }

inline Pixel ToPixel(const engine::Color& color) {
  const float alpha = Saturate(color.a) * 255;
  const auto channel = [alpha](float v) { return static_cast<Pixel>(Saturate(v) * alpha + 0.5f); };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

/// All four channels times `weight` / 256, two at a time.
inline Pixel Scale(Pixel pixel, unsigned weight) {
  return ((pixel & 0xff00ff) * weight >> 8 & 0xff00ff) |
         ((pixel >> 8 & 0xff00ff) * weight & 0xff00ff00);
}

/// `from` at weight 0, `to` at 256.
inline Pixel Mix(Pixel from, Pixel to, unsigned weight) {
  const unsigned rest = 256 - weight;
  return (((from & 0xff00ff) * rest + (to & 0xff00ff) * weight) >> 8 & 0xff00ff) |
         (((from >> 8 & 0xff00ff) * rest + (to >> 8 & 0xff00ff) * weight) & 0xff00ff00);
}

inline Pixel Over(Pixel above, Pixel below) { return above + Scale(below, 256 - (above >> 24)); }

inline Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto channel = [&](int shift) {
    return ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1) >> 8) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

inline Pixel Premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) {
  return a << 24 | Scale(r << 16 | g << 8 | b, a + 1);
}

}  // namespace platform
