#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace field {

/// The fog over a field map: a grid of dark or clear texels, shown through a box blur.
///
/// Every texel counts the clear texels in its box as they are cleared, so a reveal costs only as
/// much as it uncovers, and walking over known ground costs next to nothing.
class RawFogOfWar {
 public:
  /// Texels per world unit.
  static constexpr int kSize = 16;
  /// The blur's box is 2 × GSMH − 1 texels wide.
  static constexpr int GSMH = 6;
  /// No reveal clears a texel further away than this.
  static constexpr int kReach = 32;
  /// How far the fog's first texel lies before the world's origin.
  static constexpr engine::Vec2 kOffset{1.5625f, 1.8125f};

  /// Square of the clear radius, in texels.
  int RSize = kReach * kReach;

  /// Makes the fog dark and large enough for a map that ends at `extent`.
  void InitializeTheFog(engine::Vec2 extent);
  /// Reveals the fog around a world position.
  void EliminateFog(engine::Vec2 position);

  const std::shared_ptr<engine::Texture>& texture() const { return texture_; }
  /// Where the texture lies in the world.
  engine::Rect WorldRect() const;

 private:
  struct Texel {
    int x = 0;
    int y = 0;
    bool operator==(const Texel&) const = default;
  };
  struct Density {
    bool clear = false;
    /// The texture does not show the latest `clear_in_box` yet.
    bool stale = false;
    std::uint16_t clear_in_box = 0;
  };

  void ClearDisc(Texel center);
  void Clear(Texel texel);
  void RedrawAround(Texel center);
  void Redraw(Texel texel);
  Density& At(Texel texel) { return densities_[std::size_t(texel.y) * texture_->width + texel.x]; }

  std::shared_ptr<engine::Texture> texture_ = std::make_shared<engine::Texture>(0, 0);
  std::vector<Density> densities_;
  std::vector<Texel> stale_;
  Texel last_center_;
  int last_r_size_ = -1;
};

}  // namespace field
