/*
 * Holds fixed tables that tie quests, stages, dungeons and exits to event points, with small
 * lookups over them. A lookup without a matching row returns nothing, and the caller then falls
 * back on other information or leaves the matter alone. `IsPassable` and `IsDone` also read the
 * running game, so their answers change as the story moves on.
 */
#include "playthrough/directions.h"

#include <algorithm>
#include <array>

#include "core/manage.h"

namespace playthrough {
namespace {

// Covers the stages from `first` to `last`, both included. The first matching row wins, so the
// ranges of one quest should not overlap.
struct Stages {
  int quest;
  int first;
  int last;
  Direction direction;
};

// Stage 10 of the main quest falls into the row 9 to 10 and gives event 0 with a battle of level
// 3. Stage 12 has no row, so its errands come from the stage's own conditions.
constexpr auto kStages = std::to_array<Stages>({
    {kMainQuest, 9, 10, {0, 3}},    // The ambush at the forest's edge.
    {kMainQuest, 11, 11, {1}},      // The empire's gate.
    {kMainQuest, 13, 13, {2, 12}},  // The swamp tribe.
    {kMainQuest, 14, 14, {2}},      {kMainQuest, 15, 16, {3, 14}},  // The crocodile tribe.
    {kMainQuest, 17, 17, {3}},      {kMainQuest, 18, 18, {2}},
    {kMainQuest, 20, 20, {7}},  // The beast king's tribe.
    {kMainQuest, 21, 21, {8}},  // The front.
    {kMainQuest, 23, 23, {8}},      {kMainQuest, 25, 25, {8}},
    {kMainQuest, 27, 27, {8}},      {kMainQuest, 29, 29, {19}},  // The palace.
    {kMainQuest, 32, 32, {10}},                                  // The library.
    {kMainQuest, 34, 35, {18, 35}},                              // The bone demon.
    {kMainQuest, 36, 36, {21}},                                  // The tomb keepers.
    {kMainQuest, 38, 38, {21}},     {kMainQuest, 43, 45, {21}},
    {kMainQuest, 47, 47, {21}},     {kMainQuest, 49, 49, {21}},
    {kMainQuest, 50, 50, {24}},                                 // The fire god's tribe.
    {kMainQuest, 53, 53, {24}},     {kTowerQuest, 5, 5, {10}},  // The library.
    {kWorkshopQuest, 2, 2, {11}},                               // The imperial inscription tower.
});

// The tower's and the workshop's quests have no row because they begin at a building in the manor.
struct Offer {
  int quest;
  int event;
};
constexpr auto kOffers = std::to_array<Offer>({{kRainbowQuest, 4},
                                               {kGourmetQuest, 5},
                                               {kSoulQuest, 9},
                                               {kThiefQuest, 12},
                                               {kKnightQuest, 13}});

struct Entrance {
  int dungeon;
  int event;
};
// Each dungeon that a quest's condition names needs a row here, since `Pursue` takes the entrance
// without checking that there is one.
constexpr auto kEntrances = std::to_array<Entrance>({{0, 14}, {2, 20}, {3, 23}});

struct Gate {
  int event;
  int opens_at_stage;
};
constexpr auto kGates = std::to_array<Gate>({{0, 11}, {1, 28}, {18, 36}, {27, 52}, {28, 52}});

}  // namespace

bool IsDone(int quest) { return core::Quest(quest).State == core::QuestState::Done; }

std::optional<Direction> DirectionFor(int quest, int stage) {
  for (const Stages& row : kStages) {
    if (row.quest == quest && row.first <= stage && stage <= row.last) return row.direction;
  }
  return std::nullopt;
}

std::optional<int> OfferOf(int quest) {
  const auto* offer = std::ranges::find(kOffers, quest, &Offer::quest);
  return offer == kOffers.end() ? std::nullopt : std::optional(offer->event);
}

std::optional<int> EntranceOf(int dungeon) {
  const auto* entrance = std::ranges::find(kEntrances, dungeon, &Entrance::dungeon);
  return entrance == kEntrances.end() ? std::nullopt : std::optional(entrance->event);
}

// Any exit that isn't a teleport stays shut unless it has a gate whose stage has come: gate 18 is
// closed at stage 35 and open from 36. An exit without a row is never passable.
bool IsPassable(const core::MapEvent& exit) {
  if (exit.Tyte == core::MapEventKind::Teleport) return true;
  const auto* gate = std::ranges::find(kGates, exit.ValueOne, &Gate::event);
  return gate != kGates.end() && core::MainStory().StageNumber >= gate->opens_at_stage;
}

bool IsRightAnswer(std::string_view label) {
  // Looks for the book's title anywhere in the label, so other words around it do no harm.
  return label.find("《符文能量基础》") != std::string_view::npos;
}

}  // namespace playthrough
