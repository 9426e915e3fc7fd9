#pragma once

#include <map>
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

  /// Notes the length of a battle against one of the teams that roam a field map.
  void CountOrdinaryFight(double seconds);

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
  /// The lengths of the ordinary fights on each field map.
  std::map<int, std::vector<double>> ordinary_fights_;
  /// The first outing lasts until the party is first at home again after a battle.
  bool first_outing_over_ = false;
  int first_outing_battles_ = 0;
  int first_outing_wipes_ = 0;
  float first_outing_lowest_life_ = 1;
};

}  // namespace playthrough
