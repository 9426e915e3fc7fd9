/*
 * Reads the biome table from its JSON resource and finds rows by a linear search over one string
 * field, throwing when nothing matches.
 */
#include "field/picture/biome.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/resources.h"

namespace field {
namespace {

constexpr std::string_view kResource = "MapSprite/Biomes";

// The result refers into `rows`, so it lasts only as long as the table's vectors stay unchanged.
// Of rows with equal keys the first wins.
template <class Row>
const Row& RowWith(const std::vector<Row>& rows, std::string Row::*key, std::string_view wanted) {
  const auto found = std::ranges::find(rows, wanted, key);
  if (found == rows.end()) {
    throw engine::ResourceError(kResource, fmt::format("no row for \"{}\"", wanted));
  }
  return *found;
}

}  // namespace

BiomeTable BiomeTable::Load() {
  return engine::LoadRecord<BiomeTable>(kResource, engine::UnknownKeys::kRefuse);
}

const Biome& BiomeTable::BiomeOf(std::string_view picture) const {
  return RowWith(allBiomes, &Biome::Picture, picture);
}

const Terrain& BiomeTable::TerrainNamed(std::string_view name) const {
  return RowWith(allTerrains, &Terrain::Name, name);
}

std::string ScenerySprite(std::string_view name) { return fmt::format("Scenery/{}", name); }

}  // namespace field
