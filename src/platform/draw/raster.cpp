/*
 * Paints fills, rounded boxes, triangles, lights, coverage masks and bitmaps into a target, one
 * row at a time. The drawing functions cut their shape down to the target's clip and then hand
 * runs of pixels to the row loops, which check no bounds themselves. ShadeRow and PaintRow take
 * the start of a bitmap row with absolute columns; the other row functions take a pointer to the
 * first pixel to change. Where edges may lie between pixels, PixelFrom decides by the pixel's
 * centre.
 */
#include "platform/draw/raster.h"

#include <cmath>

// The loops over a row are plain so that the compiler vectorises them; where it can, it also
// builds them for wider registers and picks at start-up.
#if defined(__x86_64__) && defined(__linux__) && !defined(__clang__)
#define ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ROW_LOOP
#endif

namespace platform {
namespace {

using engine::Vec2;
using engine::Vertex;

// An opaque colour replaces what is there and a colour of 0 leaves the row alone; only the rest
// needs blending.
ROW_LOOP void FillRow(Pixel* row, int count, Pixel color) {
  if (color >= kOpaqueBlack) {
    for (int x = 0; x < count; ++x) row[x] = color;
  } else if (color != 0) {
    for (int x = 0; x < count; ++x) row[x] = Over(color, row[x]);
  }
}

ROW_LOOP void BlendRow(Pixel* row, const Pixel* source, int count, Pixel tint) {
  if (tint == kOpaqueWhite) {
    for (int x = 0; x < count; ++x) row[x] = Over(source[x], row[x]);
  } else {
    for (int x = 0; x < count; ++x) row[x] = Over(Tinted(source[x], tint), row[x]);
  }
}

ROW_LOOP void MixRows(Pixel* result, const Pixel* from, const Pixel* to, int count,
                      unsigned weight) {
  for (int x = 0; x < count; ++x) result[x] = Mix(from[x], to[x], weight);
}

ROW_LOOP void CoverRow(Pixel* row, const std::uint8_t* coverage, int count, Pixel color) {
  for (int x = 0; x < count; ++x) row[x] = Over(Scale(color, ByteToWeight(coverage[x])), row[x]);
}

/// `start` is the first pixel's offset from the light's centre.
ROW_LOOP void ShadeRow(Pixel* row, int first, int last, Vec2 start, float inner, float falloff,
                       Pixel shade) {
  for (int x = first; x < last; ++x) {
    // Here x is a column of the bitmap, not a count from `first`, so `start` has to belong to
    // column 0.
    const float dx = start.x + static_cast<float>(x);
    const float distance = std::sqrt(dx * dx + start.y * start.y);
    const int t = std::clamp(static_cast<int>((distance - inner) * falloff), 0, 256);
    // Eases t along 3t^2 - 2t^3 in 256ths, flat at both ends: 64 gives 40, 128 gives 128, 256
    // gives 256. The product reaches at most 2^24, which fits an int.
    row[x] = Over(Scale(shade, t * t * (768 - 2 * t) >> 16), row[x]);
  }
}

Vec2 PixelCenter(int x, int y) {
  return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

/// The first pixel whose centre is not before `position`, held to [low, high].
int PixelFrom(float position, int low, int high) {
  // The negated test also sends NaN to `low`, and large values are cut to `high` before the cast.
  // Position 2.5 gives pixel 2, whose centre lies there; 2.6 gives 3. Spans that share an edge
  // therefore neither overlap nor leave a gap.
  if (!(position > static_cast<float>(low))) return low;
  return static_cast<int>(std::ceil(std::min(position, static_cast<float>(high)) - 0.5f));
}

/// A rounded box, painted a row at a time: its two ends pixel by pixel, its middle as one span.
class RoundedBox {
 public:
  // The box must not be empty. Half the shorter side limits the radius, and a border pixel of 0
  // sets the width to 0, which makes Shade skip the border.
  RoundedBox(const Area& box, const engine::BoxStyle& style)
      : box_(box),
        top_(ToPixel(style.top)),
        bottom_(ToPixel(style.bottom)),
        border_(ToPixel(style.border)),
        half_{static_cast<float>(box.width()) / 2, static_cast<float>(box.height()) / 2},
        radius_(std::clamp(style.radius, 0.0f, std::min(half_.x, half_.y))),
        border_width_(border_ ? std::clamp(style.border_width, 0.0f, half_.x + half_.y) : 0) {}

  void PaintRow(Pixel* row, int y, int left, int right) const {
    const float down = static_cast<float>(y - box_.top) + 0.5f;
    const Pixel fill = Mix(top_, bottom_, ToWeight(down / (2 * half_.y)));
    const float depth = std::min(down, 2 * half_.y - down);
    const int end = EndLength(depth);
    // The clamps keep the three parts in order within [left, right). In a box from 0 to 10 with
    // ends of 6, the middle becomes empty at 6 and the two ends meet there.
    const int middle_left = std::clamp(box_.left + end, left, right);
    const int middle_right = std::clamp(box_.right - end, middle_left, right);

    const auto paint_end = [&](int first, int last) {
      for (int x = first; x < last; ++x) {
        const float across = static_cast<float>(std::min(x - box_.left, box_.right - 1 - x)) + 0.5f;
        row[x] = Over(Shade(Depth(across, depth), fill), row[x]);
      }
    };
    paint_end(left, middle_left);
    FillRow(row + middle_left, middle_right - middle_left, Shade(depth, fill));
    paint_end(middle_right, right);
  }

 private:
  /// How many pixels at each end of a row differ from its middle.
  int EndLength(float depth) const {
    // Within this distance of the corner's centre, the blends at outline and border are complete.
    // With radius 10, border 2 and depth 4.5, inner is 7.5, rise 5.5 and plain about 5.1, so each
    // end takes 5 pixels.
    const float inner = radius_ - border_width_ - 0.5f;
    const float rise = std::max(radius_ - depth, 0.0f);
    const float plain = inner > rise ? std::sqrt(inner * inner - rise * rise) : 0;
    return static_cast<int>(std::max(radius_ - plain, border_width_)) + 1;
  }

  /// How far inside the outline a point lies, given its distances from the nearest two edges.
  float Depth(float across, float down) const {
    // The curve matters only where both distances are below the radius; elsewhere the nearest
    // straight edge decides.
    if (across >= radius_ || down >= radius_) return std::min(across, down);
    return radius_ - Vec2{radius_ - across, radius_ - down}.Length();
  }

  Pixel Shade(float depth, Pixel fill) const {
    if (border_width_ > 0) {
      // The border is laid over the fill, so a translucent one shows the fill beneath. Both this
      // change and the outline are smoothed over one pixel, half way at the edge itself.
      fill = Mix(Over(border_, fill), fill, ToWeight(depth - border_width_ + 0.5f));
    }
    return Scale(fill, ToWeight(depth + 0.5f));
  }

  Area box_;
  Pixel top_;
  Pixel bottom_;
  Pixel border_;
  Vec2 half_;
  float radius_;
  float border_width_;
};

/// The two source pixels between which a target pixel lies.
struct Sample {
  int first;
  int second;
  unsigned weight;
};

// Maps the pixel's centre into the source. With 2 source pixels stretched over 4 from 0, pixel 1
// lands at 0.25, a quarter of the way from source pixel 0 to 1; pixel 3 lands at 1.25 and is held
// to 1. Needs a positive length and at least one source pixel.
Sample SampleAt(int pixel, float start, float length, int source_length) {
  const auto size = static_cast<float>(source_length);
  const float position = (static_cast<float>(pixel) + 0.5f - start) / length * size - 0.5f;
  const float held = std::clamp(position, 0.0f, size - 1);
  const int first = static_cast<int>(held);
  return {first, std::min(first + 1, source_length - 1),
          ToWeight(held - static_cast<float>(first))};
}

/// Where an edge crosses a row, and its colour there.
struct Crossing {
  float x;
  Pixel color;
};

Crossing Cross(const Vertex& from, const Vertex& to, float y) {
  const float share = (y - from.position.y) / (to.position.y - from.position.y);
  return {from.position.x + (to.position.x - from.position.x) * share,
          Mix(ToPixel(from.color), ToPixel(to.color), ToWeight(share))};
}

}  // namespace

void Fill(const Target& target, Pixel color) {
  for (int y = target.clip.top; y < target.clip.bottom; ++y) {
    FillRow(target.bitmap.Row(y) + target.clip.left, target.clip.width(), color);
  }
}

void FillBox(const Target& target, const Area& box, const engine::BoxStyle& style) {
  const Area area = box.Intersect(target.clip);
  if (area.empty()) return;
  // Built from the whole box, not from `area`, so that corners and gradient stay in place however
  // the clip cuts them.
  const RoundedBox shape(box, style);
  for (int y = area.top; y < area.bottom; ++y) {
    shape.PaintRow(target.bitmap.Row(y), y, area.left, area.right);
  }
}

// Edges are not smoothed: triangles that share one then meet without a seam.
void FillTriangle(const Target& target, std::array<Vertex, 3> corners) {
  std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
  const auto& [top, middle, bottom] = corners;
  const Area& clip = target.clip;
  // The rows are those whose centres lie from the top corner down to just above the bottom one. A
  // flat triangle has none, so the edges given to Cross have a height to divide by.
  const int end = PixelFrom(bottom.position.y, clip.top, clip.bottom);
  for (int y = PixelFrom(top.position.y, clip.top, clip.bottom); y < end; ++y) {
    const float level = PixelCenter(0, y).y;
    Crossing left = Cross(top, bottom, level);
    Crossing right =
        level < middle.position.y ? Cross(top, middle, level) : Cross(middle, bottom, level);
    if (right.x < left.x) std::swap(left, right);

    Pixel* row = target.bitmap.Row(y);
    const int first = PixelFrom(left.x, clip.left, clip.right);
    const int last = PixelFrom(right.x, clip.left, clip.right);
    if (left.color == right.color) {
      FillRow(row + first, last - first, left.color);
      continue;
    }
    for (int x = first; x < last; ++x) {
      // A pixel centre lies between the crossings here, so their distance is not zero.
      const unsigned weight = ToWeight((PixelCenter(x, y).x - left.x) / (right.x - left.x));
      row[x] = Over(Mix(left.color, right.color, weight), row[x]);
    }
  }
}

void FillLight(const Target& target, const engine::DrawLight& light) {
  const Area& clip = target.clip;
  const Pixel shade = ToPixel(light.shade);
  const float outer = std::max(light.outer_radius, light.inner_radius + 1);
  const float falloff = 256 / (outer - light.inner_radius);
  for (int y = clip.top; y < clip.bottom; ++y) {
    const Vec2 start = PixelCenter(0, y) - light.center;
    // Half the outer circle's width in this row: 8 for a radius of 10 and a row 6 from the centre.
    // Beyond the circle it is 0, and the two plain fills cover the row.
    const float reach = std::sqrt(std::max(outer * outer - start.y * start.y, 0.0f));
    const int first = PixelFrom(light.center.x - reach, clip.left, clip.right);
    const int last = PixelFrom(light.center.x + reach, clip.left, clip.right);
    Pixel* row = target.bitmap.Row(y);
    FillRow(row + clip.left, first - clip.left, shade);
    ShadeRow(row, first, last, start, light.inner_radius, falloff, shade);
    FillRow(row + last, clip.right - last, shade);
  }
}

void FillCoverage(const Target& target, const Coverage& coverage, int left, int top, Pixel color) {
  const Area area =
      target.clip.Intersect({left, top, left + coverage.width, top + coverage.height});
  if (area.empty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    CoverRow(target.bitmap.Row(y) + area.left, coverage.Row(y - top) + (area.left - left),
             area.width(), color);
  }
}

void Blit(const Target& target, const Bitmap& source, int left, int top, Pixel tint) {
  const Area area = target.clip.Intersect({left, top, left + source.width, top + source.height});
  if (area.empty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    BlendRow(target.bitmap.Row(y) + area.left, source.Row(y - top) + (area.left - left),
             area.width(), tint);
  }
}

void Stretch(const Target& target, const Bitmap& source, const Extent& place, Pixel tint) {
  const Area& clip = target.clip;
  const Area area{PixelFrom(place.left, clip.left, clip.right),
                  PixelFrom(place.top, clip.top, clip.bottom),
                  PixelFrom(place.left + place.width, clip.left, clip.right),
                  PixelFrom(place.top + place.height, clip.top, clip.bottom)};
  if (area.empty() || source.values.empty()) return;

  std::vector<Sample> columns;
  columns.reserve(area.width());
  for (int x = area.left; x < area.right; ++x) {
    columns.push_back(SampleAt(x, place.left, place.width, source.width));
  }
  // Each source row is widened once and kept while target rows lie next to it.
  Bitmap widened(area.width(), 2);
  // Neighbouring source rows fall into different slots, so the second widen cannot overwrite the
  // first one's result. Going from rows 3 and 4 to 4 and 5, row 4 stays in slot 0 and row 5
  // replaces row 3.
  std::array<int, 2> kept{-1, -1};
  const auto widen = [&](int y) {
    Pixel* result = widened.Row(y % 2);
    if (kept[y % 2] == y) return result;
    kept[y % 2] = y;
    const Pixel* row = source.Row(y);
    for (Pixel* next = result; const Sample& column : columns) {
      *next++ = Mix(row[column.first], row[column.second], column.weight);
    }
    return result;
  };

  std::vector<Pixel> line(area.width());
  for (int y = area.top; y < area.bottom; ++y) {
    const Sample rows = SampleAt(y, place.top, place.height, source.height);
    MixRows(line.data(), widen(rows.first), widen(rows.second), area.width(), rows.weight);
    BlendRow(target.bitmap.Row(y) + area.left, line.data(), area.width(), tint);
  }
}

// Lays shifted copies of the shape over one another and keeps the strongest value for each pixel.
// The result has the input's size, so growth past the border is lost unless the shape comes with a
// margin.
Coverage Dilate(const Coverage& shape, float radius) {
  Coverage grown = shape;
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float distance = Vec2{static_cast<float>(dx), static_cast<float>(dy)}.Length();
      // Full strength up to `radius`, then fading out over one pixel. With radius 1.5, the offset
      // (2, 0) counts half and (2, 2), 2.83 away, is skipped.
      const auto weight = static_cast<std::uint16_t>(ToWeight(radius + 1 - distance));
      const Area area = shape.area().Intersect({dx, dy, shape.width + dx, shape.height + dy});
      if (weight == 0 || area.empty()) continue;
      for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* from = shape.Row(y - dy) + (area.left - dx);
        std::uint8_t* to = grown.Row(y) + area.left;
        for (int x = 0; x < area.width(); ++x) {
          to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight >> 8));
        }
      }
    }
  }
  return grown;
}

}  // namespace platform
