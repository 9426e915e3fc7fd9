#pragma once

#include <optional>
#include <string>

#include "core/records/items.h"
#include "engine/node.h"
#include "storage_crafting/crafting/forge_run.h"
#include "storage_crafting/crafting/run_clock.h"

namespace storage {

class ForgeView;

/// The forge mini-game. It can't be left, and closes by itself when the run is over.
class WorksTop : public engine::Behaviour {
 public:
  ~WorksTop() override;

  /// Starts a run for a forge recipe that has been paid for.
  void Set(const core::Formula& formula);
  ForgeRun& run() { return run_.value(); }

  void OnAttach() override;
  void Update(float frame_time) override;

 private:
  void Press(int button);
  void Present(const ForgeFeedback& feedback);
  /// Plays `sound`, or else the last one again.
  void SoundStar(std::string_view sound = {});
  engine::Routine StarNextStage();
  /// The finish: turns the run into a piece.
  void NewItem();
  /// Ends the run, with or without a piece.
  void WorksOver(std::string banner, std::string message);

  ForgeView* view_ = nullptr;
  std::optional<ForgeRun> run_;
  std::optional<RunClock> clock_;
  engine::RoutineHandle countdown_;
  int product_ = 0;
  int WorksTopLevel = 0;  ///< The world level at the start of the run.
  int usual_frame_rate_ = 0;
  bool over_ = false;
  std::string_view sound_ = "Sound/Ping";
};

inline constexpr engine::Template<WorksTop> kWorkTop{"PreFab/WorkTop"};

/// The ending of a mini-game: tells its outcome after a moment, then closes its panel.
engine::Routine Over(engine::Node& panel, std::string message);

}  // namespace storage
