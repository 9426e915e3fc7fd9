/*
 * Turns a map's layout and biome into one finished illustration, painted from back to front on a
 * Sketch that is seeded from the biome's picture path. Roads are planned first. Blocks, sites and
 * road cells then enter a list of taken rectangles, and crops and loose sprites claim free places
 * against that list, adding their own. The sprites that fill blocks and the surround bypass the
 * list, since claims stay on the land and off the blocks.
 */
#include "field/picture/map_painter.h"

#include <algorithm>
#include <optional>

#include "field/picture/ground_pattern.h"
#include "field/picture/roads.h"
#include "field/picture/sketch.h"

namespace field {
namespace {

using engine::Rect;
using engine::Vec2;

// All measures are in cells.
constexpr float kSurroundWidth = 2.2f;
constexpr float kRoadWidth = 0.56f;
constexpr std::string_view kShadow = "#000000";
constexpr std::string_view kGlint = "#ffffff";

/// How one class of loose sprites is spread over the open ground.
struct Spread {
  // Multiplied by the map's area, and for scenery by the biome's density, to give the number of
  // sprites to try.
  float per_cell;
  float smallest;
  float largest;
  bool casts_shadow;
};
constexpr Spread kLandmarks{0.012f, 1.4f, 1.6f, true};
constexpr Spread kScenery{0.15f, 0.75f, 1.05f, true};
constexpr Spread kLitter{0.26f, 0.35f, 0.55f, false};

std::uint64_t SeedOf(std::string_view name) {
  std::uint64_t seed = 0;
  // Overflow just wraps, as the type is unsigned. The cast gives bytes above 127 the same value
  // whether or not char is signed. "ab" yields 97 * 131 + 98 = 12805.
  for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
  return seed;
}

Points Shifted(Points points, Vec2 offset) {
  for (Vec2& point : points) point += offset;
  return points;
}

// Good for a single Paint, because the taken places are never cleared. It keeps references to its
// three arguments, which must outlive it.
class MapPainter {
 public:
  MapPainter(const MapLayout& layout, const Biome& biome, const BiomeTable& table)
      : layout_(layout),
        biome_(biome),
        table_(table),
        land_(layout.Bounds()),
        roads_(PlanRoads(layout)),
        sketch_(PictureArea(layout), SeedOf(biome.Picture)) {}

  std::shared_ptr<const engine::Illustration> Paint() {
    // Must precede the crops, whose plots would otherwise land on blocks and roads.
    ReserveWays();
    PaintGround(sketch_, biome_, land_);
    PaintCrops();
    PaintRoads();
    PaintSurround();
    PaintBlocks();
    // Reserved only now, so a crop plot may lie under a spot, but no loose sprite will.
    for (const Cell spot : layout_.spots) Reserve(spot.ToVec(), 0.8f);
    // The largest sprites claim first, while there is still room for them.
    Scatter(biome_.Landmarks, kLandmarks);
    Scatter(biome_.Scenery, kScenery, biome_.Density);
    Scatter(biome_.Litter, kLitter);
    sketch_.FadeEdges(kSurroundWidth * 0.7f);
    return sketch_.Finish();
  }

 private:
  // Adds the place without a test, so reserved places may overlap each other, as those of
  // neighbouring road cells do.
  void Reserve(Vec2 center, float size) { taken_.push_back(Rect::Around(center, {size, size})); }

  void ReserveWays() {
    for (const Rect& block : layout_.blocks) taken_.push_back(block.Inset(-0.15f));
    for (const Cell site : layout_.sites) Reserve(site.ToVec(), 1.7f);
    for (const Road& road : roads_) {
      for (const Cell cell : road) Reserve(cell.ToVec(), 0.95f);
    }
  }

  /// Claims a free place of that size, if a few tries find one.
  std::optional<Rect> Claim(Vec2 size, int tries) {
    // Shrinking the land by the size keeps the whole place on it: on land 20 wide, a place 4 wide
    // has its centre at least 2 from either side.
    const Rect centers = Rect::Around(land_.center(), land_.size() - size);
    for (; tries > 0; --tries) {
      const Rect place = Rect::Around(sketch_.PointIn(centers), size);
      const auto collides = [&](const Rect& other) {
        // Reads x and y as centres: places 2 and 1 wide collide when less than 1.5 apart across,
        // provided they also overlap in height. Places that merely touch do not collide.
        return std::abs(other.x - place.x) * 2 < other.w + place.w &&
               std::abs(other.y - place.y) * 2 < other.h + place.h;
      };
      if (std::ranges::any_of(taken_, collides)) continue;
      taken_.push_back(place);
      return place;
    }
    return std::nullopt;
  }

