/*
 * Supplies the small value types for points, rectangles, transforms and colours that layout, hit
 * testing and drawing share. Rectangles store a centre and a size, and their edges are worked out
 * on demand. A Transform carries a child's coordinates into its parent's; Then chains transforms
 * down the tree and Undo goes back up to local coordinates.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

/// A rectangle given by its centre and size. As everywhere in the game, y points up.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x, center.y, size.x, size.y};
  }
  static constexpr Rect FromEdges(float left, float bottom, float right, float top) {
    // Edges 0, 0, 10, 4 give centre (5, 2) and size 10 by 4. Edges in reverse order are not
    // rejected: they give a negative size, which empty reports.
    return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
  }

  bool operator==(const Rect&) const = default;
  constexpr Vec2 center() const { return {x, y}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr float left() const { return x - w / 2; }
  constexpr float right() const { return x + w / 2; }
  constexpr float bottom() const { return y - h / 2; }
  constexpr float top() const { return y + h / 2; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }

  constexpr bool Contains(Vec2 point) const {
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr Rect Intersect(const Rect& other) const {
    // Spans 0 to 2 and 5 to 8 give left 5 and right 2, so the width is -3 and the result is empty.
    // Rectangles that merely touch give width 0 and do not overlap either.
    return FromEdges(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                     std::min(right(), other.right()), std::min(top(), other.top()));
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersect(other).empty(); }
  // The margin comes off both sides: width 10 with margin 2 leaves 6 around the same centre.
  constexpr Rect Inset(float margin) const { return {x, y, w - 2 * margin, h - 2 * margin}; }
};

/// Everything is laid out on this canvas, which the window scales to its own size.
inline constexpr Rect kCanvas{0, 0, 1080, 1920};

/// A scale followed by a shift.
struct Transform {
  Vec2 offset;
  Vec2 scale{1, 1};

  constexpr Vec2 Apply(Vec2 point) const { return point * scale + offset; }
  constexpr Rect Apply(const Rect& rect) const {
    return Rect::Around(Apply(rect.center()), rect.size() * scale);
  }
  constexpr Vec2 Undo(Vec2 point) const {
    // Neither scale may be zero; HitTest turns such nodes away before it calls this.
    return {(point.x - offset.x) / scale.x, (point.y - offset.y) / scale.y};
  }
  /// The transform of a child that has `local` inside this one.
  constexpr Transform Then(const Transform& local) const {
    // Offset 10 and scale 2 around a local offset 3 and scale 4 give offset 3 * 2 + 10 = 16 and
    // scale 8. Point 1 then lands on 24, as it does in two steps.
    return {Apply(local.offset), scale * local.scale};
  }
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xff8000 gives r = 1, g = 128 / 255 and b = 0; bits above the lowest 24 are ignored.
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }

  bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
