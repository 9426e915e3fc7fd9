#pragma once

#include <string_view>

#include "fuzz/mutator.h"
#include "harness/game.h"
#include "model/kinds.h"

namespace fuzz {

/// Throws monkey::Fault unless `holds`.
void Require(bool holds, std::string_view fault);

/// A running game, offline and some way into the story, for spoilt input to act on.
class Subject : public harness::Game {
 public:
  Subject(Mutator& mutator, int earliest_stage);

  /// Whatever the game took in, it must write a save that it can read.
  void RequireSoundSave();
  /// Handles the game at random, so that what it took in is shown and used.
  void Play(int actions);
  /// Opens the details of every follower and piece, which random play would seldom reach.
  void ShowPossessions();
  /// Sends the party into a battle against any team.
  void Fight();

 private:
  void Show(const model::PiecePtr& piece);

  Mutator& mutator_;
};

}  // namespace fuzz
