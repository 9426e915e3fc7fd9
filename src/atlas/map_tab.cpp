// What may appear on each map, and where.

#include <fmt/core.h>

#include "atlas/drop_lines.h"
#include "atlas/entries.h"
#include "atlas/words.h"
#include "core/goods.h"

namespace atlas {
namespace {

using core::Game;
using core::MapEvent;
using core::MapEventKind;
using Positions = std::vector<core::DataPos>;

constexpr const char* kTeleportSprite = "MapEvent/1_0";
/// How an event point looks on the field, for those whose quest is still unknown.
constexpr const char* kUnknownEventSprite = "MapEvent/speak";
constexpr const char* kPlacesFollow = "\n\n可能出现地点如下：";
constexpr engine::Color kDungeonTint{1, 0.5f, 0.5f};
constexpr int kCrystalHours = 30;
constexpr int kToManor = -1;
// Like `kToManor`, not an index into `MapList`; `TeleportEntry` has to sort out both before it
// looks up a map.
constexpr int kToNowhere = -2;

constexpr std::string_view kWeatherWords[] = {"", "晴天", "大风", "下雨", "雷暴", "大雾", "下雪"};
constexpr std::string_view kTimeWords[] = {"", "清晨", "白天", "傍晚", "夜晚"};

struct ResourcePool {
  int value;  ///< `ValueOne` of its map events.
  core::Resource resource;
  const char* label;
};
constexpr ResourcePool kResourcePools[] = {
    {-4, core::Resource::Gold, "常规金币刷新点"},
    {-1, core::Resource::Wood, "常规木材刷新点"},
    {-2, core::Resource::Iron, "常规铁刷新点"},
    {-3, core::Resource::Spirit, "常规灵力刷新点"},
};

// `Condition` packs two codes: the tens are the weather, the units the time of day. 31 is rain at
// dawn, 30 is rain with no time named, and 2 is daytime with no weather named. The line starts
// with its own break, so a missing condition leaves no gap in the text.
std::string ConditionLine(const MapEvent& event) {
  if (event.Condition == 0) return {};
  return fmt::format("\n刷新条件：{}{}", WordFor(kWeatherWords, event.Condition / 10),
                     WordFor(kTimeWords, event.Condition % 10));
}

/// What the event is, when it appears and how often.
std::string Headline(std::string_view what, const MapEvent& event) {
  return fmt::format("{}{}\n出现概率 {}%", what, ConditionLine(event), event.Point);
}

// `Detail::team` points into the game's team table, so the table must stay in place for as long as
// the entry is in use.
Entry FixedTeamEntry(const MapEvent& event) {
  const core::EnemyTeam& team = Game().EnemyTeamList.at(event.ValueOne);
  return {event.ValueTwo < 1 ? "特殊怪物刷新点" : "常规怪物刷新点",
          Detail{.text = Headline("怪物刷新点", event) + DropLines(team, "") + kPlacesFollow,
                 .team = &team}};
}

// Made from a team of the map's list and not from an event, so the chance is fixed text and the
// caller supplies the shared positions.
Entry RegularTeamEntry(const core::EnemyTeam& team) {
  const std::string drops = DropLines(team, "（线上模式专属）");
  return {"常规怪物刷新点",
          Detail{.text = "怪物刷新点\n出现概率 80%\n" + drops + kPlacesFollow, .team = &team}};
}

Entry TeleportEntry(const MapEvent& event, int target) {
  std::string what = "回到庄园的传送点";
  if (target == kToNowhere) {
    what = "暂未开放的传送点";
  } else if (target != kToManor) {
    what = fmt::format("通往{}的传送点", Game().MapList.at(target).MapName);
  }
  return {"传送点", Detail{Headline(what, event) + kPlacesFollow, kTeleportSprite}};
}

// `ValueTwo` is a quest id, with 0 for none. Without a quest, a negative `ValueOne` makes the
// point a way back to the manor. A quest's name is shown only once it has left `NotTaken`; until
// then the entry stays unknown.
Entry EventPointEntry(const MapEvent& event) {
  if (event.ValueTwo == 0 && event.ValueOne < 0) return TeleportEntry(event, kToManor);
  if (event.ValueTwo != 0 && core::Quest(event.ValueTwo).State != core::QuestState::NotTaken) {
    const std::string& quest = Game().TaskList.at(event.ValueTwo).TaskName;
    return {quest, Detail{Headline(quest, event), "MapEvent/SJ"}};
  }
  return {"未知事件", Detail{Headline("未知事件", event), kUnknownEventSprite}};
}

// Does without `Headline`, because `Point` here is the luck that the item needs and not a
// percentage.
Entry RawItemEntry(const MapEvent& event) {
  const core::Goods item = core::GoodsOf(core::ItemKind::Raw, event.ValueOne);
  return {fmt::format("【{}】刷新点", item.name),
          Detail{fmt::format("{}{}\n出现所需气运：{}（当前气运：{}）", item.name,
                             ConditionLine(event), event.Point, Game().QiYun),
                 item.sprite}};
}

// An event's `PosList` holds one end and its two values are the coordinates of the other. Only the
// second is set here; `MapEventBTN` puts the first in front of it.
Entry LocalTeleportEntry(const MapEvent& event) {
  return {"地图内传送点",
          Detail{.text = Headline("地图内的传送点，可在下面两个点之间互相传偶是那个", event) + "：",
                 .sprite = kTeleportSprite,
                 .positions = {{event.ValueOne, event.ValueTwo}}}};
}

Entry CrystalEntry() {
  // With `MJHave` at 12 the text counts down from 18; from 30 on it says that the crystal has
  // appeared.
  const int wait = kCrystalHours - Game().MJHave;
  const std::string when = wait <= 0 ? "已出现" : fmt::format("{}分钟后出现", wait);
  return {"【魔晶】（线上模式）", Detail{fmt::format("魔晶（线上模式专属）（{}）", when),
                                         core::GoodsOf(core::Resource::Crystal).sprite}};
}

/// The entry of an event that is listed by itself.
std::optional<Entry> OwnEntry(const MapEvent& event) {
  switch (event.Tyte) {
    case MapEventKind::Enemy:
      // Value 0 names no team: it marks points shared by the map's regular teams, which
      // `MapEventBTN` gathers with `Pool`.
      if (event.ValueOne == 0) return std::nullopt;
      return FixedTeamEntry(event);
    case MapEventKind::Event:
      return EventPointEntry(event);
    case MapEventKind::Teleport:
      return TeleportEntry(event, event.ValueOne);
    case MapEventKind::SecondEvent:
      // This kind keeps its target in the second value, unlike `Teleport`.
      return TeleportEntry(event, event.ValueTwo);
    case MapEventKind::RawItem:
      return RawItemEntry(event);
    case MapEventKind::LocalTeleport:
      return LocalTeleportEntry(event);
    case MapEventKind::Dungeon:
    case MapEventKind::ThirdEvent:
      return Entry{"副本", Detail{"副本", "Plot/0", kDungeonTint}};
    case MapEventKind::Crystal:
      return CrystalEntry();
    default:
      // Resource points come here as well and are listed by pool instead.
      return std::nullopt;
  }
}

/// The positions of all the map's events of one kind and value.
Positions Pool(const core::Map& map, MapEventKind kind, int value) {
  Positions pool;
  for (const MapEvent& event : map.MapEventList) {
    if (event.Tyte != kind || event.ValueOne != value) continue;
    pool.insert(pool.end(), event.PosList.begin(), event.PosList.end());
  }
  return pool;
}

}  // namespace

Entry MapEntry(const core::Map& map, std::function<Entries()> open) {
  return {map.MapName, Detail{.text = map.MapName, .map = &map}, std::move(open)};
}

Entries MapBTN() {
  Entries entries;
  for (const core::Map& map : Game().MapList) {
    // `map` is itself a reference into `MapList`, so the capture stays valid after the loop,
    // provided that the list isn't rebuilt while the entry is in use.
    entries.push_back(MapEntry(map, [&map] { return MapEventBTN(map); }));
  }
  return entries;
}

Entries MapEventBTN(const core::Map& map) {
  Entries entries;
  const auto add = [&](Entry entry, const Positions& positions) {
    // Each entry passed in must have a detail, since `value` throws without one.
    Detail& detail = entry.detail.value();
    detail.map = &map;
    // Inserted in front, so a position that the entry brought along, such as the far end of a
    // local teleport, is kept and comes last.
    detail.positions.insert(detail.positions.begin(), positions.begin(), positions.end());
    entries.push_back(std::move(entry));
  };

  for (const MapEvent& event : map.MapEventList) {
    if (std::optional<Entry> entry = OwnEntry(event)) add(*std::move(entry), event.PosList);
  }
  // Each regular team gets an entry with the same pooled positions. Without such points the map's
  // teams are not listed at all.
  if (const Positions pool = Pool(map, MapEventKind::Enemy, 0); !pool.empty()) {
    for (const int team : map.EnemyTeamList)
      add(RegularTeamEntry(Game().EnemyTeamList.at(team)), pool);
  }
  // Gives one entry per resource however many events feed it, in the order of `kResourcePools`.
  for (const auto& [value, resource, label] : kResourcePools) {
    const Positions pool = Pool(map, MapEventKind::Resource, value);
    if (pool.empty()) continue;
    add({label, Detail{fmt::format("{}\n出现概率 40%", label), core::GoodsOf(resource).sprite}},
        pool);
  }
  return entries;
}

}  // namespace atlas
