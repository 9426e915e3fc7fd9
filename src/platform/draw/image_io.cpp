#include "platform/draw/image_io.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/log.h"
#include "platform/sdl.h"

namespace platform {

Bitmap RasterizeSvg(std::string_view elements, engine::Vec2 size, int width, int height) {
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
      R"(preserveAspectRatio="none">{}</svg>)",
      width, height, size.x, size.y, elements);
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())));
  const Surface surface(IMG_LoadSizedSVG_RW(stream.get(), 0, 0));

  Bitmap bitmap(width, height);
  if (!surface) {
    engine::Log(fmt::format("Can't draw a picture: {}", IMG_GetError()));
    return bitmap;
  }
  const Area area = bitmap.area().Intersect({0, 0, surface->w, surface->h});
  for (int y = 0; y < area.bottom; ++y) {
    const std::uint8_t* rgba = RowOf(*surface, y);
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < area.right; ++x, rgba += 4) {
      row[x] = Premultiplied(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
  }
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.values.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace platform
