/*
 * Turns SVG elements into a premultiplied bitmap and writes bitmaps out as PNG. A large picture is
 * split into horizontal bands, each rasterized from a document of its own. The bands share one
 * bitmap without a lock because no two write the same row. They hand failures back as text, which
 * the calling thread logs.
 */
#include "platform/draw/image_io.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "platform/sdl.h"

namespace platform {
namespace {

/// A picture is drawn in one band for each so many pixels, side by side on the processor's cores.
constexpr int kPixelsPerBand = 200'000;
constexpr int kMostBands = 4;  // Each band parses all the elements again.

// A bitmap of 1000 by 700 gives 700,000 / 200,000 = 3 bands if there are three cores or more. The
// core count may be reported as 0, which the clamp turns into one band.
int BandCount(const Bitmap& bitmap) {
  const int wanted = bitmap.width * bitmap.height / kPixelsPerBand;
  if (wanted < 2) return 1;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(std::min({wanted, cores, bitmap.height}), 1, kMostBands);
}

/// Draws the rows from `top` to before `bottom`. Returns what went wrong, or nothing.
std::string RasterizeBand(Bitmap& bitmap, std::string_view elements, engine::Vec2 size, int top,
                          int bottom) {
  // The document is only as tall as the band, and the shift moves row `top` to its row 0: with
  // `top` at 233, what belongs in row 300 lands in row 67. The shift stands before the scale, so
  // it counts in pixels.
  const std::string document =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                  R"svg(<g transform="translate(0 {}) scale({:f} {:f})">{}</g></svg>)svg",
                  bitmap.width, bottom - top, -top, static_cast<float>(bitmap.width) / size.x,
                  static_cast<float>(bitmap.height) / size.y, elements);
  // The stream reads the document's bytes in place, so the document must outlive it.
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())));
  const Surface surface(IMG_LoadSizedSVG_RW(stream.get(), 0, 0));
  if (!surface) return fmt::format("Can't draw a picture: {}", IMG_GetError());

  const int columns = std::min(surface->w, bitmap.width);
  for (int y = 0; y < std::min(surface->h, bottom - top); ++y) {
    const std::uint8_t* rgba = RowOf(*surface, y);
    Pixel* row = bitmap.Row(top + y);
    for (int x = 0; x < columns; ++x, rgba += 4) {
      row[x] = Premultiplied(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
  }
  return {};
}

}  // namespace

Bitmap RasterizeSvg(std::string_view elements, engine::Vec2 size, int width, int height) {
  Bitmap bitmap(width, height);
  const int count = BandCount(bitmap);
  std::vector<std::future<std::string>> bands;
  // Each band ends where the next begins, so no row is missed or drawn twice: 700 rows in 3 bands
  // split at 233 and 466.
  for (int band = 0; band < count; ++band) {
    // The first band is drawn on this thread, when its result is asked for.
    bands.push_back(std::async(band == 0 ? std::launch::deferred : std::launch::async,
                               RasterizeBand, std::ref(bitmap), elements, size,
                               height * band / count, height * (band + 1) / count));
  }
  std::string error;
  // Every band is waited for, even after a failure, because they all write to the local bitmap.
  // The last failure is the one logged.
  for (std::future<std::string>& band : bands) {
    if (std::string failure = band.get(); !failure.empty()) error = std::move(failure);
  }
  if (!error.empty()) engine::Log(error);
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // The surface borrows the bitmap's pixels. Its format ignores the top byte, so alpha is lost.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.values.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace platform