  void PaintCrops() {
    constexpr int kPlotsPerCrop = 5;
    constexpr int kTries = 30;
    // Going round by round gives every crop a try at its first plot before any gets a second,
    // which matters when space runs short.
    for (int round = 0; round < kPlotsPerCrop; ++round) {
      for (const Crop& crop : biome_.Crops) {
        const Vec2 size{sketch_.Between(3, 5), sketch_.Between(2.2f, 3.2f)};
        if (const auto plot = Claim(size, kTries)) PaintCrop(crop, plot->Inset(0.15f));
      }
    }
  }

  void PaintCrop(const Crop& crop, const Rect& plot) {
    constexpr float kPitch = 0.62f;
    sketch_.FillCurve(sketch_.RoughOutline(plot, 0.04f), {crop.Soil});
    const Rect bed = plot.Inset(0.35f);
    // Both insets come off the claimed place: one of 4 by 3 cells leaves a bed of 3 by 2, with 4
    // rows of 5 plants.
    for (int row = 0; static_cast<float>(row) * kPitch <= bed.h; ++row) {
      const float y = bed.bottom() + static_cast<float>(row) * kPitch;
      sketch_.StrokeLines({{bed.left(), y - 0.1f}, {bed.right(), y - 0.1f}}, {crop.Furrow}, 0.18f);
      for (int plant = 0; static_cast<float>(plant) * kPitch <= bed.w; ++plant) {
        const float x = bed.left() + 0.1f + static_cast<float>(plant) * kPitch;
        sketch_.Stamp(ScenerySprite(crop.Sprite), {x, y + 0.05f}, 0.4f);
      }
    }
  }

  void PaintRoads() {
    // The jittered curves are kept, so that verge, surface and stones all follow the same line.
    std::vector<Points> curves;
    for (const Road& road : roads_) {
      Points& curve = curves.emplace_back();
      for (const Cell cell : road) curve.push_back(sketch_.Jitter(cell.ToVec(), 0.07f));
    }
    // All verges go down before any road surface, so where roads meet their surfaces join instead
    // of being cut by a verge. The verge shows 0.08 on each side.
    PaintRoadLayer(curves, {biome_.Verge}, 0.16f);
    PaintRoadLayer(curves, {biome_.Road}, 0);
    for (const Points& curve : curves) {
      for (std::size_t i = 1; i < curve.size(); ++i) {
        // These shares keep the stones about a third of a segment apart, across the joints between
        // segments too.
        for (const float share : {0.17f, 0.5f, 0.83f}) {
          PaintRoadStone(curve[i - 1] + (curve[i] - curve[i - 1]) * share);
        }
      }
    }
  }

  void PaintRoadLayer(const std::vector<Points>& curves, Ink ink, float extra_width) {
    for (const Points& curve : curves) sketch_.StrokeCurve(curve, ink, kRoadWidth + extra_width);
    // The ellipse's radii grow by half the extra width, which gives a clearing the same verge as a
    // road.
    const Vec2 clearing = Vec2{0.78f, 0.62f} + Vec2{extra_width, extra_width} * 0.5f;
    for (const Cell site : layout_.sites) sketch_.FillEllipse(site.ToVec(), clearing, ink);
  }

  void PaintRoadStone(Vec2 near) {
    const Vec2 at = sketch_.Jitter(near, 0.14f);
    const Vec2 size = biome_.Paved ? Vec2{0.2f, 0.13f} : Vec2{0.07f, 0.045f};
    sketch_.FillRect(Rect::Around(at, size), {biome_.Verge, 0.45f});
  }

