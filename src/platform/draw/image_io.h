#pragma once

#include <filesystem>
#include <string_view>

#include "platform/draw/pixels.h"

namespace platform {

/// SVG elements, drawn in a space of `size`, stretched over a bitmap. What can't be drawn is
/// logged and left clear.
Bitmap RasterizeSvg(std::string_view elements, engine::Vec2 size, int width, int height);

/// Writes an opaque picture. Throws std::runtime_error.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
