/*
 * Reads today's date from the header of a web answer and starts the new day when the stored date
 * is older. GetTime sends the request, and GteTimeing polls it behind the loading screen and
 * passes the answer to TakeDate. From there BeginDay stores the date, runs NewDays and NewMoons if
 * they are due, and sets the seasonal flags. NoTime is raised before the wait and lowered only at
 * the end of BeginDay, so it stays up after a failure.
 */
#include "manor/calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/hooks.h"
#include "core/manage.h"
#include "core/settings.h"
#include "core/ui/panels.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "manor/daily_tasks.h"
#include "manor/expedition_report.h"
#include "manor/ids.h"
#include "manor/state.h"
#include "model/roster.h"
#include "model/state.h"

namespace manor {
namespace {

using core::Game;

/// The months, in the order of `Manage::Month`.
constexpr std::array<std::string_view, 12> kYueFen{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kFebruary = 1;
constexpr int kJune = 5;

constexpr int kEnergeticWinsPerDay = 100;
/// The tavern's first offers stay until this quest is past its stage 1.
constexpr int kGourmetQuest = 3;

// The festival of early June.
constexpr int kFestivalWorldLevel = 30;
constexpr int kFestivalTeam = 132;
constexpr int kFestivalMap = 6;

struct Date {
  int year = 0;
  int month = 0;  ///< From 0.
  int day = 0;

  // Serves to compare dates, not to count days. It grows with the date because month * 31 + day is
  // at most 372, below 400: 31 Dec 2026 gives 810772 and 1 Jan 2027 gives 810801.
  int DayKey() const { return year * 400 + month * 31 + day; }
  int MonthKey() const { return year * 12 + month; }
};

/// 0 unless the text is all digits.
unsigned Digits(std::string_view text) {
  unsigned number = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no digit, so "1x" fails the test. A number too
  // large for unsigned leaves the 0 in place.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

/// Reads "Fri, 18 Dec 2026 03:39:20 GMT".
std::optional<Date> ParseDate(std::string_view header) {
  // Guarantees that the substr calls below start inside the text.
  if (header.size() < std::string_view("Fri, 18 Dec 2026").size()) return std::nullopt;
  const unsigned day = Digits(header.substr(5, 2));
  // An unknown name gives 12, which becomes month 13 below and is refused.
  const auto month =
      static_cast<unsigned>(std::ranges::find(kYueFen, header.substr(8, 3)) - kYueFen.begin());
  const auto year = static_cast<int>(Digits(header.substr(12, 4)));
  // Year 0 is how Digits reports failure. ok() refuses a day of 0 and dates such as 30 Feb.
  if (year == 0 || !(std::chrono::year(year) / (month + 1) / day).ok()) return std::nullopt;
  return Date{year, static_cast<int>(month), static_cast<int>(day)};
}

void NewMoons() { Game().MoonCopy = true; }

void HoldJuneFestival() {
  auto& loot = Game().EnemyTeamList.at(kFestivalTeam).MoreDropList;
  // The ribbon in the loot marks a festival already set up, so neither the drop nor the map event
  // is added twice.
  const bool held = std::ranges::any_of(loot, [](const core::MoeDrop& drop) {
    return drop.Type == core::DropKind::RawItem && drop.DropId == ids::kFestivalRibbon;
  });
  if (held) return;
  loot.push_back(
      {.Type = core::DropKind::RawItem, .DropId = ids::kFestivalRibbon, .DropChance = 5});
  Game()
      .MapList.at(kFestivalMap)
      .MapEventList.push_back({.PosList = {{26, 20}, {3, 20}, {1, 3}},
                               .Point = 100,
                               .Tyte = core::MapEventKind::RawItem,
                               .ValueOne = ids::kFestivalLeaf});
}

void Store(const Date& date) {
  Game().Year = static_cast<std::int16_t>(date.year);
  Game().Month = static_cast<std::uint8_t>(date.month);
  Game().Day = static_cast<std::uint8_t>(date.day);
}

void BeginDay(const Date& today, const Date& stored) {
  core::Manage& game = Game();
  // Stored first, as NewDays works for the stored date.
  Store(today);
  if (today.DayKey() > stored.DayKey()) {
    NewDays();
    // A later month also means a larger DayKey, so testing it inside the day check misses none.
    if (today.MonthKey() > stored.MonthKey()) NewMoons();
  }
  if (today.month == kJune && today.day <= 10 && game.WordLevel >= kFestivalWorldLevel) {
    HoldJuneFestival();
  }
  // Set on each reading, so it also goes off again: on from 10 to 28 February, off on the 29th.
  game.AllShuaXin = today.month == kFebruary && today.day >= 10 && today.day <= 28;
  game.NoTime = false;
}

/// False on a failure. An answer without a date is none, though the date stays unknown.
bool TakeDate(const engine::HttpResponse& response) {
  if (!response.answered) return false;
  const std::optional<std::string> header = response.Header("Date");
  if (!header) return true;
  const std::optional<Date> today = ParseDate(*header);
  if (!today) return false;
  Game().Week = header->substr(0, 3);
  // Copied before BeginDay overwrites it, for the comparison and for the way back.
  const Date stored{Game().Year, Game().Month, Game().Day};
  try {
    BeginDay(*today, stored);
    return true;
  } catch (const engine::ResourceError& error) {
    engine::Log(error.what());
    Store(stored);  // The rollover is still due at the next reading.
    return false;
  }
}

void ShowUnknownTime() {
  Game().AllShuaXin = false;
  Game().timeSlot = core::TimeSlot::Unknown;
  Game().TimeInterval->text = core::TimeSlotName(core::TimeSlot::Unknown);
}

void ReviveTheFallen() {
  for (const model::RolePtr& role : model::State().SoloRoleList) role->Die = false;
  model::State().DieRoleList.clear();
}

}  // namespace

void GetTime() {
  engine::Http& http = engine::Current().services().http;
  Game().node().Start(GteTimeing(http.Get(core::GameSettings().date_url)));
}

// Takes the request by value, so the routine owns it through all the frames it waits.
engine::Routine GteTimeing(std::unique_ptr<engine::HttpRequest> request) {
  Game().NoTime = true;
  core::XianShi(*Game().StarP);
  Game().LoadingText->text = "获取时间中\n70%";
  std::optional<engine::HttpResponse> response;
  while (!response) {
    co_await engine::NextFrame{};
    response = request->Poll();
  }
  if (TakeDate(*response)) {
    Game().LoadingText->text = fmt::format("{0}\n{1} %", "获取时间成功", 71);
  } else {
    ShowUnknownTime();
  }
  // Lets the result show for a frame before the text is replaced.
  co_await engine::NextFrame{};
  Game().LoadingText->text = "加载进度\n100 %";
  core::YingCang(*Game().StarP);
}

void NewDays() {
  core::Manage& game = Game();
  DrawDailyTasks();  // First, as it can fail: a day is never half begun.
  game.DayCopy = true;
  const core::SoloTask& gourmet = core::Quest(kGourmetQuest);
  if (gourmet.State == core::QuestState::Done || gourmet.StageNumber > 1) model::NewPubRole();
  for (core::DayDrop& drop : game.DayDropList) drop.Have = false;
  State().FreeAddRole = false;
  core::GameHooks().NewDay();
  // A loaded save may hold any amount for tomorrow.
  game.MaxHuoQu = engine::Saturate<int>(std::int64_t{game.NextHuoQu} + kEnergeticWinsPerDay);
  // Cleared only after it has gone into today's limit.
  game.NextHuoQu = 0;
  ReviveTheFallen();
  ReportExpedition();
  game.DayGameTime = 0;
}

}  // namespace manor