  void PaintSurround() {
    const Terrain& terrain = table_.TerrainNamed(biome_.Surround);
    // Four bands that overlap in the corners and end outside the picture.
    const Rect edge = land_.Inset(-0.2f);
    const Rect beyond = sketch_.area().Inset(-0.5f);
    std::vector<Points> bands;
    for (const Rect& band : {
             Rect::FromEdges(beyond.left(), beyond.bottom(), edge.left(), beyond.top()),
             Rect::FromEdges(edge.right(), beyond.bottom(), beyond.right(), beyond.top()),
             Rect::FromEdges(beyond.left(), edge.top(), beyond.right(), beyond.top()),
             Rect::FromEdges(beyond.left(), beyond.bottom(), beyond.right(), edge.bottom()),
         }) {
      bands.push_back(sketch_.RoughOutline(band, 0.14f));
    }
    // All rims come before all fills. The fills then hide the inner half of each rim, and the rims
    // that cross another band in the corners.
    for (const Points& band : bands) sketch_.StrokeLoop(band, {terrain.Rim}, 0.34f);
    for (const Points& band : bands) sketch_.FillCurve(band, {terrain.Fill});

    const Rect outer = land_.Inset(-kSurroundWidth + 0.5f);
    const Rect inner = land_.Inset(-0.45f);
    // The side strips take the corners and the other two fit between them, so no corner is
    // populated twice.
    Populate(terrain, Rect::FromEdges(outer.left(), outer.bottom(), inner.left(), outer.top()));
    Populate(terrain, Rect::FromEdges(inner.right(), outer.bottom(), outer.right(), outer.top()));
    Populate(terrain, Rect::FromEdges(inner.left(), inner.top(), inner.right(), outer.top()));
    Populate(terrain, Rect::FromEdges(inner.left(), outer.bottom(), inner.right(), inner.bottom()));
  }

  /// Blocks that touch are one landform, so they share a terrain.
  std::vector<const Terrain*> ChooseTerrains() const {
    std::vector<const Terrain*> terrains;
    std::size_t turn = 0;
    for (const Rect& block : layout_.blocks) {
      const auto touches = [&](const Rect& other) { return block.Inset(-0.1f).Overlaps(other); };
      // Finds the earliest block that touches this one. A block also matches itself, so the result
      // is at most its own index, which is the current size of `terrains`; reaching that means a
      // new landform and the next obstacle in turn. If only the second of three blocks touches the
      // first, the terrains are 0, 0, 1.
      const std::size_t first =
          std::ranges::find_if(layout_.blocks, touches) - layout_.blocks.begin();
      terrains.push_back(first < terrains.size() ? terrains[first]
                                                 : &table_.TerrainNamed(biome_.Obstacles.at(
                                                       turn++ % biome_.Obstacles.size())));
    }
    return terrains;
  }

  /// A liquid's shore swings wider than a wall's foot.
  Points Outline(const Rect& block, const Terrain& terrain) {
    return terrain.Liquid ? sketch_.RoughOutline(block, 0.24f, 1.5f)
                          : sketch_.RoughOutline(block, 0.1f);
  }

  void PaintBlocks() {
    const std::vector<const Terrain*> terrains = ChooseTerrains();
    // Outlines are random, so the second loop needs the very shapes that the first one rimmed.
    std::vector<Points> outlines;
    for (std::size_t i = 0; i < terrains.size(); ++i) {
      const Points& outline = outlines.emplace_back(Outline(layout_.blocks[i], *terrains[i]));
      // Only raised terrain casts a shadow, to its lower right. It goes under the rim and the
      // fill.
      if (!terrains[i]->Liquid)
        sketch_.FillCurve(Shifted(outline, {0.08f, -0.2f}), {kShadow, 0.3f});
      sketch_.StrokeLoop(outline, {terrains[i]->Rim}, terrains[i]->Liquid ? 0.3f : 0.16f);
    }
    // A separate pass, so that the fills of touching blocks cover the rims between them and the
    // blocks merge.
    for (std::size_t i = 0; i < terrains.size(); ++i) {
      sketch_.FillCurve(outlines[i], {terrains[i]->Fill});
      Populate(*terrains[i], layout_.blocks[i]);
    }
  }

  void Populate(const Terrain& terrain, const Rect& area) {
    if (terrain.Liquid) {
      Float(terrain, area);
    } else {
      Pack(terrain, area);
    }
  }

