#pragma once

// What stands on a map, and what it does when the party walks into it.

#include <cstdint>
#include <string>

#include "engine/controls.h"
#include "engine/node.h"

namespace field {

/// Event points and plot markers, which a story node may remove.
inline constexpr std::string_view kEventTag = "Event";
/// Note points: barriers stay shut while one is left.
inline constexpr std::string_view kNoteTag = "FuBenEvent";

/// Reacts when the party enters its cell.
class MapObject : public engine::Component {
 public:
  void OnAttach() override;

 protected:
  virtual void OnContact() = 0;

  /// Has the action run when the step ends; it must end by letting the queue go on. What the party
  /// merely lands on, at a start or after a jump, is not queued.
  static void Queue(engine::Action action);
  /// Queues a question whose OK runs `on_ok`.
  static void QueueQuestion(std::string question, engine::Action on_ok);
};

/// A teleport point.
class ChuanSong : public MapObject {
 public:
  int MapId = 0;        ///< The target map, kTown or kClosedMap; within the map, the cell's x.
  int StarId = 0;       ///< The start on that map; within the map, the cell's y.
  bool NewMap = false;  ///< It leads out of the map.

 private:
  void OnContact() override;
};

enum class EventKind : std::uint8_t { Story, Dungeon, DungeonMap, Barrier, Note };

/// An event point, the entrance of a dungeon, a barrier or a note.
class FieldEvents : public MapObject {
 public:
  int EventId = 0;  ///< The story node (negative: a return point), dungeon or dungeon map.
  EventKind EventType = EventKind::Story;
  std::int16_t FuBenStar = 0;  ///< The start on the dungeon map.
  std::string MiaoShu;         ///< What a barrier or a note says.

 private:
  void OnContact() override;
  void QueueRemoval();
};

/// A place that a quest sends the party to.
class PlotEvents : public MapObject {
 public:
  int IsDelete = 0;  ///< 0: it disappears once run.
  int PlotId = 0;

 private:
  void OnContact() override;
};

/// An enemy marker.
class DiRen : public MapObject {
 public:
  int EnemtTeamId = 0;

 private:
  void OnContact() override;
  void ToBattle();
  engine::Routine Pulse();
};

/// Something to pick up.
class ZiYuan : public MapObject {
 public:
  // The values of `Number` that are not raw materials.
  static constexpr int kWood = -1;
  static constexpr int kIron = -2;
  static constexpr int kSpirit = -3;
  static constexpr int kGold = -4;
  static constexpr int kCrystal = -5;

  int Value = 0;  ///< The largest amount; when negative, `Number` is a daily drop's row.
  int Number = 0;
  std::uint8_t QiYun = 0;  ///< The luck that it costs.

  /// The raw material that it gives, when `Number` is not negative.
  int RawId() const;
  std::string Name() const;

 private:
  void OnContact() override;
  void TakeResource(int amount) const;
  void TakeRawItem() const;
  void SpendLuck() const;
};

inline constexpr engine::Template<DiRen> kFieldEnemy{"PreFab/Map/FieldEnemy"};
inline constexpr engine::Template<FieldEvents> kFieldEvent{"PreFab/Map/FieldEvent"};
inline constexpr engine::Template<ChuanSong> kDeliver{"PreFab/Map/Deliver"};
inline constexpr engine::Template<ZiYuan> kRaw{"PreFab/Map/Raw"};
inline constexpr engine::Template<PlotEvents> kPlotEvent{"PreFab/Map/PlotEvent"};

}  // namespace field
