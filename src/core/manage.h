#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/scene.h"
#include "core/solo_task.h"
#include "core/tables.h"
#include "engine/component.h"

namespace core {

using Action = std::function<void()>;

/// The state of the game: the tables, the parts of the scene, what several subsystems share, and
/// one struct for each subsystem. The initial values are those of a game not yet begun.
class Manage : public engine::Behaviour, public Tables, public Scene {
 public:
  Manage();
  ~Manage() override;

  // Resources. Gain and spend them through the Change functions, which keep their bounds.
  int Glod = 0;  ///< Gold.
  int Wood = 0;
  int Iron = 0;
  int MingWang = 0;      ///< Fame.
  std::int64_t Exp = 0;  ///< Spirit power.
  int YiJieQiXi = 0;     ///< Other-world aura.
  void ChangeGlod(int amount);
  void ChangeWood(int amount);
  void ChangeIron(int amount);
  void ChangeMingWang(int amount);
  void ChangeExp(std::int64_t amount);
  void ChangeYiJieQiXi(int amount);
  /// The spirit power above which victories and rewards give no more at this world level.
  std::int64_t ExpCap() const;

  std::int16_t WordLevel = 30;  ///< The world level.
  int MaxHuoQu = 0;             ///< Wins left today that give the energetic bonus.
  int NextHuoQu = 0;            ///< Extra such wins for tomorrow.
  std::int16_t QiYun = 0;       ///< Luck, spent on raw-material points.

  // The game clock.
  bool star = false;             ///< A game is running, and so is the clock.
  float t = 0;                   ///< Seconds into the current game hour.
  float nexthouer = 60;          ///< Seconds per game hour.
  std::uint8_t MapHour = 0;      ///< The hour of the game day.
  std::int16_t DayGameTime = 0;  ///< Minutes played today.
  int MJHave = 0;                ///< Game hours since a magic crystal last appeared.
  TimeSlot timeSlot = TimeSlot::Day;
  Weather weatherSlot = Weather::Clear;
  std::vector<Weather> MapWeatherList;
  int RSize = 1024;  ///< How much fog the party clears in this light.

  // The real date.
  bool NoTime = true;  ///< The date is not known.
  std::int16_t Year = 0;
  std::uint8_t Month = 0;  ///< From 0.
  std::uint8_t Day = 0;
  std::string Week;
  bool AllShuaXin = false;  ///< The February event: enemies appear in any weather.
  bool DayCopy = true;      ///< Today's gift code can still be redeemed.
  bool MoonCopy = true;     ///< This month's gift code can still be redeemed.

  // Quests.
  std::vector<SoloTask> SoloTaskList;    ///< One per row of `TaskList`.
  std::vector<SoloTask*> YiJieShouTask;  ///< Those in progress, in the order taken.
  std::vector<DayTask> DailyTask;        ///< Today's tasks of the notice board.

  // The recipes that the player knows.
  std::vector<bool> FormulaHaveList;
  std::vector<bool> TailorFormulaHaveList;
  std::vector<bool> InscriptionHaveList;
  std::vector<bool> RuneJewelryHaveList;

  // Where the party is.
  bool field = false;                 ///< On a field map.
  bool fuben = false;                 ///< In a dungeon.
  bool yijie = false;                 ///< In the other world.
  Map InMap;                          ///< The map being played.
  std::uint8_t LargeBattleByte = 0;   ///< The passage to the other world; 0: closed.
  std::int16_t LargeBattleLevel = 0;  ///< The current rift depth.
  std::deque<Action> FieldEventList;  ///< What the party has run into and not yet dealt with.
  bool NoMove = false;                ///< The party may not start a route.
  bool moveset = false;               ///< The player's choice of move mode.

  // The player.
  std::string TapID;      ///< The account that is logged in; empty: none.
  std::string SaveTapID;  ///< The account whose save is loaded.
  int PlayerID = -1;      ///< Given by the game server.
  std::string PlayerName;
  bool serverok = false;                ///< Connected to the game server.
  bool noyun = false;                   ///< A cloud transfer is under way, so keep-alives pause.
  int shuijing = 0;                     ///< Magic crystals, as the server last reported.
  bool zuobi = false;                   ///< The save has been tampered with.
  static constexpr int BanBenNow = 26;  ///< The version of the saves that this build writes.
  int BanBen = BanBenNow;               ///< The version of the loaded save.

  /// A subsystem's own struct, made on first use.
  template <class State>
  State& Subsystem() {
    for (const Slot& slot : subsystems_) {
      if (slot.key == &kKeyOf<State>) return *static_cast<State*>(slot.state.get());
    }
    auto state = std::make_shared<State>();
    subsystems_.push_back({&kKeyOf<State>, state});
    return *state;
  }

  void Update(float frame_time) override;

 private:
  /// Its address stands for the type.
  template <class State>
  static constexpr char kKeyOf = 0;
  struct Slot {
    const char* key;
    std::shared_ptr<void> state;
  };

  std::vector<Slot> subsystems_;
};

/// The one game.
Manage& Game();

// Rows by id. Each throws std::out_of_range for an id outside its table.

inline Item& RawItem(int id) { return Game().RawItemList.at(id); }
inline Item& Consumable(int id) { return Game().ExpendItemList.at(id); }
inline Item& Rune(int id) { return Game().RuneItemList.at(id); }
inline SoloTask& Quest(int id) { return Game().SoloTaskList.at(id); }
inline SoloTask& MainStory() { return Quest(0); }

/// An amount in a few characters: "9999", "12K", "10M".
std::string XianShiHuoBi(std::int64_t amount);

/// On the field, runs the next queued event, or frees the party when there is none. Whatever an
/// event opens ends by calling this.
void FieldEventNext();

}  // namespace core
