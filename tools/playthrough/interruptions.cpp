/*
 * Clears the screen of whatever holds it by looking at the game's state, doing one fitting thing
 * and looking again. Settle is the loop, and hands battles to Fight and dialogues to Answer. It
 * returns once IsCalm holds, and throws Stuck after an hour of game time without that.
 */
#include "playthrough/interruptions.h"

#include <fmt/core.h>

#include "battle/battle.h"
#include "battle/screen/battle_screen.h"
#include "battle/state.h"
#include "core/ui/services.h"
#include "field/state.h"
#include "harness/fighting.h"
#include "playthrough/directions.h"

namespace playthrough {
namespace {

constexpr float kReactionSeconds = 0.4f;
/// A battle that lasts this long leads nowhere.
constexpr double kStalemateSeconds = 400;
constexpr double kLongestInterruption = 3600;

void TapCell(Hands& hands, int cell) {
  // Checked for each tap, since the battle may have ended since the move was chosen.
  if (!battle::InBattle()) return;
  const engine::Node& screen = battle::State().screen->node();
  hands.TapAt(screen.At(fmt::format("RoleList/Cell{}", cell)).CanvasRect().center());
}

void Fight(Hands& hands) {
  const double start = hands.seconds();
  while (battle::InBattle()) {
    hands.Seconds(kReactionSeconds);
    if (const auto move = harness::BestGridMove(); move && hands.dodges) {
      TapCell(hands, move->from);
      TapCell(hands, move->to);
    }
    // The battle is checked again because the wait and the taps above may have ended it. With
    // `fuben` set there is no fleeing, so just the hour's limit applies.
    const bool may_flee = battle::InBattle() && !core::Game().fuben;
    if (may_flee && hands.seconds() > start + kStalemateSeconds) {
      hands.Tap("Battle/Escape");
    }
    if (hands.seconds() > start + kLongestInterruption) throw Stuck("a battle never ends");
  }
  // Also reached after an escape, but not when the loop throws. The callback must be set, as
  // calling an empty std::function throws.
  hands.on_battle_over(hands.seconds() - start);
}

bool IsOffered(int choice) { return core::Dialogue().choice(choice).node().ActiveInScene(); }

/// The first choice is the willing one, unless the quest asks for a particular answer.
int PickChoice() {
  for (int choice = 0; choice < core::DialogueBox::kChoiceCount; ++choice) {
    if (!IsOffered(choice)) continue;
    for (const engine::SeenText& label :
         engine::VisibleTexts(core::Dialogue().choice(choice).node())) {
      if (IsRightAnswer(label.text)) return choice;
    }
  }
  return 0;
}

void Answer(Hands& hands) {
  hands.Read(core::Dialogue().text());
  hands.Choose(PickChoice());
}

bool IsCalm() {
  const core::Manage& game = core::Game();
  if (core::Dialogue().shown()) return false;
  // Away from the field a hidden dialogue box is enough; on it the party must also be free to
  // move, standing still and with the field canvas shown.
  return !game.field ||
         (!game.NoMove && !field::State().moving && core::IsShown(*game.FieldCanvas));
}

}  // namespace

void Settle(Hands& hands) {
  const core::Manage& game = core::Game();
  for (const double start = hands.seconds(); hands.seconds() < start + kLongestInterruption;) {
    if (battle::InBattle()) {
      Fight(hands);
    } else if (game.DefineDialog->shown()) {
      hands.Agree();
    } else if (core::Dialogue().shown() && IsOffered(0)) {
      Answer(hands);
    } else if (game.MiniGame->ChildCount() > 0 && hands.CanTap("ShopBack/Out")) {
      hands.Click("ShopBack/Out");
    } else if (IsCalm()) {
      return;
    } else {
      hands.Frames();
    }
  }
  throw Stuck("the screen never becomes free");
}

}  // namespace playthrough
