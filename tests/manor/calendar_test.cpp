/*
 * Checks what a new date does to the manor and how that date is obtained. CalendarTest sets the
 * date on the simulated machine, calls GetTime and waits for the loading panel to close, while
 * DateSourceTest runs GteTimeing against a real socket to test the HTTP Date header. DayCopy shows
 * whether a rollover took place, so tests clear it before the reading they judge. Each reading is
 * compared with the date stored by an earlier one, which makes the order of readings part of the
 * test.
 */
#include "manor/calendar.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <cstdlib>
#include <limits>
#include <thread>

#include "core/hooks.h"
#include "core/manage.h"
#include "core/ui/panels.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "manor/state.h"
#include "model/roster.h"
#include "model/state.h"
#include "online/state.h"
#include "platform/curl_http.h"
#include "support/game_test.h"

namespace manor {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

core::Manage& game() { return core::Game(); }
bool Loading() { return core::IsShown(*game().StarP); }
// The month counts from 0: 5 March 2026 is stored as {2026, 2, 5}.
std::array<int, 3> StoredDate() { return {game().Year, game().Month, game().Day}; }

class CalendarTest : public support::GameTest {
 protected:
  void ReadDate(std::chrono::year_month_day date) {
    machine().date = date;
    GetTime();
    ASSERT_TRUE(RunUntil([] { return !Loading(); }));
  }
};

TEST_F(CalendarTest, OnlyALaterDateRollsOver) {
  struct Case {
    std::chrono::year_month_day date;
    bool day, month;
  };
  // The rows build on each other. 31 December 2025 is earlier than the row before it and triggers
  // nothing, yet it is stored, which is why 1 January 2026 then counts as a new day and month.
  for (const Case& each : {Case{2026y / 1 / 30, true, true},
                           {2026y / 1 / 30, false, false},
                           {2026y / 1 / 31, true, false},
                           {2026y / 2 / 1, true, true},
                           {2025y / 12 / 31, false, false},
                           {2026y / 1 / 1, true, true}}) {
    game().DayCopy = game().MoonCopy = false;
    ReadDate(each.date);
    EXPECT_EQ(game().DayCopy, each.day) << static_cast<unsigned>(each.date.day());
    EXPECT_EQ(game().MoonCopy, each.month) << static_cast<unsigned>(each.date.day());
  }
}

TEST_F(CalendarTest, ANewDayRenewsTheManor) {
  const model::RolePtr fallen = model::NewRole(0, 0);
  fallen->Die = true;
  model::State().DieRoleList = {fallen};
  State().FreeAddRole = online::State().IsCopy = game().DayDropList.at(0).Have = true;
  game().DayGameTime = game().NextHuoQu = 50;
  const auto offers = model::State().PubRuleList;

  ReadDate(2026y / 12 / 18);
  EXPECT_FALSE(fallen->Die);
  EXPECT_TRUE(model::State().DieRoleList.empty());
  EXPECT_FALSE(State().FreeAddRole || online::State().IsCopy || game().DayDropList[0].Have);
  EXPECT_EQ(game().DayGameTime, 0);
  // MaxHuoQu becomes 100 plus NextHuoQu, here 100 + 50. The extra is used up by this, so the
  // following day gives 100 again.
  EXPECT_EQ(game().MaxHuoQu, 150);
  EXPECT_EQ(model::State().PubRuleList, offers) << "they wait for the gourmet's quest";
  const auto feasts = engine::LoadRecord<core::DayTaskJsonList>("DayTasks").allDayTasksFoot;
  ASSERT_EQ(game().DailyTask.size(), 5);
  EXPECT_EQ(game().DailyTask[0].DayTaskName, feasts[0].DayTaskName);

  // The offers are renewed by a new day once this quest has reached stage 2.
  core::Quest(3).SetStage(2);
  ReadDate(2026y / 12 / 19);
  EXPECT_EQ(game().MaxHuoQu, 100);
  EXPECT_NE(model::State().PubRuleList, offers);
  EXPECT_EQ(game().DailyTask[0].DayTaskName, feasts[247'292 % feasts.size()].DayTaskName);

  game().NextHuoQu = std::numeric_limits<int>::max();  // as a save may say
  ReadDate(2026y / 12 / 20);
  // The sum has to stop at the largest int, since adding 100 to it would overflow.
  EXPECT_EQ(game().MaxHuoQu, std::numeric_limits<int>::max());
}

TEST_F(CalendarTest, LoadingReadsTheDateAndASavedDayDoesNotRollOverTwice) {
  options.date = 2026y / 3 / 4;
  Restart();
  EXPECT_EQ(game().MaxHuoQu, 100);
  // A second rollover on the same date would put 100 back in place of the 7.
  game().MaxHuoQu = 7;
  core::GameHooks().Save();
  Restart();
  EXPECT_EQ(game().MaxHuoQu, 7);
}

TEST_F(CalendarTest, AFailedRolloverChangesNothingAndStaysDue) {
  ReadDate(2026y / 3 / 4);
  game().DayCopy = false;
  // The empty record makes the rollover fail. The new date must not be stored then, or the same
  // day would no longer count as new once the text can be read again.
  machine().texts["DayTasksTwo"] = "{}";
  ReadDate(2026y / 3 / 5);
  EXPECT_TRUE(game().NoTime);
  EXPECT_FALSE(game().DayCopy);
  EXPECT_EQ(StoredDate(), (std::array{2026, 2, 4}));

  machine().texts.erase("DayTasksTwo");
  ReadDate(2026y / 3 / 5);
  EXPECT_TRUE(game().DayCopy);
}

TEST_F(CalendarTest, JunesFestivalIsAddedOnce) {
  const auto entries = [] {
    return std::array{game().EnemyTeamList.at(132).MoreDropList.size(),
                      game().MapList.at(6).MapEventList.size()};
  };
  const auto before = entries();
  ReadDate(2026y / 6 / 11);
  EXPECT_EQ(entries(), before);
  // 10 June is earlier than the stored 11 June, so the festival does not depend on a rollover. The
  // second reading finds the entries present and adds nothing.
  ReadDate(2026y / 6 / 10);
  ReadDate(2026y / 6 / 10);
  EXPECT_EQ(entries(), (std::array{before[0] + 1, before[1] + 1}));
}

TEST_F(CalendarTest, FebruarysEventRunsFromTheTenthToTheTwentyEighth) {
  // 2028 is a leap year, so 29 February exists and can serve as the first day after the event.
  for (const auto& [day, on] : {std::pair{9, false}, {10, true}, {28, true}, {29, false}}) {
    ReadDate(2028y / 2 / day);
    EXPECT_EQ(game().AllShuaXin, on) << day;
  }
}

/// A real request to a server on this machine, in a game that last saw 5 March 2026.
class DateSourceTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    // A proxy set in the environment could otherwise be handed the request to the loopback
    // address.
    setenv("no_proxy", "127.0.0.1", 1);
    ReadDate(2026y / 3 / 5);
    // accept has to return at once, because the loop in Ask runs the game's frames on the same
    // thread.
    server_.non_blocking(true);
  }

  /// With no `headers` the server takes the connection and says nothing.
  void Ask(const std::optional<std::string>& headers) {
    core::SetTimeEvent();
    game().DayCopy = false;
    const auto port = server_.local_endpoint().port();
    game().node().Start(GteTimeing(http_.Get("http://127.0.0.1:" + std::to_string(port))));
    tcp::socket client(context_);
    for (asio::error_code error; !client.is_open(); server_.accept(client, error)) {
      // This ends the loop if the game stops loading before a connection was taken.
      ASSERT_TRUE(Loading());
      Wait();
    }
    EXPECT_TRUE(Sees("获取时间中"));
    if (headers) {
      // `headers` brings its own line ends, and the last \r\n closes the header block.
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n" + *headers + "\r\n";
      asio::write(client, asio::buffer(answer));
    }
    while (Loading()) Wait();
  }

  static void ExpectNoNewDate() {
    EXPECT_TRUE(game().NoTime);
    EXPECT_FALSE(game().DayCopy);
    EXPECT_EQ(StoredDate(), (std::array{2026, 2, 5}));
  }

 private:
  void Wait() {
    // Frames advance the game, while the sleep gives the real network time to work.
    Frames();
    std::this_thread::sleep_for(10ms);
  }

  // The context has to be declared before the acceptor, which is constructed from it. Port 0 lets
  // the system choose a free port, which Ask reads back.
  asio::io_context context_;
  tcp::acceptor server_{context_, {asio::ip::address_v4::loopback(), 0}};
  platform::CurlHttp http_;
};

TEST_F(DateSourceTest, AGoodHeaderGivesTheDate) {
  Ask("Date: Fri, 18 Dec 2026 03:39:20 GMT\r\n");
  EXPECT_FALSE(game().NoTime);
  EXPECT_TRUE(game().DayCopy);
  EXPECT_EQ(StoredDate(), (std::array{2026, 11, 18}));
}

TEST_F(DateSourceTest, WithoutTheHeaderTheDateStaysUnknown) {
  Ask("");
  ExpectNoNewDate();
  // An answer without a date leaves a known time slot, unlike the silent server below.
  EXPECT_NE(game().timeSlot, core::TimeSlot::Unknown);
}

TEST_F(DateSourceTest, AMalformedHeaderChangesNoPartOfTheDate) {
  // The faults are a letter in the year, an unknown month, the 31st of a month with 30 days, a
  // negative day and a missing year.
  for (const std::string date :
       {"Fri, 18 Dec 20x6 03:39:20 GMT", "Fri, 18 Dez 2026 03:39:20 GMT",
        "Fri, 31 Nov 2026 03:39:20 GMT", "Fri, -1 Dec 2026", "Fri, 18 Dec"}) {
    SCOPED_TRACE(date);
    Ask("Date: " + date + "\r\n");
    ExpectNoNewDate();
    EXPECT_EQ(game().TimeInterval->text, "未知");
  }
}

TEST_F(DateSourceTest, ASilentServerIsGivenUpOn) {
  // The connection stays open without an answer, so loading has to end from the game's side, and
  // the manor must be usable afterwards.
  Ask(std::nullopt);
  ExpectNoNewDate();
  EXPECT_EQ(game().timeSlot, core::TimeSlot::Unknown);
  EXPECT_TRUE(CanTap("ManorBTN/Manor"));
}

}  // namespace
}  // namespace manor