  /// Ripples on a liquid, and a sprite here and there.
  void Float(const Terrain& terrain, const Rect& area) {
    const Rect surface = area.Inset(0.45f);
    // One mark for each whole cell of area, every sixth a sprite starting with the third: 4 by 3
    // cells get 2 sprites and 10 ripples.
    for (int mark = 0; mark < static_cast<int>(area.w * area.h); ++mark) {
      const Vec2 at = sketch_.PointIn(surface);
      if (mark % 6 == 2) {
        Stand(sketch_.Pick(terrain.Sprites), at, 0.6f);
      } else {
        PaintRipple(sketch_, at, {kGlint, 0.35f});
      }
    }
  }

  /// Sprites shoulder to shoulder, in staggered rows.
  void Pack(const Terrain& terrain, const Rect& area) {
    // Rounding to whole columns and rows makes the grid fill the area exactly, and a narrow area
    // still gets one. An area of 3 by 3 takes 3 columns and 4 rows, at a pitch of 1 by 0.75.
    const int columns = std::max(engine::RoundToInt(area.w / 0.9f), 1);
    const int rows = std::max(engine::RoundToInt(area.h / 0.8f), 1);
    const Vec2 pitch{area.w / static_cast<float>(columns), area.h / static_cast<float>(rows)};
    for (int row = 0; row < rows; ++row) {
      const Vec2 first{0.5f + (row % 2 == 0 ? -0.14f : 0.14f), 0.7f};
      for (int column = 0; column < columns; ++column) {
        const Vec2 place = (Cell{column, row}.ToVec() + first) * pitch;
        const Vec2 at = sketch_.Jitter(Vec2{area.left(), area.bottom()} + place, 0.08f);
        const float size = sketch_.Between(1, 1.3f);
        Stand(sketch_.Pick(terrain.Sprites), at, size);
      }
    }
  }

  void Scatter(const std::vector<std::string>& sprites, const Spread& spread, float density = 1) {
    constexpr int kTries = 8;
    const auto count = static_cast<std::size_t>(land_.w * land_.h * spread.per_cell * density);
    for (std::size_t i = 0; i < count; ++i) {
      const float size = sketch_.Between(spread.smallest, spread.largest);
      // The claim is a little smaller than the sprite, so neighbours may overlap slightly.
      const auto place = Claim({size * 0.85f, size * 0.85f}, kTries);
      // A sprite that finds no place is dropped, not tried again, so crowded maps end up with
      // fewer than `count`.
      if (!place) continue;
      if (spread.casts_shadow) {
        sketch_.FillEllipse(place->center() + Vec2{0, -0.4f * size}, Vec2{0.42f, 0.13f} * size,
                            {kShadow, 0.22f});
      }
      Stand(sprites.at(i % sprites.size()), place->center(), size);
    }
  }

  /// Stamps a sprite, the darker the further it stands outside the map.
  void Stand(const std::string& sprite, Vec2 at, float size) {
    // The largest overshoot past any edge, or 0 on the land.
    const float outside = std::max({land_.left() - at.x, at.x - land_.right(),
                                    land_.bottom() - at.y, at.y - land_.top(), 0.f});
    // Halfway through the surround, 1.1 cells out, the second factor is 0.575; at its outer end it
    // is still 0.15. The random part keeps equal sprites from looking identical.
    const float light = sketch_.Between(0.84f, 1) * (1 - 0.85f * outside / kSurroundWidth);
    sketch_.Stamp(ScenerySprite(sprite), at, size, engine::kWhite.Shaded(light));
  }

  const MapLayout& layout_;
  const Biome& biome_;
  const BiomeTable& table_;
  const Rect land_;
  const std::vector<Road> roads_;
  Sketch sketch_;
  // Places that later claims must avoid. It only grows, so the order of the painting steps decides
  // who gets the room.
  std::vector<Rect> taken_;
};

}  // namespace

// The Sketch is built on this same area. A map with `max` (19, 9) has 20 by 10 cells of land and a
// picture of 24.4 by 14.4.
Rect PictureArea(const MapLayout& layout) { return layout.Bounds().Inset(-kSurroundWidth); }

std::shared_ptr<const engine::Illustration> PaintMap(const MapLayout& layout, const Biome& biome,
                                                     const BiomeTable& table) {
  return MapPainter(layout, biome, table).Paint();
}

}  // namespace field
