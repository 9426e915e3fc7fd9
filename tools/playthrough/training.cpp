/*
 * Trains the fight team by clicking through the tavern as a player would. TrainParty first plans a
 * target level for each member, then opens the detail screen of those who need work and runs
 * Raise, Equip and Instruct there. The clicks change the very roles that these steps hold, so
 * Raise and Equip read them again to see whether a click worked.
 */
#include "playthrough/training.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/rules/skill_kinds.h"
#include "manor/followers/role_ui.h"
#include "manor/followers/rules.h"
#include "manor/followers/widgets.h"
#include "playthrough/gear.h"
#include "playthrough/party.h"
#include "storage_crafting/storage/equipment_ui.h"

namespace playthrough {
namespace {

using model::RolePtr;
using model::SoloRole;

constexpr int kAttackTheWeakest = 1;
constexpr int kHealTheMostHurt = 5;
constexpr int kHighPriority = 0;
/// Heals wait until somebody's life is below this percentage.
constexpr int kHealBelow = 85;
constexpr int kSuccessorsPerPage = 2;
constexpr int kMoreSuccessorsChoice = 2;

/// The level that each member reaches when the spirit power goes to the lowest first.
std::vector<int> AffordableLevels(const std::vector<RolePtr>& party) {
  // Plans on copies, so the real roles and the spirit power stay untouched. The party must not be
  // empty, since the lowest member is dereferenced.
  std::vector<SoloRole> planned;
  for (const RolePtr& member : party) planned.push_back(*member);
  const auto can_rise = [](const SoloRole& role) {
    return role.Level < core::Game().WordLevel && (!NeedsAdvancing(role) || OpenCareer(role));
  };
  for (std::int64_t spirit = core::Game().Exp;;) {
    // The pair puts members who can rise before those who cannot, then orders by level. If the one
    // found cannot rise, nobody can.
    SoloRole& lowest = *std::ranges::min_element(
        planned, {}, [&](const SoloRole& role) { return std::pair(!can_rise(role), role.Level); });
    // Were each level to cost 100, a spirit of 250 would lift levels 5 and 8 to 7 and 8: the third
    // price leaves -50 and ends the plan.
    spirit -= manor::LevelUpPrice(lowest.Level);
    if (!can_rise(lowest) || spirit < 0) break;
    ++lowest.Level;
  }
  std::vector<int> levels;
  for (const SoloRole& role : planned) levels.push_back(role.Level);
  return levels;
}

void Advance(Hands& hands, const SoloRole& role, int career) {
  const std::vector<std::int16_t>& next = role.Profession().Next;
  // The index counts in the full Next list, not in the narrowed Careers. Index 3 turns the page
  // once and then takes choice 1.
  const auto index = static_cast<int>(std::ranges::find(next, career) - next.begin());
  if (index >= kSuccessorsPerPage) hands.Choose(kMoreSuccessorsChoice);
  hands.Choose(index % kSuccessorsPerPage);
  hands.Choose(0);
  hands.Agree();
}

void Raise(Hands& hands, const SoloRole& role, int level) {
  while (role.Level < level) {
    const int before = role.Level;
    // Both answers are taken before the click, while the role still has its old level and
    // profession.
    const bool advancing = NeedsAdvancing(role);
    const std::optional<int> career = OpenCareer(role);
    // Two members may have counted on the same book.
    if (advancing && !career) return;
    hands.Click("BackGround/LevelUp");
    if (advancing) Advance(hands, role, *career);
    // Without this check, a click that has no effect would be repeated forever.
    if (role.Level == before) throw Stuck(role.GetRoleName() + " does not gain a level");
  }
}

void Equip(Hands& hands, const SoloRole& role) {
  for (const model::Slot slot : model::kAllSlots) {
    const model::PiecePtr piece = BetterPiece(role, slot);
    if (!piece) continue;
    hands.Click("Sheet/" + manor::SlotName(slot));
    // A filled slot needs one more click, on the details of the worn piece, before the list can be
    // used.
    if (!role.Worn(slot)->IsEmpty()) hands.Click("EquipmentDetails(Clone)/Change");
    hands.ClickCard<storage::EquipmentUI>(
        "List/Mask/Panle", [&piece](const auto& tile) { return tile.piece() == piece; });
    hands.Click("ChangeNewE");
    if (role.Worn(slot) != piece) throw Stuck(piece->EquipmentName + " cannot be worn");
  }
}

/// A dial of the tactics panel that has to be turned by some steps.
struct Turn {
  std::string dial;
  int steps;
};

// Steps are signed, target minus present value: a heal condition at 60 needs 85 - 60 = 25 taps on
// More, a priority at 3 needs three on Less.
std::vector<Turn> TacticsToSet(const SoloRole& role) {
  std::vector<Turn> turns{{"AttTactics", kAttackTheWeakest - role.AttTactics},
                          {"ReplayTactics", kHealTheMostHurt - role.ReplayTactics}};
  for (std::size_t i = 0; i < role.Skills.size(); ++i) {
    const model::SoloSkill& skill = role.Skills[i];
    const battle::CastCondition condition = battle::ConditionOf(skill);
    const bool heals =
        condition == battle::CastCondition::AllyHp || condition == battle::CastCondition::LowestHp;
    if (heals)
      turns.push_back({fmt::format("Skill{}/Condition", i), kHealBelow - skill.tacvalueadd});
    if (heals || condition == battle::CastCondition::StatusUpkeep) {
      turns.push_back({fmt::format("Skill{}/Priority", i), kHighPriority - skill.tacvalue});
    }
  }
  // Dials already in place drop out, so an empty list means that the panel need not be opened.
  // NeedsAttention counts on that too.
  std::erase_if(turns, [](const Turn& turn) { return turn.steps == 0; });
  return turns;
}

void Instruct(Hands& hands, const SoloRole& role) {
  const std::vector<Turn> turns = TacticsToSet(role);
  if (turns.empty()) return;
  hands.Click("BackGround/Tactics");
  for (const Turn& turn : turns) {
    for (int step = 0; step < std::abs(turn.steps); ++step) {
      hands.Tap(turn.dial + (turn.steps > 0 ? "/More" : "/Less"));
    }
  }
  hands.Click("SkillTacSet(Clone)/BackGround/Out");
}

bool NeedsAttention(const SoloRole& role, int level) {
  return role.Level < level || !TacticsToSet(role).empty() ||
         std::ranges::any_of(model::kAllSlots,
                             [&role](model::Slot slot) { return !!BetterPiece(role, slot); });
}

}  // namespace

void TrainParty(Hands& hands) {
  const std::vector<RolePtr> party = Party();
  if (party.empty()) return;
  const std::vector<int> levels = AffordableLevels(party);
  bool inside = false;
  for (std::size_t i = 0; i < party.size(); ++i) {
    if (!NeedsAttention(*party[i], levels[i])) continue;
    // The tavern is entered once, for the first member with work to do, and not at all if nobody
    // has any.
    if (!std::exchange(inside, true)) hands.Click("ManorBTN/Pub");
    hands.ClickCard<manor::RoleUI>("RoleMask/Panle",
                                   [&](const auto& card) { return card.soloRole() == party[i]; });
    hands.Click("RoleDetail");
    Raise(hands, *party[i], levels[i]);
    Equip(hands, *party[i]);
    Instruct(hands, *party[i]);
    hands.Click("BackGround/OutBTN");
  }
  if (inside) hands.Click("BackGround/Out");
}

}  // namespace playthrough
