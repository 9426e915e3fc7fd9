#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playthrough/hands.h"

namespace playthrough {

/// Prints the run as it goes: a line for each stage of the main story and for each other quest.
class Journal {
 public:
  /// `verbose` also prints every errand and battle.
  Journal(const Hands& hands, bool verbose) : hands_(hands), verbose_(verbose) {}

  /// Notices what has happened since the last call.
  void Update();
  /// The last battle has ended, after `seconds`.
  void CountBattle(double seconds);
  void CountRestart() { ++restarts_; }
  void Remark(std::string_view text) const;
  void PrintSummary() const;

  double SecondsInStage() const { return hands_.seconds() - stage_began_; }
  /// Game time since a quest last moved on.
  double SecondsWithoutProgress() const { return hands_.seconds() - progressed_at_; }

 private:
  void CloseStage();

  const Hands& hands_;
  bool verbose_;
  /// Each quest's stage: -1 before it is taken, and the number of its stages once it is done.
  std::vector<int> stages_;
  double progressed_at_ = 0;
  double stage_began_ = 0;
  int stage_ = 0;
  int stage_wipes_ = 0;
  int wipes_ = 0;
  int battles_ = 0;
  double first_battle_at_ = 0;
  int restarts_ = 0;
  int longest_stage_ = 0;
  double longest_seconds_ = 0;
};

}  // namespace playthrough
