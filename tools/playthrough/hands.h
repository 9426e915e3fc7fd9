#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/node.h"
#include "harness/game.h"

namespace playthrough {

/// The game cannot be played on.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game, handled at a person's pace. Nothing else in this program changes it.
class Hands : public harness::Game {
 public:
  /// Whether followers are moved out of harm's way in battles.
  bool dodges = true;
  /// Told how long each battle took.
  std::function<void(double seconds)> on_battle_over;

  /// Game time since the new game began, over all restarts.
  double seconds() const;

  /// Looks for a control for a moment, then taps it.
  void Click(std::string_view path);
  /// The same for a choice of the dialogue box.
  void Choose(int choice);
  /// Answers the confirm dialog with OK.
  void Agree();
  /// Takes as long as a quick reader needs for a text.
  void Read(std::string_view text);

  /// Scrolls the list at `path` to the card that `fits`, and taps it.
  template <class Card, class Test>
  void ClickCard(std::string_view path, Test fits) {
    ClickInList(path, [&fits](const engine::Node& node) {
      const Card* card = node.Get<Card>();
      return card && fits(*card);
    });
  }

  /// Closes the program and loads the save.
  void QuitAndResume();

 private:
  using NodeTest = std::function<bool(const engine::Node&)>;
  void ClickInList(std::string_view path, const NodeTest& fits);

  double earlier_seconds_ = 0;
};

}  // namespace playthrough
