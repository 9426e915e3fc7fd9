#pragma once

// Drawing into a bitmap. Every measure is in pixels, and what a pixel becomes never depends on
// the clip, so a picture may be redrawn piece by piece.

#include <array>

#include "engine/draw_list.h"
#include "platform/draw/pixels.h"

namespace platform {

/// A bitmap and the part of it that may change.
struct Target {
  Bitmap& bitmap;
  Area clip;
};

/// A rectangle whose edges may lie between pixels.
struct Extent {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

void Fill(const Target& target, Pixel color);
void FillBox(const Target& target, const Area& box, const engine::BoxStyle& style);
void FillTriangle(const Target& target, std::array<engine::Vertex, 3> corners);
void FillLight(const Target& target, const engine::DrawLight& light);
void FillCoverage(const Target& target, const Coverage& coverage, int left, int top, Pixel color);
void Blit(const Target& target, const Bitmap& source, int left, int top, Pixel tint);
/// Blends between the source's pixels.
void Stretch(const Target& target, const Bitmap& source, const Extent& place, Pixel tint);

/// The shape grown by `radius` on every side.
Coverage Dilate(const Coverage& shape, float radius);

}  // namespace platform
