#pragma once

// What the atlas says, apart from how its window shows it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/manage.h"
#include "engine/geometry.h"
#include "engine/json.h"

namespace atlas {

/// What a tap on an entry shows.
struct Detail {
  std::string text;
  /// The picture; empty for none.
  std::string sprite;
  engine::Color tint;
  /// Shown in its formation, in place of a picture.
  const core::EnemyTeam* team = nullptr;
  /// Shown with a marker on each of `positions`.
  const core::Map* map = nullptr;
  std::vector<core::DataPos> positions;
};

struct Entry;
using Entries = std::vector<Entry>;

struct Entry {
  std::string label;
  /// None: a tap shows nothing.
  std::optional<Detail> detail;
  /// Gives the list that a tap goes on to; empty: the list stays.
  std::function<Entries()> open;
  /// Something that the player has yet to meet or earn.
  bool unknown = false;
};

// The five tabs.
Entries EnemyBTN();
Entries MapBTN();
Entries CollectionAllBTN();  ///< Achievements.
Entries ShuoMingBTN();       ///< Help.
Entries PretigeBTN();        ///< Reputation.

/// The enemies of a map, or with -1 those of the other world.
Entries MapEnemyBTN(int mapid);
Entries MapEventBTN(const core::Map& map);

/// An entry that shows a map and goes on to a list about it.
Entry MapEntry(const core::Map& map, std::function<Entries()> open);

/// A help text.
struct ShuoMing {
  std::string ShuoMingName;
  std::string ShuoMingMiaoShu;
  JSON_FIELDS(ShuoMingName, ShuoMingMiaoShu)
};

struct ShuoMingJsonList {
  std::vector<ShuoMing> allShuoMings;
  JSON_FIELDS(allShuoMings)
};

}  // namespace atlas
