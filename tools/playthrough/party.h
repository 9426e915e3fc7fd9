#pragma once

// Who fights, and what they should become.

#include <optional>
#include <vector>

#include "model/solo_role.h"

namespace playthrough {

/// The members of the fight team.
std::vector<model::RolePtr> Party();
/// Their mean level; 0 without members.
int PartyLevel();
/// The mean level that they can reach with the books at hand.
int PartyLevelCap();
/// The mean share of life that they have left.
float PartyHealth();

/// The followers who ought to fight: a tank, a healer, a hunter and the best other attacker.
std::vector<model::RolePtr> BestParty();
bool IsHunter(const model::SoloRole& role);
bool IsAttacker(const model::SoloRole& role);

/// Whether only a new profession lets the follower rise further.
bool NeedsAdvancing(const model::SoloRole& role);
/// The successors that suit the follower's job, the best first.
std::vector<int> Careers(const model::SoloRole& role);
/// The book that a profession is entered with.
int BookOf(int profession);
/// The first of those careers whose book is at hand.
std::optional<int> OpenCareer(const model::SoloRole& role);
/// The inscription tower's recipe for a book, once it is known.
std::optional<core::Formula> KnownRecipeFor(int book);

}  // namespace playthrough
