/*
 * Turns the story's short calls into work on the shared dialogue box, the quests and the
 * field-event queue. Speak fills the box, and the Page methods hang choices on it, all built on
 * Turn. Choices that end a node go through EndNode, which lets the queue go on, while HandOver and
 * Fight leave that to the battle or window they start. A node must let the queue go on once, so an
 * effect passed to Choice or Ask must not call Pass itself.
 */
#include "story/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "core/ui/services.h"
#include "field/state.h"
#include "manor/manor.h"
#include "storage_crafting/crafting/shop_window.h"

namespace story {
namespace {

constexpr float kPointSeconds = 3;
/// The start at which the story's roads arrive on a map.
constexpr int kRoadStart = 1;
constexpr std::uint8_t kLargePassage = 2;

// Indexed by the value of Faction, which is also the shop number, so the order here must follow
// the enum. A faction added without a row makes `at` throw.
constexpr std::array<Speaker, 8> kQuartermasters{{
    {"大泽部族军需官", "Speaker/Quartermaster0"},
    {"鳄鱼部族军需官", "Speaker/Quartermaster1"},
    {"兽王部族军需官", "Speaker/Quartermaster2"},
    {"战争前线军需官", "Speaker/Quartermaster3"},
    {"龙腾帝国军需官", "Speaker/Quartermaster4"},
    {"深渊战场军需官", "Speaker/Quartermaster5"},
    {"守墓人部族军需官", "Speaker/Quartermaster6"},
    {"火神部族军需官", "Speaker/Quartermaster7"},
}};

/// The queue goes on last, as it may start the next node. A node is either in the council hall or
/// on the field, and the steps for the other place do nothing.
void EndNode(const Action& effect) {
  // Closes before the effect runs, since closing afterwards would also shut a page that the effect
  // had opened.
  core::Dialogue().Close();
  if (effect) {
    effect();
    // Refreshes the manor just for a choice with an effect; a plain goodbye has changed nothing.
    manor::UpManor();
  }
  field::PlaceDuePlots();
  core::FieldEventNext();
}

}  // namespace

Page& Page::Choice(std::string label, Action effect) {
  return Turn(std::move(label), [effect = std::move(effect)] { EndNode(effect); });
}

Page& Page::Turn(std::string label, Action next) {
  core::Dialogue().Choice(std::move(label), std::move(next));
  return *this;
}

// The box stays open beneath the question. The effect is copied into the callback, not moved, so
// that after Cancel the same choice can be pressed again.
Page& Page::Ask(std::string label, std::string question, Action effect) {
  return Turn(std::move(label), [question = std::move(question), effect = std::move(effect)] {
    core::Confirm(question, [effect] { EndNode(effect); });
  });
}

Page& Page::HandOver(std::string label, Action open) {
  return Turn(std::move(label), [open = std::move(open)] {
    core::Dialogue().Close();
    open();
  });
}

// Bypasses EndNode: the effect runs right after the battle has been set up, and the queue is not
// touched here.
Page& Page::Fight(std::string label, core::EnemyTeam team, Action effect) {
  return HandOver(std::move(label), [team = std::move(team), effect = std::move(effect)] {
    battle::ToBattleAdd(team);
    if (effect) effect();
  });
}

// Page holds no data, as its methods act on the one box behind core::Dialogue(). Dropping or
// copying the returned value is therefore harmless, and a second Speak refills that same box.
Page Speak(const Speaker& speaker, std::string text) {
  core::Dialogue().Open(std::string(speaker.name), std::move(text)).SetPortrait(speaker.portrait);
  return {};
}

void Pass() { core::FieldEventNext(); }

void TurnAway(std::string tip) {
  core::NewTip(std::move(tip));
  Pass();
}

void Travel(std::string question, int map) {
  core::Confirm(std::move(question), [map] {
    // Moves first, so that the next event in the queue starts after the change of map has been
    // asked for.
    field::GoMap(map, kRoadStart);
    Pass();
  });
}

void Greet(const Speaker& visitor) { Speak(visitor, "你好，尊敬的庄园主大人。").Choice("你好。"); }

void WarnOff(const Speaker& guard) {
  Speak(guard, "这里非常危险还请您尽快离开。").Choice("好吧。");
}

void WarnOfAura() {
  Speak(kNarrator, "这里散发着强大的异界的气息，还是尽快离开吧。").Choice("离开。");
}

void Quartermaster(Faction faction) {
  const int shop = static_cast<int>(faction);
  Speak(kQuartermasters.at(shop), "你好，庄园主大人，请问您有什么需要吗？")
      .HandOver("我需要一些物资。", [shop] { storage::OpenJunXuGuan(shop); })
      .Choice("再见。");
}

int Stage() { return MainStory().StageNumber; }

void Advance() { MainStory().NextStage(); }

// The quest is looked up when the effect runs, not when the choice is built.
Action Next(int quest) {
  return [quest] { Quest(quest).NextStage(); };
}

int RunningStage(int quest) {
  return Quest(quest).State == core::QuestState::InProgress ? Quest(quest).StageNumber : -1;
}

bool IsUntaken(int quest) { return Quest(quest).State == core::QuestState::NotTaken; }

bool IsDone(int quest) { return Quest(quest).State == core::QuestState::Done; }

// Game().Month counts from 0 and `month` from 1. IsEarlyIn(kMay, 3) holds for Month 4 with Day 1,
// 2 or 3.
bool IsEarlyIn(int month, int days) {
  const core::Manage& game = core::Game();
  return !game.NoTime && game.Month + 1 == month && game.Day >= 1 && game.Day <= days;
}

// Compares entry by entry without adding up, so list an id once: two entries of 3 for the same id
// pass with 3 held, yet HandIn would take 6. An empty list is held.
bool Holds(std::initializer_list<Materials> wanted) {
  return std::ranges::all_of(wanted, [](const Materials& materials) {
    return core::RawItem(materials.raw_id).GetValue() >= materials.count;
  });
}

// Subtracts without checking the stock; call Holds with the same list first.
void HandIn(std::initializer_list<Materials> wanted) {
  for (const auto [raw_id, count] : wanted) core::RawItem(raw_id).Change(-count);
}

void Point(std::string text) { core::NewPoint(std::move(text), kPointSeconds); }

void OpenBattlefield(int battlefield) {
  core::Game().LargeBattleByte = kLargePassage;
  field::State().FindLieXi.at(battlefield) = true;
}

// Sets the level outright and does not add to it, so running it again with the same number leaves
// the level as it is but moves the story on once more.
void HoldRitual(int world_level) {
  core::Game().WordLevel = static_cast<std::int16_t>(world_level);
  Advance();
  Point(fmt::format("世界等级已提升至{}级", world_level));
}

core::EnemyTeam Enemies(std::vector<std::int16_t> enemies, int level,
                        std::vector<core::MoeDrop> drops) {
  constexpr std::uint8_t kAlone = 0;
  constexpr std::uint8_t kSideBySide = 1;
  core::EnemyTeam team;
  // Reads the size before the list is moved away on the next line. One enemy gets template 0, and
  // any other number gets template 1.
  team.EnemyTeamTemplateID = enemies.size() == 1 ? kAlone : kSideBySide;
  team.EnemyIDList = std::move(enemies);
  team.EnemyLevel = static_cast<std::int16_t>(level);
  team.MoreDropList = std::move(drops);
  return team;
}

}  // namespace story
