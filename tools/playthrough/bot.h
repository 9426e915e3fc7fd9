#pragma once

#include <map>
#include <optional>
#include <string>

#include "playthrough/errands.h"
#include "playthrough/hands.h"
#include "playthrough/journal.h"

namespace playthrough {

/// Plays from a new game to the end of every quest: runs the easiest errand that the party is
/// ready for, and trains when there is none.
class Bot {
 public:
  Bot(Hands& hands, Journal& journal) : hands_(hands), journal_(journal) {}

  /// Throws Stuck or harness::PlayError when it cannot go on. With `last_stage`, it stops at home
  /// once the main story has reached that stage, and saves.
  void Play(std::optional<int> last_stage = std::nullopt);
  /// What it was doing last.
  const std::string& doing() const { return doing_; }

 private:
  void TakeTurn();
  std::optional<Errand> NextErrand() const;
  void Run(const Errand& errand);
  void Seek(const Errand& errand);
  void Train();
  void GoHome();
  void RestartNowAndThen();

  Hands& hands_;
  Journal& journal_;
  std::string doing_ = "starting";
  /// Training outings so far.
  int outings_ = 0;
  /// Errands that ended in a wipe, each with the number of outings at which to try again.
  std::map<std::string, int> put_off_;
  /// How many levels below its own the party trains, after being wiped out in training.
  int caution_ = 0;
  /// Nothing has been done since the game was last saved.
  bool just_saved_ = false;
  double last_restart_ = 0;
};

}  // namespace playthrough
