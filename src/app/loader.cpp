/*
 * Drives the start-up as a routine that runs one entry of a step table and then yields a frame, so
 * that the percentage can be drawn. The earlier steps read tables into the shared game state; the
 * last ones prepare the manor, start the login and take the loading screen away. A ResourceError
 * ends the routine, which leaves the done flag false and the error on the screen.
 */
#include "app/loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/scene.h"
#include "core/machine.h"
#include "core/manage.h"
#include "core/ui/panels.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "online/login/tap_login.h"

namespace app {
namespace {

using core::Game;

struct LoaderState {
  bool done = false;
};

struct VolumeFile {
  float volume = 1;
  std::optional<bool> move_mode;
};

// Reads a volume with an optional mode after it. In "0.5-True" the number is parsed up to the
// minus sign, and the rest sets the mode to true. A bare "0.5" leaves the mode unset, and any
// other ending gives nullopt.
std::optional<VolumeFile> ParseVolume(std::string_view text) {
  // For blank text the search gives npos, which wraps to 0 here and leaves an empty view that the
  // parser rejects.
  text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
  VolumeFile file;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), file.volume);
  // from_chars also accepts "inf" and "nan", and a NaN would pass through the later clamp
  // unchanged.
  if (error != std::errc() || !std::isfinite(file.volume)) return std::nullopt;
  const std::string_view rest = text.substr(end - text.data());
  if (rest.empty()) return file;
  if (rest != "-True" && rest != "-False") return std::nullopt;
  file.move_mode = rest == "-True";
  return file;
}

void ReadVolume() {
  const std::string text = core::GameMachine().data.Read(core::kVolumeFile).value_or("");
  const VolumeFile file = ParseVolume(text).value_or(VolumeFile{});
  engine::Current().volume = std::clamp(file.volume, 0.0f, 1.0f);
  // Keeps the present mode when the file names none or can't be parsed.
  Game().moveset = file.move_mode.value_or(Game().moveset);
}

void Begin() {
  ReadVolume();
  core::XianShi(*Game().StarP);
  core::BuffJsonLoad();
}

void LoadRareItems() {
  core::RuneItemJsonLoad();
  core::EchoJsonLoad();
  core::BossItemJsonLoad();
}

void PrepareForgeRecipes() {
  Game().FormulaHaveList.assign(16, false);
  Game().TailorFormulaHaveList.assign(16, false);
}

void PrepareInscriptions() { Game().InscriptionHaveList.assign(128, false); }

void PrepareManor() {
  Game().RuneJewelryHaveList.assign(32, false);
  Game().PlayerName = core::GameMachine().data.Read(core::kNicknameFile).value_or("");
  // RiftWatch shows it again once LargeBattleByte is not zero.
  Game().MainCanvas->node().At("ManorBTN/AlienBattlefield").SetActive(false);
}

void StartLogin() {
  core::MapChange("庄园内部");
  engine::Current().root().At<online::TapLogin>("TapLogin").ST();
}

void Finish() {
  DropSplash();
  core::YingCang(*Game().StarP);
  Game().Subsystem<LoaderState>().done = true;
}

struct Step {
  int percent;
  void (*work)();
};

// The percentages are only shown, not computed, so a new step needs one chosen by hand. Finish
// stays last, as it reports that everything is loaded.
constexpr auto kSteps = std::to_array<Step>({
    {0, Begin},
    {1, core::SkillJsonLoad},
    {2, core::ProfessionJsonLoad},
    {3, core::RoleJsonLoad},
    {4, core::TaskJsonLoad},
    {5, core::AffixJsonLoad},
    {6, core::SuitJsonLoad},
    {7, core::EquipmentJsonLoad},
    {8, core::NPCJsonLoad},
    {9, core::MapJsonLoad},
    {10, core::EnemyJsonLoad},
    {11, core::RawItemJsonLoad},
    {12, core::ExpendItemJsonLoad},
    {13, core::CollectionItemJsonLoad},
    {14, core::DayDropJsonLoad},
    {15, LoadRareItems},
    {16, core::PrestigeJsonLoad},
    {17, core::HideWeather},
    {50, PrepareForgeRecipes},
    {75, PrepareInscriptions},
    {100, PrepareManor},
    {100, StartLogin},
    {100, Finish},
});

bool Run(const Step& step) {
  Game().LoadingText->text = fmt::format("加载中\n{}%", step.percent);
  try {
    step.work();
    return true;
  } catch (const engine::ResourceError& error) {
    engine::Log(error.what());
    Game().LoadingText->text = "无法读取游戏数据\n" + engine::EscapeMarkup(error.what());
    return false;
  }
}

engine::Routine StarIE() {
  for (const Step& step : kSteps) {
    if (!Run(step)) co_return;
    co_await engine::NextFrame{};
  }
}

}  // namespace

void StartLoader() { Game().node().Start(StarIE()); }

bool IsLoaded() { return Game().Subsystem<LoaderState>().done; }

}  // namespace app
