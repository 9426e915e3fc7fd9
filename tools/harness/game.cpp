/*
 * Runs the real program without a window and taps it through its opening panels. Launch builds the
 * app from the options, LogIn waits for the start panel, and Start loads the game and clears what
 * opens by itself. The waiting is done by conditions that also act: each check may tap one button
 * and then reports that it is not done yet.
 */
#include "harness/game.h"

#include <fmt/core.h>

#include "app/app.h"
#include "battle/battle.h"
#include "core/manage.h"
#include "core/ui/panels.h"
#include "online/net/connection.h"

namespace harness {
namespace {

constexpr std::string_view kConsent = "YSZC/TY";
constexpr std::string_view kConfirm = "Define/Define";
constexpr std::string_view kAcceptAccount = "LocalAccount/BackGround/Accept";
constexpr std::string_view kLogin = "TapLogin";
constexpr std::string_view kLoadGame = "StarPanle/LoadGame";
constexpr std::string_view kCollectHaul = "NewDayEquip(Clone)/Speak/ChoseSpeak/0";
constexpr std::string_view kCloseNews = "TaskDetails(Clone)/BackGround/Back";

/// The buttons that close what opens by itself after loading.
constexpr std::initializer_list<std::string_view> kClosers{kConfirm, kCollectHaul, kCloseNews};

}  // namespace

// Defined here because the header only declares app::App, and unique_ptr needs the whole type to
// destroy it.
Game::Game() = default;
Game::~Game() = default;

platform::DataDir Game::files() const {
  if (!options.data_dir.empty()) return platform::DataDir(options.data_dir);
  // Made once and then kept, so that a relaunch finds the files of the run before.
  if (!temp_dir_) temp_dir_.emplace();
  return platform::DataDir(temp_dir_->path());
}

void Game::Close() { app_.reset(); }

void Game::Launch() {
  // The old app must be gone before the machine is set up again and a new one is built on it.
  Close();
  PlugIn(files().root());
  machine().date = options.date;
  machine().account().UseId(options.account);
  if (options.prepare) options.prepare(machine());
  app_ = std::make_unique<app::App>(machine().machine(), options.settings, options.seed);
  Frames();
}

void Game::BeforeFrame() {
  if (running()) online::WaitForDueReply(options.patience);
}

bool Game::TapAny(std::initializer_list<std::string_view> paths) {
  const auto* path = std::ranges::find_if(paths, [this](auto each) { return CanTap(each); });
  if (path == paths.end()) return false;
  Tap(*path);
  return true;
}

void Game::LogIn() {
  if (!running()) Launch();
  const bool arrived = RunUntil([this] {
    // A tap makes the check fail, so the screen is looked at afresh before the next step.
    return !TapAny({kConfirm, kAcceptAccount, kConsent}) && !Find(kLogin) && CanTap(kLoadGame);
  });
  if (!arrived) throw PlayError(fmt::format("the start panel did not come: {}", Screen()));
}

void Game::Start() {
  if (!running() || !core::Game().star) {
    LogIn();
    // A game that is already loaded skips this and only has its open panels closed below.
    Tap(kLoadGame);
  } else if (core::Game().field || battle::InBattle()) {
    throw PlayError("the game has started already, and the party is out");
  }
  const auto in_manor = [this] {
    return !TapAny(kClosers) && core::Game().star && !core::IsShown(*core::Game().StarP);
  };
  if (!RunUntil(in_manor)) {
    throw PlayError(fmt::format("the game did not load: {}", Screen()));
  }
}

void Game::Restart() {
  Launch();
  Start();
}

}  // namespace harness
