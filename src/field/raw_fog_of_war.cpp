/*
 * Keeps a count of clear texels for each texel's box and turns it into the alpha of a black
 * texture. A reveal clears a disc, which raises the counts around each newly cleared texel and
 * queues the texels affected; those near enough to the centre are then redrawn. InitializeTheFog
 * must run before the first reveal, as it sizes the texture and the counts together.
 */
#include "field/raw_fog_of_war.h"

#include <algorithm>

#include "engine/numeric.h"

namespace field {
namespace {

constexpr int kBoxReach = RawFogOfWar::GSMH - 1;
/// Square of the radius within which a reveal redraws the texture.
constexpr int kGSSize =
    (RawFogOfWar::GSMH + RawFogOfWar::kReach) * (RawFogOfWar::GSMH + RawFogOfWar::kReach);

/// The indices within `reach` of `middle` that lie in [0, count).
struct Span {
  // Near an edge the span shrinks: middle 2 with reach 5 gives 0 to 7. Far outside the grid `last`
  // falls below `first`, and loops over the span don't run.
  Span(int middle, int reach, int count)
      : first(std::max(middle - reach, 0)), last(std::min(middle + reach, count - 1)) {}
  int size() const { return last - first + 1; }

  int first;
  int last;
};

}  // namespace

void RawFogOfWar::InitializeTheFog(engine::Vec2 extent) {
  // The offset is added on both sides. An extent 20 wide gives (20 + 3.125) * 16 = 370 texels, of
  // which 25 lie before the origin.
  const engine::Vec2 size = (extent + kOffset * 2) * kSize;
  texture_ =
      std::make_shared<engine::Texture>(engine::CeilToInt(size.x), engine::CeilToInt(size.y));
  std::ranges::fill(texture_->texels, engine::Texture::Texel{0, 0, 0, 255});
  texture_->Apply();
  densities_.assign(texture_->texels.size(), {});
  stale_.clear();
  // Differs from any real squared radius, so the first reveal after a reset runs even from the
  // same texel as the last one.
  last_r_size_ = -1;
}

void RawFogOfWar::EliminateFog(engine::Vec2 position) {
  const engine::Vec2 exact = (position + kOffset) * kSize;
  const Texel center{engine::RoundToInt(exact.x), engine::RoundToInt(exact.y)};
  if (center == last_center_ && RSize == last_r_size_) return;
  last_center_ = center;
  last_r_size_ = RSize;
  ClearDisc(center);
  RedrawAround(center);
}

engine::Rect RawFogOfWar::WorldRect() const {
  const engine::Vec2 size =
      engine::Vec2{static_cast<float>(texture_->width), static_cast<float>(texture_->height)} *
      (1.0f / kSize);
  constexpr engine::Vec2 kHalfTexel{0.5f / kSize, 0.5f / kSize};
  // A position maps to the middle of a texel, so the texture's edge lies half a texel further out
  // than the offset.
  return engine::Rect::Around(size * 0.5f - kOffset - kHalfTexel, size);
}

void RawFogOfWar::ClearDisc(Texel center) {
  const Span rows(center.y, kReach, texture_->height);
  const Span columns(center.x, kReach, texture_->width);
  for (int y = rows.first; y <= rows.last; ++y) {
    const int room = RSize - (y - center.y) * (y - center.y);
    const Density* row = &At({0, y});
    for (int x = columns.first; x <= columns.last; ++x) {
      // Clear must run just once for each texel, or the counts around it would be too high. The
      // strict comparison leaves out texels exactly on the radius.
      if (!row[x].clear && (x - center.x) * (x - center.x) < room) Clear({x, y});
    }
  }
}

void RawFogOfWar::Clear(Texel texel) {
  At(texel).clear = true;
  const Span rows(texel.y, kBoxReach, texture_->height);
  const Span columns(texel.x, kBoxReach, texture_->width);
  for (int y = rows.first; y <= rows.last; ++y) {
    Density* row = &At({0, y});
    for (int x = columns.first; x <= columns.last; ++x) {
      ++row[x].clear_in_box;
      // The flag keeps a texel from being queued twice when several neighbours clear.
      if (row[x].stale) continue;
      row[x].stale = true;
      stale_.push_back({x, y});
    }
  }
}

void RawFogOfWar::RedrawAround(Texel center) {
  const auto redrawn = std::erase_if(stale_, [&](Texel texel) {
    const int dx = texel.x - center.x;
    const int dy = texel.y - center.y;
    // Texels further out stay queued, with their old alpha, until a later reveal comes near
    // enough.
    if (dx * dx + dy * dy >= kGSSize) return false;
    Redraw(texel);
    return true;
  });
  if (redrawn > 0) texture_->Apply();
}

void RawFogOfWar::Redraw(Texel texel) {
  Density& density = At(texel);
  density.stale = false;
  // The texel itself counts twice.
  const int weight = 1 + Span(texel.x, kBoxReach, texture_->width).size() *
                             Span(texel.y, kBoxReach, texture_->height).size();
  // A clear texel is in its own box count too, so it is subtracted twice in all. Away from the
  // edges the weight is 122; with 60 clear in the box and the texel itself clear, 61 remain dark
  // and the alpha is 128.
  const int dark = weight - density.clear_in_box - (density.clear ? 1 : 0);
  texture_->At(texel.x, texel.y).a = static_cast<std::uint8_t>((dark * 255 + weight / 2) / weight);
}

}  // namespace field
