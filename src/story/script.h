#pragma once

// The words in which the story lines are written:
//
//   Speak(kAiLin, "…").Choice("欢迎你的加入。", [] { Join(kAiLinJoins); Advance(); });

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/manage.h"
#include "field/field.h"
#include "story/cast.h"
#include "story/ids.h"

namespace story {

using core::Action;
using core::MainStory;
using core::Quest;
using field::DeleteEvent;
using field::NewPlot;

/// What the dialogue box shows now. It takes up to three choices, from the top down.
class Page {
 public:
  /// Ends the node: closes the box, has `effect` happen and lets the game go on.
  Page& Choice(std::string label, Action effect = {});
  /// Leaves the box open for `next`, which usually speaks the following page.
  Page& Turn(std::string label, Action next);
  /// Asks `question` first. OK ends the node like `Choice`; Cancel returns to this page.
  Page& Ask(std::string label, std::string question, Action effect);
  /// Closes the box for a battle or a window that `open` starts, and whose end ends the node.
  Page& HandOver(std::string label, Action open);
  /// Hands over to a battle. `effect` happens as it begins, whatever comes of it.
  Page& Fight(std::string label, core::EnemyTeam team, Action effect = {});
};

Page Speak(const Speaker& speaker, std::string text);

// Whole nodes that many places share.

/// Ends a node that has nothing to say.
void Pass();
/// Ends a node with a floating tip.
void TurnAway(std::string tip);
/// Asks `question`, and goes to that map on OK.
void Travel(std::string question, int map);
/// A visitor who has no business with the player.
void Greet(const Speaker& visitor);
/// A guard, before the story has come to his camp.
void WarnOff(const Speaker& guard);
/// The entrance of a dungeon that the story has not opened yet.
void WarnOfAura();

/// The factions, in the order of their reputations and shops.
enum class Faction : std::uint8_t {
  Swamp,
  Crocodile,
  BeastKing,
  WarFront,
  Empire,
  Abyss,
  TombKeeper,
  FireGod,
};
/// The menu that leads to a faction's shop.
void Quartermaster(Faction faction);

// Quests.

/// The main story's stage. It stays at the last one when the story is over.
int Stage();
/// Moves the main story on.
void Advance();
/// An effect that moves a quest on.
Action Next(int quest);
/// The stage of a quest in progress; -1 before it is taken and after it is done.
int RunningStage(int quest);
bool IsUntaken(int quest);
bool IsDone(int quest);

inline constexpr int kMay = 5;
inline constexpr int kJune = 6;
/// Whether the real date is known, and is one of the first `days` of `month` (from 1).
bool IsEarlyIn(int month, int days);

// What the player holds and gets.

struct Materials {
  int raw_id;
  int count;
};
bool Holds(std::initializer_list<Materials> wanted);
void HandIn(std::initializer_list<Materials> wanted);
/// Adds a line to the log of progress and rewards.
void Point(std::string text);
/// Opens the passage to the other world, and lists one more battlefield.
void OpenBattlefield(int battlefield);
/// Raises the world level and moves the main story on.
void HoldRitual(int world_level);

/// One enemy, or two side by side. Level 0 is the map's.
core::EnemyTeam Enemies(std::vector<std::int16_t> enemies, int level,
                        std::vector<core::MoeDrop> drops = {});

}  // namespace story
