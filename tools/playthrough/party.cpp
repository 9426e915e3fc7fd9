/*
 * Judges followers by level, life and profession to choose who fights and which profession comes
 * next. The team's averages go through PartyMean, while BestParty chooses from a copy of the whole
 * roster. Advancing runs as a chain: NeedsAdvancing finds where a profession runs out, Careers
 * narrows its successors, and OpenCareer takes the first whose book is in stock.
 */
#include "playthrough/party.h"

#include <algorithm>
#include <tuple>

#include "model/state.h"
#include "playthrough/directions.h"
#include "storage_crafting/crafting/recipes.h"

namespace playthrough {
namespace {

using model::ProfessionKind;
using model::RolePtr;
using model::SoloRole;

constexpr int kLevelsPerRank = 10;

bool IsTank(const SoloRole& role) { return role.Kind() == ProfessionKind::Tank; }
bool IsHealer(const SoloRole& role) { return role.Kind() == ProfessionKind::Healer; }

/// Companions of the story outgrow hirelings; among equals, training is not thrown away.
auto Merit(const RolePtr& role) { return std::tuple(role->NoDelete, role->Level, role->war); }

/// Whether it is time to train a hunter from the start, in place of the best attacker on the bench.
bool CanAffordNewcomer(const std::vector<RolePtr>& bench) {
  constexpr int kIdleSpirit = 3500;
  const auto seasoned = [](const RolePtr& role) {
    return IsAttacker(*role) && role->Level > kLevelsPerRank;
  };
  // Any one of the four grounds is enough. The last holds once a hunter is in the present team, so
  // spending the spirit power does not by itself reverse the choice.
  return std::ranges::none_of(bench, seasoned) || core::MainStory().StageNumber >= kFirstRitual ||
         (PartyLevel() == core::Game().WordLevel && core::Game().Exp >= kIdleSpirit) ||
         std::ranges::any_of(Party(), [](const RolePtr& role) { return IsHunter(*role); });
}

template <class Measure, class Number = std::invoke_result_t<Measure, const SoloRole&>>
Number PartyMean(Measure measure) {
  const std::vector<RolePtr> party = Party();
  Number total = 0;
  for (const RolePtr& member : party) total += measure(*member);
  // With an integer measure the mean is cut down: levels 10, 10 and 11 sum to 31 and give 10.
  return party.empty() ? 0 : total / static_cast<Number>(party.size());
}

}  // namespace

std::vector<RolePtr> Party() {
  std::vector<RolePtr> members;
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    members.push_back(member.soloRole);
  }
  return members;
}

int PartyLevel() {
  return PartyMean([](const SoloRole& role) { return role.Level; });
}

int PartyLevelCap() {
  return PartyMean([](const SoloRole& role) -> int {
    // A member stuck without a book counts with the present level, the others with the world
    // level. Three free members at world level 30 and one stuck at 20 give 110 / 4, cut down to
    // 27.
    return NeedsAdvancing(role) && !OpenCareer(role) ? role.Level : core::Game().WordLevel;
  });
}

float PartyHealth() {
  return PartyMean([](const SoloRole& role) { return role.HpNow / static_cast<float>(role.HP); });
}

bool IsHunter(const SoloRole& role) { return role.Base() == model::BaseClass::Hunter; }

bool IsAttacker(const SoloRole& role) {
  return role.HasProfession() && !IsTank(role) && !IsHealer(role);
}

std::vector<RolePtr> BestParty() {
  std::vector<RolePtr> bench = model::State().SoloRoleList;
  std::ranges::stable_sort(bench, std::greater(), Merit);
  std::vector<RolePtr> party;
  // Takes the first fit from the sorted bench and removes it, so nobody is picked twice. If no one
  // fits, the party stays smaller.
  const auto pick = [&](bool (*fits)(const SoloRole&)) {
    const auto found = std::ranges::find_if(
        bench, [fits](const RolePtr& role) { return role->HasProfession() && fits(*role); });
    if (found == bench.end()) return false;
    party.push_back(*found);
    bench.erase(found);
    return true;
  };
  pick(IsTank);
  pick(IsHealer);
  pick(IsAttacker);
  // The last place stays with whoever has been trained for it.
  std::ranges::stable_sort(bench, std::greater(), &SoloRole::Level);
  // If no hunter is left on the bench, an attacker fills the place after all.
  if (!(CanAffordNewcomer(bench) && pick(IsHunter))) pick(IsAttacker);
  return party;
}

bool NeedsAdvancing(const SoloRole& role) {
  // A profession of level 2 carries its holder to level 20. At the world level the answer is
  // false, as a new profession would not help there.
  return role.Level >= role.Profession().Level * kLevelsPerRank &&
         role.Level < core::Game().WordLevel;
}

std::vector<int> Careers(const SoloRole& role) {
  const std::vector<std::int16_t>& next = role.Profession().Next;
  if (std::ranges::count(next, kTracker) > 0) return {kTracker};
  std::vector<int> careers;
  for (const int id : next) {
    const auto kind = static_cast<ProfessionKind>(core::Game().ProfessionList.at(id).Type);
    const bool supports = kind == ProfessionKind::Tank || kind == ProfessionKind::Healer;
    // Attackers may move to any kind but tank and healer; the others keep their own kind. The
    // order of Next is preserved, and OpenCareer takes it as the preference.
    if (IsAttacker(role) ? !supports : kind == role.Kind()) careers.push_back(id);
  }
  return careers;
}

int BookOf(int profession) { return core::Game().ProfessionList.at(profession).NextItem; }

std::optional<int> OpenCareer(const SoloRole& role) {
  for (const int career : Careers(role)) {
    if (core::Consumable(BookOf(career)).GetValue() > 0) return career;
  }
  return std::nullopt;
}

std::optional<core::Formula> KnownRecipeFor(int book) {
  for (core::Formula& recipe :
       storage::KnownRecipes(core::InscriptionJsonLoad(), core::Game().InscriptionHaveList)) {
    if (recipe.ItemID == book) return std::move(recipe);
  }
  return std::nullopt;
}

}  // namespace playthrough
