#include "platform/draw/font_faces.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "platform/sdl.h"

namespace platform {
namespace {

using Font = Owned<TTF_Font, TTF_CloseFont>;

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/lxgw-wenkai";
/// The size at which advances are measured, large enough for whole pixels to be exact.
constexpr int kMeasuringSize = 1000;
/// At this resolution a point is a quarter of a pixel, which lets sizes be that fine.
constexpr int kStepsPerPixel = 4;
constexpr unsigned kResolution = 72 / kStepsPerPixel;

struct Library {
  Library() { TTF_Init(); }
  Library(const Library&) = delete;
  ~Library() { TTF_Quit(); }
};

Font Open(std::string_view weight) {
  const std::string file = fmt::format("{}/LXGWWenKai-{}.ttf", kFontFolder, weight);
  Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (!font) {
    throw std::runtime_error(
        fmt::format("The font {} is missing. Install the package fonts-lxgw-wenkai.", file));
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

/// A font that is set to one size after another.
struct SizedFont {
  TTF_Font* At(float size) {
    const int wanted = std::max(1, static_cast<int>(std::lround(size * kStepsPerPixel)));
    if (wanted != steps) TTF_SetFontSizeDPI(font.get(), wanted, kResolution, kResolution);
    steps = wanted;
    return font.get();
  }

  Font font;
  int steps = 0;
};

/// Thin strokes fade when they are blended over a dark ground; this gives their weight back.
std::uint8_t Strengthen(unsigned coverage) {
  return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 400);
}

Area InkedArea(const SDL_Surface& surface) {
  Area ink{surface.w, surface.h, 0, 0};
  for (int y = 0; y < surface.h; ++y) {
    const std::uint8_t* row = RowOf(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink;
}

}  // namespace

struct FontFaces::Faces {
  Library library;
  Font measuring = Open("Regular");
  SizedFont regular{Open("Regular")};
  SizedFont bold{Open("Bold")};
  std::unordered_map<char32_t, float> advances;
};

FontFaces::FontFaces() : faces_(std::make_unique<Faces>()) {}
FontFaces::~FontFaces() = default;

float FontFaces::Advance(char32_t character) {
  // Chinese characters are all one em wide, and there are thousands of them.
  if (character >= U'\u4e00' && character <= U'\u9fff') return 1;
  const auto [entry, is_new] = faces_->advances.try_emplace(character, 1.0f);
  TTF_Font* font = faces_->measuring.get();
  int advance = 0;
  if (is_new && TTF_GlyphIsProvided32(font, character) &&
      TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Glyph FontFaces::Render(char32_t character, float size, bool bold) {
  TTF_Font* font = (bold ? faces_->bold : faces_->regular).At(size);
  int min_x = 0;
  int max_y = 0;
  if (!TTF_GlyphIsProvided32(font, character) ||
      TTF_GlyphMetrics32(font, character, &min_x, nullptr, nullptr, &max_y, nullptr) != 0) {
    return {};
  }
  // A shaded surface has one byte per pixel, which is the coverage.
  const Surface surface(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  const Area ink = surface ? InkedArea(*surface) : Area{};
  if (ink.empty()) return {};

  Glyph glyph{Coverage(ink.width(), ink.height()), ink.left + std::min(min_x, 0),
              ink.top - std::max(max_y, TTF_FontAscent(font))};
  for (int y = 0; y < ink.height(); ++y) {
    const std::uint8_t* row = RowOf(*surface, ink.top + y) + ink.left;
    std::transform(row, row + ink.width(), glyph.coverage.Row(y), Strengthen);
  }
  return glyph;
}

}  // namespace platform
