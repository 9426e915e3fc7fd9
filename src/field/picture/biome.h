#pragma once

// How the maps look: the records of the resource "MapSprite/Biomes". Colours are "#rrggbb", and
// sprites are named without their folder "Scenery/".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace field {

/// Ground that can't be walked on.
struct Terrain {
  std::string Name;
  std::string Fill;
  std::string Rim;      ///< Its shore or the foot of its cliff.
  bool Liquid = false;  ///< Lies sunken with a few sprites afloat, not raised and packed with them.
  std::vector<std::string> Sprites;
  JSON_FIELDS(Name, Fill, Rim, Liquid, Sprites)
};

/// A kind of tilled plot.
struct Crop {
  std::string Soil;
  std::string Furrow;
  std::string Sprite;
  JSON_FIELDS(Soil, Furrow, Sprite)
};

struct Biome {
  std::string Picture;  ///< The map's picture path, which is also the sprite of its emblem.
  /// The map's place on the world map, from its centre.
  std::int16_t WorldX = 0;
  std::int16_t WorldY = 0;
  std::string Ground;
  std::vector<std::string> Patches;  ///< Further colours that mottle the ground.
  std::string Pattern;               ///< "tufts", "cracks", "ripples" or "paving".
  std::string Ink;                   ///< The pattern's colour.
  std::string Road;
  std::string Verge;
  bool Paved = false;
  std::string Surround;                ///< The terrain beyond the map's edge.
  std::vector<std::string> Obstacles;  ///< Terrains that the blocking areas take in turn.
  std::vector<std::string> Landmarks;  ///< Large sprites, a few to a map.
  std::vector<std::string> Scenery;
  float Density = 1;                ///< Multiplies the amount of scenery.
  std::vector<std::string> Litter;  ///< Small sprites.
  std::vector<Crop> Crops;
  JSON_FIELDS(Picture, WorldX, WorldY, Ground, Patches, Pattern, Ink, Road, Verge, Paved, Surround,
              Obstacles, Landmarks, Scenery, Density, Litter, Crops)
};

struct BiomeTable {
  std::vector<Terrain> allTerrains;
  std::vector<Biome> allBiomes;
  JSON_FIELDS(allTerrains, allBiomes)

  static BiomeTable Load();
  /// These throw engine::ResourceError when there is no such row.
  const Biome& BiomeOf(std::string_view picture) const;
  const Terrain& TerrainNamed(std::string_view name) const;
};

std::string ScenerySprite(std::string_view name);

}  // namespace field
