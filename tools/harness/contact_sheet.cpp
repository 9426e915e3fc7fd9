/*
 * Lays out all sprites under a path prefix in a grid, row by row, and saves it as one PNG. The
 * number of paths found settles the size of the sheet, and each index gives its cell.
 */
#include "harness/contact_sheet.h"

#include "engine/utf8.h"
#include "platform/asset_store.h"
#include "platform/draw/image_io.h"
#include "platform/draw/pictures.h"

namespace harness {
namespace {

constexpr int kColumns = 14;
constexpr int kCellWidth = 104;
constexpr int kCellHeight = 112;
constexpr float kSpriteSide = 84;
constexpr float kLabelSize = 14;
constexpr engine::Color kGround = engine::Color::Hex(0x232b3b);

}  // namespace

int SaveContactSheet(const platform::Headless& machine, std::string_view prefix,
                     const std::filesystem::path& png) {
  const platform::ArtBook& art = machine.assets().art();
  const std::vector<std::string> paths = art.PathsStartingWith(prefix);
  const int count = static_cast<int>(paths.size());
  // Without sprites no file is written, and no bitmap of zero width is made.
  if (count == 0) return 0;

  // Rows are rounded up: 30 sprites take (30 + 13) / 14 = 3 rows, 1456 by 336 in all. Fewer than
  // 14 make the sheet narrower.
  platform::Bitmap sheet(std::min(count, kColumns) * kCellWidth,
                         (count + kColumns - 1) / kColumns * kCellHeight);
  platform::Pictures pictures(machine.fonts(), art);
  platform::Fill({sheet, sheet.area()}, platform::ToPixel(kGround));
  for (int i = 0; i < count; ++i) {
    const int left = i % kColumns * kCellWidth;
    const int top = i / kColumns * kCellHeight;
    const platform::Target cell{sheet, {left, top, left + kCellWidth, top + kCellHeight}};
    const engine::Vec2 corner{static_cast<float>(left), static_cast<float>(top + 4)};
    pictures.DrawSprite(cell, paths[i], {corner.x, corner.y, kCellWidth, kSpriteSide},
                        platform::kOpaqueWhite);
    // Cuts off the folders that the prefix names: with "a/b/sw", the path "a/b/sword" is labelled
    // "sword". A prefix without a slash leaves the whole path, as npos + 1 is 0.
    const std::string label = paths[i].substr(prefix.rfind('/') + 1);
    pictures.DrawGlyphs(cell, {.text = engine::DecodeUtf8(label)},
                        corner + engine::Vec2{10, kSpriteSide + kLabelSize}, kLabelSize);
  }
  platform::SavePng(sheet, png);
  return count;
}

}  // namespace harness
