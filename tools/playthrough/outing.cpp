/*
 * Walks the party over the maps towards a goal, picking up things and fighting on the way as its
 * strength allows. TravelTo, Seek and Sweep all come down to Touch, which walks to the nearest
 * marker that passes a test and plans again after each interruption. They stop when CanGoOn fails,
 * that is, off the field or below 45% life. GoHome ignores that limit, since a weary party still
 * has to get back.
 */
#include "playthrough/outing.h"

#include <fmt/core.h>

#include "core/ids.h"
#include "field/map_data.h"
#include "field/objects/map_objects.h"
#include "playthrough/interruptions.h"
#include "playthrough/party.h"

namespace playthrough {
namespace {

using engine::Node;

/// Below this share of its life the party heads home.
constexpr float kWeary = 0.45f;
/// Below this one it leaves formidable enemies alone.
constexpr float kFit = 0.75f;
/// How far, in steps, the party goes out of its way for a pickup or a fight.
constexpr int kDetour = 4;
/// A return point further away than this is worth a scroll.
constexpr int kShortWalk = 8;

const core::EnemyTeam* TeamOf(const Node& marker) {
  const auto* enemy = marker.Get<field::DiRen>();
  return enemy ? &core::Game().EnemyTeamList.at(enemy->EnemtTeamId) : nullptr;
}

bool IsPickup(const Node& marker) { return marker.Get<field::ZiYuan>() != nullptr; }

bool IsEventPoint(const Node& marker, int id) {
  const auto* point = marker.Get<field::FieldEvents>();
  return point && point->EventType == field::EventKind::Story && point->EventId == id;
}

bool IsReturnPoint(const Node& marker) { return IsEventPoint(marker, field::kTown); }

// The kind of marker decides which quarry it can yield. An enemy that carries the quarry still
// does not count while the party is below LevelToBeat.
bool Yields(const Node& marker, Quarry quarry) {
  if (const core::EnemyTeam* team = TeamOf(marker)) {
    return YieldOf(*team, quarry) > 0 && PartyLevel() >= LevelToBeat(*team, core::Game().InMap);
  }
  if (const auto* pickup = marker.Get<field::ZiYuan>()) {
    return quarry.kind == Quarry::Kind::Raw && pickup->Number >= 0 && pickup->RawId() == quarry.id;
  }
  if (const auto* plot = marker.Get<field::PlotEvents>()) {
    return quarry.kind == Quarry::Kind::Plot && plot->PlotId == quarry.id;
  }
  return quarry.kind == Quarry::Kind::Event && IsEventPoint(marker, quarry.id);
}

bool LeadsTo(const Node& marker, int map) {
  if (const auto* teleport = marker.Get<field::ChuanSong>()) {
    return teleport->NewMap && teleport->MapId == map;
  }
  return std::ranges::any_of(core::Game().InMap.MapEventList, [&](const core::MapEvent& event) {
    return event.Tyte == core::MapEventKind::SecondEvent && field::ExitOf(event) == map &&
           IsEventPoint(marker, event.ValueOne);
  });
}

bool CanGoOn() { return core::Game().field && PartyHealth() >= kWeary; }

}  // namespace

bool Outing::IsFairGame(const Node& marker) const {
  const core::EnemyTeam* team = TeamOf(marker);
  const core::Map& map = core::Game().InMap;
  if (!team || spare_strength_) return false;
  if (!IsFormidable(*team, map)) return PartyLevel() >= LevelToRoam(map);
  // Unprovoked, the party wants to be a level above what Yields accepts for a sought enemy: if
  // LevelToBeat is 20, it takes 21 here.
  return PartyLevel() > LevelToBeat(*team, map) && PartyHealth() >= kFit;
}

bool Outing::IsWorthADetour(const Node& marker) const {
  constexpr int kOutgrown = 6;
  // Where roaming asks for level 10, fights are worth a detour up to level 15; pickups stay worth
  // it at any level.
  const bool rewarding = PartyLevel() < LevelToRoam(core::Game().InMap) + kOutgrown;
  return IsPickup(marker) || (rewarding && IsFairGame(marker));
}

bool Outing::Touch(const MarkerTest& wanted) {
  const auto worthwhile = [this](const Node& marker) { return IsWorthADetour(marker); };
  while (CanGoOn()) {
    const std::vector<field::Cell> way = WayToNearest(wanted, IsPickup);
    if (way.empty()) return false;
    const std::vector<field::Cell> detour = WayToNearest(worthwhile, IsPickup);
    // A detour must be both short and nearer than the goal. With the goal 3 steps away, a pickup 4
    // steps off is passed by. Its result is ignored, because the next round plans both ways anew.
    if (!detour.empty() && detour.size() <= kDetour && detour.size() < way.size()) {
      WalkAlong(hands_, detour);
    } else if (WalkAlong(hands_, way)) {
      // The walk may have ended in a lost battle, so arriving counts only if the party is still on
      // the field.
      return core::Game().field;
    }
  }
  return false;
}

bool Outing::TakeExit(int map) {
  return Touch([map](const Node& marker) { return LeadsTo(marker, map); }) &&
         core::Game().InMap.MapId == map;
}

bool Outing::TravelTo(int map) {
  const core::Manage& game = core::Game();
  std::vector<int> way = WayFromHome(map);
  if (game.field) {
    const std::vector<int> direct = WayBetween(game.InMap.MapId, map);
    // Both ways count their end maps. If the way from home has 3 maps, a direct one of 4 is walked
    // and one of 5 is not. The party then goes home, and false tells the caller that it has not
    // arrived.
    if (direct.empty() || direct.size() > way.size() + 1) {
      GoHome();
      return false;
    }
    way = direct;
  } else {
    hands_.Click("ManorBTN/Adventure");
    hands_.Click("GoOut");
    hands_.Click(fmt::format("MapList(Clone)/Mask/Panle/{}", way.at(0)));
    Settle(hands_);
  }
  // The first map is the one the party already stands on, so only the rest need an exit. If it is
  // already at the goal, nothing is left to walk and the result is true.
  return std::all_of(way.begin() + 1, way.end(), [this](int next) { return TakeExit(next); });
}

bool Outing::Seek(Quarry quarry) {
  return Touch([quarry](const Node& marker) { return Yields(marker, quarry); });
}

void Outing::Sweep() {
  while (Touch([this](const Node& marker) { return IsPickup(marker) || IsFairGame(marker); })) {
  }
}

void Outing::GoHome() {
  const core::Manage& game = core::Game();
  while (game.field) {
    const std::vector<field::Cell> way = WayToNearest(IsReturnPoint, IsPickup);
    // Only leaving by the return point puts a map on the world map.
    const bool far = way.empty() || (way.size() > kShortWalk && game.MapOpenList[game.InMap.MapId]);
    if (far && core::Consumable(ids::kReturnScroll).GetValue() > 0) {
      hands_.Click("Strip/GoHome");
      Settle(hands_);
    } else if (way.empty()) {
      throw Stuck("there is no way home");
    } else {
      WalkAlong(hands_, way);
    }
  }
}

}  // namespace playthrough
