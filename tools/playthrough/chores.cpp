/*
 * Does the manor's work by clicking through its screens, after working out from the game's state
 * what is needed. Each chore returns before it opens a screen if there is nothing to do, and
 * otherwise closes what it opened, so that the next one finds the manor's buttons again.
 * Recruiting comes before the team is formed, so that a newcomer can join at once, and books and
 * training then go to the members of the new team.
 */
#include "playthrough/chores.h"

#include <fmt/core.h>

#include <algorithm>

#include "manor/followers/ids.h"
#include "manor/followers/role_ui.h"
#include "manor/followers/rules.h"
#include "manor/state.h"
#include "model/state.h"
#include "playthrough/directions.h"
#include "playthrough/interruptions.h"
#include "playthrough/party.h"
#include "playthrough/training.h"
#include "storage_crafting/crafting/recipes.h"

namespace playthrough {
namespace {

using model::RolePtr;

constexpr std::string_view kLeave = "BackGround/Out";
/// The tavern opens for business after this stage of the main story.
constexpr int kTavernRepaired = 1;
/// Offers are only refreshed while this much gold would be left to hire with.
constexpr int kHiringPurse = 400;

// Finds the card by the role that it shows, not by its position, so the order of the list doesn't
// matter.
void ClickFollower(Hands& hands, const RolePtr& role) {
  hands.ClickCard<manor::RoleUI>("RoleMask/Panle",
                                 [&role](const auto& card) { return card.soloRole() == role; });
}

void ReviveTheFallen(Hands& hands) {
  // A copy, so that the loop isn't disturbed if the list changes as followers are revived.
  const std::vector<RolePtr> fallen = model::State().DieRoleList;
  if (fallen.empty()) return;
  hands.Click("ManorBTN/Altar");
  for (const RolePtr& role : fallen) {
    ClickFollower(hands, role);
    hands.Click("RoleDetail");
    hands.Agree();
  }
  hands.Click(kLeave);
}

// Looks through all of `SoloRoleList`, not just the party, so a hunter who stays at home also
// counts.
bool HasHunter() {
  return std::ranges::any_of(model::State().SoloRoleList,
                             [](const RolePtr& role) { return IsHunter(*role); });
}

// Free if a token for this grade is held or `FreeAddRole` is set; the token of a grade is the
// consumable numbered one below it.
int PriceOf(const model::SoloRole& offer) {
  const bool token =
      offer.Grade >= manor::kFirstTokenGrade && core::Consumable(offer.Grade - 1).GetValue() > 0;
  return token || manor::State().FreeAddRole ? 0 : manor::RecruitPrice(offer.Grade);
}

/// A hunter is wanted for good, any other attacker only to fill a gap.
bool IsWanted(const model::SoloRole& offer) {
  if (!IsAttacker(offer)) return false;
  if (IsHunter(offer)) return !HasHunter();
  const auto attackers =
      std::ranges::count_if(BestParty(), [](const RolePtr& role) { return IsAttacker(*role); });
  // One place is kept for the dwarf.
  return attackers < (IsDone(kGourmetQuest) ? 2 : 1);
}

// Gives the position in the list, which is also the number in the name of the offer's button. An
// offer that is wanted but too dear is passed over for a later one.
std::optional<int> OfferToTake() {
  const std::vector<RolePtr>& offers = model::State().PubRuleList;
  for (int i = 0; i < std::ssize(offers); ++i) {
    if (IsWanted(*offers[i]) && PriceOf(*offers[i]) <= core::Game().Glod) return i;
  }
  return std::nullopt;
}

bool ShouldRefresh() {
  // Worth waiting for: a cheap hunter, or one for whom the story will bring a token.
  const auto on_offer = [](const RolePtr& offer) {
    // A hunter of a grade between these two doesn't stop the refreshing, though `OfferToTake`
    // still hires one who is affordable.
    return IsHunter(*offer) &&
           (offer->Grade < manor::kFirstTokenGrade || offer->Grade == model::kTopGrade);
  };
  return !HasHunter() && std::ranges::none_of(model::State().PubRuleList, on_offer) &&
         core::Game().Glod >= manor::kRefreshPrice + kHiringPurse;
}

void Recruit(Hands& hands) {
  if (core::MainStory().StageNumber <= kTavernRepaired) return;
  if (!OfferToTake() && !ShouldRefresh()) return;
  hands.Click("ManorBTN/Pub");
  hands.Click("BackGround/Function");
  // Both questions are asked anew after each click, since a hire or a refresh changes the offers,
  // the gold and the followers. Hiring goes first, so that a refresh never throws away an offer
  // that could be taken.
  while (OfferToTake() || ShouldRefresh()) {
    if (const std::optional<int> offer = OfferToTake()) {
      hands.Click(fmt::format("Offer{}", *offer));
      hands.Click("Expel");
    } else {
      hands.Click("RecruitBTN");
    }
    Settle(hands);
  }
  hands.Click("BackGround/Cancel");
  hands.Click(kLeave);
}

void FormParty(Hands& hands) {
  const std::vector<RolePtr> best = BestParty();
  // The order of the members doesn't count as a difference.
  if (std::ranges::is_permutation(best, Party())) return;
  hands.Click("ManorBTN/Adventure");
  hands.Click("Adventure(Clone)/RoleList");
  // The same click takes a member out or puts a follower in, so those who stay must not be
  // touched. To get from A, B, C to A, D, E, it clicks B and C out first and then D and E in,
  // which keeps the team from outgrowing its final size.
  for (const RolePtr& member : Party()) {
    if (std::ranges::count(best, member) == 0) ClickFollower(hands, member);
  }
  for (const RolePtr& role : best) {
    if (!role->war) ClickFollower(hands, role);
  }
  hands.Click("BackGround/Define");
  hands.Click(kLeave);
}

// Copies at most one book: that of the first career whose recipe is known and to which
// `CheckRecipe` has no objection. With a career already open no book is needed.
void CopyBookFor(Hands& hands, const model::SoloRole& role) {
  if (!NeedsAdvancing(role) || OpenCareer(role)) return;
  for (const int career : Careers(role)) {
    const std::optional<core::Formula> recipe = KnownRecipeFor(BookOf(career));
    if (!recipe || storage::CheckRecipe(*recipe)) continue;
    const std::string row = fmt::format("Recipe{}", recipe->FormulaID);
    hands.Click("ManorBTN/Inscription");
    hands.ScrollTo(row);
    hands.Click(row);
    hands.Click("FormulaDetailsBack/Make");
    hands.Agree();
    hands.Click("FormulaDetailsBack/Back");
    hands.Click(kLeave);
    return;
  }
}

}  // namespace

void DoChores(Hands& hands) {
  ReviveTheFallen(hands);
  Recruit(hands);
  FormParty(hands);
  for (const RolePtr& member : Party()) CopyBookFor(hands, *member);
  TrainParty(hands);
}

// Has to be called at home, where the manor's buttons are. An unknown `npc` makes `at` throw.
void Receive(Hands& hands, int npc) {
  hands.Click("ManorBTN/Manor");
  const std::string visitor = core::Game().NPCList.at(npc).NPCEnglishName + "/NPC";
  hands.ScrollTo(visitor);
  hands.Click(visitor);
  Settle(hands);
  hands.Click(kLeave);
}

}  // namespace playthrough
