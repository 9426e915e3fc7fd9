/*
 * Drives the forge run: Update feeds the frame time to the clock and the run, button presses reach
 * Press through ForgeView, and Present shows what either yields. StarNextStage counts down to a
 * stage and then sets star; until then a press other than the finish only repeats the last sound.
 * Failures and the finish end in WorksOver, which stops the input and lets Over close the panel.
 */
#include "storage_crafting/crafting/works_top.h"

#include <array>
#include <utility>

#include "core/ui/tips.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "storage_crafting/crafting/crafted_piece.h"
#include "storage_crafting/crafting/forge_view.h"

namespace storage {
namespace {

/// At the game's usual rate a fast bar would jump over the perfect zone.
constexpr int kForgeFrameRate = 60;
constexpr const char* kNothingMade = "制作失败，什么也没有获得";
// Shown one second apart after the ready banner. The empty last entry clears the banner, and the
// stage opens with it, 5 s in.
constexpr std::array kCountdown = {"3", "2", "1", "开始", ""};

RunClock::Time Now() { return engine::Current().services().wall_clock.Now(); }

/// The first of May.
bool IsForgingDay() {
  const core::Manage& game = core::Game();
  return !game.NoTime && game.Month == 4 && game.Day == 1;
}

}  // namespace

engine::Routine Over(engine::Node& panel, std::string message) {
  co_await engine::Seconds{1};
  core::NewPoint(std::move(message), 5);
  co_await engine::Seconds{1};
  panel.Destroy();
}

WorksTop::~WorksTop() { engine::Current().target_frame_rate = usual_frame_rate_; }

void WorksTop::OnAttach() {
  // The rate belongs to the whole engine, so the old one is kept for the destructor to restore.
  usual_frame_rate_ = std::exchange(engine::Current().target_frame_rate, kForgeFrameRate);
  view_ = &node().Add<ForgeView>();
  view_->on_press = [this](int button) { Press(button); };
}

void WorksTop::Set(const core::Formula& formula) {
  product_ = formula.ItemID;
  WorksTopLevel = core::Game().WordLevel;
  run_.emplace(formula.WenDu, IsForgingDay());
  clock_.emplace(Now());
  const core::Equipment& row = core::Game().EquipmentList.at(product_);
  view_->SetProduct(row.EquipmentName, model::PieceSprite(row));
  view_->Show(*run_);
  countdown_ = node().Start(StarNextStage());
}

void WorksTop::Update(float frame_time) {
  if (!run_) return;
  // The clock started in Set, so the frames of a countdown have to count too. Without its first 5
  // s, a run of 40 s would have 35 s of frames, and the gap of 5 s would exceed the 3.5 s allowed.
  clock_->Tick(frame_time);
  const ForgeFeedback timeout = run_->Advance(frame_time);
  if (!timeout.tips.empty()) Present(timeout);
  view_->ShowBar(run_->bar);
}

engine::Routine WorksTop::StarNextStage() {
  view_->SetBanner("准备\n" + StageName(run_->Stage));
  for (const char* text : kCountdown) {
    co_await engine::Seconds{1};
    view_->SetBanner(text);
    SoundStar();
  }
  run_->star = true;
}

void WorksTop::Press(int button) {
  if (!run_) return;
  const ForgeAction action = run_->actions.at(button);
  // The finish passes by the star check below because NewItem makes its own. Once over_ is set it
  // falls through to that check, so a run ends only once.
  if (action == ForgeAction::Finish && !over_) return NewItem();
  if (!run_->star) return SoundStar();

  view_->MarkPress(*run_, action);
  // Kept from before the press, which may move the run on. The failures are tested first, so a
  // lost run starts no new countdown.
  const ForgeStage stage = run_->Stage;
  Present(run_->Press(action));
  if (run_->failure == ForgeFailure::Exhausted) {
    WorksOver("<size=150><color=red>体力耗尽\n制作结束</color></size>", kNothingMade);
  } else if (run_->failure == ForgeFailure::Lightning) {
    WorksOver("<size=150><color=red>引雷失败\n制作结束</color></size>", kNothingMade);
  } else if (run_->Stage != stage) {
    countdown_ = node().Start(StarNextStage());
  }
}

void WorksTop::Present(const ForgeFeedback& feedback) {
  for (const std::string& tip : feedback.tips) view_->NewTip(tip);
  SoundStar(feedback.sound);
  view_->Show(*run_);
}

void WorksTop::SoundStar(std::string_view sound) {
  if (!sound.empty()) sound_ = sound;
  engine::PlaySound(sound_);
}

void WorksTop::NewItem() {
  engine::PlaySound("Sound/DiLing");
  if (!clock_->Plausible(Now())) return WorksOver("<color=red>请勿\n作弊</color>", kNothingMade);
  if (!run_->star) return;
  WorksOver("<color=green>打造\n完成</color>",
            DeliverWork(product_, {run_->PinZhi, run_->Level}, WorksTopLevel));
}

void WorksTop::WorksOver(std::string banner, std::string message) {
  over_ = true;
  run_->star = false;
  // A finish turned down by the clock can come during a countdown, which would otherwise go on to
  // change the banner and set star again.
  countdown_.Stop();
  view_->SetBanner(std::move(banner));
  node().Start(Over(node(), std::move(message)));
}

}  // namespace storage
